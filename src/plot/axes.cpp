#include "plot/axes.h"

#include <cmath>
#include <cstdint>

namespace curvana {

namespace {

// Below this spacing in pixels the rounded positions of neighbouring marks
// differ by at most one pixel, so the marks leave no gap.
constexpr Real kTouchingSpacing = 0.99;

// Beyond this many marks a run is drawn as a band too, so that the loop stays
// short; only a frame far wider than the screen has that many marks a pixel
// or more apart.
constexpr std::int64_t kMaxSeparateMarks = 1 << 16;

// Mark positions along one axis: index range and the spacing in pixels.
struct MarkRun {
  Real first = 0, last = 0;
  Real spacing = 0;
};

MarkRun MarksFor(Real low, Real high, Real unit, int pixelLow, int pixelHigh) {
  MarkRun run;
  run.first = std::round(low / unit);
  run.last = std::round(high / unit);
  const Real pixels = static_cast<Real>(pixelHigh) - static_cast<Real>(pixelLow);
  run.spacing = std::fabs(pixels * unit / (high - low));
  return run;
}

// Calls mark(i * unit) for every index of the run, or band(first * unit,
// last * unit) when the marks touch.
template <typename Mark, typename Band>
void ForEachMark(const MarkRun& run, Real unit, Mark mark, Band band) {
  if (!(run.first <= run.last)) return;
  const Real count = run.last - run.first;
  // Written so that a spacing or count that is not a number (a window of
  // width 0 or infinite indices, which checked data never has) takes the band.
  if (!(run.spacing >= kTouchingSpacing) || !(count < kMaxSeparateMarks)) {
    band(run.first * unit, run.last * unit);
    return;
  }
  const auto steps = static_cast<std::int64_t>(count);
  for (std::int64_t k = 0; k <= steps; ++k) mark((run.first + static_cast<Real>(k)) * unit);
}

}  // namespace

void DrawAxes(GraphDevice& device, const PlotArea& area, const TFunctionData& data,
              const GraphScale& scale) {
  const int reach = scale.markHalf;
  device.SetColor(data.AxesColor);
  device.SetLineStyle(kSolidLn, 0, scale.thinWidth);
  if (data.WinX1 < 0 && data.WinX2 > 0) DrawSegment(device, area, 0, data.WinY1, 0, data.WinY2);
  if (data.WinY1 < 0 && data.WinY2 > 0) DrawSegment(device, area, data.WinX1, 0, data.WinX2, 0);

  // A unit of 0 or less has no multiples to mark.
  if ((data.Options & foGradX) && data.U > 0) {
    const int row = MapPoint(area, 0, 0).y;
    ForEachMark(
        MarksFor(data.WinX1, data.WinX2, data.U, area.Left, area.Right), data.U,
        [&](Real x) {
          const int px = MapPoint(area, x, 0).x;
          device.Line(px, row - reach, px, row + reach);
        },
        [&](Real from, Real to) {
          const int x1 = MapPoint(area, from, 0).x;
          const int x2 = MapPoint(area, to, 0).x;
          for (int dy = -reach; dy <= reach; ++dy) device.Line(x1, row + dy, x2, row + dy);
        });
  }
  if ((data.Options & foGradY) && data.V > 0) {
    const int column = MapPoint(area, 0, 0).x;
    ForEachMark(
        MarksFor(data.WinY1, data.WinY2, data.V, area.Top, area.Bottom), data.V,
        [&](Real y) {
          const int py = MapPoint(area, 0, y).y;
          device.Line(column - reach, py, column + reach, py);
        },
        [&](Real from, Real to) {
          const int y1 = MapPoint(area, 0, from).y;
          const int y2 = MapPoint(area, 0, to).y;
          for (int dx = -reach; dx <= reach; ++dx) device.Line(column + dx, y1, column + dx, y2);
        });
  }
}

}  // namespace curvana
