#include "plot/axis_labels.h"

#include <algorithm>
#include <cmath>

#include "formula/number_text.h"
#include "plot/graduation.h"
#include "plot/plot_function.h"

namespace curvana {
namespace {

// More labels than any axis of a picture shows: a step that gives more is
// not tried.
constexpr Real kMaxLabels = 1000;

// A label reads as its mark's value when its text is this close to it, in
// steps of the labelled marks.
constexpr Real kReadTolerance = 0.01;

// One axis: its marks, the pixel of a value along it, and where a label of
// a given size goes at a pixel.
struct Axis {
  Graduation graduation;
  Real spacing = 0;  // pixels from one mark to the next
  std::function<int(Real)> pixelOf;
  std::function<PixelBox(int pixel, TextSize size)> boxAt;
};

// The labels of the axis at every step-th mark but the origin's, or nothing
// when a text does not read as its value or two labels come closer than gap.
bool LabelsAtStep(const Axis& axis, Real step, int gap, const TextMeasure& measure,
                  std::vector<AxisLabel>& labels) {
  labels.clear();
  const Multiples m = MultiplesOf(axis.graduation, step);
  for (Real k = 0; k < m.count; ++k) {
    const Real index = m.first + k * step;
    if (index == 0) continue;
    const Real value = index * axis.graduation.unit;
    std::string text = RealToText(value);
    const TextToRealResult read = TextToReal(text);
    if (read.errorPos != 0 ||
        !(std::fabs(read.value - value) <= kReadTolerance * step * axis.graduation.unit))
      return false;
    const PixelBox box = axis.boxAt(axis.pixelOf(value), measure(text));
    if (!labels.empty() && labels.back().box.Grown(gap).Overlaps(box)) return false;
    labels.push_back({std::move(text), box});
  }
  return true;
}

// The labels of the first step of 1, 2, 5, 10, ... at which they fit.
std::vector<AxisLabel> AxisLabels(const Axis& axis, int gap, const TextMeasure& measure) {
  std::vector<AxisLabel> labels;
  if (!(axis.spacing > 0) || !(axis.graduation.first <= axis.graduation.last)) return labels;
  // Once the step passes every index, only the origin's is a multiple of it.
  for (Real step = 1; std::isfinite(step); step = NextThinning(step)) {
    const Multiples m = MultiplesOf(axis.graduation, step);
    if (m.count == 0 || (m.count == 1 && m.first == 0)) break;
    // Labels less than a pixel apart, or too many, cannot fit.
    if (step * axis.spacing >= 1 && m.count <= kMaxLabels &&
        LabelsAtStep(axis, step, gap, measure, labels))
      return labels;
  }
  return {};
}

}  // namespace

LabelLayout LabelLayoutOf(const TFunctionData& data, const GraphScale& scale, int gap,
                          const PixelBox& screen) {
  LabelLayout layout;
  layout.area = PlotAreaOf(data);
  const bool axes = data.Options & foShowAxes;
  if (axes && (data.Options & foGradX) && data.U > 0) layout.unitX = data.U;
  if (axes && (data.Options & foGradY) && data.V > 0) layout.unitY = data.V;
  layout.reach = scale.markHalf;
  layout.gap = gap;
  layout.bounds = screen;
  if (data.Options & foFrame) {
    // Inside the box's lines.
    const int w = scale.thinWidth;
    const PixelBox inner = {Round(data.FrameX1) + w / 2 + 1, Round(data.FrameY1) + w / 2 + 1,
                            Round(data.FrameX2) - w / 2, Round(data.FrameY2) - w / 2};
    layout.bounds = {std::max(inner.left, screen.left), std::max(inner.top, screen.top),
                     std::min(inner.right, screen.right), std::min(inner.bottom, screen.bottom)};
  }
  return layout;
}

std::vector<AxisLabel> PlaceAxisLabels(const LabelLayout& layout, const TextMeasure& measure) {
  const PlotArea& a = layout.area;
  const Pixel origin = MapPoint(a, 0, 0);
  const int reach = layout.reach, gap = layout.gap;
  Axis x, y;
  if (layout.unitX > 0) {
    x.graduation = GraduationOf(a.WinX1, a.WinX2, layout.unitX);
    x.spacing = std::fabs((static_cast<Real>(a.Right) - a.Left) * layout.unitX / (a.WinX2 - a.WinX1));
    x.pixelOf = [&](Real v) { return MapPoint(a, v, 0).x; };
    x.boxAt = [&](int px, TextSize s) {
      const int left = px - s.width / 2, top = origin.y + reach + gap;
      return PixelBox{left, top, left + s.width, top + s.height};
    };
  }
  if (layout.unitY > 0) {
    y.graduation = GraduationOf(a.WinY1, a.WinY2, layout.unitY);
    y.spacing = std::fabs((static_cast<Real>(a.Bottom) - a.Top) * layout.unitY / (a.WinY2 - a.WinY1));
    y.pixelOf = [&](Real v) { return MapPoint(a, 0, v).y; };
    y.boxAt = [&](int py, TextSize s) {
      const int right = origin.x - reach - gap, top = py - s.height / 2;
      return PixelBox{right - s.width, top, right, top + s.height};
    };
  }

  // The axes with their marks are in the way of labels; so is what the
  // caller names.
  std::vector<PixelBox> taken = layout.obstacles;
  if (a.WinX1 < 0 && a.WinX2 > 0)
    taken.push_back({origin.x - reach, std::min(a.Top, a.Bottom), origin.x + reach + 1,
                     std::max(a.Top, a.Bottom) + 1});
  if (a.WinY1 < 0 && a.WinY2 > 0)
    taken.push_back({std::min(a.Left, a.Right), origin.y - reach, std::max(a.Left, a.Right) + 1,
                     origin.y + reach + 1});

  std::vector<AxisLabel> placed;
  auto place = [&](AxisLabel label) {
    if (!label.box.Inside(layout.bounds)) return;
    for (const PixelBox& box : taken)
      if (box.Overlaps(label.box)) return;
    for (const AxisLabel& other : placed)
      if (other.box.Grown(gap).Overlaps(label.box)) return;
    placed.push_back(std::move(label));
  };
  auto hasOrigin = [](const Axis& axis) {
    return axis.spacing > 0 && axis.graduation.first <= 0 && axis.graduation.last >= 0;
  };
  if (hasOrigin(x) || hasOrigin(y)) {
    const TextSize s = measure("0");
    const int right = origin.x - reach - gap, top = origin.y + reach + gap;
    place({"0", {right - s.width, top, right, top + s.height}});
  }
  for (const Axis* axis : {&x, &y})
    for (AxisLabel& label : AxisLabels(*axis, gap, measure)) place(std::move(label));
  return placed;
}

void DrawAxisLabels(GraphDevice& device, const std::vector<AxisLabel>& labels, int color,
                    int clearColor) {
  if (clearColor >= 0) {
    device.SetColor(clearColor);
    device.SetFillStyle(kSolidFill, clearColor);
    for (const AxisLabel& label : labels)
      device.Bar3D(label.box.left, label.box.top, label.box.right - 1, label.box.bottom - 1, 0,
                   false);
  }
  device.SetColor(color);
  for (const AxisLabel& label : labels) device.OutTextXY(label.box.left, label.box.top, label.text);
}

}  // namespace curvana
