// The application shell in a real terminal (tmux): the screen at start, the
// menus, the dimmed commands, the status line, the about and help boxes,
// quitting, and the start without colours.
#include <gtest/gtest.h>
#include <signal.h>

#include <string>
#include <utility>
#include <vector>

#include "program_test.h"
#include "screen_colors.h"
#include "tmux_session.h"

namespace curvana::e2e {
namespace {

const char* const kProgram = CURVANA_PROGRAM;

// Starts the program and waits for its first screen.
class Shell : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(tmux.Started()) << tmux.Error();
    ASSERT_TRUE(tmux.WaitForText("Alt-X Salir"));
  }
  TmuxSession tmux{{kProgram}};
};

TEST_F(Shell, StartsWithTheMenuBarAndTheStatusLine) {
  EXPECT_EQ(tmux.Row(0), "  Funciones  Gráficas  Varios  Ayuda");
  EXPECT_EQ(tmux.Row(24), " F1 Ayuda  Alt-X Salir");
  // The main window fills the desktop.
  EXPECT_EQ(tmux.Row(1).substr(0, 9), "╔══");
  EXPECT_NE(tmux.Row(2).find("Lista de funciones"), std::string::npos);
}

// A default 80 x 24 terminal, and tmux in one (80 x 23), show a working
// program: the screen without its lowest desktop rows (the main window's
// lower edge, and a blank row on 23), the status line on the last row, and
// a click on it works.
TEST(ShellInAShortTerminal, TheScreenWorksWithoutItsLowestDesktopRows) {
  struct Case {
    int rows;
    const char* lastDesktopRow;  // the window's row that shows last
  };
  const Case cases[] = {
      {24, "║                                                                              ║"},
      {23, "║        X1: 0     X2: 639     █○██████████ ████████████ ████████████          ║"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rows);
    TmuxOptions options;
    options.height = c.rows;
    TmuxSession tmux({kProgram}, options);
    ASSERT_TRUE(tmux.Started()) << tmux.Error();
    ASSERT_TRUE(tmux.WaitForText("Alt-X Salir"));
    const std::vector<std::string> rows = tmux.Rows();
    ASSERT_GE(rows.size(), static_cast<std::size_t>(c.rows));
    EXPECT_EQ(rows[0], "  Funciones  Gráficas  Varios  Ayuda");
    EXPECT_EQ(rows[1].substr(0, 9), "╔══");
    EXPECT_NE(rows[2].find("Lista de funciones"), std::string::npos);
    EXPECT_EQ(rows[c.rows - 2], c.lastDesktopRow) << tmux.Screen();
    EXPECT_EQ(rows[c.rows - 1], " F1 Ayuda  Alt-X Salir");
    EXPECT_EQ(tmux.Screen().find("Amplíe"), std::string::npos);
    tmux.Click(14, c.rows - 1);  // "Alt-X Salir" on the status line, screen row 24
    EXPECT_TRUE(tmux.WaitForExit());
  }
}

// Made shorter and taller again while it runs, the program shows what it
// shows in a terminal of that height from the start: the help window
// follows the desktop, the main window keeps its size and place.
TEST(ShellInAResizedTerminal, ShowsWhatItShowsAtThatHeightFromTheStart) {
  // The screen in a terminal of the given height, without and with the help.
  struct Shown {
    std::string main, help;
  };
  const auto shown = [](int rows) {
    TmuxOptions options;
    options.height = rows;
    TmuxSession tmux({kProgram}, options);
    Shown s;
    EXPECT_TRUE(tmux.WaitForText("Alt-X Salir"));
    tmux.Settle();
    s.main = tmux.Screen();
    tmux.SendKeys({"F1"});
    EXPECT_TRUE(tmux.WaitForText("Esc Cerrar"));
    tmux.Settle();
    s.help = tmux.Screen();
    return s;
  };
  const Shown tall = shown(25), small = shown(23);
  TmuxSession tmux({kProgram});
  ASSERT_TRUE(tmux.Started()) << tmux.Error();
  ASSERT_TRUE(tmux.WaitForText("Alt-X Salir"));
  const auto becomes = [&](const std::string& screen) {
    for (int i = 0; i < 40 && tmux.Screen() != screen; ++i) tmux.Pause(50);
    return tmux.Screen() == screen ? testing::AssertionSuccess()
                                   : testing::AssertionFailure() << tmux.Screen();
  };
  // Short and tall again, with the help open and after it.
  for (const auto& [key, screen] : {std::pair{"F1", &Shown::help}, {"Escape", &Shown::main}}) {
    SCOPED_TRACE(key);
    tmux.SendKeys({key});
    EXPECT_TRUE(becomes(tall.*screen));
    tmux.Resize(80, 23);
    EXPECT_TRUE(becomes(small.*screen));
    tmux.Resize(80, 25);
    EXPECT_TRUE(becomes(tall.*screen));
  }
}

