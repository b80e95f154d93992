#include "ui/driver/terminal_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ansi_screen.h"
#include "base/cp437.h"

namespace curvana {
namespace {

constexpr int kW = TerminalScreen::kWidth;
constexpr int kH = TerminalScreen::kHeight;

void Put(TerminalScreen& out, int x, int y, std::uint8_t ch, std::uint8_t attr) {
  const TScreenCell cell{ch, attr};
  out.WriteCells(x, y, &cell, 1);
}

// A screen with every byte value and many attributes.
void FillPattern(TerminalScreen& out) {
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      Put(out, x, y, static_cast<std::uint8_t>(y * kW + x),
          static_cast<std::uint8_t>((x / 5 + y * 7) & 0xFF));
    }
  }
}

// The colour the terminal should have been told for an attribute's nibble.
int ExpectedColor(ColorDepth mode, int color) {
  static constexpr int kRgb[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                                   0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                                   0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
  static constexpr int kAnsi[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  return mode == ColorDepth::kTrueColor ? kRgb[color] : AnsiScreen::kIndexed + kAnsi[color];
}

// Whether a terminal without UTF-8 shows a CP437 byte as it must: printable
// ASCII as it is, a frame piece as a line where the terminal has its
// line-drawing set, a block as a blank (the full one in swapped colours),
// the rest in one cell of any character.
bool ShowsWithoutUnicode(std::uint8_t ch, char32_t shown, const Charset& charset) {
  if (ch > 0x20 && ch < 0x7F) return shown == ch;
  if (ch >= 0xDB && ch <= 0xDF) return shown == ' ';
  if (ch >= 0xB3 && ch <= 0xDA && !charset.lineDrawing.acsc.empty())
    return shown >= 0x2500 && shown <= 0x257F;
  return true;
}

// Checks that the terminal shows every cell of out at the offset.
::testing::AssertionResult Shows(const AnsiScreen& term, const TerminalScreen& out,
                                 ColorDepth mode) {
  const TPoint o = out.Offset();
  const bool unicode = out.Characters().codeset == Codeset::kUtf8;
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      const TScreenCell& want = out.Cell(x, y);
      const AnsiScreen::Cell& got = term.At(o.x + x, o.y + y);
      bool ok = unicode ? got.ch == Cp437ToUnicode(want.ch)
                        : ShowsWithoutUnicode(want.ch, got.ch, out.Characters());
      const bool swapped = !unicode && want.ch == 0xDB;
      const std::uint8_t attr = swapped ? ((want.attr << 4) | (want.attr >> 4)) & 0xFF : want.attr;
      if (mode == ColorDepth::kMonochrome) {
        ok = ok && got.reverse == (((attr >> 4) & 7) > (attr & 7)) && got.bold == ((attr & 8) != 0);
      } else {
        const bool blank = want.ch == 0 || want.ch == ' ' || want.ch == 0xFF ||
                           (!unicode && want.ch >= 0xDB && want.ch <= 0xDF);
        ok = ok && got.back == ExpectedColor(mode, attr >> 4) &&
             (blank || got.fore == ExpectedColor(mode, attr & 15));
      }
      if (!ok) {
        return ::testing::AssertionFailure() << "cell " << x << "," << y << " shows U+" << std::hex
                                             << static_cast<std::uint32_t>(got.ch) << " fore "
                                             << got.fore << " back " << got.back;
      }
    }
  }
  if (!term.Unknown().empty())
    return ::testing::AssertionFailure() << "unknown sequence " << term.Unknown()[0];
  return ::testing::AssertionSuccess();
}

const ColorDepth kModes[] = {ColorDepth::kTrueColor, ColorDepth::k16, ColorDepth::kMonochrome};

