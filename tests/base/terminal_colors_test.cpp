/*
 * Checks how the terminal type and the COLORTERM value together decide whether colours are shown
 * and whether true colour is asked for.
 */
#include "base/terminal_colors.h"

#include <gtest/gtest.h>

namespace curvana {
namespace {

// Terminal types from ncurses-base, which every Debian system has.
TEST(TerminalColors, FromTerminfoAndColorterm) {
  // A known type without colours gives 0, an unknown or null one -1; ShowsColors treats these two
  // differently.
  EXPECT_EQ(TerminfoColors("vt100"), 0);
  EXPECT_EQ(TerminfoColors("xterm"), 8);
  EXPECT_EQ(TerminfoColors("xterm-256color"), 256);
  EXPECT_EQ(TerminfoColors("no-such-terminal"), -1);
  EXPECT_EQ(TerminfoColors(""), -1);
  EXPECT_EQ(TerminfoColors(nullptr), -1);

  EXPECT_FALSE(ShowsColors("vt100", "truecolor"));  // terminfo knows it has none
  EXPECT_TRUE(ShowsColors("xterm", nullptr));
  EXPECT_FALSE(ShowsColors("no-such-terminal", nullptr));
  // COLORTERM decides only where terminfo has no entry.
  EXPECT_TRUE(ShowsColors("no-such-terminal", "truecolor"));
  EXPECT_FALSE(ShowsColors(nullptr, ""));

  EXPECT_TRUE(AsksTrueColor("truecolor"));
  EXPECT_TRUE(AsksTrueColor("24bit"));
  EXPECT_FALSE(AsksTrueColor("yes"));
  EXPECT_FALSE(AsksTrueColor(nullptr));
}

}  // namespace
}  // namespace curvana
