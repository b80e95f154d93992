// A collection item that holds one text, for lists of plain strings.
#pragma once

#include <string>
#include <utility>

#include "ui/object.h"

namespace curvana {

class TStringItem : public TObject {
 public:
  explicit TStringItem(std::string aText) : text(std::move(aText)) {}
  std::string text;
};

}  // namespace curvana
