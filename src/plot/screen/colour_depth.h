// How many colours the terminal's text can show.
#pragma once

namespace curvana {

enum class ColourDepth { kNone, k16, k256, kTrueColor };

}  // namespace curvana
