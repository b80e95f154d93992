// VectorDevice: the plotter's drawing operations turned into the shapes of a
// vector canvas, so that one drawing gives the PNG, SVG and PDF pictures.
//
// The device draws at `subdivision` steps per pixel of the picture: a
// picture width x height is drawn on a device whose extent is
// subdivision * (width - 1) by subdivision * (height - 1), the device's
// whole coordinates falling on the picture's pixel centres at every
// subdivision-th step, so vector files keep the curves' points finer than
// a pixel. At subdivision 1 the shapes cover exactly the framebuffer's pixels
// (lines from centre to centre reaching half a pixel beyond, fills of whole
// pixels), but for anti-aliasing.
//
// Consecutive lines in one colour and width form one path, each run of a
// curve a subpath of it; every colour or line style set begins a new path,
// so a curve is one path. Texts in kSansSerifFont are texts of the canvas;
// the default font is its 8 x 8 glyphs as filled pixels, written horizontally.
#pragma once

#include <string_view>

#include "plot/graph_device.h"
#include "render/sans_font.h"
#include "render/vector_canvas.h"

namespace curvana {

class VectorDevice : public GraphDevice {
 public:
  VectorDevice(VectorCanvas& canvas, int width, int height, int subdivision);
  ~VectorDevice() override;

  // Draws what is still gathered; the destructor and CloseGraph do too.
  void Flush();

  int RegisterBGIdriver(int driver) override;
  void InitGraph(int& driver, int& mode, std::string_view path) override;
  int GraphResult() override;
  std::string GraphErrorMsg(int code) override;
  int GetMaxX() override;
  int GetMaxY() override;
  void CloseGraph() override;

  void SetColor(int color) override;
  void SetLineStyle(int style, unsigned pattern, int thickness) override;
  void SetFillStyle(int pattern, int color) override;
  void Bar3D(int x1, int y1, int x2, int y2, int depth, bool top) override;
  void Rectangle(int x1, int y1, int x2, int y2) override;
  void Line(int x1, int y1, int x2, int y2) override;
  void PutPixel(int x, int y, int color) override;
  void MoveTo(int x, int y) override;
  void SetTextStyle(int font, int direction, int size) override;
  int TextHeight(std::string_view text) override;
  int TextWidth(std::string_view text) override;
  void OutTextXY(int x, int y, std::string_view text) override;

 private:
  // A device coordinate's place on the canvas: the centre of its step, and
  // the edge before it.
  double At(int v) const { return v / step_ + 0.5; }
  double Edge(int v) const { return (v - 0.5) / step_ + 0.5; }
  void FillPixels(int x1, int y1, int x2, int y2, int color);
  // Strokes the gathered path, its runs reaching half beyond their ends.
  void StrokePath(double half);
  // Adds the points as a subpath of the open path, or the second point to
  // its last subpath when the first is where that one ends.
  void AddToPath(CanvasPoint from, CanvasPoint to);

  VectorCanvas& canvas_;
  int maxX_, maxY_;
  double step_;
  int color_ = 15;
  int thickness_ = kNormWidth;
  int fillColor_ = 15;
  bool fillEmpty_ = false;
  int textFont_ = kDefaultFont;
  int textSize_ = 1;
  CanvasPath path_;
};

}  // namespace curvana
