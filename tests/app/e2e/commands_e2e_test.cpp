// The application's own commands in a real terminal (tmux): the background
// colour dialog and the graphs it colours, and the show commands' wait.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program_test.h"
#include "screen_colors.h"
#include "temp_folder.h"
#include "tmux_session.h"

namespace curvana::e2e {
namespace {

// The dialog "Color de fondo" lies at (20, 7) on the screen (centred in the
// desktop, rows 1 to 23); its colour grid at (3, 3) inside it, four cells of
// three columns a row; the mark (CP437 9, shown as ○) sits in the middle
// column of the chosen colour's cell.
constexpr int kGridX = 20 + 3;
constexpr int kGridY = 7 + 3;

// The colour whose cell holds the mark, -1 when none does.
int MarkedColor(TmuxSession& tmux) {
  const std::vector<std::string> rows = tmux.Rows();
  for (int color = 0; color < 16; ++color) {
    const int y = kGridY + color / 4;
    if (y >= static_cast<int>(rows.size())) return -1;
    if (Cells(rows[y], kGridX + (color % 4) * 3 + 1, 1) == "○") return color;
  }
  return -1;
}

// Polls until the mark is on colour, at most two seconds.
::testing::AssertionResult MarkMovesTo(TmuxSession& tmux, int color) {
  for (int i = 0; i < 40; ++i) {
    if (MarkedColor(tmux) == color) return ::testing::AssertionSuccess();
    tmux.Pause(50);
  }
  return ::testing::AssertionFailure()
         << "the mark is on " << MarkedColor(tmux) << ", not on " << color << ":\n"
         << tmux.Screen();
}

class Commands : public ProgramTest {
 protected:
  void OpenBackground() {
    tmux.SendKeys({"M-v"});
    ASSERT_TRUE(tmux.WaitForText("Calculadora"));
    tmux.SendKeys({"f"});
    ASSERT_TRUE(tmux.WaitForText("Color de fondo"));
  }
};

TEST_F(Commands, FondoMarksTheColorAndKeepsItUnlessCancelled) {
  OpenBackground();
  EXPECT_TRUE(MarkMovesTo(tmux, 0));  // black at start
  // To 15, the last colour; Right from there goes round to 0.
  tmux.SendKeys({"Down", "Down", "Down", "Right", "Right", "Right"});
  ASSERT_TRUE(MarkMovesTo(tmux, 15));
  tmux.SendKeys({"Right"});
  ASSERT_TRUE(MarkMovesTo(tmux, 0));
  // Blue, accepted.
  tmux.SendKeys({"Right"});
  ASSERT_TRUE(MarkMovesTo(tmux, 1));
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(tmux.WaitForTextGone("Color de fondo"));
  OpenBackground();
  EXPECT_TRUE(MarkMovesTo(tmux, 1));
  // Green, cancelled: blue stays.
  tmux.SendKeys({"Right"});
  ASSERT_TRUE(MarkMovesTo(tmux, 2));
  tmux.SendKeys({"Escape"});
  ASSERT_TRUE(tmux.WaitForTextGone("Color de fondo"));
  OpenBackground();
  EXPECT_TRUE(MarkMovesTo(tmux, 1));
  tmux.SendKeys({"Escape"});
  ASSERT_TRUE(tmux.WaitForTextGone("Color de fondo"));
}

TEST_F(Commands, TheGraphStaysUntilAKeyAndTheTextScreenComesBack) {
  AddFormula("X^2");
  const std::string textScreen = tmux.Screen();
  tmux.SendKeys({"F2"});
  ASSERT_TRUE(tmux.WaitForTextGone("Alt-X Salir"));
  // The frame box of the default data spans the picture.
  EXPECT_TRUE(tmux.WaitForText("▄▄▄▄▄▄▄▄▄▄")) << tmux.Screen();
  const std::string picture = tmux.Screen();
  // Status-line keys come as commands and do not end the wait: Alt-X
  // neither quits nor ends the picture, F1 opens no help on top of it.
  tmux.SendKeys({"M-x"});
  tmux.SendKeys({"F1"});
  EXPECT_FALSE(tmux.WaitForText("Alt-X Salir", 500));
  EXPECT_FALSE(tmux.Ended());
  EXPECT_EQ(tmux.Screen(), picture);
  tmux.SendKeys({"Escape"});
  ASSERT_TRUE(tmux.WaitForText("Alt-X Salir"));
  EXPECT_EQ(tmux.Screen(), textScreen);
  // Alt-F2 shows the focused formula the same way; a click ends it too.
  tmux.SendKeys({"M-F2"});
  ASSERT_TRUE(tmux.WaitForTextGone("Alt-X Salir"));
  tmux.Click(40, 12);
  ASSERT_TRUE(tmux.WaitForText("Alt-X Salir"));
  EXPECT_EQ(tmux.Screen(), textScreen);
}

TEST_F(Commands, TheGraphIsDrawnOnTheBackgroundColor) {
  OpenBackground();
  tmux.SendKeys({"Right", "Enter"});  // blue
  ASSERT_TRUE(tmux.WaitForTextGone("Color de fondo"));
  AddFormula("X^2");
  tmux.SendKeys({"F2"});
  ASSERT_TRUE(tmux.WaitForTextGone("Alt-X Salir"));
  ASSERT_TRUE(tmux.WaitForText("▄▄▄▄▄▄▄▄▄▄"));
  // Cells inside the frame box, away from the curve and the axes: a blue
  // background (ANSI 44, cube colour 19, or the VGA blue 0000AA).
  const std::string attributes = SgrAt(tmux.ScreenWithColors(), 20, "▌      ");
  EXPECT_TRUE(attributes.find("bg 44") != std::string::npos ||
              attributes.find("bg 48;5;19") != std::string::npos ||
              attributes.find("bg 48;2;0;0;170") != std::string::npos)
      << attributes;
  tmux.SendKeys({"Escape"});
  ASSERT_TRUE(tmux.WaitForText("Alt-X Salir"));
}

// Behind the small-terminal notice no key acts but the way out, and none is
// delivered once the screen is back: the two formulas are still there.
TEST_F(Commands, NothingTypedBehindTheNoticeActsNowOrLater) {
  AddFormula("X^2");
  AddFormula("X^3");
  tmux.Resize(79, 25);
  ASSERT_TRUE(tmux.WaitForText("Amplíe el terminal"));
  tmux.SendKeys({"DC", "DC", "M-f", "Enter"});
  tmux.Settle();
  EXPECT_FALSE(tmux.Ended());
  tmux.Resize(80, 25);
  ASSERT_TRUE(tmux.WaitForText("Alt-X Salir"));
  tmux.Settle();
  EXPECT_NE(tmux.Screen().find("║   X^2"), std::string::npos) << tmux.Screen();
  EXPECT_NE(tmux.Screen().find("║   X^3"), std::string::npos) << tmux.Screen();
}

// Behind the notice Alt-X and Ctrl-C end the program at once, whatever is
// open, and give the terminal back; the recording made meanwhile ends on the
// quit, and its playback ends the program at the same place, with no error.
TEST(CommandsBehindTheNotice, AltXAndCtrlCEndTheProgramAtOnce) {
  struct Case {
    const char* key;
    std::vector<std::string> before;  // what is open when the terminal shrinks
    const char* shows;
  };
  const Case cases[] = {
      {"M-x", {}, "Lista de funciones"},
      {"C-c", {"M-f", "a"}, "Función nueva"},
      {"M-x", {"F1"}, "Esc Cerrar"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.key << " over " << c.shows);
    const TempFolder folder;
    const std::string file = (folder.Path() / "quit.rec").string();
    {
      TmuxSession tmux({CURVANA_PROGRAM, "/G" + file});
      ASSERT_TRUE(tmux.Started()) << tmux.Error();
      ASSERT_TRUE(tmux.WaitForText("Grabando"));
      tmux.SendKeys(c.before);
      ASSERT_TRUE(tmux.WaitForText(c.shows));
      tmux.Resize(70, 20);
      ASSERT_TRUE(tmux.WaitForText("Alt-X: salir"));
      EXPECT_TRUE(tmux.WaitForText("Amplíe el terminal a 80 x 23 caracteres"));
      tmux.SendKeys({c.key});
      ASSERT_TRUE(tmux.WaitForExit());
      EXPECT_EQ(tmux.ExitStatus(), 0);
      const TmuxSession::Modes after = tmux.CurrentModes();
      EXPECT_FALSE(after.alternateScreen);
      EXPECT_FALSE(after.mouseReporting);
    }
    // A read error would wait for a key.
    TmuxSession play({CURVANA_PROGRAM, "/R" + file});
    ASSERT_TRUE(play.Started()) << play.Error();
    EXPECT_TRUE(play.WaitForExit(10000));
    EXPECT_EQ(play.ExitStatus(), 0);
  }
}

TEST_F(Commands, CalculadoraOpensTheCalculator) {
  tmux.SendKeys({"M-v"});
  ASSERT_TRUE(tmux.WaitForText("Calculadora"));
  tmux.SendKeys({"a"});
  ASSERT_TRUE(tmux.WaitForText("Resultado"));
  tmux.SendText("2+3*4");
  tmux.SendKeys({"Enter"});
  EXPECT_TRUE(tmux.WaitForText("14 "));
  tmux.SendKeys({"Escape"});
  EXPECT_TRUE(tmux.WaitForTextGone("Resultado"));
}

}  // namespace
}  // namespace curvana::e2e