// In a terminal larger than the screen the cells around it are black (the
// colour of the screen's own border), around a graph too; once the program
// has ended, the terminal writes in its own colours again.
TEST(ShellInALargeTerminal, TheCellsAroundTheScreenAreBlack) {
  TmuxOptions options;
  options.width = 100;
  options.height = 30;
  options.jobControl = true;
  TmuxSession tmux({kProgram}, options);
  ASSERT_TRUE(tmux.Started()) << tmux.Error();
  ASSERT_TRUE(tmux.WaitForText("Alt-X Salir"));
  const auto black = [](const std::string& bg) {
    return bg == "40" || bg == "48;5;16" || bg == "48;2;0;0;0";
  };
  // Every cell but the screen's 80 x 25, centred at column 10, row 2.
  const auto surroundIsBlack = [&](int left, int top, int width, int height) {
    const std::string capture = tmux.ScreenWithColors(true);
    for (int y = 0; y < 30; ++y) {
      const std::vector<std::string> backgrounds = RowBackgrounds(capture, y);
      if (backgrounds.size() != 100u)
        return testing::AssertionFailure() << "row " << y << " has " << backgrounds.size();
      for (int x = 0; x < 100; ++x) {
        const bool inside = x >= left && x < left + width && y >= top && y < top + height;
        if (!inside && !black(backgrounds[x]))
          return testing::AssertionFailure() << x << "," << y << ": bg " << backgrounds[x];
      }
    }
    return testing::AssertionSuccess();
  };
  EXPECT_TRUE(surroundIsBlack(10, 2, 80, 25));
  // The graph in text cells fills 77 columns of the 29 rows above the last
  // one, from column 11.
  AddFormula(tmux, "X^2");
  tmux.SendKeys({"F2"});
  ASSERT_TRUE(tmux.WaitForTextGone("Alt-X Salir"));
  tmux.Settle();
  EXPECT_TRUE(surroundIsBlack(11, 0, 77, 29));
  tmux.SendKeys({"Escape"});
  ASSERT_TRUE(tmux.WaitForText("Alt-X Salir"));
  tmux.SendKeys({"M-x"});
  ASSERT_TRUE(tmux.WaitForTextGone("Alt-X Salir"));
  tmux.SendText("echo $((6*7))-after");
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(tmux.WaitForText("42-after"));
  const std::vector<std::string> rows = tmux.Rows();
  int row = 0;
  while (row < static_cast<int>(rows.size()) && rows[row].rfind("42-after", 0) != 0) ++row;
  EXPECT_EQ(SgrAt(tmux.ScreenWithColors(), row, "42-after"), "fg 39 bg 49");
}

