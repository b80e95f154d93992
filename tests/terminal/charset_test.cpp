/*
 * Checks how the terminal layer settles on a character encoding and converts text for it. A
 * locale's codeset name becomes a Codeset, the columns measured by the terminal probe may overrule
 * it, and the single-byte sets then translate between bytes and Unicode. Line-drawing characters
 * are looked up separately. The tests are tables of plain values and share no state.
 */
#include "terminal/charset.h"

#include <gtest/gtest.h>

namespace curvana {
namespace {

TEST(CharsetTest, LocaleCodesetNamesAreKnownInEverySpelling) {
  // Case and punctuation do not matter in a name. A null name counts as UTF-8, while a codeset
  // without a table here, such as KOI8-R, falls back to ASCII rather than showing wrong letters.
  const std::pair<const char*, Codeset> cases[] = {
      {"UTF-8", Codeset::kUtf8},           {"utf8", Codeset::kUtf8},
      {"ISO-8859-1", Codeset::kLatin1},    {"iso88591", Codeset::kLatin1},
      {"ISO-8859-15", Codeset::kLatin9},   {"ISO_8859-15", Codeset::kLatin9},
      {"ANSI_X3.4-1968", Codeset::kAscii}, {"KOI8-R", Codeset::kAscii},
      {"ISO-8859-2", Codeset::kAscii},     {"", Codeset::kUtf8},
      {nullptr, Codeset::kUtf8},
  };
  for (const auto& [name, codeset] : cases) {
    EXPECT_EQ(CodesetNamed(name), codeset) << (name ? name : "null");
  }
}

// The terminal's answer wins over the locale; a single-byte terminal under a
// UTF-8 locale is written in ASCII, whose letters every such terminal has.
TEST(CharsetTest, TheTerminalsAnswerWinsOverTheLocale) {
  struct Case {
    Codeset locale;
    // 1 means the probe's character was taken as one, 2 that its bytes were shown singly, and 0
    // that no report counted. Other widths, like the 5 below, leave the locale's choice standing.
    int probeColumns;
    Codeset chosen;
  };
  const Case cases[] = {
      {Codeset::kUtf8, 1, Codeset::kUtf8},     {Codeset::kUtf8, 2, Codeset::kAscii},
      {Codeset::kUtf8, 0, Codeset::kUtf8},     {Codeset::kAscii, 1, Codeset::kUtf8},
      {Codeset::kAscii, 2, Codeset::kAscii},   {Codeset::kAscii, 0, Codeset::kAscii},
      {Codeset::kLatin1, 1, Codeset::kUtf8},   {Codeset::kLatin1, 2, Codeset::kLatin1},
      {Codeset::kLatin1, 0, Codeset::kLatin1}, {Codeset::kLatin9, 2, Codeset::kLatin9},
      {Codeset::kLatin9, 1, Codeset::kUtf8},   {Codeset::kUtf8, 5, Codeset::kUtf8},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChooseCodeset(c.locale, c.probeColumns), c.chosen)
        << static_cast<int>(c.locale) << " " << c.probeColumns;
  }
}

TEST(CharsetTest, SingleBytesAndCharactersMapBothWays) {
  struct Case {
    Codeset codeset;
    int byte;
    char32_t c;  // 0: the byte shows nothing
  };
  // Latin-1 and Latin-9 differ in a few bytes only: 0xA4 is ¤ in one and € in the other, 0xBD is ½
  // or œ. 0x7F and 0x9B are control codes, hence 0.
  const Case cases[] = {
      {Codeset::kLatin1, 0xE9, U'é'}, {Codeset::kLatin1, 0xBD, U'½'},
      {Codeset::kLatin1, 0xA4, U'¤'}, {Codeset::kLatin9, 0xE9, U'é'},
      {Codeset::kLatin9, 0xA4, U'€'}, {Codeset::kLatin9, 0xBD, U'œ'},
      {Codeset::kLatin1, 0x9B, 0},    {Codeset::kLatin1, 0x7F, 0},
      {Codeset::kAscii, 0xF1, U'ñ'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.byte);
    EXPECT_EQ(SingleByteToUnicode(c.codeset, static_cast<std::uint8_t>(c.byte)), c.c);
    // An ASCII terminal is read as Latin-1, but written only in ASCII.
    if (c.c != 0 && c.codeset != Codeset::kAscii) {
      EXPECT_EQ(UnicodeToSingleByte(c.codeset, c.c), c.byte);
    }
  }
  // Latin-9 gave the place of ½ to œ, so no byte is left for it and the result is -1.
  EXPECT_EQ(UnicodeToSingleByte(Codeset::kLatin9, U'½'), -1);
  EXPECT_EQ(UnicodeToSingleByte(Codeset::kAscii, U'é'), -1);
  EXPECT_EQ(UnicodeToSingleByte(Codeset::kLatin1, U'€'), -1);
  // In UTF-8 é takes two bytes, so it has no single-byte form.
  EXPECT_EQ(UnicodeToSingleByte(Codeset::kUtf8, U'é'), -1);
  EXPECT_EQ(UnicodeToSingleByte(Codeset::kLatin1, U'x'), 'x');
}

TEST(CharsetTest, LineDrawingCharactersAreFoundOnlyWithAWayIntoTheSet) {
  const LineDrawing vt100 = Vt100LineDrawing();
  EXPECT_EQ(vt100.Find('q'), 'q');
  EXPECT_EQ(vt100.Find('+'), 0) << "the VT100 has no arrows";
  // The map is read in pairs, the VT100 name and then the byte to send: x gives |.
  const LineDrawing mapped = {"q-x|", "\x0e", "\x0f", ""};
  EXPECT_EQ(mapped.Find('x'), '|');
  // The map does list q, paired with itself, yet Find gives 0: being listed is not enough.
  const LineDrawing noWayIn = {"qqxx", "", "", ""};
  EXPECT_EQ(noWayIn.Find('q'), 0);
}

}  // namespace
}  // namespace curvana
