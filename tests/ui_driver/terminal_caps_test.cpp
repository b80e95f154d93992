#include "ui/driver/terminal_caps.h"

#include <gtest/gtest.h>

namespace curvana {
namespace {

// Terminal types from ncurses-base, which every Debian system has.
TEST(TerminalCapsTest, ScreenKindFollowsTheTerminalsColours) {
  struct Case {
    const char* term;
    const char* colorterm;
    ScreenKind kind;
  };
  const Case cases[] = {
      {"vt100", nullptr, ScreenKind::Monochrome},
      {"vt100", "truecolor", ScreenKind::Monochrome},  // terminfo knows it has none
      {"xterm-mono", nullptr, ScreenKind::Monochrome},
      {"xterm", nullptr, ScreenKind::Color},
      {"xterm-256color", nullptr, ScreenKind::Color},
      {"screen", nullptr, ScreenKind::Color},
      {"no-such-terminal", nullptr, ScreenKind::Monochrome},
      {"no-such-terminal", "truecolor", ScreenKind::Color},
      {"", nullptr, ScreenKind::Monochrome},
      {nullptr, nullptr, ScreenKind::Monochrome},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DetectScreenKind(c.term, c.colorterm), c.kind) << (c.term ? c.term : "(null)");
  }
}

TEST(TerminalCapsTest, ColourModeFromScreenKindAndColorterm) {
  struct Case {
    ScreenKind kind;
    const char* colorterm;
    ColourMode mode;
  };
  const Case cases[] = {
      {ScreenKind::Color, "truecolor", ColourMode::kTrueColour},
      {ScreenKind::Color, "24bit", ColourMode::kTrueColour},
      {ScreenKind::Color, "yes", ColourMode::kAnsi16},
      {ScreenKind::Color, nullptr, ColourMode::kAnsi16},
      {ScreenKind::Monochrome, "truecolor", ColourMode::kMonochrome},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChooseColourMode(c.kind, c.colorterm), c.mode)
        << (c.colorterm ? c.colorterm : "(null)");
  }
}

}  // namespace
}  // namespace curvana