// The charsets a terminal may have, and how the test terminal reads each.
struct Form {
  const char* name;
  Charset charset;
  AnsiScreen::Encoding encoding;
};
const Form kForms[] = {
    {"UTF-8", {Codeset::kUtf8, Vt100LineDrawing()}, AnsiScreen::Encoding::kUtf8},
    {"Latin-1, line drawing",
     {Codeset::kLatin1, Vt100LineDrawing()},
     AnsiScreen::Encoding::kLatin1},
    {"Latin-9, line drawing",
     {Codeset::kLatin9, Vt100LineDrawing()},
     AnsiScreen::Encoding::kLatin1},
    {"ASCII, line drawing", {Codeset::kAscii, Vt100LineDrawing()}, AnsiScreen::Encoding::kLatin1},
    {"ASCII alone", {Codeset::kAscii, {}}, AnsiScreen::Encoding::kLatin1},
};

TEST(TerminalScreenTest, TerminalShowsEveryCellAfterFullAndPartialRedraws) {
  struct Size {
    int columns, rows;
  };
  for (const Form& form : kForms) {
    for (const ColorDepth mode : kModes) {
      for (const Size size : {Size{80, 25}, Size{100, 30}, Size{81, 40}}) {
        SCOPED_TRACE(testing::Message() << form.name << " mode " << static_cast<int>(mode)
                                        << " size " << size.columns);
        TerminalScreen out(mode, form.charset);
        out.Resize(size.columns, size.rows);
        AnsiScreen term(size.columns, size.rows, form.encoding);
        FillPattern(out);
        term.Play(out.Render());
        EXPECT_TRUE(Shows(term, out, mode));
        // Scattered changes, runs, the last cell, a change back to what was shown.
        Put(out, 0, 0, 'A', 0x1F);
        Put(out, 79, 24, 0xDB, 0x4E);
        Put(out, 79, 3, 'z', 0x70);
        for (int x = 10; x < 30; ++x) Put(out, x, 12, ' ', 0x30);
        Put(out, 40, 12, out.Cell(40, 12).ch, out.Cell(40, 12).attr);
        Put(out, 5, 20, 'q', 0x07);
        Put(out, 7, 20, 'r', 0x07);
        term.Play(out.Render());
        EXPECT_TRUE(Shows(term, out, mode));
      }
    }
  }
}

TEST(TerminalScreenTest, NothingChangedWritesNothing) {
  for (const ColorDepth mode : kModes) {
    TerminalScreen out(mode);
    FillPattern(out);
    EXPECT_FALSE(out.Render().empty());
    EXPECT_EQ(out.Render(), "");
    FillPattern(out);  // the same cells once more
    EXPECT_EQ(out.Render(), "");
  }
}

TEST(TerminalScreenTest, OnlyChangedCellsAreWritten) {
  TerminalScreen out(ColorDepth::k16);
  out.Resize(100, 30);  // offset 10, 2
  out.Render();
  Put(out, 10, 5, 'X', 0x07);  // the blanks kept the surround's black foreground
  EXPECT_EQ(out.Render(), "\x1b[8;21H\x1b[37mX");
  Put(out, 11, 5, 'Y', 0x07);  // the cursor is already there
  EXPECT_EQ(out.Render(), "Y");
  Put(out, 14, 5, 'Z', 0x07);  // a short gap of unchanged blanks is written again
  EXPECT_EQ(out.Render(), "  Z");
  Put(out, 40, 5, 'W', 0x07);
  EXPECT_EQ(out.Render(), "\x1b[25CW");
  Put(out, 0, 6, 'V', 0x07);
  EXPECT_EQ(out.Render(), "\x1b[9;11HV");

  TerminalScreen plain(ColorDepth::k16);  // no offset: the next row is CR LF away
  plain.Render();
  Put(plain, 5, 3, 'a', 0x07);
  Put(plain, 0, 4, 'b', 0x07);
  Put(plain, 2, 5, 'c', 0x07);
  EXPECT_EQ(plain.Render(), "\x1b[4;6Ha\r\nb\x1b[6;3Hc");
}

