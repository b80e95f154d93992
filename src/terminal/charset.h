// The characters a terminal shows: the codeset its bytes are read in, and
// its own line-drawing set (terminfo's acsc, smacs, rmacs, enacs) for the
// frames where that codeset has none. The codeset is told by the locale and
// confirmed by the terminal where it answers the start's UTF-8 probe.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace curvana {

enum class Codeset {
  kUtf8,
  kLatin1,  // ISO-8859-1
  kLatin9,  // ISO-8859-15: Latin-1 with eight places given to other letters
  kAscii,   // seven bits, or a single-byte codeset whose letters are not known
};

// The codeset a name as nl_langinfo(CODESET) gives it stands for (any case,
// with or without dashes); a null or empty name is not known and taken for
// UTF-8, the common case; any other name gives ASCII.
Codeset CodesetNamed(const char* name);

// The name of the codeset of the locale the environment chooses
// (setlocale(LC_CTYPE, "") and nl_langinfo(CODESET)); the program's own
// LC_CTYPE is put back as it was.
std::string LocaleCodesetName();

// The codeset to write in. The terminal's answer to the probe wins: a UTF-8
// terminal under LANG=C (common over ssh) keeps its full characters. A
// terminal that shows the probe's two bytes as two characters takes the
// locale's single-byte codeset, or ASCII where the locale says UTF-8 (its
// letters are then not known). Without an answer the locale decides.
// probeColumns: the cells the probe's character took, 0 when not answered.
Codeset ChooseCodeset(Codeset locale, int probeColumns);

// The character a byte of a single-byte codeset stands for (bytes above 0x9F
// of an ASCII terminal are read as Latin-1, which such terminals send);
// 0 for a control byte.
char32_t SingleByteToUnicode(Codeset codeset, std::uint8_t b);
// The byte of a single-byte codeset that shows c, or -1 when it has none
// (no controls, no byte of UTF-8).
int UnicodeToSingleByte(Codeset codeset, char32_t c);

// The terminal's line-drawing set, as terminfo gives it.
struct LineDrawing {
  std::string acsc;    // pairs: the VT100 character, then the one to send for it
  std::string enter;   // smacs
  std::string leave;   // rmacs
  std::string enable;  // enacs, sent once when the screen is taken
  // The character to send for a VT100 line-drawing character; 0 when the
  // terminal has none for it (or no way into the set).
  char Find(char vt100) const;
  friend bool operator==(const LineDrawing&, const LineDrawing&) = default;
};

// The line-drawing set of the VT100 and of every terminal of the xterm family.
LineDrawing Vt100LineDrawing();

struct Charset {
  Codeset codeset = Codeset::kUtf8;
  LineDrawing lineDrawing;
  friend bool operator==(const Charset&, const Charset&) = default;
};

}  // namespace curvana
