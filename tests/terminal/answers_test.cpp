#include "terminal/answers.h"

#include <gtest/gtest.h>

namespace curvana {
namespace {

TEST(AnswersTest, RepliesAreParsedWhereverTheyStand) {
  const TerminalAnswers answers = ParseAnswers(
      "x\x1b_Gi=31;OK\x1b\\\x1b[?2;0;800;500S\x1bP>|XTerm(379)\x1b\\\x1b[?1036;2$y"
      "\x1b[?63;1;2;4;6c\x1b[A\x1b[?1;2c\x1b[?62");
  EXPECT_TRUE(answers.kitty);
  EXPECT_EQ(answers.graphicsWidth, 800);
  EXPECT_EQ(answers.graphicsHeight, 500);
  EXPECT_EQ(answers.version, "XTerm(379)");
  EXPECT_EQ(answers.metaSendsEscape, 2);
  ASSERT_EQ(answers.attributes.size(), 2u) << "the cut-off reply does not count";
  EXPECT_EQ(answers.attributes[0], (std::vector<int>{63, 1, 2, 4, 6}));
}

TEST(AnswersTest, GarbageAndRefusalsGiveNoAnswer) {
  const char* const inputs[] = {
      "\x1b_Gi=31;ENOTSUPPORTED\x1b\\", "\x1b[?2;3;0S", "\x1b[?1036;0$y", "\x1b[?99999999999;4",
      "\x1b[?;;;c\x1b[?2;0;-5;x", "\xff\xfe\x1b\x1b\x1bP", ""};
  for (const char* input : inputs) {
    SCOPED_TRACE(input);
    const TerminalAnswers answers = ParseAnswers(input);
    EXPECT_FALSE(answers.kitty);
    EXPECT_EQ(answers.graphicsWidth, 0);
    EXPECT_EQ(answers.metaSendsEscape, 0);
  }
}

// The probe's cursor position report: the cells its character took. Only a
// report of the probe's row counts: xterm's Shift-F3 looks like one of row 1.
TEST(AnswersTest, TheUtf8ProbeIsReadFromTheCursorPositionReport) {
  struct Case {
    const char* replies;
    int columns;
  };
  const Case cases[] = {
      {"\x1b[2;2R\x1b[?62c", 1}, {"\x1b[?1036;1$y\x1b[2;3R\x1b[?62c", 2},
      {"\x1b[1;2R\x1b[?62c", 0}, {"\x1b[2;1R", 0},
      {"\x1b[2;3", 0},           {"\x1b[2R\x1b[2;2;2R", 0},
      {"\x1b[?62c", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.replies);
    EXPECT_EQ(ParseAnswers(c.replies).probeColumns, c.columns);
  }
  EXPECT_EQ(WithoutReplies("a\x1b[2;2Rb\x1b[1;5A"), "ab\x1b[1;5A") << "keys stay, the report goes";
}

// What came with the replies is input: keys stay, whole replies go, and a
// reply cut off by the deadline stays for the decoder, which drops it whole
// once the rest arrives (typed as keys it would give "4;22c").
TEST(AnswersTest, InputBetweenRepliesIsKept) {
  EXPECT_EQ(WithoutReplies("a\x1b[?62;22cb\x1bOQ\x1bP>|tmux 3.3a\x1b\\c"), "ab\x1bOQc");
  EXPECT_EQ(WithoutReplies("\x1b[?64;1;2;"), "\x1b[?64;1;2;");
  EXPECT_EQ(ScanReply("\x1b[?64;1;2;").kind, ReplyScan::kPartial);
  EXPECT_EQ(ScanReply("\x1bPx").kind, ReplyScan::kNone) << "Alt-P";
  EXPECT_EQ(TmuxPassthrough("\x1b[c"), "\x1bPtmux;\x1b\x1b[c\x1b\\");
}

}  // namespace
}  // namespace curvana
