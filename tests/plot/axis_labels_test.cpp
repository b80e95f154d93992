#include "plot/axis_labels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "formula/number_text.h"
#include "plot/plot_function.h"
#include "plot/recording_device.h"
#include "plot_fixtures.h"

namespace curvana {
namespace {

using test::DefaultData;

const PixelBox kScreen{0, 0, 640, 480};

// The 8 x 8 font at size 1.
TextSize EightByEight(std::string_view text) {
  return {8 * static_cast<int>(text.size()), 8};
}

std::vector<AxisLabel> Labels(const TFunctionData& data, std::vector<PixelBox> obstacles = {}) {
  LabelLayout layout = LabelLayoutOf(data, GraphScale{}, 2, kScreen);
  layout.obstacles = std::move(obstacles);
  return PlaceAxisLabels(layout, EightByEight);
}

std::vector<std::string> Texts(const std::vector<AxisLabel>& labels) {
  std::vector<std::string> texts;
  for (const AxisLabel& label : labels) texts.push_back(label.text);
  return texts;
}

// What every placement keeps: inside the bounds, clear of one another and of
// the obstacles, and each text the value of a mark.
void ExpectSound(const std::vector<AxisLabel>& labels, const LabelLayout& layout,
                 const std::string& what) {
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const AxisLabel& label = labels[i];
    EXPECT_TRUE(label.box.Inside(layout.bounds)) << what << ": " << label.text;
    for (const PixelBox& obstacle : layout.obstacles)
      EXPECT_FALSE(label.box.Overlaps(obstacle)) << what << ": " << label.text;
    for (std::size_t j = i + 1; j < labels.size(); ++j)
      EXPECT_FALSE(label.box.Grown(layout.gap).Overlaps(labels[j].box))
          << what << ": " << label.text << " and " << labels[j].text;
    const Real value = TextToReal(label.text).value;
    const bool onX = layout.unitX > 0 &&
                     std::fabs(value / layout.unitX - std::round(value / layout.unitX)) < 1e-6;
    const bool onY = layout.unitY > 0 &&
                     std::fabs(value / layout.unitY - std::round(value / layout.unitY)) < 1e-6;
    EXPECT_TRUE(onX || onY) << what << ": " << label.text;
  }
}

std::vector<std::string> Numbers(std::initializer_list<Real> values) {
  std::vector<std::string> texts;
  for (Real v : values) texts.push_back(RealToText(v));
  return texts;
}

TEST(PlaceAxisLabels, DefaultDataLabelsEveryMarkAndTheOriginOnce) {
  const std::vector<AxisLabel> labels = Labels(DefaultData());
  std::vector<std::string> expected = {"0"};
  for (const auto& axis : {Numbers({-5, -4, -3, -2, -1, 1, 2, 3, 4, 5}),
                           Numbers({-5, -4, -3, -2, -1, 1, 2, 3, 4, 5})})
    expected.insert(expected.end(), axis.begin(), axis.end());
  EXPECT_EQ(Texts(labels), expected);
  // The origin's at its lower left; X labels centred under their marks
  // (column 377 for 1), Y labels left of theirs (row 196 for 1).
  EXPECT_EQ(labels[0].box, (PixelBox{307, 245, 315, 253}));
  EXPECT_EQ(labels[6].box, (PixelBox{373, 245, 381, 253}));
  EXPECT_EQ(labels[16].box, (PixelBox{307, 192, 315, 200}));
}

TEST(PlaceAxisLabels, Table) {
  struct Case {
    const char* what;
    Real winX1, winX2, winY1, winY2, u, v;
    std::vector<std::string> x, y;  // the texts on each axis, origin aside
    bool origin;
  };
  const std::vector<Case> cases = {
      // 5.75 pixels a mark: "-4.9" needs 34 beside "-5", so every 5th
      // (28.75), where wide and narrow labels alternate; "-0.5" would touch
      // the origin's "0". The Y marks 4.3 apart need 10: every 5th too.
      {"thinned", -5, 5, -5, 5, 0.1, 0.1,
       Numbers({-5, -4.5, -4, -3.5, -3, -2.5, -2, -1.5, -1, 0.5, 1, 1.5, 2, 2.5, 3, 3.5, 4, 4.5,
                5}),
       Numbers({-5, -4.5, -4, -3.5, -3, -2.5, -2, -1.5, -1, -0.5, 0.5, 1, 1.5, 2, 2.5, 3, 3.5,
                4, 4.5, 5}),
       true},
      // Every 2nd: 11.5 pixels hold "-20" (24) only at every 5th.
      {"every 5th", -50, 50, -5, 5, 2, 1, Numbers({-50, -40, -30, -20, -10, 10, 20, 30, 40, 50}),
       Numbers({-5, -4, -3, -2, -1, 1, 2, 3, 4, 5}), true},
      // The Y marks stand on x = 0, far right of the screen: only X labels.
      {"negative values", -20, -10, -5, 5, 1, 1,
       Numbers({-20, -19, -18, -17, -16, -15, -14, -13, -12, -11, -10}), {}, false},
      // Marks 1E-7 apart read as 0 or 0.000001 in six decimals: none is
      // labelled but the origin.
      {"1E-6 wide", -5e-7, 5e-7, -5, 5, 1e-7, 1, {}, Numbers({-5, -4, -3, -2, -1, 1, 2, 3, 4, 5}),
       true},
      // 1E30 marks: the X labels of thirty digits do not fit; the Y ones
      // every 5E28.
      {"1E30 wide", -5e29, 5e29, -5e29, 5e29, 1, 1, {},
       Numbers({-5e29, -4.5e29, -4e29, -3.5e29, -3e29, -2.5e29, -2e29, -1.5e29, -1e29, -5e28,
                5e28, 1e29, 1.5e29, 2e29, 2.5e29, 3e29, 3.5e29, 4e29, 4.5e29, 5e29}),
       true},
  };
  for (const Case& c : cases) {
    TFunctionData data = DefaultData();
    data.WinX1 = c.winX1, data.WinX2 = c.winX2, data.WinY1 = c.winY1, data.WinY2 = c.winY2;
    data.U = c.u, data.V = c.v;
    const LabelLayout layout = LabelLayoutOf(data, GraphScale{}, 2, kScreen);
    const std::vector<AxisLabel> labels = PlaceAxisLabels(layout, EightByEight);
    ExpectSound(labels, layout, c.what);
    std::vector<std::string> expected = c.origin ? std::vector<std::string>{"0"}
                                                 : std::vector<std::string>{};
    expected.insert(expected.end(), c.x.begin(), c.x.end());
    expected.insert(expected.end(), c.y.begin(), c.y.end());
    EXPECT_EQ(Texts(labels), expected) << c.what;
  }
}

TEST(PlaceAxisLabels, LeavesOutWhatWouldCoverACaptionTheFrameOrAnAxis) {
  // A caption over the X label "1" (box 373..381 x 245..253).
  std::vector<std::string> texts = Texts(Labels(DefaultData(), {{360, 240, 390, 260}}));
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "1"), 1) << "the Y label 1 stays";
  EXPECT_EQ(texts.size(), 20u);

  // Without the box the plot area reaches the screen's edges: the outer
  // labels would stand outside it.
  TFunctionData unframed = DefaultData();
  unframed.Options &= ~foFrame;
  const LabelLayout layout = LabelLayoutOf(unframed, GraphScale{}, 2, kScreen);
  const std::vector<AxisLabel> labels = PlaceAxisLabels(layout, EightByEight);
  ExpectSound(labels, layout, "unframed");
  texts = Texts(labels);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "-5"), 0);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "5"), 0);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "4"), 2);

  // A wide window's X labels near the Y axis would cross it: "-0.5" centred
  // 14 pixels left of it is 32 wide.
  TFunctionData halves = DefaultData();
  halves.WinX1 = -10, halves.WinX2 = 10, halves.U = 0.5;
  const LabelLayout around = LabelLayoutOf(halves, GraphScale{}, 2, kScreen);
  ExpectSound(PlaceAxisLabels(around, EightByEight), around, "around the Y axis");
}

TEST(PlaceAxisLabels, NoMarksNoLabels) {
  for (const std::uint16_t off : {std::uint16_t{foShowAxes}, std::uint16_t{foGradX | foGradY}}) {
    TFunctionData data = DefaultData();
    data.Options &= ~off;
    EXPECT_TRUE(Labels(data).empty()) << off;
  }
}

TEST(DrawAxisLabels, WritesEachAtItsBoxInTheColorOverItsClearedBox) {
  RecordingDevice device;
  const std::vector<AxisLabel> labels = {{"1", {373, 245, 381, 253}}, {"-1", {254, 245, 270, 253}}};
  DrawAxisLabels(device, labels, 2);
  EXPECT_EQ(device.Log(), (std::vector<std::string>{"SetColor 2", "OutTextXY 373 245 \"1\"",
                                                    "OutTextXY 254 245 \"-1\""}));
  device.ClearLog();
  DrawAxisLabels(device, {labels[0]}, 2, 15);
  EXPECT_EQ(device.Log(),
            (std::vector<std::string>{"SetColor 15", "SetFillStyle 1 15", "Bar3D 373 245 380 252 0 0",
                                      "SetColor 2", "OutTextXY 373 245 \"1\""}));
}

}  // namespace
}  // namespace curvana
