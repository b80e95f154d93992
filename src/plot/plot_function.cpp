#include "plot/plot_function.h"

#include <cmath>
#include <cstdlib>
#include <limits>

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

// More samples than any budget: a step that does not reach B in time.
constexpr std::int64_t kTooMany = kSampleBudget + 1;

// The samples of step P from A to B (A < B), or kTooMany. X grows by the
// step as rounded at each X; its smallest value over the interval is found
// at the end of larger magnitude, where a step below half a unit in the last
// place adds nothing.
std::int64_t SamplesOfStep(const TFunctionData& data) {
  if (!(data.P > 0)) return kTooMany;
  const Real least = std::fmin((data.A + data.P) - data.A, (data.B + data.P) - data.B);
  if (!(least > 0)) return kTooMany;
  const Real steps = (data.B - data.A) / least;
  if (!(steps < static_cast<Real>(kSampleBudget))) return kTooMany;
  return static_cast<std::int64_t>(steps) + 1;
}

// Traces the curve; false when cancel stopped it.
bool TraceCurve(GraphDevice& device, TFormula& formula, const PlotArea& area,
                const TFunctionData& data, const Sampling& sampling, CancelCheck* cancel) {
  const bool discontinuous = data.Options & foDiscontinuous;
  bool penUp = true;
  PixelPoint previous;
  Pixel previousPixel;
  Real x = data.A;
  for (std::int64_t samples = 1; samples <= sampling.samples; ++samples) {
    if (cancel && cancel->Poll()) return false;
    formula.X = x;
    formula.Evaluate();
    // A syntax error does not depend on X: no sample would have a value.
    if (formula.ErrorCode != feNone) return true;
    const Real y = formula.Result;
    if (formula.MathError || y < data.WinY1 || y > data.WinY2) {
      penUp = true;
    } else {
      const PixelPoint point = MapPointUnrounded(area, x, y);
      const Pixel pixel = ToPixel(point);
      const bool jump =
          discontinuous && std::llabs(static_cast<long long>(pixel.y) - previousPixel.y) > 5;
      if (penUp || jump) {
        device.PutPixel(pixel.x, pixel.y, data.GraphColor);
        device.MoveTo(pixel.x, pixel.y);
      } else if (WithinLimit(previous) && WithinLimit(point)) {
        device.Line(previousPixel.x, previousPixel.y, pixel.x, pixel.y);
      } else {
        // An end beyond the limit: the segment is cut there first.
        DrawPixelLine(device, previous, point);
      }
      previous = point;
      previousPixel = pixel;
      penUp = false;
    }
    Real next = x + sampling.step;
    // A widened step over an interval only a few units in the last place
    // wide can be too small for X as well; X then moves to its neighbour.
    if (next == x) next = std::nextafter(x, std::numeric_limits<Real>::infinity());
    if (next > data.B) return true;
    x = next;
  }
  return true;
}

}  // namespace

Sampling SamplingOf(const TFunctionData& data, std::int64_t budget) {
  if (budget <= 0) return {data.P, 0};
  if (!(data.A < data.B)) return {data.P, 1};
  // One sample more than the step needs, for the rounding of the accumulated X.
  if (SamplesOfStep(data) < budget) return {data.P, budget};
  return {(data.B - data.A) / static_cast<Real>(budget - 1), budget};
}

std::int64_t SamplesWanted(std::string_view text, const TFunctionData& data) {
  if (IsVerticalLine(text).found) return 0;
  if (!(data.A < data.B)) return 1;
  const std::int64_t samples = SamplesOfStep(data);
  return samples < kSampleBudget ? samples + 1 : kSampleBudget;
}

bool PlotFunction(GraphDevice& device, TFormula& formula, std::string_view text,
                  const TFunctionData& data, std::int64_t budget, CancelCheck* cancel,
                  const GraphScale& scale) {
  DegreesMode = data.Options & foDegrees;
  const PlotArea area = PlotAreaOf(data);
  if (data.Options & foFrame) {
    device.SetColor(data.FrameColor);
    device.SetLineStyle(kSolidLn, 0, scale.thinWidth);
    device.Rectangle(Round(data.FrameX1), Round(data.FrameY1), Round(data.FrameX2),
                     Round(data.FrameY2));
  }
  if (data.Options & foShowAxes) DrawAxes(device, area, data, scale);
  device.SetColor(data.GraphColor);
  device.SetLineStyle(kSolidLn, 0, (data.Options & foTriple) ? scale.thickWidth : scale.thinWidth);

  const VerticalLine vertical = IsVerticalLine(text);
  if (vertical.found) {
    const Real c = TextToReal(text.substr(static_cast<std::size_t>(vertical.eqPos))).value;
    DrawSegment(device, area, c, data.WinY1, c, data.WinY2);
    return true;
  }
  formula.Init(text);
  return TraceCurve(device, formula, area, data, SamplingOf(data, budget), cancel);
}

bool PlotFunction(GraphDevice& device, std::string_view text, const TFunctionData& data,
                  std::int64_t budget, CancelCheck* cancel, const GraphScale& scale) {
  TFormula formula(text);
  return PlotFunction(device, formula, text, data, budget, cancel, scale);
}

}  // namespace curvana
