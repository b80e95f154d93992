// Code page 437: every text of the program is held as CP437 bytes, one byte a
// screen cell. Source files are UTF-8; Cp437() turns literals into CP437.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace curvana {

// The Unicode character that shows CP437 byte b (the glyphs of 0x01 to 0x1F
// and 0x7F included; 0x00 shows as a blank).
char32_t Cp437ToUnicode(std::uint8_t b);

// The CP437 byte that shows code point c, or -1 when CP437 has none.
// Control characters below 0x20 have no CP437 form here.
int UnicodeToCp437(char32_t c);

// UTF-8 text to CP437 bytes; characters without a CP437 form become '?'.
std::string Cp437(std::string_view utf8);

// CP437 bytes to UTF-8, for showing and comparing texts in tests and logs.
std::string Cp437ToUtf8(std::string_view cp437);

// Appends the UTF-8 encoding of c to out.
void AppendUtf8(std::string& out, char32_t c);

}  // namespace curvana
