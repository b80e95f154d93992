// The program in real xterms that read another charset than UTF-8, on a
// virtual X server, read back as pixels and compared cell by cell with the
// screen a UTF-8 xterm shows: the frames are continuous lines in their
// places, the texts stand where they stand there, and nothing of a row is
// shifted or left over at its end. And in tmux panes of either locale.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "temp_folder.h"
#include "tmux_session.h"
#include "x_display.h"

namespace curvana::e2e {
namespace {

constexpr int kColumns = 80;
constexpr int kRows = 25;
// The VGA light grey of the menu bar and the status line (the xterm family
// takes the exact colours).
constexpr std::uint32_t kScreenGrey = 0xAAAAAA;

// Where the screen's cells are in a picture of an xterm at the top left.
struct Grid {
  int left = 0, top = 0, cellWidth = 0, cellHeight = 0;
  int X(int column) const { return left + column * cellWidth; }
  int Y(int row) const { return top + row * cellHeight; }
  friend bool operator==(const Grid&, const Grid&) = default;
};

// The menu bar's first grey pixel is the screen's top left; its top pixel
// row is grey across the screen, and the status line's first cell ends the
// screen at the bottom.
std::optional<Grid> FindGrid(const Picture& p) {
  for (int y = 0; y < 40 && y < p.height; ++y) {
    for (int x = 0; x < 40 && x < p.width; ++x) {
      if (p.At(x, y) != kScreenGrey) continue;
      int right = x;
      while (right < p.width && p.At(right, y) == kScreenGrey) ++right;
      int bottom = p.height - 1;
      while (bottom > y && p.At(x, bottom) != kScreenGrey) --bottom;
      const int width = right - x, height = bottom + 1 - y;
      if (width < kColumns || width % kColumns != 0 || height % kRows != 0) return std::nullopt;
      return Grid{x, y, width / kColumns, height / kRows};
    }
  }
  return std::nullopt;
}

bool SameCell(const Picture& a, int column, const Picture& b, int bColumn, int row, const Grid& g) {
  for (int y = g.Y(row); y < g.Y(row + 1); ++y)
    for (int x = 0; x < g.cellWidth; ++x)
      if (a.At(g.X(column) + x, y) != b.At(g.X(bColumn) + x, y)) return false;
  return true;
}

// The columns of a row whose cells differ from the reference's.
std::vector<int> DifferingCells(const Picture& p, const Picture& reference, int row,
                                const Grid& g) {
  std::vector<int> columns;
  for (int c = 0; c < kColumns; ++c)
    if (!SameCell(p, c, reference, c, row, g)) columns.push_back(c);
  return columns;
}

// Whether a pixel stands out of the main window's grey: a frame line's
// (white on grey; its smoothed edges are nearer the grey).
bool Lit(std::uint32_t pixel) {
  int most = 0;
  for (int shift : {0, 8, 16}) {
    const int channel = static_cast<int>((pixel >> shift) & 0xFF);
    most = std::max(most, std::abs(channel - static_cast<int>(kScreenGrey & 0xFF)));
  }
  return most > 48;
}

// Whether the frame line through cell row (or column) `at` is whole: some
// pixel line inside it lit across the cells from..to and one pixel into
// the corner cells beside them.
bool FrameLine(const Picture& p, const Grid& g, bool horizontal, int at, int from, int to) {
  const auto place = [&](bool across, int cell) { return across ? g.Y(cell) : g.X(cell); };
  for (int a = place(horizontal, at); a < place(horizontal, at + 1); ++a) {
    bool line = true;
    for (int b = place(!horizontal, from) - 1; line && b <= place(!horizontal, to + 1); ++b)
      line = Lit(horizontal ? p.At(b, a) : p.At(a, b));
    if (line) return true;
  }
  return false;
}

// The main screen: the window's frame (rows 1 to 23) is whole, a line all
// round in its place, and the status line's "F1" is drawn.
bool MainScreenShown(const Picture& p) {
  const std::optional<Grid> g = FindGrid(p);
  return g && FrameLine(p, *g, true, 1, 1, 78) && FrameLine(p, *g, true, 23, 1, 78) &&
         FrameLine(p, *g, false, 0, 2, 22) && FrameLine(p, *g, false, 79, 2, 22) &&
         p.CountIn(kScreenGrey, g->X(1), g->Y(24), g->X(2), g->Y(25)) <
             g->cellWidth * g->cellHeight;
}

// Makes a Latin-1 locale in folder; false where the system cannot.
bool MakeLatin1Locale(const std::string& folder) {
  int status = 0;
  RunProgram({"localedef", "-i", "es_ES", "-f", "ISO-8859-1", folder + "/es_ES.ISO-8859-1"},
             &status);
  return status == 0;
}

// The columns of the menu bar's "Gráficas": its accented letter, and the
// plain one of the same word that an ASCII terminal shows in its place.
constexpr int kAccentedColumn = 15;
constexpr int kPlainColumn = 19;

TEST(CharsetE2eTest, TerminalsThatAreNotUtf8DrawTheScreenInPlace) {
  if (!HaveXPrograms({"Xvfb", "xterm", "xdotool", "xwd", "localedef", "luit"}))
    GTEST_SKIP() << "no X programs";
  TempFolder folder;
  const std::string locales = folder.Path().string();
  ASSERT_TRUE(MakeLatin1Locale(locales)) << "localedef es_ES ISO-8859-1";
  XDisplay x(900, 600);
  ASSERT_TRUE(x.Started()) << x.Error();

  struct Case {
    const char* name;
    std::vector<std::string> options;  // xterm's
    const char* xtermLocale;
    std::vector<std::string> programLocale;  // the program's environment
    bool full;                               // every cell as the UTF-8 xterm shows it
    bool accents;                            // the accented letters kept
  };
  const Case reference = {"UTF-8 xterm", {}, "C.UTF-8", {"LC_ALL=C.UTF-8"}, true, true};
  const Case cases[] = {
      {"LANG=C xterm", {}, "C", {"LC_ALL=C"}, false, false},
      {"xterm -en ISO-8859-1, Latin-1 locale",
       {"-en", "ISO-8859-1"},
       "C.UTF-8",
       {"LOCPATH=" + locales, "LC_ALL=es_ES.ISO-8859-1"},
       false,
       true},
      {"UTF-8 xterm, LANG=C", {}, "C.UTF-8", {"LC_ALL=C"}, true, true},
  };
  // Shows the program's main screen in an xterm of the case until done
  // holds of it; the last picture.
  const auto show = [&](const Case& c, Picture& shot, auto done) {
    std::vector<std::string> command = {"env"};
    command.insert(command.end(), c.programLocale.begin(), c.programLocale.end());
    command.push_back(CURVANA_PROGRAM);
    const pid_t xterm =
        x.Start(XtermCommand(kColumns, kRows, command, c.options), {{"LC_ALL", c.xtermLocale}});
    const bool shown =
        x.WaitForWindow(400, 300) &&
        x.WaitFor([&](const Picture& p) { return MainScreenShown(p) && done(p); }, &shot);
    x.Stop(xterm);
    x.WaitFor([](const Picture& p) { return !FindGrid(p); });  // its window gone
    if (!shown) shot.WritePng(std::string(::testing::TempDir()) + "charset-" + c.name + ".png");
    return shown;
  };

  Picture utf8;
  ASSERT_TRUE(show(reference, utf8, [](const Picture&) { return true; }))
      << "the UTF-8 xterm shows the main screen";
  const Grid grid = *FindGrid(utf8);
  const auto sameScreen = [&](const Picture& p) {
    for (int row = 0; row < kRows; ++row)
      if (!DifferingCells(p, utf8, row, grid).empty()) return false;
    return true;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Picture shot;
    // The frame's lines continuous all round, in their places; a screen
    // drawn before the terminal's answer is repainted in full characters.
    EXPECT_TRUE(show(c, shot, [&](const Picture& p) { return !c.full || sameScreen(p); }));
    if (FindGrid(shot) != grid) {
      ADD_FAILURE() << "the screen is not where the UTF-8 xterm shows it";
      continue;
    }
    if (c.full) continue;
    EXPECT_EQ(DifferingCells(shot, utf8, kRows - 1, grid), std::vector<int>{}) << "status line";
    const std::vector<int> menuBar = DifferingCells(shot, utf8, 0, grid);
    if (c.accents) {
      EXPECT_EQ(menuBar, std::vector<int>{});
    } else {
      EXPECT_EQ(menuBar, std::vector<int>{kAccentedColumn});
      EXPECT_TRUE(SameCell(shot, kAccentedColumn, utf8, kPlainColumn, 0, grid)) << "Graficas";
    }
  }
}

// Right in a tmux pane the pane's locale decides, which tmux's own writing
// to its terminal follows: under LANG=C the frames go through the
// line-drawing set (tmux shows it as the VT100's letters) and the letters
// are plain; under a UTF-8 locale everything is full.
TEST(CharsetE2eTest, InATmuxPaneThePanesLocaleDecides) {
  struct Case {
    const char* locale;
    const char* menuBar;
    const char* frameTop;
  };
  const Case cases[] = {{"C", "  Funciones  Graficas  Varios  Ayuda", "lqqq"},
                        {"C.UTF-8", "  Funciones  Gráficas  Varios  Ayuda", "╔═══"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    TmuxOptions options;
    options.locale = c.locale;
    TmuxSession tmux({CURVANA_PROGRAM}, options);
    ASSERT_TRUE(tmux.Started()) << tmux.Error();
    EXPECT_TRUE(tmux.WaitForText("Alt-X Salir"));
    EXPECT_TRUE(tmux.Row(0).starts_with(c.menuBar)) << tmux.Row(0);
    EXPECT_TRUE(tmux.Row(1).starts_with(c.frameTop)) << tmux.Row(1);
    tmux.SendKeys({"M-x"});
    EXPECT_TRUE(tmux.WaitForExit());
  }
}

}  // namespace
}  // namespace curvana::e2e
