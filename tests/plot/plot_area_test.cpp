/*
 * Follows a point from formula coordinates to the device: PlotAreaOf derives the pixel rectangle,
 * MapPoint carries a point of the window into it, and DrawSegment and DrawPixelLine turn two
 * points into a line. Rows grow downwards, so a larger y gives a smaller row. Points outside the
 * window keep their place outside the area, up to kPixelLimit.
 */
#include "plot/plot_area.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "plot/plot_function.h"
#include "plot/recording_device.h"
#include "plot_fixtures.h"

namespace curvana {
namespace {

using test::DefaultData;

TEST(PlotAreaOf, FrameOptionShrinksTheAreaByFivePercent) {
  // Five percent of 639 is 31.95 and of 479 is 23.95, rounded to margins of 32 and 24 on both
  // sides: 639 - 32 = 607 and 479 - 24 = 455.
  const PlotArea framed = PlotAreaOf(DefaultData());
  EXPECT_EQ(framed.Left, 32);
  EXPECT_EQ(framed.Right, 607);
  EXPECT_EQ(framed.Top, 24);
  EXPECT_EQ(framed.Bottom, 455);

  TFunctionData data = DefaultData();
  data.Options &= ~foFrame;
  const PlotArea plain = PlotAreaOf(data);
  EXPECT_EQ(plain.Left, 0);
  EXPECT_EQ(plain.Right, 639);
  EXPECT_EQ(plain.Top, 0);
  EXPECT_EQ(plain.Bottom, 479);
}

TEST(MapPoint, WindowCornersAndOriginOfTheDefaultData) {
  struct Case {
    bool framed;
    Real x, y;
    Pixel expected;
  };
  // With the frame a unit of X is 575 / 10 = 57.5 pixels wide: X = 2 gives 32 + 7 * 57.5 = 434.5,
  // column 435, and X = -10 gives -255.5, column -256.
  const Case cases[] = {
      {true, 0, 0, {320, 240}},    {true, -5, -5, {32, 455}}, {true, 5, 5, {607, 24}},
      {true, -5, 5, {32, 24}},     {false, 0, 0, {320, 240}}, {false, -5, -5, {0, 479}},
      {false, 5, 5, {639, 0}},     {true, 2, 0, {435, 240}},  {true, 9, 0, {837, 240}},
      {true, -10, 0, {-256, 240}},
  };
  for (const Case& c : cases) {
    TFunctionData data = DefaultData();
    if (!c.framed) data.Options &= ~foFrame;
    EXPECT_EQ(MapPoint(PlotAreaOf(data), c.x, c.y), c.expected)
        << "framed " << c.framed << " at (" << c.x << ", " << c.y << ")";
  }
}

TEST(MapPoint, RoundsHalvesAwayFromZero) {
  // A 10-pixel area on a window 0..10: one pixel per unit.
  const PlotArea area{0, 0, 10, 10, 0, 10, 0, 10};
  struct Case {
    Real x;
    int column;
  };
  // The value just below 0.5 rules out adding 0.5 and cutting off the fraction: the sum would
  // itself round up to 1.
  const Case cases[] = {{2.5, 3},
                        {-2.5, -3},
                        {2.49, 2},
                        {-2.49, -2},
                        {0.5, 1},
                        {-0.5, -1},
                        {0.49999999999999994, 0},
                        {-0.49999999999999994, 0},
                        {123456789.5, 123456790},
                        {-123456789.49999999, -123456789}};
  for (const Case& c : cases) EXPECT_EQ(MapPoint(area, c.x, 5).x, c.column) << c.x;
}

TEST(MapPoint, FarAndUndefinedPointsStayWithinTheLimit) {
  const PlotArea area = PlotAreaOf(DefaultData());
  EXPECT_EQ(MapPoint(area, 1e30, 0).x, kPixelLimit);
  EXPECT_EQ(MapPoint(area, -1e30, 0).x, -kPixelLimit);
  EXPECT_EQ(MapPoint(area, 0, 1e30).y, -kPixelLimit);
  EXPECT_EQ(MapPoint(area, 0, kMaxReal).y, -kPixelLimit);

  PlotArea empty = area;
  empty.WinX2 = empty.WinX1;  // width 0: 0/0 at the left edge, +-inf elsewhere
  // An undefined column becomes 0, while X = 1 divides 6 by 0, which is plus infinity and stops at
  // the limit.
  EXPECT_EQ(MapPoint(empty, empty.WinX1, 0).x, 0);
  EXPECT_EQ(MapPoint(empty, 1, 0).x, kPixelLimit);
}

TEST(DrawPixelLine, SegmentsBeyondTheLimitAreCutAlongTheirDirection) {
  const Real inf = std::numeric_limits<Real>::infinity();
  const Real nan = std::numeric_limits<Real>::quiet_NaN();
  struct Case {
    PixelPoint from, to;
    const char* expected;  // nullptr: nothing drawn
  };
  // A cut end moves along the line instead of having its column clamped alone. From (-3e9, 0) to
  // (3e9, 600) the limit is met after one third and two thirds of the way, at rows 200 and 400. A
  // segment wholly beyond the limit, or with an end that is not finite, draws nothing.
  const Case cases[] = {
      {{10.4, 20.5}, {30.5, -40.5}, "Line 10 21 31 -41"},
      {{0, 0}, {4e9, 2e9}, "Line 0 0 1000000000 500000000"},
      {{-4e9, 100}, {0, 100}, "Line -1000000000 100 0 100"},
      {{-3e9, 0}, {3e9, 600}, "Line -1000000000 200 1000000000 400"},
      {{2e9, 0}, {3e9, 0}, nullptr},
      {{0, 0}, {inf, 0}, nullptr},
      {{nan, 0}, {0, 0}, nullptr},
  };
  for (const Case& c : cases) {
    RecordingDevice device;
    DrawPixelLine(device, c.from, c.to);
    if (c.expected) {
      // Has to stop the test on failure, because entry 0 is read next.
      ASSERT_EQ(device.Log().size(), 1u) << c.expected;
      EXPECT_EQ(device.Log()[0], c.expected);
    } else {
      EXPECT_TRUE(device.Log().empty()) << device.Text();
    }
  }
}

TEST(DrawSegment, JoinsTheMappedEnds) {
  RecordingDevice device;
  DrawSegment(device, PlotAreaOf(DefaultData()), -5, 0, 5, 5);
  EXPECT_EQ(device.Text(), "Line 32 240 607 24\n");
}

}  // namespace
}  // namespace curvana
