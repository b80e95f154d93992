/*
 * Checks DrawGraphs in two ways: through the exact calls logged by a RecordingDevice, and through
 * the pixels left in a Framebuffer. The logs pin down the order of background, graphs and
 * captions, and that one graph leaves no state for the next; the pixels show what ends up on top.
 * Rec builds the function records that both kinds of test draw.
 */
#include "plot/graphs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "formula/math_library.h"
#include "plot/framebuffer.h"
#include "plot/plot_function.h"
#include "plot/recording_device.h"
#include "plot_fixtures.h"

namespace curvana {
namespace {

using test::Calls;
using test::DefaultData;

// extraOptions are added to the default options with OR, so a test can switch options on but not
// off.
TFunctionRec Rec(std::string text, std::uint8_t graphColor, std::uint16_t extraOptions = 0) {
  TFunctionRec rec{std::move(text), DefaultData()};
  rec.Data.GraphColor = graphColor;
  rec.Data.Options |= extraOptions;
  return rec;
}

// The angle mode is the global DegreesMode, which one test also assigns, so each test holds a
// guard for it.
class DrawGraphsTest : public ::testing::Test {
 protected:
  test::DegreesModeGuard degrees;
};

TEST_F(DrawGraphsTest, PaintsTheBackgroundFirst) {
  RecordingDevice device;
  DrawGraphs(device, 1, 639, 479, {});
  EXPECT_EQ(device.Log(),
            (std::vector<std::string>{"SetColor 1", "SetFillStyle 1 1", "Bar3D 0 0 639 479 0 0"}));
}

TEST_F(DrawGraphsTest, EachCaptionFollowsItsGraphInItsColorOneLineLower) {
  const TFunctionRec a = Rec("X^2", 12), b = Rec("SEN(X)", 14), c = Rec("X = 2", 9);
  RecordingDevice device;
  DrawGraphs(device, 0, 639, 479, {&a, &b, &c});
  const std::vector<std::string>& log = device.Log();
  EXPECT_EQ(Calls(log, "OutTextXY"),
            (std::vector<std::string>{"OutTextXY 18 18 \"X^2\"", "OutTextXY 18 36 \"SEN(X)\"",
                                      "OutTextXY 18 54 \"X = 2\""}));
  struct Caption {
    const char* text;
    const char* color;
  };
  for (const Caption& caption : {Caption{"\"X^2\"", "SetColor 12"},
                                 {"\"SEN(X)\"", "SetColor 14"},
                                 {"\"X = 2\"", "SetColor 9"}}) {
    // The quotes are part of the text compared, so a caption matches only as a whole.
    const auto at = std::find_if(log.begin(), log.end(), [&](const std::string& line) {
      return line.starts_with("OutTextXY") && line.ends_with(caption.text);
    });
    // Keeps at - 3 inside the log for the three lookups below.
    ASSERT_TRUE(at - log.begin() >= 3) << caption.text;
    EXPECT_EQ(*(at - 3), "SetTextStyle 0 0 2") << caption.text;
    EXPECT_EQ(*(at - 2), "TextHeight \"M\"") << caption.text;
    EXPECT_EQ(*(at - 1), caption.color) << caption.text;
  }
}

TEST_F(DrawGraphsTest, NothingOfOneGraphReachesTheNext) {
  // The first formula leaves a thick line style, degrees and a lowered pen
  // behind; the second must draw exactly as it does on its own.
  TFunctionRec first = Rec("SEN(X)", 10, foTriple | foDegrees);
  // Gives the first graph a window of its own, -2..2 in Y, so a window carried over would also
  // change the second graph's calls.
  first.Data.WinY1 = -2;
  first.Data.WinY2 = 2;
  const TFunctionRec second = Rec("SEN(X)", 14);

  RecordingDevice together;
  DrawGraphs(together, 0, 639, 479, {&first, &second});
  const std::vector<std::string>& log = together.Log();
  const auto firstCaption = std::find_if(log.begin(), log.end(), [](const std::string& line) {
    return line.starts_with("OutTextXY");
  });
  ASSERT_NE(firstCaption, log.end());
  // What lies between the two captions: it starts after the first OutTextXY and drops the last
  // four calls, which are the second caption's SetTextStyle, TextHeight, SetColor and OutTextXY.
  const std::vector<std::string> secondGraph(firstCaption + 1, log.end() - 4);

  RecordingDevice alone;
  // The run on its own must start in radians, whatever the drawing above left set.
  DegreesMode = false;
  PlotFunction(alone, second.Formula, second.Data);
  EXPECT_EQ(secondGraph, alone.Log());
  EXPECT_FALSE(DegreesMode);
}

TEST_F(DrawGraphsTest, ShowOneOnTheFramebuffer) {
  const TFunctionRec rec = Rec("X^2", 12);
  Framebuffer frame;
  test::StartFramebuffer(frame);
  DrawGraphs(frame, 0, 639, 479, {&rec});
  EXPECT_EQ(frame.At(0, 0), 3);       // box
  EXPECT_EQ(frame.At(639, 479), 3);   // box
  EXPECT_EQ(frame.At(320, 100), 2);   // Y axis
  EXPECT_EQ(frame.At(100, 240), 2);   // X axis
  EXPECT_EQ(frame.At(90, 243), 2);    // an X mark
  EXPECT_EQ(frame.At(320, 240), 12);  // the vertex, drawn over the axes
  // X = -2.2 gives 32 + 0.28 * 575 = 193, and Y = 4.84 gives 455 - 0.984 * 431 = 30.9, so row 31.
  EXPECT_EQ(frame.At(193, 31), 12);   // X = -2.2
  EXPECT_EQ(frame.At(446, 31), 12);   // X = 2.2
  EXPECT_EQ(frame.At(300, 300), 0);   // background

  // The caption "X^2": three 16 x 16 cells from (18, 18), in light red.
  int captionPixels = 0;
  // The scan stops at column 119 because the curve has the same colour; it enters the window near
  // X = -2.24, about column 191.
  for (int y = 0; y < 60; ++y) {
    for (int x = 0; x < 120; ++x) {
      if (frame.At(x, y) != 12) continue;
      EXPECT_TRUE(x >= 18 && x < 18 + 3 * 16 && y >= 18 && y < 34) << x << "," << y;
      ++captionPixels;
    }
  }
  EXPECT_GT(captionPixels, 30);
}

TEST_F(DrawGraphsTest, BackgroundCoversTheWholeScreen) {
  // X = 9 lies outside the default window of -5..5, so no line of colour 4 can be mistaken for the
  // background at the points checked.
  const TFunctionRec hidden = Rec("X = 9", 4);
  Framebuffer frame;
  test::StartFramebuffer(frame);
  DrawGraphs(frame, 4, 639, 479, {&hidden});
  EXPECT_EQ(frame.At(0, 479), 3);
  EXPECT_EQ(frame.At(1, 1), 4);
  EXPECT_EQ(frame.At(638, 478), 4);
  EXPECT_EQ(frame.At(320, 240), 2);
}

}  // namespace
}  // namespace curvana
