// How many colours the terminal's text can show.
#pragma once

namespace curvana {

enum class ColorDepth { kNone, k16, k256, kTrueColor };

}  // namespace curvana
