// A rectangle of screen cells: `a` is the top-left corner, `b` is one past the
// bottom-right corner, so the width is b.x - a.x.
#pragma once

#include <algorithm>

#include "ui/driver/event.h"

namespace curvana {

struct TRect {
  TPoint a;
  TPoint b;

  TRect() = default;
  TRect(int ax, int ay, int bx, int by) : a{ax, ay}, b{bx, by} {}
  TRect(TPoint p1, TPoint p2) : a(p1), b(p2) {}

  // Moves both corners by (dx, dy).
  TRect& Move(int dx, int dy) {
    a.x += dx;
    a.y += dy;
    b.x += dx;
    b.y += dy;
    return *this;
  }
  // Enlarges the rectangle by dx on the left and on the right, dy at the top
  // and at the bottom (negative values shrink it).
  TRect& Grow(int dx, int dy) {
    a.x -= dx;
    a.y -= dy;
    b.x += dx;
    b.y += dy;
    return *this;
  }
  // Shrinks the rectangle to its common part with r (empty when none).
  TRect& Intersect(const TRect& r) {
    a.x = std::max(a.x, r.a.x);
    a.y = std::max(a.y, r.a.y);
    b.x = std::min(b.x, r.b.x);
    b.y = std::min(b.y, r.b.y);
    return *this;
  }
  // Enlarges the rectangle to the smallest one holding both.
  TRect& Union(const TRect& r) {
    a.x = std::min(a.x, r.a.x);
    a.y = std::min(a.y, r.a.y);
    b.x = std::max(b.x, r.b.x);
    b.y = std::max(b.y, r.b.y);
    return *this;
  }
  bool Contains(TPoint p) const { return p.x >= a.x && p.x < b.x && p.y >= a.y && p.y < b.y; }
  bool IsEmpty() const { return a.x >= b.x || a.y >= b.y; }
  int Width() const { return b.x - a.x; }
  int Height() const { return b.y - a.y; }
  bool operator==(const TRect&) const = default;
};

}  // namespace curvana
