// The common base of objects that a collection can own: it only gives them a
// virtual destructor, so that a collection can free any of them.
#pragma once

namespace curvana {

class TObject {
 public:
  virtual ~TObject() = default;
};

}  // namespace curvana