TEST(TerminalScreenTest, AttributesBecomeTerminalColors) {
  struct Case {
    std::uint8_t attr;
    const char* ansi;
    const char* truecolor;
    const char* mono;
  };
  const Case cases[] = {
      {0x07, "\x1b[37;40m", "\x1b[38;2;170;170;170;48;2;0;0;0m", "\x1b[0m"},
      {0x1E, "\x1b[93;44m", "\x1b[38;2;255;255;85;48;2;0;0;170m", "\x1b[0;1m"},
      {0x70, "\x1b[30;47m", "\x1b[38;2;0;0;0;48;2;170;170;170m", "\x1b[0;7m"},
      {0x8C, "\x1b[91;100m", "\x1b[38;2;255;85;85;48;2;85;85;85m", "\x1b[0;1m"},
      {0x43, "\x1b[36;41m", "\x1b[38;2;0;170;170;48;2;170;0;0m", "\x1b[0;7m"},
      {0x01, "\x1b[34;40m", "\x1b[38;2;0;0;170;48;2;0;0;0m", "\x1b[0;4m"},
      {0x6F, "\x1b[97;43m", "\x1b[38;2;255;255;255;48;2;170;85;0m", "\x1b[0;1m"},
  };
  for (const Case& c : cases) {
    const std::pair<ColorDepth, const char*> modes[] = {{ColorDepth::k16, c.ansi},
                                                        {ColorDepth::kTrueColor, c.truecolor},
                                                        {ColorDepth::kMonochrome, c.mono}};
    for (const auto& [mode, sgr] : modes) {
      TerminalScreen out(mode);
      // Start from a style that differs in both colours and in the mono style.
      for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) Put(out, x, y, '-', c.attr ^ 0xFF);
      }
      out.Render();
      Put(out, 0, 0, '#', c.attr);
      const std::string bytes = out.Render();
      const std::string expected = std::string("\x1b[H") + sgr + "#";
      EXPECT_EQ(bytes, expected) << "attr " << int(c.attr) << " mode " << int(mode);
    }
  }
}

TEST(TerminalScreenTest, OnlyTheChangedColorIsSent) {
  TerminalScreen out(ColorDepth::k16);
  out.Render();  // all blanks 0x07
  Put(out, 0, 0, 'a', 0x17);
  Put(out, 1, 0, 'b', 0x1F);
  Put(out, 2, 0, ' ', 0x10);  // a blank keeps the foreground that is set
  EXPECT_EQ(out.Render(), "\x1b[H\x1b[44ma\x1b[97mb ");
}

TEST(TerminalScreenTest, Cp437BytesShowTheirGlyphs) {
  const std::pair<std::uint8_t, const char*> cases[] = {
      {0x00, " "}, {0x01, "☺"}, {0x09, "○"}, {0x10, "►"}, {0x1E, "▲"}, {0x7F, "⌂"},
      {0xA4, "ñ"}, {0xA5, "Ñ"}, {0xC9, "╔"}, {0xCD, "═"}, {0xDB, "█"}, {0xFF, "\u00a0"},
  };
  for (const auto& [ch, utf8] : cases) {
    TerminalScreen out(ColorDepth::k16);
    out.Render();
    Put(out, 5, 0, ch, 0x07);
    EXPECT_EQ(out.Render(), std::string("\x1b[1;6H") + utf8) << int(ch);
  }
}

