// Writes a framebuffer as a PNG picture with a 16-colour palette (4 bits a
// pixel), for tests, tools and screenshots.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plot/framebuffer.h"

namespace curvana {

// The PNG file's bytes, compressed to a small file; empty if libpng failed.
// (The program's own pictures go through EncodeGraphPng, which is faster.)
std::vector<std::uint8_t> EncodePng(const Framebuffer& frame);

// The same for any width x height picture of colour numbers, row by row, at
// zlib's compression level (1 the fastest to 9 the smallest; -1 its default).
std::vector<std::uint8_t> EncodePng(const std::uint8_t* pixels, int width, int height,
                                    int level = -1);

// Writes bytes to the file path, or to standard output for "-"; false when
// they cannot be written.
bool WriteBytes(const std::vector<std::uint8_t>& bytes, const std::string& path);

// Writes the PNG to path (as WriteBytes does); false when it cannot be written.
bool WritePng(const Framebuffer& frame, const std::string& path);

}  // namespace curvana
