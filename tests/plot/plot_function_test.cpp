/*
 * Checks PlotFunction from its options down to single samples and pixels. Most tests plot on a
 * RecordingDevice and compare the log, often cut down to the curve by CurveCalls; others read
 * pixels from a Framebuffer or let CountingFormula note which X values were evaluated. The
 * expected order is frame, axes, curve style, curve. A run of joined points begins with PutPixel
 * and MoveTo and goes on with Line, so a second PutPixel in a curve means that the pen was lifted.
 */
#include "plot/plot_function.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "formula/math_library.h"
#include "plot/framebuffer.h"
#include "plot/recording_device.h"
#include "plot_fixtures.h"

namespace curvana {
namespace {

using test::Calls;
using test::DefaultData;

// A formula that notes the X of every evaluation that reaches the end of the
// text (all of them, for a formula without syntax errors).
class CountingFormula : public TFormula {
 public:
  CountingFormula() : TFormula("X") {}
  // Reaching tkEnd marks one finished evaluation, so the counting needs no hook in Evaluate
  // itself. X still holds the sample's value at that moment.
  int NextToken() override {
    const int token = TFormula::NextToken();
    if (token == tkEnd) {
      ++count;
      last = X;
      if (keepXs) xs.push_back(X);
    }
    return token;
  }
  long count = 0;
  Real last = 0;
  // Switched off for runs of a million samples or more, where count and last are enough and the
  // list would only take memory.
  bool keepXs = true;
  std::vector<Real> xs;
};

// The calls after the curve's line style was set: the curve alone.
std::vector<std::string> CurveCalls(const std::vector<std::string>& log) {
  // Searches backwards, because the frame and the axes set line styles of their own earlier.
  // Testing i before lowering it lets the unsigned index reach 0 without wrapping in the body.
  for (std::size_t i = log.size(); i-- > 0;) {
    if (log[i].starts_with("SetLineStyle")) return {log.begin() + i + 1, log.end()};
  }
  return {};
}

std::vector<std::string> PlotLog(std::string_view text, const TFunctionData& data) {
  RecordingDevice device;
  PlotFunction(device, text, data);
  return device.Log();
}

struct LineCall {
  int x1, y1, x2, y2;
};

LineCall ParseLine(const std::string& line) {
  LineCall l{};
  // ASSERT_EQ does not compile in a function that returns a value, so this is an EXPECT_EQ; fields
  // that were not read stay 0.
  EXPECT_EQ(std::sscanf(line.c_str(), "Line %d %d %d %d", &l.x1, &l.y1, &l.x2, &l.y2), 4) << line;
  return l;
}

class PlotFunctionTest : public ::testing::Test {
 protected:
  DegreesGuard degrees{false};
};

TEST_F(PlotFunctionTest, CountingFormulaSeesEveryEvaluation) {
  CountingFormula formula;
  formula.Init("SEN(X)+1/X");
  // At X = 0 the division fails, yet the text is read to its end, so that evaluation is counted
  // too.
  for (Real x : {1.0, 0.0, 2.0}) {
    formula.X = x;
    formula.Evaluate();
  }
  EXPECT_EQ(formula.xs, (std::vector<Real>{1.0, 0.0, 2.0}));
}

TEST_F(PlotFunctionTest, DrawsFrameThenAxesThenSetsTheCurveStyle) {
  // 1/0 has no value anywhere, so no curve is drawn and the log ends with the curve's colour and
  // style.
  const std::vector<std::string> log = PlotLog("1/0", DefaultData());
  ASSERT_GE(log.size(), 7u);
  EXPECT_EQ(log[0], "SetColor 3");
  EXPECT_EQ(log[1], "SetLineStyle 0 0 1");
  EXPECT_EQ(log[2], "Rectangle 0 0 639 479");
  EXPECT_EQ(log[3], "SetColor 2");
  EXPECT_EQ(log[4], "SetLineStyle 0 0 1");
  // The frame box goes round the whole screen, while the axis keeps to the plot area, rows 455 to
  // 24.
  EXPECT_EQ(log[5], "Line 320 455 320 24");
  EXPECT_EQ(log[log.size() - 2], "SetColor 12");
  EXPECT_EQ(log.back(), "SetLineStyle 0 0 1");
}

TEST_F(PlotFunctionTest, OptionsChooseFrameAxesAndMarks) {
  struct Case {
    std::uint16_t options;
    std::vector<std::string> log;
  };
  // Graduation without axes draws no marks, and axes without graduation are two bare lines.
  // Without the frame option the axes run to the screen edges.
  const Case cases[] = {
      {foGradX | foGradY | foFrame,
       {"SetColor 3", "SetLineStyle 0 0 1", "Rectangle 0 0 639 479", "SetColor 12",
        "SetLineStyle 0 0 1"}},
      {foGradX | foGradY | foTriple, {"SetColor 12", "SetLineStyle 0 0 3"}},
      {foShowAxes,
       {"SetColor 2", "SetLineStyle 0 0 1", "Line 320 479 320 0", "Line 0 240 639 240",
        "SetColor 12", "SetLineStyle 0 0 1"}},
  };
  for (const Case& c : cases) {
    TFunctionData data = DefaultData();
    data.Options = c.options;
    EXPECT_EQ(PlotLog("1/0", data), c.log) << c.options;
  }
}

TEST_F(PlotFunctionTest, VerticalLines) {
  struct Case {
    const char* text;
    std::vector<std::string> curve;
  };
  // Blanks and lower case do not matter. X = 9 lies outside the window but is still sent to the
  // device at column 837; at 1E30 the column is beyond the pixel limit and nothing is sent.
  const Case cases[] = {
      {"X = 2", {"Line 435 455 435 24"}},
      {"  x=2", {"Line 435 455 435 24"}},
      {"X = -5", {"Line 32 455 32 24"}},
      {"X = 9", {"Line 837 455 837 24"}},
      {"X = 1E30", {}},
      {"X = -1E30", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CurveCalls(PlotLog(c.text, DefaultData())), c.curve) << c.text;
  }
}

TEST_F(PlotFunctionTest, VerticalLineOffTheScreenLeavesNoPixel) {
  Framebuffer frame;
  test::StartFramebuffer(frame);
  PlotFunction(frame, "X = 9", DefaultData());
  for (int y = 0; y < Framebuffer::kHeight; ++y) {
    // Colour 12 is used by the curve alone here; frame and axes have 3 and 2.
    for (int x = 0; x < Framebuffer::kWidth; ++x) ASSERT_NE(frame.At(x, y), 12) << x << "," << y;
  }
  PlotFunction(frame, "X = 2", DefaultData());
  for (int y = 24; y <= 455; ++y) EXPECT_EQ(frame.At(435, y), 12) << y;
  // The line ends with the plot area, so the rows just above and below it stay free.
  EXPECT_NE(frame.At(435, 23), 12);
  EXPECT_NE(frame.At(435, 456), 12);
}

TEST_F(PlotFunctionTest, SamplesFromAByStepsOfPWhileXIsAtMostB) {
  CountingFormula formula;
  RecordingDevice device;
  PlotFunction(device, formula, "X", DefaultData());
  ASSERT_EQ(formula.xs.size(), 101u);
  EXPECT_EQ(formula.xs.front(), -5);
  EXPECT_NEAR(formula.xs.back(), 5, 1e-9);
  for (std::size_t i = 1; i < formula.xs.size(); ++i) {
    // Exact comparison: X must be the running sum. A + i * P would differ in the last bits, which
    // is also why the final X is only near 5.
    ASSERT_EQ(formula.xs[i], formula.xs[i - 1] + 0.1) << "X is the previous X plus P";
  }

  TFunctionData reversed = DefaultData();
  reversed.A = 3;
  reversed.B = -3;
  CountingFormula once;
  PlotFunction(device, once, "X", reversed);
  // A is sampled before X is held against B, so a reversed interval still yields one point.
  EXPECT_EQ(once.xs, std::vector<Real>{3});
}

TEST_F(PlotFunctionTest, StepsTooSmallForTheBudgetWidenToCoverAToB) {
  struct Case {
    const char* what;
    Real a, b, p;
  };
  // All of these would go past the budget or never arrive: a step of 0 or less makes no progress,
  // and near 1E20 neighbouring doubles are 16384 apart, so adding 1 changes nothing.
  const Case cases[] = {
      {"P = 0", -5, 5, 0},
      {"P < 0", -5, 5, -0.1},
      {"P = 1E-6, 10,000,000 samples", -5, 5, 1e-6},
      {"P too small to finish", -5, 5, 1e-12},
      {"X + P == X", 1e20, 2e20, 1},
  };
  for (const Case& c : cases) {
    TFunctionData data = DefaultData();
    data.A = c.a;
    data.B = c.b;
    data.P = c.p;
    CountingFormula formula;
    formula.keepXs = false;
    RecordingDevice device;
    PlotFunction(device, formula, "X", data);
    // The widened step puts the budget's samples evenly from A to B with both ends included, hence
    // the minus 1. Rounding in the running sum can push the last one past B, so one sample fewer
    // is accepted.
    const Real step = (c.b - c.a) / (kSampleBudget - 1);
    EXPECT_GE(formula.count, kSampleBudget - 1) << c.what;
    EXPECT_LE(formula.count, kSampleBudget) << c.what;
    EXPECT_LE(formula.last, c.b) << c.what;
    EXPECT_GE(formula.last, c.b - step) << c.what;
  }
}

TEST_F(PlotFunctionTest, AnIntervalOfFewerXsThanTheBudgetTakesEachX) {
  // 62,500 doubles apart: P = 1 adds nothing there, nor does the widened step.
  TFunctionData data = DefaultData();
  // Doubles of this size are 16 apart, and 1E6 / 16 = 62,500. When a step leaves X unchanged, X
  // moves on to the next double, so the loop still ends, after 62,501 samples.
  data.A = 1e17 - 1e6;
  data.B = 1e17;
  data.P = 1;
  CountingFormula formula;
  RecordingDevice device;
  PlotFunction(device, formula, "X", data);
  ASSERT_EQ(formula.xs.size(), 62'501u);
  EXPECT_EQ(formula.xs[1], std::nextafter(data.A, data.B));
  EXPECT_EQ(formula.xs.back(), data.B);
}

TEST_F(PlotFunctionTest, AStepWithinTheBudgetIsKept) {
  TFunctionData data = DefaultData();
  data.P = 1e-5;
  CountingFormula formula;
  RecordingDevice device;
  PlotFunction(device, formula, "X", data);
  // 10 / 1E-5 gives a million steps and one sample more, still within the budget, so P is used as
  // given.
  ASSERT_EQ(formula.xs.size(), 1'000'001u);
  EXPECT_EQ(formula.xs[1], -5 + 1e-5);
  EXPECT_NEAR(formula.xs.back(), 5, 1e-6);
}

TEST_F(PlotFunctionTest, ASmallerBudgetWidensTheStepAsWell) {
  TFunctionData data = DefaultData();
  CountingFormula formula;
  RecordingDevice device;
  // With 11 samples allowed the step grows from 0.1 to 10 / 10 = 1, which makes the second X -4. A
  // budget of 0 evaluates nothing at all.
  PlotFunction(device, formula, "X", data, 11);
  ASSERT_EQ(formula.xs.size(), 11u);
  EXPECT_EQ(formula.xs[1], -4);
  EXPECT_NEAR(formula.xs.back(), 5, 1e-12);

  CountingFormula none;
  PlotFunction(device, none, "X", data, 0);
  EXPECT_EQ(none.count, 0);
}

TEST_F(PlotFunctionTest, ACancelStopsTheCurveAtItsPoll) {
  TFunctionData data = DefaultData();
  data.P = 0;
  int asked = 0;
  // Agrees to stop at the second question; asked staying at 2 shows that nobody asks again after a
  // yes.
  CancelCheck cancel([&] { return ++asked == 2; });
  CountingFormula formula;
  formula.keepXs = false;
  RecordingDevice device;
  EXPECT_FALSE(PlotFunction(device, formula, "X", data, kSampleBudget, &cancel));
  EXPECT_EQ(asked, 2);
  // The second poll comes before its own sample is evaluated, so the count is one short of two
  // full intervals.
  EXPECT_EQ(formula.count, 2 * kCancelPollSamples - 1);

  CancelCheck never([] { return false; });
  EXPECT_TRUE(PlotFunction(device, formula, "X", DefaultData(), kSampleBudget, &never));
}

TEST_F(PlotFunctionTest, SyntaxErrorDrawsNoCurveAndStopsAtOnce) {
  CountingFormula formula;
  RecordingDevice device;
  PlotFunction(device, formula, "X+", DefaultData());
  EXPECT_TRUE(CurveCalls(device.Log()).empty()) << device.Text();
  // One evaluation is enough to find the error, and the remaining X values are not tried.
  EXPECT_LE(formula.count, 1);
}

TEST_F(PlotFunctionTest, MathErrorLiftsThePen) {
  TFunctionData data = DefaultData();
  data.A = -1;
  data.B = 1;
  data.P = 0.5;
  // X = -1 and -0.5 form the first run, at values -1 and -2. X = 0 divides by zero and ends it, so
  // X = 0.5 starts anew with PutPixel instead of a line across the gap.
  const std::vector<std::string> expected = {"PutPixel 262 283 12",  "MoveTo 262 283",
                                             "Line 262 283 291 326", "PutPixel 348 153 12",
                                             "MoveTo 348 153",       "Line 348 153 377 196"};
  EXPECT_EQ(CurveCalls(PlotLog("1/X", data)), expected);
}

TEST_F(PlotFunctionTest, ValuesOutsideTheWindowLiftThePen) {
  const std::vector<std::string> curve = CurveCalls(PlotLog("X^2", DefaultData()));
  ASSERT_FALSE(curve.empty());
  // The square of -2.3 is 5.29, above the window's 5, while that of -2.2 is 4.84, so the curve
  // enters here.
  EXPECT_EQ(curve[0], "PutPixel 193 31 12");  // X = -2.2
  EXPECT_EQ(curve[1], "MoveTo 193 31");
  EXPECT_EQ(Calls(curve, "PutPixel").size(), 1u);
  const std::vector<std::string> lines = Calls(curve, "Line ");
  // 45 samples lie inside the window; the first is the PutPixel and the other 44 are joined by
  // lines.
  EXPECT_EQ(lines.size(), 44u);  // -2.2 to 2.2 by 0.1
  EXPECT_EQ(lines.front(), "Line 193 31 199 49");
  EXPECT_EQ(lines.back(), "Line 440 49 446 31");  // X = 2.2
}

TEST_F(PlotFunctionTest, WindowBoundsAreInclusiveAndOnlyYIsTested) {
  struct Case {
    const char* text;
    Real a, b;
    std::vector<std::string> curve;
  };
  // Values of exactly 5 and -5 are drawn and 5.000001 is not. X = -10 is left of the window, but
  // its value 0 is inside, so the point goes to the device at column -256.
  const Case cases[] = {
      {"5", 0, 0.1, {"PutPixel 320 24 12", "MoveTo 320 24", "Line 320 24 325 24"}},
      {"-5", 0, 0.1, {"PutPixel 320 455 12", "MoveTo 320 455", "Line 320 455 325 455"}},
      {"5.000001", 0, 0.1, {}},
      {"0", -10, -9.95, {"PutPixel -256 240 12", "MoveTo -256 240"}},
  };
  for (const Case& c : cases) {
    TFunctionData data = DefaultData();
    data.A = c.a;
    data.B = c.b;
    EXPECT_EQ(CurveCalls(PlotLog(c.text, data)), c.curve) << c.text;
  }
}

TEST_F(PlotFunctionTest, DiscontinuousModeSplitsJumpsOfMoreThanFivePixels) {
  // One pixel per unit: frame 0..100 on a window 0..100, no frame option.
  TFunctionData data = DefaultData();
  data.Options = 0;
  data.FrameX1 = data.FrameY1 = 0;
  data.FrameX2 = data.FrameY2 = 100;
  data.WinX1 = data.WinY1 = 0;
  data.WinX2 = data.WinY2 = 100;
  data.A = 0;
  data.B = 2;
  data.P = 1;
  struct Case {
    const char* text;
    bool discontinuous;
    std::vector<std::string> curve;
  };
  // At one pixel per unit, 5*X moves exactly 5 rows per sample and stays joined, while 6*X moves 6
  // and splits. 50-6*X shows that the direction of the jump does not count.
  const Case cases[] = {
      {"5*X", true, {"PutPixel 0 100 12", "MoveTo 0 100", "Line 0 100 1 95", "Line 1 95 2 90"}},
      {"6*X",
       true,
       {"PutPixel 0 100 12", "MoveTo 0 100", "PutPixel 1 94 12", "MoveTo 1 94", "PutPixel 2 88 12",
        "MoveTo 2 88"}},
      {"50-6*X",
       true,
       {"PutPixel 0 50 12", "MoveTo 0 50", "PutPixel 1 56 12", "MoveTo 1 56", "PutPixel 2 62 12",
        "MoveTo 2 62"}},
      {"6*X", false, {"PutPixel 0 100 12", "MoveTo 0 100", "Line 0 100 1 94", "Line 1 94 2 88"}},
  };
  for (const Case& c : cases) {
    data.Options = c.discontinuous ? foDiscontinuous : 0;
    EXPECT_EQ(CurveCalls(PlotLog(c.text, data)), c.curve) << c.text << " " << c.discontinuous;
  }
}

TEST_F(PlotFunctionTest, StepFunctionJoinsItsStepsOnlyWhenContinuous) {
  for (bool discontinuous : {false, true}) {
    TFunctionData data = DefaultData();
    if (discontinuous) data.Options |= foDiscontinuous;
    const std::vector<std::string> curve = CurveCalls(PlotLog("ENT(X)", data));
    int jumps = 0;
    for (const std::string& line : Calls(curve, "Line ")) {
      const LineCall l = ParseLine(line);
      // A step of ENT(X) is one unit, 43.1 pixels high, so a joined step is far above the limit of
      // 5.
      if (std::abs(l.y2 - l.y1) > 5) ++jumps;
    }
    const std::size_t runs = Calls(curve, "PutPixel").size();
    if (discontinuous) {
      EXPECT_EQ(jumps, 0);
      // The ten values are -5 to 4; the value 5 would need an X that really reaches 5.
      EXPECT_EQ(runs, 10u);  // one run per step of ENT(X) on -5..5
    } else {
      EXPECT_GE(jumps, 9);
      EXPECT_EQ(runs, 1u);
    }
  }
}

TEST_F(PlotFunctionTest, TripleThicknessOnlyOnTheCurve) {
  TFunctionData data = DefaultData();
  data.Options |= foTriple;
  Framebuffer frame;
  test::StartFramebuffer(frame);
  PlotFunction(frame, "X = 2", data);
  // Column 435 with one neighbour on each side makes the thickness of 3.
  for (int x : {434, 435, 436}) EXPECT_EQ(frame.At(x, 300), 12) << x;
  EXPECT_EQ(frame.At(433, 300), 0);
  EXPECT_EQ(frame.At(437, 300), 0);
  EXPECT_EQ(frame.At(0, 300), 3);  // frame box, 1 pixel wide
  EXPECT_EQ(frame.At(1, 300), 0);
  EXPECT_EQ(frame.At(100, 240), 2);  // X axis, 1 pixel wide
  EXPECT_EQ(frame.At(100, 239), 0);
  EXPECT_EQ(frame.At(100, 241), 0);
  EXPECT_EQ(frame.At(320, 100), 2);  // Y axis
  EXPECT_EQ(frame.At(319, 100), 0);

  // The first point of a run is a single pixel even with triple thickness.
  data.A = data.B = 1;
  // Clears the line of the first plot, so the pixels around the single point show this plot alone.
  test::StartFramebuffer(frame);
  PlotFunction(frame, "2", data);  // (1, 2): pixel (377, 153)
  EXPECT_EQ(frame.At(377, 153), 12);
  for (auto [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
    EXPECT_EQ(frame.At(377 + dx, 153 + dy), 0) << dx << "," << dy;
  }
}

TEST_F(PlotFunctionTest, DegreesOptionSetsDegreesMode) {
  TFunctionData data = DefaultData();
  data.A = data.B = 90;
  data.WinX1 = 0;
  data.WinX2 = 100;
  data.Options |= foDegrees;
  // With a window of 0 to 100, X = 90 falls at 32 + 90 * 5.75 = 549.5, column 550. The value 1 is
  // at row 196; in radians the sine is 0.894, five rows lower at 201.
  EXPECT_EQ(CurveCalls(PlotLog("SEN(X)", data)).front(), "PutPixel 550 196 12");  // sin 90° = 1
  // PlotFunction leaves the mode set when it returns, and the next plot without the option clears
  // it again.
  EXPECT_TRUE(DegreesMode);
  data.Options &= ~foDegrees;
  EXPECT_EQ(CurveCalls(PlotLog("SEN(X)", data)).front(), "PutPixel 550 201 12");  // sin 90 rad
  EXPECT_FALSE(DegreesMode);
}

TEST_F(PlotFunctionTest, FarSamplesNeitherCrashNorBendTheVisibleCurve) {
  // Two samples a whole window apart a billion widths out: the segment is
  // cut at the pixel limit and still crosses the screen at the right height.
  TFunctionData data = DefaultData();
  data.A = -4e10;
  data.P = 8e10;
  data.B = 4e10;
  Framebuffer frame;
  test::StartFramebuffer(frame);
  PlotFunction(frame, "X/1E10", data);  // y from -4 to 4: row 239.5 across the screen
  for (int x = 1; x <= 638; ++x) {
    // Row 239.5 lies between two rows, so either one is accepted.
    EXPECT_TRUE(frame.At(x, 239) == 12 || frame.At(x, 240) == 12) << x;
  }
  for (int x : {1, 320, 638}) {
    // The rows on both sides must be free of the curve, which shows that the line is flat and one
    // pixel thick at the edges and the middle.
    for (int y : {238, 241}) EXPECT_NE(frame.At(x, y), 12) << x << "," << y;
  }
}

}  // namespace
}  // namespace curvana
