/*
 * Runs small real programs through ProgramOutput: a clean exit gives exactly what was written to
 * standard output, perhaps an empty string, and each failure tried here gives nullopt instead.
 */
#include "terminal/program_output.h"

#include <gtest/gtest.h>

#include <chrono>

namespace curvana {
namespace {

TEST(ProgramOutputTest, TheOutputOfAProgramThatSucceeds) {
  EXPECT_EQ(ProgramOutput({"printf", "%s;%s", "a b", "$HOME"}, 5000), "a b;$HOME")
      << "the arguments as they are, no shell";
  EXPECT_EQ(ProgramOutput({"/bin/sh", "-c", "echo out; echo err >&2"}, 5000), "out\n")
      << "standard error is not the output";
  EXPECT_EQ(ProgramOutput({"cat"}, 5000), "") << "standard input is empty";
}

TEST(ProgramOutputTest, NothingFromAProgramThatFailsOrIsMissingOrTooSlow) {
  EXPECT_EQ(ProgramOutput({"/bin/sh", "-c", "echo half; exit 1"}, 5000), std::nullopt);
  EXPECT_EQ(ProgramOutput({"/bin/sh", "-c", "kill -9 $$"}, 5000), std::nullopt);
  EXPECT_EQ(ProgramOutput({"/nonexistent/program"}, 5000), std::nullopt);
  EXPECT_EQ(ProgramOutput({}, 5000), std::nullopt);
  EXPECT_EQ(ProgramOutput({"/bin/sh", "-c", "yes"}, 5000), std::nullopt) << "endless output";
  // The bound lies far above the 100 ms limit, to bear a loaded machine, and far below the 30 s
  // sleep, so waiting for the program's own end would fail.
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(ProgramOutput({"sleep", "30"}, 100), std::nullopt);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10))
      << "killed at its time limit";
}

}  // namespace
}  // namespace curvana
