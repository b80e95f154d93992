/*
 * Turns real coordinates into pixels and hands segments to the device, rounding only at the last
 * step. DrawSegment maps both ends unrounded and leaves the rest to DrawPixelLine, which clips
 * only when an end lies beyond kPixelLimit.
 */
#include "plot/plot_area.h"

#include <algorithm>
#include <cmath>

namespace curvana {

namespace {

// Liang-Barsky: cuts the segment to the square |x|, |y| <= kPixelLimit.
// False when nothing of it lies inside.
bool ClipToLimit(PixelPoint& from, PixelPoint& to) {
  const Real limit = kPixelLimit;
  const Real dx = to.x - from.x;
  const Real dy = to.y - from.y;
  Real t0 = 0;
  Real t1 = 1;
  const Real p[4] = {-dx, dx, -dy, dy};
  const Real q[4] = {from.x + limit, limit - from.x, from.y + limit, limit - from.y};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    // The line crosses this side at t: p < 0 means it is entering, p > 0 leaving. From x = 0 to x
    // = 4e9 the right side gives t = 1e9 / 4e9 = 0.25, so to.x becomes 1e9.
    const Real t = q[i] / p[i];
    if (p[i] < 0) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
    if (t0 > t1) return false;
  }
  const PixelPoint start = from;
  if (t1 < 1) to = {start.x + t1 * dx, start.y + t1 * dy};
  if (t0 > 0) from = {start.x + t0 * dx, start.y + t0 * dy};
  return true;
}

}  // namespace

Pixel MapPoint(const PlotArea& area, Real X, Real Y) {
  return ToPixel(MapPointUnrounded(area, X, Y));
}

void DrawPixelLine(GraphDevice& device, PixelPoint from, PixelPoint to) {
  if (!WithinLimit(from) || !WithinLimit(to)) {
    // NaN and infinity fail WithinLimit too, and would spoil the differences and quotients of the
    // clipping.
    if (!std::isfinite(from.x) || !std::isfinite(from.y) || !std::isfinite(to.x) ||
        !std::isfinite(to.y)) {
      return;
    }
    if (!ClipToLimit(from, to)) return;
  }
  const Pixel a = ToPixel(from);
  const Pixel b = ToPixel(to);
  device.Line(a.x, a.y, b.x, b.y);
}

void DrawSegment(GraphDevice& device, const PlotArea& area, Real X1, Real Y1, Real X2, Real Y2) {
  DrawPixelLine(device, MapPointUnrounded(area, X1, Y1), MapPointUnrounded(area, X2, Y2));
}

}  // namespace curvana
