// The colours of the curves that the command line gave none: a fixed
// sequence of VGA colours that stand out on a black background and on a
// white one alike, none of them the axes' green, the frame's cyan or the
// greys of the grid.
#pragma once

#include <array>
#include <vector>

namespace curvana {

// Light red (the program's own curve colour), light blue, brown, light
// magenta, red, magenta.
inline constexpr std::array<int, 6> kCurveColorSequence = {12, 9, 6, 13, 4, 5};

// The colour of each curve: given[i] is the colour a -c gave the i-th, or
// -1 for none. Those without take the sequence in order, leaving out the
// background's colour and the colours given to others while any other
// remains; after the last colour the sequence starts again.
std::vector<int> CurveColorsFor(const std::vector<int>& given, int backgroundColor);

}  // namespace curvana
