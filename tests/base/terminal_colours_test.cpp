/*
 * Checks the colour count read from terminfo, and the two yes-or-no answers drawn from the
 * terminal type and COLORTERM.
 */
#include "base/terminal_colours.h"

#include <gtest/gtest.h>

namespace curvana {
namespace {

// Terminal types from ncurses-base, which every Debian system has.
TEST(TerminalColours, FromTerminfoAndColorterm) {
  // Zero is a definite answer that "truecolor" cannot override below; -1 leaves the question open.
  EXPECT_EQ(TerminfoColours("vt100"), 0);
  EXPECT_EQ(TerminfoColours("xterm"), 8);
  EXPECT_EQ(TerminfoColours("xterm-256color"), 256);
  EXPECT_EQ(TerminfoColours("no-such-terminal"), -1);
  EXPECT_EQ(TerminfoColours(""), -1);
  EXPECT_EQ(TerminfoColours(nullptr), -1);

  EXPECT_FALSE(ShowsColours("vt100", "truecolor"));  // terminfo knows it has none
  EXPECT_TRUE(ShowsColours("xterm", nullptr));
  EXPECT_FALSE(ShowsColours("no-such-terminal", nullptr));
  // The same type is refused without COLORTERM, so the "truecolor" value alone turns the answer.
  EXPECT_TRUE(ShowsColours("no-such-terminal", "truecolor"));
  EXPECT_FALSE(ShowsColours(nullptr, ""));

  EXPECT_TRUE(AsksTrueColour("truecolor"));
  EXPECT_TRUE(AsksTrueColour("24bit"));
  EXPECT_FALSE(AsksTrueColour("yes"));
  EXPECT_FALSE(AsksTrueColour(nullptr));
}

}  // namespace
}  // namespace curvana
