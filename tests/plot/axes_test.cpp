/*
 * Checks DrawAxes through two kinds of device. A RecordingDevice gives a log of the drawing calls,
 * which is compared with Line calls spelled out from pixel positions. A Framebuffer gives the
 * pixels, used where marks lie so close that the picture counts and not the number of calls. Most
 * tests start from DefaultData and change a few fields; the last ones use values that overflow or
 * lose precision, and check that drawing ends and stays within bounds.
 */
#include "plot/axes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plot/framebuffer.h"
#include "plot/plot_function.h"
#include "plot/recording_device.h"
#include "plot_fixtures.h"

namespace curvana {
namespace {

using test::Calls;
using test::DefaultData;

// Marks on the X axis: each reaches 3 pixels to both sides of row, so row 240 gives lines from 237
// to 243. The order of columns is the order expected in the log.
std::vector<std::string> VerticalMarks(const std::vector<int>& columns, int row) {
  std::vector<std::string> lines;
  for (int x : columns) {
    lines.push_back("Line " + std::to_string(x) + " " + std::to_string(row - 3) + " " +
                    std::to_string(x) + " " + std::to_string(row + 3));
  }
  return lines;
}

// Marks on the Y axis, 3 pixels to the left and right of column. Tests list the rows from the
// bottom of the window up, so pixel rows fall as y grows.
std::vector<std::string> HorizontalMarks(int column, const std::vector<int>& rows) {
  std::vector<std::string> lines;
  for (int y : rows) {
    lines.push_back("Line " + std::to_string(column - 3) + " " + std::to_string(y) + " " +
                    std::to_string(column + 3) + " " + std::to_string(y));
  }
  return lines;
}

std::vector<std::string> AxesLog(const TFunctionData& data) {
  RecordingDevice device;
  DrawAxes(device, PlotAreaOf(data), data);
  return device.Log();
}

// The whole log is compared, so the order counts too: colour and style, Y axis, X axis, X marks, Y
// marks. The window -5..5 covers columns 32 to 607, 57.5 pixels per unit; x = -4 falls on 89.5 and
// is rounded to 90.
TEST(DrawAxes, DefaultDataDrawsBothAxesAndElevenMarksEach) {
  std::vector<std::string> expected = {"SetColor 2", "SetLineStyle 0 0 1", "Line 320 455 320 24",
                                       "Line 32 240 607 240"};
  for (const std::string& line :
       VerticalMarks({32, 90, 147, 205, 262, 320, 377, 435, 492, 550, 607}, 240)) {
    expected.push_back(line);
  }
  for (const std::string& line :
       HorizontalMarks(320, {455, 412, 369, 326, 283, 240, 196, 153, 110, 67, 24})) {
    expected.push_back(line);
  }
  EXPECT_EQ(AxesLog(DefaultData()), expected);
}

// An axis is drawn when 0 lies strictly inside the window, but the marks follow the place of 0
// even outside it. With Y from 1 to 10 a unit is 431 / 9 = 47.9 pixels, so y = 0 lies on row 455 +
// 48 = 503, where the X marks go.
TEST(DrawAxes, MarksFollowTheWindowAndUnits) {
  struct Case {
    const char* what;
    Real winX1, winX2, winY1, winY2, u, v;
    std::vector<std::string> axes;   // the Line calls before the marks
    std::vector<std::string> marks;  // all mark lines, X marks first
  };
  auto join = [](std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  const std::vector<int> defaultRows = {455, 412, 369, 326, 283, 240, 196, 153, 110, 67, 24};
  // Marks run over whole indices from the rounded quotient of the lower edge to that of the upper.
  // With U = 2, -5 / 2 = -2.5 rounds to -3, so the first mark is at x = -6, column 32 - 57.5,
  // rounded to -26, left of the plot area.
  const Case cases[] = {
      {"U = 2: rounded end indices put the outer marks outside",
       -5,
       5,
       -5,
       5,
       2,
       1,
       {"Line 320 455 320 24", "Line 32 240 607 240"},
       join(VerticalMarks({-26, 90, 205, 320, 435, 550, 665}, 240),
            HorizontalMarks(320, defaultRows))},
      {"window X 0..10: no Y axis, Y marks on the left edge",
       0,
       10,
       -5,
       5,
       1,
       1,
       {"Line 32 240 607 240"},
       join(VerticalMarks({32, 90, 147, 205, 262, 320, 377, 435, 492, 550, 607}, 240),
            HorizontalMarks(32, defaultRows))},
      {"window Y 1..10: no X axis, X marks on the row of y = 0 below the area",
       -5,
       5,
       1,
       10,
       5,
       3,
       {"Line 320 455 320 24"},
       join(VerticalMarks({32, 320, 607}, 503), HorizontalMarks(320, {503, 359, 216, 72}))},
      {"window edges at exactly 0 draw no axis",
       0,
       10,
       0,
       10,
       5,
       5,
       {},
       join(VerticalMarks({32, 320, 607}, 455), HorizontalMarks(32, {455, 240, 24}))},
      {"indices beyond the 16-bit range",
       1e6,
       1e6 + 10,
       -5,
       5,
       1,
       5,
       {"Line 32 240 607 240"},
       join(VerticalMarks({32, 90, 147, 205, 262, 320, 377, 435, 492, 550, 607}, 240),
            HorizontalMarks(-57499968, {455, 240, 24}))},
  };
  for (const Case& c : cases) {
    TFunctionData data = DefaultData();
    data.WinX1 = c.winX1;
    data.WinX2 = c.winX2;
    data.WinY1 = c.winY1;
    data.WinY2 = c.winY2;
    data.U = c.u;
    data.V = c.v;
    // Keeps the Line calls alone; colour and style are covered by the test of the default data.
    const std::vector<std::string> lines = Calls(AxesLog(data), "Line ");
    const std::vector<std::string> expected = join(c.axes, c.marks);
    EXPECT_EQ(lines, expected) << c.what;
  }
}

TEST(DrawAxes, GraduationOptionsChooseTheMarks) {
  struct Case {
    std::uint16_t options;
    std::size_t lines;
  };
  // Both axes are always drawn here: 2 lines, plus 11 per graduated axis.
  const Case cases[] = {{foShowAxes, 2},
                        {foShowAxes | foGradX, 13},
                        {foShowAxes | foGradY, 13},
                        {foShowAxes | foGradX | foGradY, 24}};
  for (const Case& c : cases) {
    TFunctionData data = DefaultData();
    // Replaces the options as a whole, since the default data graduates both axes and would hide
    // the effect of a missing flag.
    data.Options = c.options;
    EXPECT_EQ(Calls(AxesLog(data), "Line ").size(), c.lines) << c.options;
  }
}

TEST(DrawAxes, AUnitOfZeroOrLessDrawsNoMarksOnItsAxis) {
  struct Case {
    Real u, v;
    std::vector<std::string> marks;
  };
  const std::vector<std::string> xMarks =
      VerticalMarks({32, 90, 147, 205, 262, 320, 377, 435, 492, 550, 607}, 240);
  const std::vector<std::string> yMarks =
      HorizontalMarks(320, {455, 412, 369, 326, 283, 240, 196, 153, 110, 67, 24});
  // A unit that cannot divide the window stops the marks of its own axis and leaves the other's
  // alone. The axis lines stay in all three cases.
  const Case cases[] = {{0, 1, yMarks}, {1, -1, xMarks}, {0, -1, {}}};
  for (const Case& c : cases) {
    TFunctionData data = DefaultData();
    data.U = c.u;
    data.V = c.v;
    std::vector<std::string> expected = {"SetColor 2", "SetLineStyle 0 0 1",
                                         "Line 320 455 320 24", "Line 32 240 607 240"};
    expected.insert(expected.end(), c.marks.begin(), c.marks.end());
    EXPECT_EQ(AxesLog(data), expected) << "U " << c.u << " V " << c.v;
  }
}

// The axes and the marks drawn one Line each: the reference the band of
// touching marks must equal.
void DrawMarksOneByOne(Framebuffer& frame, const TFunctionData& data) {
  // Does not look at Options, so the data compared must ask for axes and both graduations. Units
  // must be above 0 and the indices few enough to draw one by one.
  const PlotArea area = PlotAreaOf(data);
  frame.SetColor(data.AxesColor);
  if (data.WinX1 < 0 && data.WinX2 > 0) DrawSegment(frame, area, 0, data.WinY1, 0, data.WinY2);
  if (data.WinY1 < 0 && data.WinY2 > 0) DrawSegment(frame, area, data.WinX1, 0, data.WinX2, 0);
  const Pixel origin = MapPoint(area, 0, 0);
  for (long i = std::lround(data.WinX1 / data.U); i <= std::lround(data.WinX2 / data.U); ++i) {
    // Multiplies the index by the unit instead of adding the unit repeatedly, so no rounding error
    // builds up along the axis.
    const int x = MapPoint(area, static_cast<Real>(i) * data.U, 0).x;
    frame.Line(x, origin.y - 3, x, origin.y + 3);
  }
  for (long i = std::lround(data.WinY1 / data.V); i <= std::lround(data.WinY2 / data.V); ++i) {
    const int y = MapPoint(area, 0, static_cast<Real>(i) * data.V).y;
    frame.Line(origin.x - 3, y, origin.x + 3, y);
  }
}

TEST(DrawAxes, TouchingMarksLightTheSamePixelsAsSeparateOnes) {
  struct Case {
    Real winX1, winX2, u;
  };
  // Spacings in pixels from 0.29 to 1.15 around the point where marks touch,
  // on windows that do and do not contain the origin.
  const Case cases[] = {{-5, 5, 0.005},       {-5, 5, 0.01},      {-5, 5, 0.0172},
                        {-5, 5, 0.0174},      {-5, 5, 0.02},      {-3.3, 7.9, 0.017},
                        {0.25, 4.75, 0.0077}, {-900, -850, 0.087}};
  for (const Case& c : cases) {
    TFunctionData data = DefaultData();
    data.Options = foShowAxes | foGradX | foGradY | foFrame;
    data.WinX1 = c.winX1;
    data.WinX2 = c.winX2;
    data.U = c.u;
    // The Y window stays -5..5 at 43.1 pixels per unit, so the same unit sets Y marks closer than
    // X marks: 0.0174 is just over 1 pixel on X but 0.75 on Y. One case can thus test both sides
    // of the touching point.
    data.V = c.u;
    Framebuffer drawn;
    test::StartFramebuffer(drawn);
    DrawAxes(drawn, PlotAreaOf(data), data);
    Framebuffer reference;
    test::StartFramebuffer(reference);
    DrawMarksOneByOne(reference, data);
    // Counted over the whole frame, so a failing case gives one message and not one per pixel.
    int differences = 0;
    for (int y = 0; y < Framebuffer::kHeight; ++y) {
      for (int x = 0; x < Framebuffer::kWidth; ++x) {
        if (drawn.At(x, y) != reference.At(x, y)) ++differences;
      }
    }
    EXPECT_EQ(differences, 0) << c.winX1 << ".." << c.winX2 << " unit " << c.u;
  }
}

TEST(DrawAxes, HugeMarkCountsEndAndFillTheMarkBand) {
  struct Case {
    Real low, high, unit;
  };
  // The first case alone has some 2e30 marks on an axis; a loop over them would not end in any
  // useful time, so the band has to be filled in fewer steps.
  const Case cases[] = {{-1e30, 1e30, 1}, {-kMaxReal, kMaxReal, kMinReal}, {-1e17, 1e17, 1}};
  for (const Case& c : cases) {
    TFunctionData data = DefaultData();
    data.WinX1 = data.WinY1 = c.low;
    data.WinX2 = data.WinY2 = c.high;
    data.U = data.V = c.unit;
    Framebuffer frame;
    test::StartFramebuffer(frame);
    DrawAxes(frame, PlotAreaOf(data), data);
    // Marks this dense merge into a solid band 7 pixels wide, row 240 with 3 on both sides, from
    // one edge of the plot area to the other. The band on the Y axis is checked likewise around
    // column 320.
    for (int x = 32; x <= 607; ++x) {
      for (int y = 237; y <= 243; ++y) ASSERT_EQ(frame.At(x, y), 2) << x << "," << y;
    }
    for (int y = 24; y <= 455; ++y) {
      for (int x = 317; x <= 323; ++x) ASSERT_EQ(frame.At(x, y), 2) << x << "," << y;
    }
    // One pixel left of the X band and one below the Y band: neither may run over the edge of the
    // area.
    EXPECT_EQ(frame.At(31, 240), 0);
    EXPECT_EQ(frame.At(320, 456), 0);
  }
}

TEST(DrawAxes, MarksOfIndicesThatDoublesCannotTellApartEnd) {
  // Beyond 2^53 neighbouring indices round to the same double; the marks
  // still end and stay within half a unit of the window.
  TFunctionData data = DefaultData();
  data.WinX1 = 1e17;
  // Near 1e17 neighbouring doubles are 16 apart, so the window holds just 11 different values.
  // Adding 1 to such a double gives the same double back, and a loop counting that way would never
  // end.
  data.WinX2 = 1e17 + 160;
  data.U = 1;
  const std::vector<std::string> log = AxesLog(data);
  const std::vector<std::string> marks = Calls(log, "Line ");
  ASSERT_FALSE(marks.empty());
  for (const std::string& line : marks) {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    ASSERT_EQ(std::sscanf(line.c_str(), "Line %d %d %d %d", &x1, &y1, &x2, &y2), 4) << line;
    // The X axis is horizontal too and is passed over as well. Y marks lie where x = 0 falls, far
    // left of this window, so the column limits cannot hold for them.
    if (y1 == y2) continue;  // a Y mark
    EXPECT_GE(x1, 32) << line;
    EXPECT_LE(x1, 607) << line;
  }
}

TEST(DrawAxes, DegenerateDataDrawsWithinThePixelLimit) {
  // Data the coordinate check would refuse, or units far below the smallest
  // Real: the marks' indices become infinite or not a number.
  struct Case {
    const char* what;
    Real winX1, winX2, u;
  };
  // 1e38 / 1e-300 is beyond the largest double and becomes infinite. A window of width 0 leaves no
  // scale to map with.
  const Case cases[] = {
      {"window of width 0", 2, 2, 1},
      {"infinite indices", 1e38, 1e38, 1e-300},
      {"indices from -inf to inf", -1e38, 1e38, 1e-300},
  };
  for (const Case& c : cases) {
    TFunctionData data = DefaultData();
    data.WinX1 = data.WinY1 = c.winX1;
    data.WinX2 = data.WinY2 = c.winX2;
    data.U = data.V = c.u;
    RecordingDevice device;
    DrawAxes(device, PlotAreaOf(data), data);
    for (const std::string& line : Calls(device.Log(), "Line ")) {
      // Read as long long so that a coordinate at the very end of the int range can be negated
      // without overflow.
      long long v[4] = {};
      ASSERT_EQ(std::sscanf(line.c_str(), "Line %lld %lld %lld %lld", &v[0], &v[1], &v[2], &v[3]),
                4);
      // The 3 allows for the half length of a mark around a centre that sits at the limit. How
      // many lines are drawn is left open; none at all would pass.
      for (long long coordinate : v) EXPECT_LE(std::llabs(coordinate), kPixelLimit + 3LL) << c.what;
    }
  }
}

}  // namespace
}  // namespace curvana
