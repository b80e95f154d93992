/*
 * Checks, through two tables, how a terminal type and a COLORTERM value become a screen kind, and
 * how that kind and the same value become a colour mode.
 */
#include "ui/driver/terminal_caps.h"

#include <gtest/gtest.h>

namespace curvana {
namespace {

// Terminal types from ncurses-base, which every Debian system has.
TEST(TerminalCapsTest, ScreenKindFollowsTheTerminalsColors) {
  struct Case {
    const char* term;
    const char* colorterm;
    ScreenKind kind;
  };
  // A known type decides by itself, so "truecolor" does not turn vt100 into a colour screen. For
  // an unknown type the second value is the remaining evidence. An empty or null type counts as
  // monochrome.
  const Case cases[] = {
      {"vt100", nullptr, ScreenKind::kMonochrome},
      {"vt100", "truecolor", ScreenKind::kMonochrome},  // terminfo knows it has none
      {"xterm-mono", nullptr, ScreenKind::kMonochrome},
      {"xterm", nullptr, ScreenKind::kColor},
      {"xterm-256color", nullptr, ScreenKind::kColor},
      {"screen", nullptr, ScreenKind::kColor},
      {"no-such-terminal", nullptr, ScreenKind::kMonochrome},
      {"no-such-terminal", "truecolor", ScreenKind::kColor},
      {"", nullptr, ScreenKind::kMonochrome},
      {nullptr, nullptr, ScreenKind::kMonochrome},
  };
  for (const Case& c : cases) {
    // A null char pointer must not be streamed, hence the substitute text.
    EXPECT_EQ(DetectScreenKind(c.term, c.colorterm), c.kind) << (c.term ? c.term : "(null)");
  }
}

TEST(TerminalCapsTest, ColorModeFromScreenKindAndColorterm) {
  struct Case {
    ScreenKind kind;
    const char* colorterm;
    ColorMode mode;
  };
  // Just "truecolor" and "24bit" raise a colour screen to true colour; another value, such as
  // "yes", leaves 16 colours.
  const Case cases[] = {
      {ScreenKind::kColor, "truecolor", ColorMode::kTrueColor},
      {ScreenKind::kColor, "24bit", ColorMode::kTrueColor},
      {ScreenKind::kColor, "yes", ColorMode::kAnsi16},
      {ScreenKind::kColor, nullptr, ColorMode::kAnsi16},
      {ScreenKind::kMonochrome, "truecolor", ColorMode::kMonochrome},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChooseColorMode(c.kind, c.colorterm), c.mode)
        << (c.colorterm ? c.colorterm : "(null)");
  }
}

}  // namespace
}  // namespace curvana
