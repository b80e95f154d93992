/*
 * Checks how DrawGraphs puts several formulas on one screen: the background, then for each formula
 * its graph and its caption, with the samples shared out by ShareSamples. The tests on a
 * RecordingDevice compare the call log, those on a Framebuffer look at the resulting pixels, and
 * SampleCountingFrame counts samples while really drawing. Formulas are handed over as pointers,
 * so the records of a test must live at least as long as the call.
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

// extraOptions is added to the default options and takes none away; a test that needs fewer
// assigns Data.Options itself.
TFunctionRec Rec(std::string text, std::uint8_t graphColor, std::uint16_t extraOptions = 0) {
  TFunctionRec rec{std::move(text), DefaultData()};
  rec.Data.GraphColor = graphColor;
  rec.Data.Options |= extraOptions;
  return rec;
}

class DrawGraphsTest : public ::testing::Test {
 protected:
  // Made anew for each test, so an angle mode set by one test's formulas does not carry over to
  // the next.
  DegreesGuard degrees{false};
};

TEST_F(DrawGraphsTest, PaintsTheBackgroundFirst) {
  RecordingDevice device;
  DrawGraphs(device, 1, 639, 479, {});
  // The drawing colour is set along with the fill because Bar3D also draws an outline; with both
  // at 1 no border shows.
  EXPECT_EQ(device.Log(),
            (std::vector<std::string>{"SetColor 1", "SetFillStyle 1 1", "Bar3D 0 0 639 479 0 0"}));
}

TEST_F(DrawGraphsTest, EachCaptionFollowsItsGraphInItsColorOneLineLower) {
  const TFunctionRec a = Rec("X^2", 12), b = Rec("SEN(X)", 14), c = Rec("X = 2", 9);
  RecordingDevice device;
  DrawGraphs(device, 0, 639, 479, {&a, &b, &c});
  const std::vector<std::string>& log = device.Log();
  // The captions are 18 rows apart: 16 for a size 2 character and 2 more.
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
    const auto at = std::find_if(log.begin(), log.end(), [&](const std::string& line) {
      return line.starts_with("OutTextXY") && line.ends_with(caption.text);
    });
    // Guards the reads of the three entries before the caption, which set its style, measure the
    // line height and choose its colour.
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
  first.Data.WinY1 = -2;
  first.Data.WinY2 = 2;
  const TFunctionRec second = Rec("SEN(X)", 14);

  RecordingDevice together;
  DrawGraphs(together, 0, 639, 479, {&first, &second});
  const std::vector<std::string>& log = together.Log();
  const auto firstCaption = std::find_if(log.begin(), log.end(), [](const std::string& line) {
    return line.starts_with("OutTextXY");
  });
  // Without a caption, firstCaption + 1 below would point past the end of the log.
  ASSERT_NE(firstCaption, log.end());
  // The second graph starts right after the first caption. The four entries cut from the end are
  // its own caption: SetTextStyle, TextHeight, SetColor and OutTextXY.
  const std::vector<std::string> secondGraph(firstCaption + 1, log.end() - 4);

  RecordingDevice alone;
  // Gives the lone run a known angle mode, so that it owes nothing to the drawing before it.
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
  // The mark of X = -4: 32 + 1 * 57.5 = 89.5 rounds to column 90, and row 243 is three below the
  // axis.
  EXPECT_EQ(frame.At(90, 243), 2);    // an X mark
  EXPECT_EQ(frame.At(320, 240), 12);  // the vertex, drawn over the axes
  // Column 32 + 2.8 * 57.5 = 193. The value is 4.84, so the row is 455 - 9.84 * 43.1 = 30.9,
  // rounded to 31.
  EXPECT_EQ(frame.At(193, 31), 12);   // X = -2.2
  EXPECT_EQ(frame.At(446, 31), 12);   // X = 2.2
  EXPECT_EQ(frame.At(300, 300), 0);   // background

  // The caption "X^2": three 16 x 16 cells from (18, 18), in light red.
  int captionPixels = 0;
  for (int y = 0; y < 60; ++y) {
    for (int x = 0; x < 120; ++x) {
      // The curve begins at column 193, outside this corner, so a pixel of colour 12 found here
      // belongs to the caption.
      if (frame.At(x, y) != 12) continue;
      EXPECT_TRUE(x >= 18 && x < 18 + 3 * 16 && y >= 18 && y < 34) << x << "," << y;
      ++captionPixels;
    }
  }
  EXPECT_GT(captionPixels, 30);
}

TEST_F(DrawGraphsTest, BackgroundCoversTheWholeScreen) {
  // This line falls at column 837, off the screen, so it cannot cover any of the pixels tested
  // below.
  const TFunctionRec hidden = Rec("X = 9", 4);
  Framebuffer frame;
  test::StartFramebuffer(frame);
  DrawGraphs(frame, 4, 639, 479, {&hidden});
  EXPECT_EQ(frame.At(0, 479), 3);
  EXPECT_EQ(frame.At(1, 1), 4);
  EXPECT_EQ(frame.At(638, 478), 4);
  EXPECT_EQ(frame.At(320, 240), 2);
}

TEST_F(DrawGraphsTest, FormulasShareTheBudgetAndLeaveWhatTheyDoNotWant) {
  TFunctionRec vertical = Rec("X = 1", 12);
  TFunctionRec reversed = Rec("X", 12);
  reversed.Data.A = 1;
  reversed.Data.B = 0;
  const TFunctionRec fine = Rec("X", 12);  // 101 samples and one spare
  TFunctionRec endless = Rec("X", 12);
  endless.Data.P = 0;
  const std::vector<const TFunctionRec*> formulas = {&endless, &vertical, &fine, &reversed,
                                                     &endless};
  // The vertical line needs no samples, the reversed interval one and the fine formula 102. That
  // leaves 1000 - 103 = 897 for the two endless ones, split into 448 and 449, so the shares add up
  // to the whole budget.
  EXPECT_EQ(ShareSamples(formulas, 1000), (std::vector<std::int64_t>{448, 0, 102, 1, 449}));
  EXPECT_EQ(ShareSamples({&endless}, kSampleBudget), std::vector<std::int64_t>{kSampleBudget});
  // Both want 102, more than half of 150, so they get equal halves.
  EXPECT_EQ(ShareSamples({&fine, &fine}, 150), (std::vector<std::int64_t>{75, 75}));
}

// Counts the samples a curve draws: with neither frame nor axes, and every
// value inside the window, each sample is one PutPixel or one Line.
class SampleCountingFrame : public Framebuffer {
 public:
  void PutPixel(int x, int y, int color) override {
    ++samples;
    Framebuffer::PutPixel(x, y, color);
  }
  void Line(int x1, int y1, int x2, int y2) override {
    ++samples;
    // The right end of the latest line tells how far the curve has come. OutTextXY notes it, since
    // a caption is drawn right after its curve.
    lastColumn = x2;
    Framebuffer::Line(x1, y1, x2, y2);
  }
  void OutTextXY(int x, int y, std::string_view text) override {
    curveEnds.push_back(lastColumn);
    Framebuffer::OutTextXY(x, y, text);
  }
  std::int64_t samples = 0;
  int lastColumn = -1;
  std::vector<int> curveEnds;
};

TEST_F(DrawGraphsTest, AHundredLongFormulasWithoutAStepStayWithinTheBudgetAndAreWhole) {
  // The factors add up to 7 * 0.5 + 0.2 = 3.7, so the value stays inside the window of -5 to 5 and
  // the pen is not lifted.
  TFunctionRec rec = Rec(
      "SEN(X)*0.5+COS(X)*0.5+SEN(X/2)*0.5+COS(X/2)*0.5+SEN(X/3)*0.5+COS(X/3)*0.5+SEN(X/4)*0.5+"
      "COS(X/4)*0.2",
      12);
  ASSERT_EQ(rec.Formula.size(), 99u);
  // Without options the plot area reaches column 639, and no frame or axis line enters the count.
  rec.Data.Options = 0;
  rec.Data.P = 0;
  const std::vector<const TFunctionRec*> formulas(100, &rec);
  SampleCountingFrame frame;
  test::StartFramebuffer(frame);
  EXPECT_TRUE(DrawGraphs(frame, 0, 639, 479, formulas));
  EXPECT_LE(frame.samples, kSampleBudget);
  // Allows each of the 100 curves to end one sample short, as happens when the added-up X passes B
  // just before the last one.
  EXPECT_GE(frame.samples, kSampleBudget - 100);
  // Each curve reaches B, at the right edge.
  EXPECT_EQ(frame.curveEnds, std::vector<int>(100, 639));
}

TEST_F(DrawGraphsTest, ACancelEndsTheShowingAfterTheCaptionOfTheCurveItStopped) {
  TFunctionRec endless = Rec("X", 12);
  endless.Data.P = 0;
  // Says yes the first time it is asked. The first curve ends there and still gets its caption;
  // the second is not begun, hence one caption for two formulas.
  CancelCheck cancel([] { return true; });
  RecordingDevice device;
  EXPECT_FALSE(DrawGraphs(device, 0, 639, 479, {&endless, &endless}, &cancel));
  EXPECT_EQ(Calls(device.Log(), "OutTextXY").size(), 1u);
}

}  // namespace
}  // namespace curvana
