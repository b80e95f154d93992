// The texts of the graphics layer's result codes (GraphResult), one line each,
// without a final full stop (the show command adds one).
#pragma once

#include <string>

namespace curvana {

// It takes the number that GraphResult gives, any number: one outside the
// table gets a text with the number in it.
std::string GraphErrorText(int code);

}  // namespace curvana
