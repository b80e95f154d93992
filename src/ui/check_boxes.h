// TCheckBoxes: a cluster of independent boxes "[X]"; bit n of value is box n.
#pragma once

#include "ui/cluster.h"

namespace curvana {

class TCheckBoxes : public TCluster {
 public:
  using TCluster::TCluster;

  void Draw() override;
  bool Mark(int item) const override;
  // Toggles the box.
  void Press(int item) override;
};

}  // namespace curvana
