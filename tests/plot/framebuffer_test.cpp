/*
 * Draws on a 640 x 480 raster of colour numbers through BGI-style calls and reads the pixels back.
 * Most tests compare the set of lit pixels with one computed independently: from the line's
 * equation, from a thin line drawn on a second raster, or from the font's own bytes. Tests on the
 * fixture begin with a started raster in its default state, while the mode tests build their own
 * because InitGraph and its results are what they examine. Loops over cases clear the raster
 * first, since pixels left from one case would count in the next.
 */
#include "plot/framebuffer.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>

#include "base/cp437.h"
#include "plot/font8x8.h"
#include "raster_helpers.h"

namespace curvana {
namespace {

using test::LitPixels;
using test::Pixel;
using test::PixelSet;
using test::StartDefault;

// The two end points of a line; the rectangle test reads them as opposite corners.
struct Segment {
  int x1, y1, x2, y2;
};

// Gives each test a fresh raster already in graphics mode, so expectations may rely on the
// defaults: thin lines, colour 15 on a background of 0, solid fill.
class FramebufferTest : public ::testing::Test {
 protected:
  void SetUp() override { StartDefault(frame); }
  Framebuffer frame;
};

TEST_F(FramebufferTest, LinesIncludeBothEndPointsAndAreUnbroken) {
  // Covers level, upright, exactly diagonal, flat and steep lines, some drawn right to left or
  // upwards, and a line of a single point.
  const Segment cases[] = {
      {10, 10, 100, 10}, {10, 10, 10, 90},    {5, 5, 60, 60},    {0, 0, 639, 479},
      {639, 0, 0, 479},  {20, 30, 200, 50},   {20, 30, 40, 300}, {300, 200, 100, 150},
      {77, 77, 77, 77},  {600, 400, 590, 20},
  };
  for (const Segment& s : cases) {
    SCOPED_TRACE(::testing::Message() << s.x1 << ',' << s.y1 << " - " << s.x2 << ',' << s.y2);
    frame.Clear();
    frame.Line(s.x1, s.y1, s.x2, s.y2);
    const PixelSet lit = LitPixels(frame);
    EXPECT_TRUE(lit.count({s.x1, s.y1}));
    EXPECT_TRUE(lit.count({s.x2, s.y2}));
    // One pixel per step along the main direction, each touching the last.
    const int steps = std::max(std::abs(s.x2 - s.x1), std::abs(s.y2 - s.y1));
    // From 20,30 to 200,50 the longer side is 180, so 181 pixels; the single point has no steps
    // and one pixel.
    EXPECT_EQ(lit.size(), static_cast<std::size_t>(steps + 1));
    for (const Pixel& p : lit) {
      // The start is exempt because a line of one point has no neighbour to touch.
      if (p == Pixel{s.x1, s.y1}) continue;
      bool touches = false;
      for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
          touches |= (dx || dy) && lit.count({p.first + dx, p.second + dy});
      EXPECT_TRUE(touches) << p.first << ',' << p.second;
    }
    for (const Pixel& p : lit) EXPECT_EQ(frame.At(p.first, p.second), 15);
  }
}

TEST_F(FramebufferTest, ThickLinesAddTheSidePixelsAcrossTheMainDirection) {
  // Set once before the loop: Clear wipes the pixels but must leave the line style alone.
  frame.SetLineStyle(kSolidLn, 0, kThickWidth);
  // An exact diagonal counts as mostly horizontal, so it gets its extra pixels above and below.
  struct Case {
    Segment line;
    bool mostlyHorizontal;
  };
  const Case cases[] = {
      {{10, 50, 40, 50}, true},    {{40, 60, 10, 68}, true},    {{100, 100, 130, 130}, true},
      {{200, 10, 200, 40}, false}, {{300, 10, 292, 60}, false},
  };
  for (const Case& c : cases) {
    const Segment& s = c.line;
    SCOPED_TRACE(::testing::Message() << s.x1 << ',' << s.y1 << " - " << s.x2 << ',' << s.y2);
    frame.Clear();
    frame.Line(s.x1, s.y1, s.x2, s.y2);
    // A second raster with the default thin style supplies the centre path. A thick line must be
    // that path plus one pixel on either side, and no longer at its ends: 10,50 to 40,50 fills
    // rows 49 to 51 but still columns 10 to 40.
    Framebuffer thin;
    StartDefault(thin);
    thin.Line(s.x1, s.y1, s.x2, s.y2);
    PixelSet expected;
    for (const Pixel& p : LitPixels(thin)) {
      for (int side = -1; side <= 1; ++side) {
        expected.insert(c.mostlyHorizontal ? Pixel{p.first, p.second + side}
                                            : Pixel{p.first + side, p.second});
      }
    }
    EXPECT_EQ(LitPixels(frame), expected);
  }
}

// The centre lines lie one pixel outside, on row -1 and column 640. Their side pixels reach row 0
// and column 639, so a thick line can't be dropped just because its centre is invisible.
TEST_F(FramebufferTest, ThickLineJustOffTheEdgeShowsItsSidePixels) {
  frame.SetLineStyle(kSolidLn, 0, kThickWidth);
  frame.Line(100, -1, 200, -1);
  frame.Line(640, 300, 640, 310);
  PixelSet expected;
  for (int x = 100; x <= 200; ++x) expected.insert({x, 0});
  for (int y = 300; y <= 310; ++y) expected.insert({639, y});
  EXPECT_EQ(LitPixels(frame), expected);
}

// Far-away end points: the visible part is unbroken from edge to edge and
// stays within half a pixel of the true line; nothing off it is drawn.
TEST_F(FramebufferTest, LinesWithFarEndPointsAreClippedExactly) {
  // The differences between some of these end points exceed the range of int, as INT_MAX - INT_MIN
  // does.
  const Segment cases[] = {
      {-100000, 240, 100000, 240},
      {-70000, -47900, 90000, 62100},
      {320, -2000000000, 330, 2000000000},
      {INT_MIN, INT_MIN, INT_MAX, INT_MAX},
      {INT_MAX, INT_MIN + 1000, INT_MIN, INT_MAX},
      {-40000, 479, 40000, 0},
      {INT_MIN, 100, 639, 100},
  };
  for (const Segment& s : cases) {
    SCOPED_TRACE(::testing::Message() << s.x1 << ',' << s.y1 << " - " << s.x2 << ',' << s.y2);
    frame.Clear();
    frame.Line(s.x1, s.y1, s.x2, s.y2);
    const PixelSet lit = LitPixels(frame);
    ASSERT_FALSE(lit.empty());
    // Widened before the subtraction, which would overflow in int.
    const long double dx = static_cast<long double>(s.x2) - s.x1;
    const long double dy = static_cast<long double>(s.y2) - s.y1;
    const bool xMajor = std::fabs(dx) >= std::fabs(dy);
    std::map<int, int> byMajor;
    for (const Pixel& p : lit) {
      const int major = xMajor ? p.first : p.second;
      // The map is keyed by the position along the main direction, so emplace fails when a second
      // pixel has the same column (or row, for a steep line).
      EXPECT_TRUE(byMajor.emplace(major, xMajor ? p.second : p.first).second)
          << "two pixels in one step";
      // The true line's position across the main direction at this pixel. The small allowance
      // added to the half pixel below absorbs rounding in this calculation.
      const long double ideal = xMajor
                                    ? s.y1 + dy * (p.first - static_cast<long double>(s.x1)) / dx
                                    : s.x1 + dx * (p.second - static_cast<long double>(s.y1)) / dy;
      EXPECT_LE(std::fabs((xMajor ? p.second : p.first) - ideal), 0.5L + 1e-9L)
          << p.first << ',' << p.second;
    }
    // The keys are sorted and unique, so last - first + 1 equals their number only when none is
    // missing. The line from -40000,479 to 40000,0 crosses columns 0 to 639: 640 keys.
    EXPECT_EQ(byMajor.rbegin()->first - byMajor.begin()->first + 1,
              static_cast<int>(byMajor.size()))
        << "gap in the visible part";
  }
}

TEST_F(FramebufferTest, LinesEntirelyOffTheScreenDrawNothing) {
  // The last case needs more than a comparison of bounds: its box overlaps the screen's upper left
  // corner, yet x + y is -200 all along it, so it passes outside.
  const Segment cases[] = {
      {INT_MIN, INT_MIN, INT_MAX, INT_MIN},
      {-5, 0, -5, 479},
      {640, 0, 5000, 479},
      {-1000, -1, 2000, -1},
      {0, 480, 639, 9999},
      {-300, 100, 100, -300},
  };
  for (const Segment& s : cases) {
    frame.Clear();
    frame.Line(s.x1, s.y1, s.x2, s.y2);
    EXPECT_TRUE(LitPixels(frame).empty()) << s.x1 << ',' << s.y1 << " - " << s.x2 << ',' << s.y2;
  }
}

TEST_F(FramebufferTest, RectangleIsTheOutlineWithBothCorners) {
  // The same rectangle by three orders of corners: neither swapped, both swapped, and only x
  // swapped.
  for (const Segment& s :
       {Segment{10, 20, 30, 40}, Segment{30, 40, 10, 20}, Segment{30, 20, 10, 40}}) {
    frame.Clear();
    frame.Rectangle(s.x1, s.y1, s.x2, s.y2);
    PixelSet expected;
    for (int x = 10; x <= 30; ++x) expected.insert({x, 20}), expected.insert({x, 40});
    for (int y = 20; y <= 40; ++y) expected.insert({10, y}), expected.insert({30, y});
    EXPECT_EQ(LitPixels(frame), expected);
  }
}

TEST_F(FramebufferTest, ThickRectangleWidensEverySide) {
  frame.SetLineStyle(kSolidLn, 0, kThickWidth);
  frame.Rectangle(10, 20, 30, 40);
  // Samples the pixels beside the sides' centre lines. The two checks after the loop show that the
  // interior stays empty and that the top side ends at row 21.
  for (const Pixel& p :
       {Pixel{20, 19}, Pixel{20, 21}, Pixel{9, 30}, Pixel{11, 30}, Pixel{31, 30}, Pixel{20, 41}})
    EXPECT_EQ(frame.At(p.first, p.second), 15) << p.first << ',' << p.second;
  EXPECT_EQ(frame.At(20, 30), 0);
  EXPECT_EQ(frame.At(20, 22), 0);
}

TEST_F(FramebufferTest, Bar3DFillsInTheFillColorInsideItsOutline) {
  frame.SetColor(14);
  frame.SetFillStyle(kSolidFill, 4);
  frame.Bar3D(100, 50, 120, 60, 0, false);
  // Scans one pixel beyond each side, so that a fill or outline spilling over is noticed too.
  for (int y = 49; y <= 61; ++y) {
    for (int x = 99; x <= 121; ++x) {
      const bool outside = x < 100 || x > 120 || y < 50 || y > 60;
      const bool border = !outside && (x == 100 || x == 120 || y == 50 || y == 60);
      EXPECT_EQ(frame.At(x, y), outside ? 0 : border ? 14 : 4) << x << ',' << y;
    }
  }
}

TEST_F(FramebufferTest, Bar3DOverTheWholeScreenInOneColorPaintsEveryPixel) {
  for (int color : {0, 1, 9, 15}) {
    // Colour 7 is none of the tested colours, so a pixel the bar missed shows up even when
    // painting in 0.
    frame.Clear(7);
    frame.SetColor(color);
    frame.SetFillStyle(kSolidFill, color);
    frame.Bar3D(0, 0, frame.GetMaxX(), frame.GetMaxY(), 0, false);
    for (int y = 0; y < Framebuffer::kHeight; ++y)
      for (int x = 0; x < Framebuffer::kWidth; ++x)
        ASSERT_EQ(frame.At(x, y), color) << x << ',' << y;
  }
}

TEST_F(FramebufferTest, Bar3DWithDepthDrawsTheSideAndOptionallyTheTop) {
  struct Case {
    bool top;
    Pixel pixel;
    bool lit;
  };
  // With depth 5 the back edges lie 5 pixels right and 5 up. The front's lower right corner
  // 120,110 goes back to 125,105, passing 122,108; the upper right one goes from 120,100 to
  // 125,95, passing 122,98.
  const Case cases[] = {
      {false, {122, 108}, true},  // lower right edge going back
      {false, {125, 100}, true},  // back right edge
      {false, {122, 98}, false},  // no top
      {true, {122, 98}, true},    // upper right edge going back
      {true, {110, 95}, true},    // back top edge
      {true, {102, 98}, true},    // upper left edge going back
      {true, {110, 97}, false},   // the top is not filled
  };
  for (const Case& c : cases) {
    frame.Clear();
    frame.SetFillStyle(kSolidFill, 1);
    frame.Bar3D(100, 100, 120, 110, 5, c.top);
    EXPECT_EQ(frame.At(c.pixel.first, c.pixel.second) == 15, c.lit)
        << c.top << ": " << c.pixel.first << ',' << c.pixel.second;
    // The front is filled whether or not the top is drawn.
    EXPECT_EQ(frame.At(110, 105), 1);
  }
}

TEST_F(FramebufferTest, EmptyFillUsesColorZero) {
  frame.Clear(7);
  // Colour 4 must be ignored. The inside turns 0 although the raster was cleared to 7, so an empty
  // fill paints over the background instead of leaving it; the outline keeps the drawing colour.
  frame.SetFillStyle(kEmptyFill, 4);
  frame.Bar3D(10, 10, 20, 20, 0, false);
  EXPECT_EQ(frame.At(15, 15), 0);
  EXPECT_EQ(frame.At(10, 15), 15);
}

TEST_F(FramebufferTest, PutPixelSetsExactlyOnePixelWhateverTheThickness) {
  frame.SetLineStyle(kSolidLn, 0, kThickWidth);
  frame.PutPixel(5, 6, 12);
  // Points off the raster are ignored, even at the limits of int.
  frame.PutPixel(-1, 6, 12);
  frame.PutPixel(640, 6, 12);
  frame.PutPixel(INT_MAX, INT_MIN, 12);
  EXPECT_EQ(LitPixels(frame), (PixelSet{{5, 6}}));
  EXPECT_EQ(frame.At(5, 6), 12);
}

TEST_F(FramebufferTest, MoveToDrawsNothing) {
  frame.MoveTo(33, 44);
  EXPECT_TRUE(LitPixels(frame).empty());
}

TEST(FramebufferModeTest, DetectionChoosesVgaHighAndReportsSuccess) {
  Framebuffer frame;
  // InitGraph takes both by reference and replaces the request to detect with the driver and mode
  // it chose.
  int driver = kDetect, mode = 0;
  EXPECT_EQ(frame.RegisterBGIdriver(kVgaDriver), kVgaDriver);
  frame.InitGraph(driver, mode, "");
  EXPECT_EQ(driver, kVgaDriver);
  EXPECT_EQ(mode, kVgaHiMode);
  EXPECT_EQ(frame.GraphResult(), grOk);
  EXPECT_EQ(frame.GetMaxX(), 639);
  EXPECT_EQ(frame.GetMaxY(), 479);
  frame.CloseGraph();
  frame.InitGraph(driver, mode, "");  // the stored numbers are accepted again
  EXPECT_EQ(frame.GraphResult(), grOk);
}

TEST(FramebufferModeTest, FailuresReportTheirCodes) {
  struct Case {
    bool adapter;
    int driver, mode, result;
  };
  for (const Case c : {Case{false, kDetect, 0, grNotDetected}, Case{true, 3, 1, grInvalidDriver},
                       Case{true, kVgaDriver, 0, grInvalidMode}}) {
    Framebuffer frame(c.adapter);
    // Copies, because InitGraph may write to its arguments and the case is const.
    int driver = c.driver, mode = c.mode;
    frame.InitGraph(driver, mode, "");
    EXPECT_EQ(frame.GraphResult(), c.result);
    // A caller that needs the code twice must store it from the first call.
    EXPECT_EQ(frame.GraphResult(), grOk) << "reading the result resets it";
    EXPECT_FALSE(frame.GraphErrorMsg(c.result).empty());
  }
  Framebuffer absent(false);
  EXPECT_EQ(absent.GetMaxX(), 0);
  EXPECT_EQ(absent.GetMaxY(), 0);
  EXPECT_EQ(absent.GraphErrorMsg(grNotDetected), "Graphics hardware not detected");
}

TEST(FramebufferModeTest, SecondInitGraphRestoresTheDefaultState) {
  Framebuffer frame;
  StartDefault(frame);
  frame.SetColor(2);
  frame.SetLineStyle(kSolidLn, 0, kThickWidth);
  frame.SetFillStyle(kSolidFill, 3);
  frame.SetTextStyle(kDefaultFont, kHorizDir, 4);
  frame.Line(0, 0, 50, 50);
  StartDefault(frame);
  EXPECT_TRUE(LitPixels(frame).empty()) << "InitGraph clears the screen";
  // The size 4 set above would give 32.
  EXPECT_EQ(frame.TextHeight("M"), 8);
  frame.Line(10, 10, 20, 10);
  // Columns 10 to 20 on one row; the thick style would light 33 pixels.
  EXPECT_EQ(LitPixels(frame).size(), 11u) << "thin line";
  EXPECT_EQ(frame.At(15, 10), 15) << "white";
  frame.Bar3D(100, 100, 110, 110, 0, false);
  EXPECT_EQ(frame.At(105, 105), 15) << "solid white fill";
}

// The raster skips clearing while nothing is drawn on it: whatever drew
// last (a pixel, a fill, text, a whole-screen clear in a colour, a copy's
// drawing), the next InitGraph leaves it blank.
TEST(FramebufferModeTest, EveryDrawingIsClearedByTheNextInitGraph) {
  const std::map<std::string, std::function<void(Framebuffer&)>> drawings = {
      {"pixel", [](Framebuffer& f) { f.PutPixel(3, 4, 9); }},
      {"bar", [](Framebuffer& f) { f.Bar3D(10, 10, 20, 20, 0, false); }},
      {"text", [](Framebuffer& f) { f.OutTextXY(5, 5, "A"); }},
      {"clear in a colour", [](Framebuffer& f) { f.Clear(6); }},
  };
  for (const auto& [name, draw] : drawings) {
    SCOPED_TRACE(name);
    Framebuffer frame;
    StartDefault(frame);
    draw(frame);
    EXPECT_FALSE(LitPixels(frame).empty());
    // A copy must carry over both the pixels and the knowledge that something was drawn. Without
    // the latter, its own InitGraph below would skip the clearing and leave the old picture.
    Framebuffer copy = frame;
    StartDefault(frame);
    EXPECT_TRUE(LitPixels(frame).empty());
    EXPECT_FALSE(LitPixels(copy).empty()) << "the copy keeps its pixels";
    StartDefault(copy);
    EXPECT_TRUE(LitPixels(copy).empty());
  }
}

TEST_F(FramebufferTest, TextHeightAndWidthAreEightTimesTheSize) {
  for (int size : {1, 2, 3}) {
    frame.SetTextStyle(kDefaultFont, kHorizDir, size);
    EXPECT_EQ(frame.TextHeight("M"), 8 * size);
    EXPECT_EQ(frame.TextWidth("-4.5"), 4 * 8 * size);
  }
}

TEST_F(FramebufferTest, CaptionGlyphsAreTheFontScaledByTheSize) {
  frame.SetColor(12);
  frame.SetTextStyle(kDefaultFont, kHorizDir, 2);
  frame.OutTextXY(18, 18, "MX");
  const std::uint8_t codes[] = {'M', 'X'};
  for (int k = 0; k < 2; ++k) {
    const Glyph8x8& glyph = FontGlyph(codes[k]);
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 16; ++x) {
        // Bit 0x80 is a glyph row's leftmost pixel. At size 2 each font pixel covers a 2 x 2
        // square, so x = 6 and 7 both test 0x80 >> 3.
        const bool set = glyph[y / 2] & (0x80 >> (x / 2));
        EXPECT_EQ(frame.At(18 + 16 * k + x, 18 + y), set ? 12 : 0) << k << ": " << x << ',' << y;
      }
    }
  }
  // The loop above looks only inside the two character cells; this one finds pixels lit outside
  // columns 18 to 49 and rows 18 to 33.
  for (const Pixel& p : LitPixels(frame)) {
    EXPECT_GE(p.first, 18);
    EXPECT_LT(p.first, 18 + 32);
    EXPECT_GE(p.second, 18);
    EXPECT_LT(p.second, 18 + 16);
  }
}

