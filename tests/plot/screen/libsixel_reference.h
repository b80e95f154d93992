// libsixel's encoder, the reference that our sixel encoder is tested and
// measured against: the sixel bytes (DCS ... ST) of an indexed image in the
// EGA palette, enlarged by a whole factor (1 to kMaxPictureScale); empty if
// libsixel fails.
#pragma once

#include <string>

#include "plot/screen/priority_pool.h"

namespace curvana::test {

std::string EncodeSixel(const IndexedImage& image, int factor = 1);

// The image enlarged by a whole factor, colour numbers taken modulo 16: what
// a sixel of it shows.
IndexedImage Enlarge(const IndexedImage& image, int factor);

}  // namespace curvana::test