// What a user sees of each character in each charset: the full glyph in
// UTF-8; elsewhere the codeset's letter where it has one, the terminal's
// line-drawing set (its single lines for the double ones), or the nearest
// ASCII; a block is a blank, the full one in the cell's colours swapped.
TEST(TerminalScreenTest, EachCharsetShowsTheNearestCharacterInOneCell) {
  struct Case {
    std::uint8_t ch;
    const char* shows[5];  // in kForms' order
  };
  const Case cases[] = {
      {0xC9, {"╔", "┌", "┌", "┌", "+"}},      {0xCD, {"═", "─", "─", "─", "="}},
      {0xBA, {"║", "│", "│", "│", "|"}},      {0xD9, {"┘", "┘", "┘", "┘", "+"}},
      {0xC5, {"┼", "┼", "┼", "┼", "+"}},      {0xA0, {"á", "á", "á", "a", "a"}},
      {0xA4, {"ñ", "ñ", "ñ", "n", "n"}},      {0x90, {"É", "É", "É", "E", "E"}},
      {0xAB, {"½", "½", "?", "?", "?"}},      {0xA8, {"¿", "¿", "¿", "?", "?"}},
      {0x1E, {"▲", "^", "^", "^", "^"}},      {0x10, {"►", ">", ">", ">", ">"}},
      {0x12, {"↕", "|", "|", "|", "|"}},      {0xB1, {"▒", "▒", "▒", "▒", ":"}},
      {0xB0, {"░", "▒", "▒", "▒", ":"}},      {0xFE, {"■", "◆", "◆", "◆", "#"}},
      {0xF8, {"°", "°", "°", "°", "o"}},      {0x07, {"•", "·", "·", "·", "*"}},
      {0x09, {"○", "o", "o", "o", "o"}},      {0xF3, {"≤", "≤", "≤", "≤", "<"}},
      {0xE3, {"π", "π", "π", "π", "p"}},      {0x7F, {"⌂", "^", "^", "^", "^"}},
      {0xFF, {"\u00a0", " ", " ", " ", " "}}, {0x00, {" ", " ", " ", " ", " "}},
      {0xDB, {"█", " ", " ", " ", " "}},      {0xDC, {"▄", " ", " ", " ", " "}},
      {0xDF, {"▀", " ", " ", " ", " "}},      {0xDD, {"▌", " ", " ", " ", " "}},
      {0xDE, {"▐", " ", " ", " ", " "}},
  };
  for (std::size_t f = 0; f < std::size(kForms); ++f) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << kForms[f].name << " byte " << int(c.ch));
      TerminalScreen out(ColorDepth::k16, kForms[f].charset);
      AnsiScreen term(kW, kH, kForms[f].encoding);
      Put(out, 5, 0, c.ch, 0x1E);
      Put(out, 6, 0, 'q', 0x1E);  // a letter after it is no line
      term.Play(out.Render());
      std::string shown;
      AppendUtf8(shown, term.At(5, 0).ch);
      EXPECT_EQ(shown, c.shows[f]);
      // A blank shows the cell's background; the full block's is its foreground.
      if (shown == " ") {
        EXPECT_EQ(term.At(5, 0).back, ExpectedColor(ColorDepth::k16, c.ch == 0xDB ? 0xE : 0x1));
      }
      EXPECT_EQ(term.At(6, 0).ch, U'q');
      EXPECT_TRUE(term.Unknown().empty());
    }
  }
}

// Only the runs of line pieces are sent in the line-drawing set, which is
// left before anything else and at the end of every update; a cell skipped
// over is written again only in the set it is shown in. Only the VT100's
// pieces are taken, not the arrows and board that the Linux console's and
// tmux's descriptions add (through tmux they reach a terminal without them).
TEST(TerminalScreenTest, TheLineDrawingSetIsEnteredOnlyForLines) {
  const LineDrawing console = {"++,,--..00``aaffgghhiijjkkllmmnnooppqqrrssttuuvvwwxxyyzz{{||}}~~",
                               "\x0e", "\x0f", "\x1b)0"};
  struct Case {
    LineDrawing lineDrawing;
    const char* bytes;
  };
  const Case cases[] = {
      {Vt100LineDrawing(), "\x1b[1;6H\x1b(0lqqk\x1b(Bqx\x1b(0xa\x1b(B^"},
      {console, "\x1b[1;6H\x0elqqk\x0fqx\x0exa\x0f^"},
  };
  for (const Case& c : cases) {
    TerminalScreen out(ColorDepth::k16, {Codeset::kLatin1, c.lineDrawing});
    AnsiScreen term(kW, kH, AnsiScreen::Encoding::kLatin1);
    term.Play(c.lineDrawing.enable);  // as the terminal sends it when the screen is taken
    term.Play(out.Render());
    const std::string row = Cp437("╔══╗qx║░▲");
    for (std::size_t i = 0; i < row.size(); ++i)
      Put(out, 5 + static_cast<int>(i), 0, static_cast<std::uint8_t>(row[i]), 0x07);
    const std::string bytes = out.Render();
    EXPECT_EQ(bytes, c.bytes);
    term.Play(bytes);
    // Two pieces changed around the letters: the letters are not sent again
    // inside the set, where they would show as lines.
    Put(out, 8, 0, 0xBC, 0x07);
    Put(out, 11, 0, 0xB9, 0x07);
    term.Play(out.Render());
    EXPECT_TRUE(term.RowText(0).starts_with("     ┌──┘qx┤▒^ ")) << term.RowText(0);
  }
}

