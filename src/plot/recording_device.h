// RecordingDevice: a GraphDevice that writes every call as one line of text,
// for tests of the plotter ("SetColor 12", "Line 32 240 607 240",
// "OutTextXY 18 18 \"X^2\""), and optionally passes the call on to another
// device. Without a device behind it, it answers the queries as a working
// 640 x 480 mode would (InitGraph detects VGA/VGAHI, GraphResult grOk,
// extent 639 x 479, TextHeight 8 x size, TextWidth 8 x size a character).
#pragma once

#include <string>
#include <vector>

#include "plot/graph_device.h"

namespace curvana {

class RecordingDevice : public GraphDevice {
 public:
  explicit RecordingDevice(GraphDevice* forward = nullptr) : forward_(forward) {}

  const std::vector<std::string>& Log() const { return log_; }
  // The log as one text, a line each call.
  std::string Text() const;
  void ClearLog() { log_.clear(); }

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
  void Record(std::string line) { log_.push_back(std::move(line)); }

  GraphDevice* forward_;
  std::vector<std::string> log_;
  int textSize_ = 1;
};

}  // namespace curvana
