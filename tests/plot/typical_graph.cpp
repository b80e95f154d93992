/*
 * Draws one fixed graph on the device in painting order: background, frame, axes, then the curve
 * as 100 joined segments and its caption. MapX and MapY turn window coordinates into pixels for
 * both axes and curve, which keeps them aligned.
 */
#include "typical_graph.h"

#include <cmath>

namespace curvana::test {
namespace {

int Round(double v) {
  return static_cast<int>(std::lround(v));
}
// x = -5 lands on 32 and x = 5 on 607; x = 0 gives 319.5, which lround takes to 320.
int MapX(double x) {
  return Round(kPlotLeft + (x + 5) / 10 * (kPlotRight - kPlotLeft));
}
int MapY(double y) {
  return Round(kPlotBottom - (y + 5) / 10 * (kPlotBottom - kPlotTop));
}

}  // namespace

void DrawTypicalGraph(GraphDevice& device, int thickness) {
  device.SetColor(0);
  device.SetFillStyle(kSolidFill, 0);
  device.Bar3D(0, 0, device.GetMaxX(), device.GetMaxY(), 0, false);

  device.SetColor(kFrameColor);
  device.SetLineStyle(kSolidLn, 0, kNormWidth);
  device.Rectangle(0, 0, 639, 479);
  device.SetColor(kAxesColor);
  device.Line(MapX(0), kPlotBottom, MapX(0), kPlotTop);
  device.Line(kPlotLeft, MapY(0), kPlotRight, MapY(0));
  for (int i = -5; i <= 5; ++i) {
    device.Line(MapX(i), MapY(0) - 3, MapX(i), MapY(0) + 3);
    device.Line(MapX(0) - 3, MapY(i), MapX(0) + 3, MapY(i));
  }

  device.SetColor(kCurveColor);
  device.SetLineStyle(kSolidLn, 0, thickness);
  double x = -5;
  int px = MapX(x), py = MapY(std::sin(x) * std::exp(-x / 5) + 0.3 * x);
  device.PutPixel(px, py, kCurveColor);
  device.MoveTo(px, py);
  for (int i = 1; i <= 100; ++i) {
    // Computed from i, as adding 0.1 repeatedly would pile up rounding errors.
    x = -5 + i * 0.1;
    const int nx = MapX(x), ny = MapY(std::sin(x) * std::exp(-x / 5) + 0.3 * x);
    device.Line(px, py, nx, ny);
    px = nx;
    py = ny;
  }
  device.SetTextStyle(kDefaultFont, kHorizDir, 2);
  device.OutTextXY(18, device.TextHeight("M") + 2, "SEN(X)*EXP(-X/5)+0.3*X");
}

}  // namespace curvana::test
