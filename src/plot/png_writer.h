// Writes a framebuffer as a PNG picture with a 16-colour palette (4 bits a
// pixel), for tests, tools and screenshots.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plot/framebuffer.h"

namespace curvana {

// How hard to compress: small files, or speed for pictures sent at once.
enum class PngCompression { kSmall, kFast };

// The PNG file's bytes; empty if libpng failed.
std::vector<std::uint8_t> EncodePng(const Framebuffer& frame,
                                    PngCompression compression = PngCompression::kSmall);

// The same for any width x height picture of colour numbers, row by row.
std::vector<std::uint8_t> EncodePng(const std::uint8_t* pixels, int width, int height,
                                    PngCompression compression);

// Writes bytes to the file path, or to standard output for "-"; false when
// they cannot be written.
bool WriteBytes(const std::vector<std::uint8_t>& bytes, const std::string& path);

// Writes the PNG to path (as WriteBytes does); false when it cannot be written.
bool WritePng(const Framebuffer& frame, const std::string& path);

}  // namespace curvana
