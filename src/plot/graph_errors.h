// The texts of the graphics layer's result codes (GraphResult), one line each,
// without a final full stop (the show command adds one).
#pragma once

#include <string>

namespace curvana {

std::string GraphErrorText(int code);

}  // namespace curvana