TEST(TerminalScreenTest, ANewCharsetRepaintsTheScreenInIt) {
  TerminalScreen out(ColorDepth::k16, {Codeset::kAscii, Vt100LineDrawing()});
  Put(out, 0, 0, 0xC9, 0x1F);
  Put(out, 1, 0, 0xA0, 0x1F);
  out.Render();
  out.SetCharset({Codeset::kAscii, Vt100LineDrawing()});
  EXPECT_EQ(out.Render(), "") << "the same charset changes nothing";
  out.SetCharset({});
  AnsiScreen term(kW, kH);
  term.Play(out.Render());
  EXPECT_EQ(term.RowText(0).substr(0, 5), "╔á");
  EXPECT_TRUE(Shows(term, out, ColorDepth::k16));
}

TEST(TerminalScreenTest, ScreenIsCentredInALargerTerminal) {
  struct Case {
    int columns, rows, x, y;
  };
  const Case cases[] = {
      {80, 25, 0, 0}, {81, 26, 0, 0}, {100, 30, 10, 2}, {132, 43, 26, 9}, {200, 60, 60, 17}};
  for (const Case& c : cases) {
    TerminalScreen out(ColorDepth::k16);
    out.Resize(c.columns, c.rows);
    EXPECT_EQ(out.Offset(), (TPoint{c.x, c.y})) << c.columns << "x" << c.rows;
  }
}

TEST(TerminalScreenTest, SmallTerminalShowsNoticeUntilItIsLargeEnough) {
  TerminalScreen out(ColorDepth::k16);
  FillPattern(out);
  out.Render();
  out.Resize(60, 20);
  AnsiScreen small(60, 20);
  small.Play(out.Render());
  // The smallest size, the terminal's own, and the way out, one to a row.
  std::vector<std::string> rows;
  for (int r = 0; r < 20; ++r) rows.push_back(small.RowText(r));
  EXPECT_EQ(rows[8], "          Amplíe el terminal a 80 x 23 caracteres           ");
  EXPECT_EQ(rows[9], "                         (60 x 20)                          ");
  EXPECT_EQ(rows[10], "                        Alt-X: salir                        ");
  EXPECT_FALSE(small.CaretVisible());
  Put(out, 0, 0, 'Q', 0x07);  // drawing goes on meanwhile, but is not shown
  EXPECT_EQ(out.Render(), "");
  // A very narrow terminal gets the notice wrapped at the spaces.
  out.Resize(12, 8);
  AnsiScreen narrow(12, 8);
  narrow.Play(out.Render());
  EXPECT_TRUE(narrow.Unknown().empty());
  EXPECT_EQ(narrow.RowText(1), " Amplíe el  ");
  EXPECT_EQ(narrow.RowText(4), " caracteres ");
  EXPECT_EQ(narrow.RowText(5), "  (12 x 8)  ");
  EXPECT_EQ(narrow.RowText(6), "Alt-X: salir");
  // Without UTF-8 the notice is in the terminal's codeset, one cell a letter.
  out.SetCharset({Codeset::kAscii, {}});
  AnsiScreen plain(12, 8, AnsiScreen::Encoding::kLatin1);
  plain.Play(out.Render());
  EXPECT_EQ(plain.RowText(1), " Amplie el  ");
  // One row short of the smallest size, then large enough again:
  // everything is painted, centred.
  out.Resize(80, TerminalScreen::kMinRows - 1);
  EXPECT_FALSE(out.Fits());
  out.Resize(90, 27);
  AnsiScreen large(90, 27);
  large.Play(out.Render());
  EXPECT_TRUE(Shows(large, out, ColorDepth::k16));
  EXPECT_EQ(out.Render(), "");
}

