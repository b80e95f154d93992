#include "plot/screen/presenter.h"

#include <string>

namespace curvana {

std::string CursorTo(int row, int col) {
  return "\x1b[" + std::to_string(row + 1) + ';' + std::to_string(col + 1) + 'H';
}

}  // namespace curvana
