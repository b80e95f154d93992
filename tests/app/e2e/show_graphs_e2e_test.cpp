// The show commands in a real terminal (tmux, where the picture is drawn in
// text cells): all formulas or the focused one, the text screen coming back
// whole, and no picture when the data pane's check refuses.
#include <signal.h>

#include <string>
#include <vector>

#include "program_test.h"

namespace curvana::e2e {
namespace {

class ShowGraphs : public ProgramTest {
 protected:
  // Shows the picture with key, returns it, and ends it with Escape.
  std::string Picture(const std::string& key) {
    tmux.SendKeys({key});
    EXPECT_TRUE(tmux.WaitForTextGone("Alt-X Salir"));
    EXPECT_TRUE(tmux.WaitForText("▄▄▄▄▄▄▄▄▄▄"));  // the frame box's bottom edge
    tmux.Settle();
    const std::string picture = tmux.Screen();
    tmux.SendKeys({"Escape"});
    EXPECT_TRUE(tmux.WaitForText("Alt-X Salir"));
    return picture;
  }
};

TEST_F(ShowGraphs, AllOrTheFocusedFormulaAndTheSameTextScreenAfterwards) {
  AddFormula("X^2");
  AddFormula("-X^2");
  tmux.SendKeys({"Up"});  // the focus on the first formula
  tmux.Settle();
  const std::string textScreen = tmux.Screen();

  const std::string all = Picture("F2");
  EXPECT_EQ(tmux.Screen(), textScreen) << "the selection and the fields come back";
  const std::string first = Picture("M-F2");
  EXPECT_EQ(tmux.Screen(), textScreen);
  tmux.SendKeys({"Down"});
  tmux.Settle();
  const std::string second = Picture("M-F2");

  // Each showing of one formula differs from the others and from both together.
  EXPECT_NE(first, all);
  EXPECT_NE(second, all);
  EXPECT_NE(first, second);
  // Showing all again draws the same picture.
  EXPECT_EQ(Picture("F2"), all);
}

TEST_F(ShowGraphs, AWindowErrorInThePaneShowsItsMessageAndNoGraph) {
  AddFormula("X^2");
  for (int i = 0; i < 4; ++i) tmux.SendKeys({"Tab"});  // the check boxes, then Y2, Y1, X1
  tmux.SendText("5");                                  // window X1 = X2
  tmux.SendKeys({"F2"});
  ASSERT_TRUE(tmux.WaitForText("Coordenadas horizontales erróneas")) << tmux.Screen();
  EXPECT_TRUE(tmux.WaitForText("Alt-X Salir")) << "the text screen stays";
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(tmux.WaitForTextGone("Coordenadas horizontales"));
  tmux.Settle();
  EXPECT_TRUE(tmux.Screen().find("▄▄▄▄▄▄▄▄▄▄") == std::string::npos) << tmux.Screen();
}

// A resize while the picture is up shows it again fitted to the new size;
// in a terminal too small for the text screen a click still ends it.
TEST_F(ShowGraphs, AResizeRedrawsThePictureAndAClickAnywhereEndsIt) {
  AddFormula("X^2");
  tmux.SendKeys({"F2"});
  ASSERT_TRUE(tmux.WaitForText("▄▄▄▄▄▄▄▄▄▄"));
  tmux.Settle();
  tmux.Resize(60, 20);
  // The frame box's bottom corners on the last row but one: the whole
  // picture, drawn again within 60 x 19 cells.
  const auto fitted = [&] {
    const std::vector<std::string> rows = tmux.Rows();
    return rows.size() == 20 && rows[18].find("▙") != std::string::npos &&
           rows[18].find("▟") != std::string::npos;
  };
  for (int i = 0; i < 20 && !fitted(); ++i) tmux.Settle();
  EXPECT_TRUE(fitted()) << tmux.Screen();
  tmux.Click(2, 2);  // outside the text screen's place: the notice shows there
  ASSERT_TRUE(tmux.WaitForText("Amplíe el terminal")) << tmux.Screen();
  tmux.Resize(80, 25);
  EXPECT_TRUE(tmux.WaitForText("Alt-X Salir")) << tmux.Screen();
}

// Stopped while the picture is up (a stop takes effect under job control: the
// program runs from an interactive shell) and continued with fg, the program
// takes the terminal again and shows the picture as it was, before any key.
TEST(ShowGraphsAfterAStop, ThePictureIsShownAgainOnContinuing) {
  TmuxOptions options;
  options.jobControl = true;
  TmuxSession tmux({CURVANA_PROGRAM}, options);
  ASSERT_TRUE(tmux.Started()) << tmux.Error();
  ASSERT_TRUE(tmux.WaitForText("Alt-X Salir"));
  AddFormula(tmux, "X^2");
  tmux.SendKeys({"F2"});
  ASSERT_TRUE(tmux.WaitForText("▄▄▄▄▄▄▄▄▄▄"));
  tmux.Settle();
  const std::string picture = tmux.Screen();
  const int program = tmux.ShellChild();
  ASSERT_GT(program, 0);
  kill(program, SIGTSTP);
  ASSERT_TRUE(tmux.WaitForText("Stopped"));
  tmux.SendText("fg");
  tmux.SendKeys({"Enter"});
  EXPECT_TRUE(tmux.WaitForText("▄▄▄▄▄▄▄▄▄▄"));
  tmux.Settle();
  EXPECT_EQ(tmux.Screen(), picture);
  tmux.SendKeys({"Escape"});
  EXPECT_TRUE(tmux.WaitForText("Alt-X Salir"));
  tmux.SendKeys({"M-x"});
  EXPECT_TRUE(tmux.WaitForTextGone("Alt-X Salir"));
}

}  // namespace
}  // namespace curvana::e2e
