// The vector device's strokes, read from a canvas that logs them: which runs
// are lines and which points alone, and how far their ends reach.
#include "render/vector_device.h"

#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>
#include <vector>

namespace curvana {
namespace {

// Each stroke as "stroke WIDTH: x,y x,y | x,y ..." (one "|" between runs).
class LoggingCanvas : public VectorCanvas {
 public:
  void Fill(double, double, double, double, Rgb) override {}
  void Stroke(const CanvasPath& path, double width, Rgb) override {
    std::ostringstream line;
    line << "stroke " << width << ":";
    for (std::size_t i = 0; i < path.size(); ++i) {
      if (i > 0) line << " |";
      for (const CanvasPoint& p : path[i]) line << " " << p.x << "," << p.y;
    }
    log.push_back(line.str());
  }
  void Text(double, double, double, std::string_view, Rgb) override {}
  std::vector<std::string> log;
};

TEST(VectorDeviceTest, RunsThatComeBackAreLinesAndOnlyUnmovedOnesArePoints) {
  struct Case {
    const char* name;
    std::vector<std::array<int, 4>> lines;   // x1, y1, x2, y2, drawn in turn
    std::vector<std::array<int, 2>> pixels;  // then these
    std::string stroke;
  };
  const std::vector<Case> cases = {
      {"down and back up",
       {{10, 10, 10, 20}, {10, 20, 10, 10}},
       {},
       "stroke 1: 10.5,10 10.5,20.5 10.5,10"},
      {"a triangle",
       {{0, 0, 10, 0}, {10, 0, 10, 10}, {10, 10, 0, 0}},
       {},
       "stroke 1: 0,0.5 10.5,0.5 10.5,10.5 0.146447,0.146447"},
      {"a line that stays where it began",
       {{5, 5, 5, 5}, {5, 5, 5, 5}},
       {},
       "stroke 1: 5,5.5 6,5.5"},
      {"a pixel", {}, {{5, 5}}, "stroke 1: 5,5.5 6,5.5"},
      {"a line and a pixel", {{0, 0, 4, 0}}, {{8, 8}}, "stroke 1: 0,0.5 5,0.5 | 8,8.5 9,8.5"},
  };
  for (const Case& c : cases) {
    LoggingCanvas canvas;
    {
      VectorDevice device(canvas, 640, 480, 1);
      for (const auto& [x1, y1, x2, y2] : c.lines) device.Line(x1, y1, x2, y2);
      for (const auto& [x, y] : c.pixels) device.PutPixel(x, y, 15);
    }
    EXPECT_EQ(canvas.log, std::vector<std::string>{c.stroke}) << c.name;
  }
}

}  // namespace
}  // namespace curvana
