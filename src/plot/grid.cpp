/*
 * Draws grid lines for the axes whose graduation is switched on. DrawGrid works out the pixel
 * distance between neighbouring marks and hands GridLines one function that maps a mark to a pixel
 * and one that draws the line, so both axes share the thinning and clipping.
 */
#include "plot/grid.h"

#include <algorithm>
#include <cmath>

#include "base/vga_palette.h"
#include "plot/graduation.h"

namespace curvana {
namespace {

constexpr int kDarkGrey = 8, kLightGrey = 7;

// Calls line(pixel) for the marks of one axis that are minSpacing apart and
// lie within low..high pixels; pixelOf maps a mark's value.
template <typename PixelOf, typename Draw>
void GridLines(const Graduation& g, Real spacing, int minSpacing, int low, int high,
               PixelOf pixelOf, Draw line) {
  // A spacing of 0 would keep the thinning loop below from ending; the negated test also turns
  // away NaN.
  if (!(spacing > 0)) return;
  minSpacing = std::max(minSpacing, 1);
  // With a spacing of 4 pixels and a minimum of 15, the step goes 1, 2, 5 and stops at 20 pixels.
  Real step = 1;
  while (step * spacing < minSpacing) step = NextThinning(step);
  const Multiples m = MultiplesOf(g, step);
  for (Real k = 0; k < m.count; ++k) {
    // Computed afresh from k, so rounding errors don't add up along the axis.
    const int pixel = pixelOf((m.first + k * step) * g.unit);
    if (pixel >= low && pixel <= high) line(pixel);
  }
}

}  // namespace

int GridColor(int backgroundColor) {
  const int grey = IsLightColor(backgroundColor) ? kLightGrey : kDarkGrey;
  // The sum less one grey is the other: 8 + 7 - 8 = 7.
  return grey == (backgroundColor & kMaxColor) ? kDarkGrey + kLightGrey - grey : grey;
}

void DrawGrid(GraphDevice& device, const PlotArea& area, const TFunctionData& data, int color,
              int minSpacing, const GraphScale& scale) {
  if (!(data.Options & foShowAxes)) return;
  device.SetColor(color);
  device.SetLineStyle(kSolidLn, 0, scale.thinWidth);
  const Real width = static_cast<Real>(area.Right) - area.Left;
  const Real height = static_cast<Real>(area.Bottom) - area.Top;
  if ((data.Options & foGradX) && data.U > 0) {
    GridLines(
        GraduationOf(data.WinX1, data.WinX2, data.U),
        std::fabs(width * data.U / (data.WinX2 - data.WinX1)), minSpacing, area.Left, area.Right,
        [&](Real x) { return MapPoint(area, x, 0).x; },
        [&](int x) { device.Line(x, area.Top, x, area.Bottom); });
  }
  if ((data.Options & foGradY) && data.V > 0) {
    GridLines(
        GraduationOf(data.WinY1, data.WinY2, data.V),
        std::fabs(height * data.V / (data.WinY2 - data.WinY1)), minSpacing, area.Top,
        area.Bottom, [&](Real y) { return MapPoint(area, 0, y).y; },
        [&](int y) { device.Line(area.Left, y, area.Right, y); });
  }
}

}  // namespace curvana