TEST_F(Shell, F10AndTheAltKeysOpenTheMenus) {
  struct Case {
    std::vector<std::string> keys;
    std::string row2;  // the first item of the box
  };
  const Case cases[] = {
      {{"M-f"}, "Agregar..."}, {{"M-g"}, "Mostrar Una  Alt-F2"}, {{"M-v"}, "Fondo..."},
      {{"M-a"}, "General"},    {{"F10", "Enter"}, "Agregar..."},
  };
  for (const Case& c : cases) {
    tmux.SendKeys(c.keys);
    EXPECT_TRUE(tmux.WaitForText(c.row2)) << c.keys[0];
    tmux.SendKeys({"Escape"});
    EXPECT_TRUE(tmux.WaitForTextGone(c.row2)) << c.keys[0];
    tmux.SendKeys({"Escape"});
  }
}

TEST_F(Shell, AClickOnATitleOpensItsMenu) {
  tmux.Click(32, 0);  // "Ayuda"
  ASSERT_TRUE(tmux.WaitForText("Acerca..."));
  tmux.Click(33, 4);  // its "Acerca..." item
  ASSERT_TRUE(tmux.WaitForText("Continuar"));
  tmux.SendKeys({"Escape"});
  EXPECT_TRUE(tmux.WaitForTextGone("Continuar"));
}

TEST_F(Shell, TheCommandsThatNeedAFormulaAreDimmed) {
  tmux.SendKeys({"M-f"});
  ASSERT_TRUE(tmux.WaitForText("Borrar"));
  std::string screen = tmux.ScreenWithColors();
  const std::string editar = SgrAt(screen, 3, "Editar...");
  const std::string borrar = SgrAt(screen, 4, "Borrar");
  const std::string salir = SgrAt(screen, 6, "alir");
  EXPECT_EQ(editar, borrar);
  EXPECT_NE(editar, salir) << "both dimmed and enabled items show as " << salir;
  EXPECT_NE(editar, "?");
  tmux.SendKeys({"Escape", "M-g"});
  ASSERT_TRUE(tmux.WaitForText("Mostrar Todas"));
  screen = tmux.ScreenWithColors();
  const std::string una = SgrAt(screen, 2, "ostrar Una");
  const std::string todas = SgrAt(screen, 3, "ostrar Todas");
  const std::string datos = SgrAt(screen, 5, "atos por defecto");
  EXPECT_EQ(todas, editar);
  EXPECT_NE(datos, editar);
  // The highlighted first item shows selected and dimmed.
  EXPECT_NE(una, datos);
  tmux.SendKeys({"Escape", "Escape"});
  ASSERT_TRUE(tmux.WaitForTextGone("Mostrar Todas"));
  // F2 and Alt-F2 do nothing: the text screen stays as it is.
  const std::string before = tmux.Screen();
  tmux.SendKeys({"F2"});
  tmux.SendKeys({"M-F2"});
  EXPECT_FALSE(tmux.WaitForTextGone("Alt-X Salir", 500));
  EXPECT_EQ(tmux.Screen(), before);
}

TEST_F(Shell, WhileEditarIsHighlightedTheStatusLineOffersBackAndClose) {
  tmux.SendKeys({"M-f"});
  ASSERT_TRUE(tmux.WaitForText("Agregar..."));
  tmux.SendKeys({"Down"});
  ASSERT_TRUE(tmux.WaitForText("Alt-F1 Atrás  Esc Cerrar"));
  EXPECT_EQ(tmux.Row(24), " Alt-F1 Atrás  Esc Cerrar");
  tmux.SendKeys({"Down"});
  EXPECT_TRUE(tmux.WaitForText("F1 Ayuda  Alt-X Salir"));
}

TEST_F(Shell, AyudaAcercaShowsTheAboutBox) {
  tmux.SendKeys({"M-a"});
  ASSERT_TRUE(tmux.WaitForText("Acerca..."));
  tmux.SendKeys({"a"});
  ASSERT_TRUE(tmux.WaitForText("Continuar"));
  EXPECT_NE(tmux.Row(8).find("Curvana 1.2"), std::string::npos) << tmux.Screen();
  EXPECT_NE(tmux.Row(12).find("del equipo de Curvana"), std::string::npos) << tmux.Screen();
  tmux.SendKeys({"Enter"});
  EXPECT_TRUE(tmux.WaitForTextGone("Continuar"));
}