// 24 and 23 rows: every row but the lowest desktop rows, the status line on
// the terminal's last row; mouse rows map around the missing ones; the caret
// on a missing row is hidden. A 79-column terminal still gets the notice.
TEST(TerminalScreenTest, ShortTerminalsLeaveOutTheLowestDesktopRows) {
  struct Case {
    int columns, rows;
    std::vector<int> shown;  // the screen row on each terminal row
  };
  std::vector<int> upTo21;
  for (int y = 0; y <= 21; ++y) upTo21.push_back(y);
  const auto with = [&](std::initializer_list<int> more) {
    std::vector<int> rows = upTo21;
    rows.insert(rows.end(), more);
    return rows;
  };
  const Case cases[] = {
      {80, 24, with({22, 24})},
      {80, 23, with({24})},
      {100, 23, with({24})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.columns << " x " << c.rows);
    TerminalScreen out(ColorDepth::k16);
    for (int y = 0; y < kH; ++y) {
      const std::string label = "screen row " + std::to_string(y);
      for (std::size_t i = 0; i < label.size(); ++i)
        Put(out, static_cast<int>(i), y, static_cast<std::uint8_t>(label[i]), 0x1F);
    }
    out.Resize(c.columns, c.rows);
    ASSERT_TRUE(out.Fits());
    EXPECT_EQ(out.ShownRows(), c.rows);
    const int left = (c.columns - kW) / 2;
    AnsiScreen term(c.columns, c.rows);
    term.Play(out.Render());
    std::vector<std::string> rows, expected;
    for (int r = 0; r < c.rows; ++r) {
      rows.push_back(term.RowText(r).substr(left, 14));
      expected.push_back(("screen row " + std::to_string(c.shown[r]) + "   ").substr(0, 14));
    }
    EXPECT_EQ(rows, expected);
    const int last = c.rows - 1;
    EXPECT_EQ(out.ScreenCell({left + 5, 21}), (TPoint{5, 21}));
    EXPECT_EQ(out.ScreenCell({left + 5, last - 1}), (TPoint{5, c.shown[last - 1]}));
    EXPECT_EQ(out.ScreenCell({left + 5, last}), (TPoint{5, 24}));
    EXPECT_EQ(out.NearestScreenCell({c.columns + 10, 40}), (TPoint{79, 24}));
    for (int y = c.rows - 1; y < kH - 1; ++y) {
      out.SetCaret({3, y}, true, false);
      term.Play(out.Render());
      EXPECT_FALSE(term.CaretVisible()) << "caret on left-out row " << y;
    }
    out.SetCaret({3, 24}, true, false);
    term.Play(out.Render());
    EXPECT_TRUE(term.CaretVisible());
    EXPECT_EQ(term.CursorRow(), last);
  }
  TerminalScreen narrow(ColorDepth::k16);
  narrow.Resize(79, 25);
  EXPECT_FALSE(narrow.Fits());
  EXPECT_FALSE(narrow.ScreenCell({5, 5}));
}

// Every terminal cell around the screen shows a black blank, in colour;
// only the changed screen cells are written afterwards. Monochrome has only
// the terminal's own background.
TEST(TerminalScreenTest, TheSurroundIsPaintedBlack) {
  struct Case {
    ColorDepth mode;
    int columns, rows;
  };
  const Case cases[] = {
      {ColorDepth::k16, 100, 30},       {ColorDepth::kTrueColor, 100, 30},
      {ColorDepth::k256, 81, 26},       {ColorDepth::kTrueColor, 90, 24},
      {ColorDepth::kMonochrome, 100, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(c.mode) << " " << c.columns
                                    << " x " << c.rows);
    TerminalScreen out(c.mode);
    FillPattern(out);
    out.Resize(c.columns, c.rows);
    AnsiScreen term(c.columns, c.rows);
    term.Play(out.Render());
    const TPoint o = out.Offset();
    const int black = c.mode == ColorDepth::kTrueColor ? 0x000000
                      : c.mode == ColorDepth::k256     ? AnsiScreen::kIndexed + 16
                                                       : AnsiScreen::kIndexed;
    int surround = 0;
    for (int r = 0; r < c.rows; ++r) {
      for (int x = 0; x < c.columns; ++x) {
        if (x >= o.x && x < o.x + kW && r >= o.y && r < o.y + out.ShownRows()) continue;
        ++surround;
        const AnsiScreen::Cell& cell = term.At(x, r);
        ASSERT_EQ(cell.ch, U' ') << x << "," << r;
        if (c.mode == ColorDepth::kMonochrome)
          ASSERT_EQ(cell.back, AnsiScreen::kDefault) << x << "," << r;
        else
          ASSERT_EQ(cell.back, black) << x << "," << r;
      }
    }
    EXPECT_EQ(surround, c.columns * c.rows - kW * out.ShownRows());
    Put(out, 0, 0, 'A', 0x1F);
    term.ClearWritten();
    term.Play(out.Render());
    EXPECT_EQ(term.RowsWritten(), (std::set<int>{o.y}));
  }
}

