/*
 * Turns codeset names into a Codeset and maps single-byte codesets to and from Unicode.
 * LocaleCodesetName gives a name that CodesetNamed can read, and ChooseCodeset weighs a locale's
 * codeset against the probe's width. Latin-1 needs no table, as its printable bytes equal their
 * code points; Latin-9 looks up its exceptions in kLatin9Places, in both directions.
 */
#include "terminal/charset.h"

#include <langinfo.h>
#include <locale.h>

#include <array>
#include <cctype>

namespace curvana {
namespace {

// The places where ISO-8859-15 differs from ISO-8859-1, and what it has there.
struct Latin9Place {
  std::uint8_t byte;
  char32_t c;
};
constexpr std::array<Latin9Place, 8> kLatin9Places = {{
    {0xA4, 0x20AC},
    {0xA6, 0x0160},
    {0xA8, 0x0161},
    {0xB4, 0x017D},
    {0xB8, 0x017E},
    {0xBC, 0x0152},
    {0xBD, 0x0153},
    {0xBE, 0x0178},
}};

}  // namespace

Codeset CodesetNamed(const char* name) {
  if (name == nullptr || *name == '\0') return Codeset::kUtf8;
  std::string key;
  // Dashes and underscores are dropped and letters raised, so "iso_8859-15" compares as
  // "ISO885915".
  for (const char* c = name; *c; ++c) {
    if (*c != '-' && *c != '_')
      key += static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
  }
  if (key == "UTF8") return Codeset::kUtf8;
  if (key == "ISO88591") return Codeset::kLatin1;
  if (key == "ISO885915") return Codeset::kLatin9;
  return Codeset::kAscii;
}

std::string LocaleCodesetName() {
  const char* current = setlocale(LC_CTYPE, nullptr);
  // Copied because the later setlocale calls may overwrite the string that current points to.
  const std::string saved = current ? current : "C";
  std::string name;
  if (setlocale(LC_CTYPE, "") != nullptr) name = nl_langinfo(CODESET);
  setlocale(LC_CTYPE, saved.c_str());
  // A locale that is not installed leaves the C locale's codeset.
  return name.empty() ? "ANSI_X3.4-1968" : name;
}

Codeset ChooseCodeset(Codeset locale, int probeColumns) {
  if (probeColumns == 1) return Codeset::kUtf8;
  // Two cells mean the bytes were not read as UTF-8, so a UTF-8 locale is overruled.
  if (probeColumns == 2) return locale == Codeset::kUtf8 ? Codeset::kAscii : locale;
  return locale;
}

char32_t SingleByteToUnicode(Codeset codeset, std::uint8_t b) {
  if (b < 0x20 || (b >= 0x7F && b < 0xA0)) return 0;
  if (codeset == Codeset::kLatin9) {
    for (const Latin9Place& place : kLatin9Places)
      if (place.byte == b) return place.c;
  }
  return b;
}

int UnicodeToSingleByte(Codeset codeset, char32_t c) {
  if (c >= 0x20 && c < 0x7F) return static_cast<int>(c);
  if (codeset == Codeset::kUtf8 || codeset == Codeset::kAscii) return -1;
  if (codeset == Codeset::kLatin9) {
    for (const Latin9Place& place : kLatin9Places) {
      if (place.c == c) return place.byte;
      // For example U+00A4 gives -1, since byte 0xA4 would show U+20AC here.
      if (place.byte == c) return -1;  // Latin-1's letter that Latin-9 has not
    }
  }
  return c >= 0xA0 && c <= 0xFF ? static_cast<int>(c) : -1;
}

char LineDrawing::Find(char vt100) const {
  if (enter.empty() || leave.empty()) return 0;
  // Steps by pairs; an odd last character has no partner and is ignored.
  for (std::size_t i = 0; i + 1 < acsc.size(); i += 2) {
    if (acsc[i] == vt100) return acsc[i + 1];
  }
  return 0;
}

LineDrawing Vt100LineDrawing() {
  return {"``aaffggiijjkkllmmnnooppqqrrssttuuvvwwxxyyzz{{||}}~~", "\x1b(0", "\x1b(B", ""};
}

}  // namespace curvana