TEST_F(Shell, AltXEndsAtOnceAndGivesTheTerminalBack) {
  const TmuxSession::Modes running = tmux.CurrentModes();
  EXPECT_TRUE(running.alternateScreen);
  EXPECT_TRUE(running.mouseReporting);
  tmux.SendKeys({"M-x"});
  ASSERT_TRUE(tmux.WaitForExit());
  EXPECT_EQ(tmux.ExitStatus(), 0);
  const TmuxSession::Modes after = tmux.CurrentModes();
  EXPECT_FALSE(after.alternateScreen);
  EXPECT_FALSE(after.mouseReporting);
}

// Ended from outside, the program still leaves the terminal as it found it.
TEST(ShellSignals, TerminateAndHangUpGiveTheTerminalBack) {
  for (int sig : {SIGTERM, SIGHUP}) {
    TmuxSession tmux({kProgram});
    ASSERT_TRUE(tmux.Started()) << tmux.Error();
    ASSERT_TRUE(tmux.WaitForText("Alt-X Salir"));
    tmux.SendKeys({"M-g"});  // with a menu open
    ASSERT_TRUE(tmux.WaitForText("Mostrar Todas"));
    tmux.Signal(sig);
    ASSERT_TRUE(tmux.WaitForExit()) << sig;
    const TmuxSession::Modes after = tmux.CurrentModes();
    EXPECT_FALSE(after.alternateScreen) << sig;
    EXPECT_FALSE(after.mouseReporting) << sig;
  }
}

// A type this system has no description of (ssh from kitty to a server
// without kitty-terminfo) is taken for the xterm family: the program runs,
// in colour.
TEST(ShellWithoutATerminalDescription, RunsAsATerminalOfTheXtermFamily) {
  TmuxOptions options;
  options.term = "no-such-terminal";
  TmuxSession tmux({kProgram}, options);
  ASSERT_TRUE(tmux.Started()) << tmux.Error();
  ASSERT_TRUE(tmux.WaitForText("Alt-X Salir"));
  EXPECT_TRUE(UsesColors(tmux.ScreenWithColors())) << tmux.ScreenWithColors();
  tmux.SendKeys({"M-x"});
  ASSERT_TRUE(tmux.WaitForExit());
  EXPECT_EQ(tmux.ExitStatus(), 0);
}

TEST(ShellWithoutColors, SaysSoWaitsForAKeyAndRunsInMonochrome) {
  TmuxOptions options;
  options.term = "vt100";
  TmuxSession tmux({kProgram}, options);
  ASSERT_TRUE(tmux.Started()) << tmux.Error();
  ASSERT_TRUE(tmux.WaitForText("No pudo cargarse el controlador de gráficos."));
  EXPECT_TRUE(tmux.WaitForText("No podrán verse las gráficas."));
  // It waits for the key before building its screen.
  EXPECT_FALSE(tmux.WaitForText("Alt-X Salir", 500));
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(tmux.WaitForText("Alt-X Salir"));
  EXPECT_EQ(tmux.Row(0), "  Funciones  Gráficas  Varios  Ayuda");
  // No colours anywhere: at most bold, underline and reverse.
  EXPECT_FALSE(UsesColors(tmux.ScreenWithColors())) << tmux.ScreenWithColors();
  // A formula does not enable the show commands without graphics.
  AddFormula(tmux, "X^2");
  const std::string before = tmux.Screen();
  tmux.SendKeys({"F2"});
  tmux.SendKeys({"M-F2"});
  EXPECT_FALSE(tmux.WaitForTextGone("Alt-X Salir", 500));
  EXPECT_EQ(tmux.Screen(), before);
  tmux.SendKeys({"M-x"});
  ASSERT_TRUE(tmux.WaitForExit());
  EXPECT_EQ(tmux.ExitStatus(), 0);
}

}  // namespace
}  // namespace curvana::e2e