TEST(TerminalScreenTest, CaretPositionVisibilityAndShape) {
  TerminalScreen out(ColorDepth::k16);
  out.Resize(100, 30);
  AnsiScreen term(100, 30);
  term.Play(out.Render());
  EXPECT_FALSE(term.CaretVisible());
  out.SetCaret({3, 4}, true, false);
  const std::string shown = out.Render();
  EXPECT_EQ(shown, "\x1b[7;14H\x1b[4 q\x1b[?25h");
  term.Play(shown);
  Put(out, 50, 10, 'k', 0x07);  // writing moves the cursor: it is put back on the caret
  term.Play(out.Render());
  EXPECT_EQ(term.CursorColumn(), 13);
  EXPECT_EQ(term.CursorRow(), 6);
  out.SetCaret({3, 4}, true, true);
  EXPECT_EQ(out.Render(), "\x1b[2 q");
  out.SetCaret({3, 4}, false, true);
  EXPECT_EQ(out.Render(), "\x1b[?25l");
  out.SetCaret({80, 4}, true, true);  // outside the screen: hidden
  EXPECT_EQ(out.Render(), "");
  out.Invalidate();  // after a picture: caret state is sent again
  out.SetCaret({0, 0}, true, true);
  term.Play(out.Render());
  EXPECT_TRUE(term.CaretVisible());
  EXPECT_EQ(term.CaretShape(), 2);
  EXPECT_TRUE(Shows(term, out, ColorDepth::k16));
}

TEST(TerminalScreenTest, MovingTheFocusInAListRewritesOnlyItsTwoRows) {
  TerminalScreen out(ColorDepth::kTrueColor);
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x)
      Put(out, x, y, y == 0 || y == 24 ? 'm' : 0xB1, y == 0 ? 0x70 : 0x17);
  }
  // A list of 10 items in rows 3..12, columns 10..29; item 0 has the focus.
  const auto drawList = [&](int focused) {
    for (int i = 0; i < 10; ++i) {
      const std::string text = "Item " + std::to_string(i) + "              ";
      for (int x = 0; x < 20; ++x) Put(out, 10 + x, 3 + i, text[x], i == focused ? 0x2F : 0x30);
    }
  };
  drawList(0);
  AnsiScreen term(kW, kH);
  term.Play(out.Render());
  term.ClearWritten();
  drawList(1);
  const std::string bytes = out.Render();
  term.Play(bytes);
  EXPECT_EQ(term.RowsWritten(), (std::set<int>{3, 4}));
  EXPECT_TRUE(Shows(term, out, ColorDepth::kTrueColor));
  drawList(1);
  EXPECT_EQ(out.Render(), "");
}

TEST(TerminalScreenTest, WritesOutsideTheScreenAreDropped) {
  TerminalScreen out(ColorDepth::k16);
  out.Render();
  const TScreenCell row[4] = {{'a', 7}, {'b', 7}, {'c', 7}, {'d', 7}};
  out.WriteCells(-2, 0, row, 4);
  out.WriteCells(78, 1, row, 4);
  out.WriteCells(0, -1, row, 4);
  out.WriteCells(0, 25, row, 4);
  EXPECT_EQ(out.Cell(0, 0).ch, 'c');
  EXPECT_EQ(out.Cell(1, 0).ch, 'd');
  EXPECT_EQ(out.Cell(79, 1).ch, 'b');
  AnsiScreen term(kW, kH);
  term.Play(out.Render());
  EXPECT_EQ(term.RowText(0).substr(0, 2), "cd");
}

}  // namespace
}  // namespace curvana
