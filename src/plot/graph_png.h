// The PNG files of graphs, the framebuffer's pictures and what is shown of
// them: 16 colours, 4 bits a pixel, deflated the way such pictures compress
// best for their time, with no library. A graph is long runs of one colour, and most of its rows
// are the row above again: each row is written as copies of the row above, runs of its own bytes
// and literal bytes, in one deflate block of the fixed Huffman codes. That takes about half the
// time of libpng at zlib's fastest level (bench_plotting: BM_EncodeGraphPng beside
// BM_EncodeLibpngFastest) and none of zlib's memory, for a file about a quarter larger (5.5
// against 4.4 KB for a damped wave with its numbers).
#pragma once

#include <cstdint>
#include <vector>

namespace curvana {

// The PNG of the width x height colour numbers (0..15, row by row), each
// pixel enlarged to scale x scale pixels.
std::vector<std::uint8_t> EncodeGraphPng(const std::uint8_t* pixels, int width, int height,
                                         int scale = 1);

}  // namespace curvana
