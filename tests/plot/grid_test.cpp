/*
 * Tests the grid of a plot in two parts: the arithmetic that picks the graduation marks to keep,
 * and the lines DrawGrid makes of them. Marks closer than the minimum spacing are thinned by steps
 * of 1, 2, 5, 10 and so on, and a kept mark inside the plot area becomes one line. GridLines runs
 * DrawGrid on a RecordingDevice and returns its Line calls.
 */
#include "plot/grid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plot/graduation.h"
#include "plot/plot_function.h"
#include "plot/recording_device.h"
#include "plot_fixtures.h"

namespace curvana {
namespace {

using test::Calls;
using test::DefaultData;

TEST(Graduation, ThinningStepsAndMultiples) {
  std::vector<Real> steps = {1};
  while (steps.size() < 8) steps.push_back(NextThinning(steps.back()));
  EXPECT_EQ(steps, (std::vector<Real>{1, 2, 5, 10, 20, 50, 100, 200}));
  // Compared exactly, so a step this large must not pick up a rounding error.
  EXPECT_EQ(NextThinning(5e28), 1e29);

  struct Case {
    Real first, last, step, multiple, count;
  };
  // From -5 to 5 by 2 the multiples start at -4, not at -5: -4, -2, 0, 2, 4. Between 1 and 9 there
  // is no multiple of 10, so only the count is compared there.
  for (const Case& c : std::vector<Case>{{-5, 5, 1, -5, 11},
                                         {-5, 5, 2, -4, 5},
                                         {-5, 5, 10, 0, 1},
                                         {1, 9, 10, 0, 0},
                                         {-5e29, 5e29, 5e28, -5e29, 21}}) {
    const Multiples m = MultiplesOf({c.first, c.last, 1}, c.step);
    EXPECT_EQ(m.count, c.count) << c.first << ".." << c.last << " by " << c.step;
    if (c.count > 0) {
      EXPECT_DOUBLE_EQ(m.first, c.multiple) << c.first << ".." << c.last;
    }
  }
}

TEST(GridColor, DarkGreyOnDarkLightGreyOnLightNeverTheBackground) {
  struct Case {
    int background, grid;
  };
  // In these cases backgrounds 0 to 7 get grid colour 8, and 8 to 15 get 7.
  for (const Case& c : std::vector<Case>{
           {0, 8}, {1, 8}, {4, 8}, {8, 7}, {15, 7}, {14, 7}, {11, 7}, {7, 8}}) {
    EXPECT_EQ(GridColor(c.background), c.grid) << c.background;
  }
}

std::vector<std::string> GridLines(const TFunctionData& data, int minSpacing) {
  RecordingDevice device;
  DrawGrid(device, PlotAreaOf(data), data, 8, minSpacing);
  return Calls(device.Log(), "Line");
}

TEST(DrawGrid, ALineAcrossThePlotAreaAtEveryMark) {
  // Marks 57.5 pixels apart need no thinning at a spacing of 8. The log holds 11 columns from left
  // to right, then 11 rows from bottom to top.
  const std::vector<std::string> lines = GridLines(DefaultData(), 8);
  ASSERT_EQ(lines.size(), 22u);
  EXPECT_EQ(lines.front(), "Line 32 24 32 455");
  EXPECT_EQ(lines[5], "Line 320 24 320 455");
  EXPECT_EQ(lines[11], "Line 32 455 607 455");
  EXPECT_EQ(lines.back(), "Line 32 24 607 24");
}

TEST(DrawGrid, ThinnedMarksOnlyInsideAndOnlyWithGraduation) {
  struct Case {
    const char* what;
    Real winX1, winX2, u;
    std::uint16_t optionsOff;
    std::size_t lines;
  };
  const std::vector<Case> cases = {
      // 5.75 pixels a mark: every 2nd keeps 8 apart; 11 rows at the Y marks.
      {"thinned", -5, 5, 0.1, 0, 51 + 11},
      // The outer marks at -6 and 6 lie outside the plot area.
      {"outer marks left out", -5, 5, 2, 0, 5 + 11},
      // Every 2E28th mark: 11.5 pixels apart.
      {"a window 1E30 wide", -5e29, 5e29, 1, 0, 51 + 11},
      {"no axes", -5, 5, 1, foShowAxes, 0},
      {"no X graduation", -5, 5, 1, foGradX, 11},
  };
  for (const Case& c : cases) {
    TFunctionData data = DefaultData();
    // Only the X side varies, so the 11 rows of the Y marks stay, except where the axes are
    // switched off.
    data.WinX1 = c.winX1, data.WinX2 = c.winX2, data.U = c.u;
    data.Options &= ~c.optionsOff;
    EXPECT_EQ(GridLines(data, 8).size(), c.lines) << c.what;
  }
}

}  // namespace
}  // namespace curvana
