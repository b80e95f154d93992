// The mapping of a graph's window in the real plane onto its pixel rectangle,
// and the drawing of segments given in either system.
#pragma once

#include <cmath>
#include <cstdint>

#include "formula/real.h"
#include "plot/graph_device.h"

namespace curvana {

// The pixel rectangle onto which the window WinX1..WinX2 x WinY1..WinY2 is
// mapped: WinX1 falls on Left, WinX2 on Right, WinY1 on Bottom and WinY2 on
// Top (the real plane grows upwards, pixel rows downwards).
struct PlotArea {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  Real WinX1 = 0, WinX2 = 0, WinY1 = 0, WinY2 = 0;
};

struct Pixel {
  int x = 0, y = 0;
  bool operator==(const Pixel&) const = default;
};

// A mapped point before rounding.
struct PixelPoint {
  Real x = 0, y = 0;
};

// Mapped coordinates are held within this distance of the origin so that a
// mark's +-3 and any difference of two coordinates stay well inside int. A
// point that far out is off every screen; curve and axis segments that reach
// beyond it are cut at the limit before rounding, so their visible part keeps
// its direction.
inline constexpr int kPixelLimit = 1'000'000'000;

// The point (X, Y) in pixels, unrounded. Integer differences are turned into
// Real first and multiplication comes before division. Inline: the curve maps
// every sample.
inline PixelPoint MapPointUnrounded(const PlotArea& area, Real X, Real Y) {
  const Real width = static_cast<Real>(area.Right) - static_cast<Real>(area.Left);
  const Real height = static_cast<Real>(area.Bottom) - static_cast<Real>(area.Top);
  return {static_cast<Real>(area.Left) + width * (X - area.WinX1) / (area.WinX2 - area.WinX1),
          static_cast<Real>(area.Bottom) - height * (Y - area.WinY1) / (area.WinY2 - area.WinY1)};
}

// v rounded to an integer, halves away from zero, held within kPixelLimit;
// 0 when v is not a number (a window of width 0). Exact without a library
// call: within the limit v - trunc(v) is computed without rounding.
inline int RoundHeld(Real v) {
  if (!(v > -kPixelLimit)) return v != v ? 0 : -kPixelLimit;
  if (!(v < kPixelLimit)) return kPixelLimit;
  int whole = static_cast<int>(v);
  const Real fraction = v - static_cast<Real>(whole);
  if (fraction >= 0.5) {
    ++whole;
  } else if (fraction <= -0.5) {
    --whole;
  }
  return whole;
}

// The point rounded to a pixel, halves away from zero, then held within
// kPixelLimit. A coordinate that is not a number gives 0.
inline Pixel ToPixel(PixelPoint p) {
  return {RoundHeld(p.x), RoundHeld(p.y)};
}

// Whether both coordinates are within kPixelLimit (false for a coordinate
// that is not a number).
inline bool WithinLimit(PixelPoint p) {
  return std::fabs(p.x) <= kPixelLimit && std::fabs(p.y) <= kPixelLimit;
}

// The pixel of the real point (X, Y).
Pixel MapPoint(const PlotArea& area, Real X, Real Y);

// Line between the rounded ends of from and to. An end beyond kPixelLimit is
// moved along the segment to the limit first; a segment wholly beyond it, or
// with an end that is not finite, draws nothing.
void DrawPixelLine(GraphDevice& device, PixelPoint from, PixelPoint to);

// Line from the pixel of (X1, Y1) to the pixel of (X2, Y2).
void DrawSegment(GraphDevice& device, const PlotArea& area, Real X1, Real Y1, Real X2, Real Y2);

}  // namespace curvana
