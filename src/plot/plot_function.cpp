#include "plot/plot_function.h"

#include <cstdlib>

#include "formula/math_library.h"
#include "formula/number_text.h"
#include "plot/axes.h"

namespace curvana {

PlotArea PlotAreaOf(const TFunctionData& data) {
  PlotArea area;
  area.WinX1 = data.WinX1;
  area.WinX2 = data.WinX2;
  area.WinY1 = data.WinY1;
  area.WinY2 = data.WinY2;
  if (data.Options & foFrame) {
    const Real marginX = (data.FrameX2 - data.FrameX1) * 0.05;
    const Real marginY = (data.FrameY2 - data.FrameY1) * 0.05;
    area.Left = Round(data.FrameX1 + marginX);
    area.Right = Round(data.FrameX2 - marginX);
    area.Top = Round(data.FrameY1 + marginY);
    area.Bottom = Round(data.FrameY2 - marginY);
  } else {
    area.Left = Round(data.FrameX1);
    area.Right = Round(data.FrameX2);
    area.Top = Round(data.FrameY1);
    area.Bottom = Round(data.FrameY2);
  }
  return area;
}

namespace {

void TraceCurve(GraphDevice& device, TFormula& formula, const PlotArea& area,
                const TFunctionData& data) {
  const bool discontinuous = data.Options & foDiscontinuous;
  bool penUp = true;
  PixelPoint previous;
  int previousRow = 0;
  Real x = data.A;
  for (std::int64_t samples = 1;; ++samples) {
    formula.X = x;
    formula.Evaluate();
    // A syntax error does not depend on X: no sample would have a value.
    if (formula.ErrorCode != feNone) return;
    const Real y = formula.Result;
    if (formula.MathError || y < data.WinY1 || y > data.WinY2) {
      penUp = true;
    } else {
      const PixelPoint point = MapPointUnrounded(area, x, y);
      const Pixel pixel = ToPixel(point);
      const bool jump =
          discontinuous && std::llabs(static_cast<long long>(pixel.y) - previousRow) > 5;
      if (penUp || jump) {
        device.PutPixel(pixel.x, pixel.y, data.GraphColor);
        device.MoveTo(pixel.x, pixel.y);
      } else {
        DrawPixelLine(device, previous, point);
      }
      previous = point;
      previousRow = pixel.y;
      penUp = false;
    }
    x = x + data.P;
    if (x > data.B || samples >= kMaxSamples) return;
  }
}

}  // namespace

void PlotFunction(GraphDevice& device, TFormula& formula, std::string_view text,
                  const TFunctionData& data) {
  DegreesMode = data.Options & foDegrees;
  const PlotArea area = PlotAreaOf(data);
  if (data.Options & foFrame) {
    device.SetColor(data.FrameColor);
    device.SetLineStyle(kSolidLn, 0, kNormWidth);
    device.Rectangle(Round(data.FrameX1), Round(data.FrameY1), Round(data.FrameX2),
                     Round(data.FrameY2));
  }
  if (data.Options & foShowAxes) DrawAxes(device, area, data);
  device.SetColor(data.GraphColor);
  device.SetLineStyle(kSolidLn, 0, (data.Options & foTriple) ? kThickWidth : kNormWidth);

  const VerticalLine vertical = IsVerticalLine(text);
  if (vertical.found) {
    const Real c = TextToReal(text.substr(static_cast<std::size_t>(vertical.eqPos))).value;
    DrawSegment(device, area, c, data.WinY1, c, data.WinY2);
    return;
  }
  formula.Init(text);
  TraceCurve(device, formula, area, data);
}

void PlotFunction(GraphDevice& device, std::string_view text, const TFunctionData& data) {
  TFormula formula(text);
  PlotFunction(device, formula, text, data);
}

}  // namespace curvana