TEST_F(FramebufferTest, VerticalTextIsTurnedAQuarterToTheLeft) {
  frame.SetTextStyle(kDefaultFont, kVertDir, 1);
  frame.OutTextXY(100, 100, "MX");
  const std::uint8_t codes[] = {'M', 'X'};
  // The given point is the upper left of the first character's cell, rows 100 to 107; the second
  // takes rows 92 to 99.
  for (int k = 0; k < 2; ++k) {
    const Glyph8x8& glyph = FontGlyph(codes[k]);
    for (int row = 0; row < 8; ++row) {
      for (int col = 0; col < 8; ++col) {
        const bool set = glyph[row] & (0x80 >> col);
        // The glyph's top is on the left, its left side at the bottom; the
        // second character stands above the first.
        EXPECT_EQ(frame.At(100 + row, 100 - 8 * k + 7 - col), set ? 15 : 0)
            << k << ": " << row << ',' << col;
      }
    }
  }
}

TEST(FontTest, GlyphsComeFromTheConsoleFont) {
  EXPECT_EQ(FontGlyph(' '), Glyph8x8{});
  for (int code : {int{'M'}, int{'x'}, int{'0'}, int{'^'}, 0xA4, 0xDB, 0xC4}) {
    EXPECT_NE(FontGlyph(static_cast<std::uint8_t>(code)), Glyph8x8{}) << code;
  }
  EXPECT_NE(FontGlyph('M'), FontGlyph('W'));
  // Cp437 turns the letter into a single byte above 0x7F, which a signed char holds as a negative
  // number, hence the cast before it serves as a glyph code.
  EXPECT_NE(FontGlyph('n'), FontGlyph(static_cast<std::uint8_t>(Cp437("ñ")[0])));
  EXPECT_EQ(FontGlyph(0xDB), (Glyph8x8{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}))
      << "full block";
}

TEST_F(FramebufferTest, TextIsClippedAtTheEdges) {
  frame.SetTextStyle(kDefaultFont, kHorizDir, 2);
  frame.OutTextXY(630, 470, "MM");
  frame.OutTextXY(-10, -10, "M");
  // Adding even one character's width of 16 to this x overflows int, so clipping has to cope
  // before computing the right edge.
  frame.OutTextXY(INT_MAX - 3, INT_MIN, "MMMM");
  const PixelSet lit = LitPixels(frame);
  EXPECT_FALSE(lit.empty());
  for (const Pixel& p : lit) {
    // The first text starts at 630,470 and is cut at the screen's edges. The 16-pixel cell at
    // -10,-10 ends at 5,5, so only coordinates below 6 can be lit there.
    EXPECT_TRUE((p.first >= 630 && p.second >= 470) || (p.first < 6 && p.second < 6))
        << p.first << ',' << p.second;
  }
}

}  // namespace
}  // namespace curvana
