// The drawing operations through which every graph is drawn, named after the
// PC graphics library the plotter was designed against. Implementations: the
// Framebuffer (a 640 x 480 raster of 16 colours) and a recording device that
// logs every call.
#pragma once

#include <string>
#include <string_view>

namespace curvana {

// Result codes of GraphResult; GraphErrorMsg gives their texts.
enum : int {
  grOk = 0,
  grNoInitGraph = -1,
  grNotDetected = -2,
  grInvalidDriver = -4,
  grError = -11,
  grInvalidMode = -10,
};
// Driver and mode numbers: Detect asks InitGraph to choose; the one mode is
// VGA's 640 x 480 in 16 colours.
enum : int { kDetect = 0, kVgaDriver = 9, kVgaHiMode = 2 };
enum : int { kSolidLn = 0 };
enum : int { kEmptyFill = 0, kSolidFill = 1 };
enum : int { kNormWidth = 1, kThickWidth = 3 };
// kSansSerifFont is a proportional font whose size is its height in pixels;
// a device without it draws the default font instead.
enum : int { kDefaultFont = 0, kSansSerifFont = 3, kHorizDir = 0, kVertDir = 1 };

class GraphDevice {
 public:
  virtual ~GraphDevice() = default;

  // Mode handling. InitGraph with driver 0 detects the mode and writes the
  // chosen driver and mode back; afterwards the state is the default one
  // (whole screen with clipping, text placed by its top-left corner, pixels
  // replaced, colour 15, solid thin lines, default font at size 1).
  virtual int RegisterBGIdriver(int driver) = 0;
  virtual void InitGraph(int& driver, int& mode, std::string_view path) = 0;
  virtual int GraphResult() = 0;
  virtual std::string GraphErrorMsg(int code) = 0;
  virtual int GetMaxX() = 0;
  virtual int GetMaxY() = 0;
  virtual void CloseGraph() = 0;

  // Drawing. Coordinates are pixels, (0, 0) top left; anything outside the
  // screen is clipped, whatever the size of the numbers.
  virtual void SetColor(int color) = 0;
  virtual void SetLineStyle(int style, unsigned pattern, int thickness) = 0;
  virtual void SetFillStyle(int pattern, int color) = 0;
  virtual void Bar3D(int x1, int y1, int x2, int y2, int depth, bool top) = 0;
  virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
  virtual void Line(int x1, int y1, int x2, int y2) = 0;
  virtual void PutPixel(int x, int y, int color) = 0;
  virtual void MoveTo(int x, int y) = 0;
  virtual void SetTextStyle(int font, int direction, int size) = 0;
  virtual int TextHeight(std::string_view text) = 0;
  virtual int TextWidth(std::string_view text) = 0;
  virtual void OutTextXY(int x, int y, std::string_view text) = 0;
};

}  // namespace curvana
