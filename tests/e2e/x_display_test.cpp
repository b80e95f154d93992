// The virtual X harness itself: a real xterm on its own Xvfb shows what a
// program writes, read back as pixels, and takes keys from xdotool.
#include <gtest/gtest.h>

#include "temp_folder.h"
#include "x_display.h"

namespace curvana::e2e {
namespace {

TEST(XDisplayTest, AnXtermShowsWhatItsProgramWritesAndTakesKeys) {
  if (!HaveXPrograms({"Xvfb", "xterm", "xdotool", "xwd"})) GTEST_SKIP() << "no X programs";
  TempFolder folder;
  const std::string typed = (folder.Path() / "typed").string();
  XDisplay x(640, 480);
  ASSERT_TRUE(x.Started()) << x.Error();
  // A block of pure red cells, then the line typed into it goes to a file.
  const std::string script =
      "printf '\\033[48;2;255;0;0m          \\033[0m\\n'; read line; echo \"$line\" > " + typed +
      "; sleep 30";
  x.Start(XtermCommand(40, 10, {"sh", "-c", script}));
  ASSERT_TRUE(x.WaitForWindow(200, 100));
  Picture shot;
  EXPECT_TRUE(x.WaitFor([](const Picture& p) { return p.CountIn(0xFF0000, 0, 0, p.width, p.height) > 500; },
                        &shot));
  EXPECT_EQ(shot.width, 640);
  EXPECT_EQ(shot.height, 480);
  // Nothing red outside the window's top left quarter.
  EXPECT_EQ(shot.CountIn(0xFF0000, 320, 0, 640, 480), 0);

  x.Focus();
  x.Type("hola");
  x.Key("Return");
  std::string text;
  for (int i = 0; i < 50 && text.empty(); ++i) {
    RunProgram({"sleep", "0.1"});
    text = RunForOutput({"cat", typed});
  }
  EXPECT_EQ(text, "hola\n");
}

}  // namespace
}  // namespace curvana::e2e
