/*
 * Turns each device call into a line of log text, then either passes the call to the device behind
 * or answers it with fixed values. The line is recorded before the call is forwarded, so the log
 * keeps the caller's order and arguments whatever the other device does. The only drawing state
 * kept here is the text size, which the text measurements need when no device stands behind.
 */
#include "plot/recording_device.h"

#include <algorithm>

#include "base/cp437.h"
#include "plot/graph_errors.h"

namespace curvana {
namespace {

// Each number brings its own leading space, so the result can follow a call's name directly: {3,
// 4} gives " 3 4". long long holds both the int arguments and the unsigned line pattern without a
// narrowing conversion.
std::string Numbers(std::initializer_list<long long> values) {
  std::string out;
  for (long long v : values) out += ' ' + std::to_string(v);
  return out;
}

std::string Quoted(std::string_view cp437) {
  return '"' + Cp437ToUtf8(cp437) + '"';
}

}  // namespace

std::string RecordingDevice::Text() const {
  std::string out;
  for (const std::string& line : log_) out += line + '\n';
  return out;
}

int RecordingDevice::RegisterBGIdriver(int driver) {
  Record("RegisterBGIdriver" + Numbers({driver}));
  return forward_ ? forward_->RegisterBGIdriver(driver) : kVgaDriver;
}

void RecordingDevice::InitGraph(int& driver, int& mode, std::string_view path) {
  // driver and mode are references that the call may overwrite; recording first logs the values
  // that were asked for.
  Record("InitGraph" + Numbers({driver, mode}) + ' ' + Quoted(path));
  // A new graphics mode starts again at text size 1, whatever SetTextStyle set before.
  textSize_ = 1;
  if (forward_) {
    forward_->InitGraph(driver, mode, path);
  } else if (driver == kDetect) {
    // Only a request to detect is answered with a driver and mode; any other values go back to the
    // caller unchanged.
    driver = kVgaDriver;
    mode = kVgaHiMode;
  }
}

int RecordingDevice::GraphResult() {
  Record("GraphResult");
  return forward_ ? forward_->GraphResult() : grOk;
}

std::string RecordingDevice::GraphErrorMsg(int code) {
  Record("GraphErrorMsg" + Numbers({code}));
  return forward_ ? forward_->GraphErrorMsg(code) : GraphErrorText(code);
}

int RecordingDevice::GetMaxX() {
  Record("GetMaxX");
  // The largest column, not the width: 640 columns are numbered 0 to 639.
  return forward_ ? forward_->GetMaxX() : 639;
}

int RecordingDevice::GetMaxY() {
  Record("GetMaxY");
  return forward_ ? forward_->GetMaxY() : 479;
}

void RecordingDevice::CloseGraph() {
  Record("CloseGraph");
  if (forward_) forward_->CloseGraph();
}

void RecordingDevice::SetColor(int color) {
  Record("SetColor" + Numbers({color}));
  if (forward_) forward_->SetColor(color);
}

void RecordingDevice::SetLineStyle(int style, unsigned pattern, int thickness) {
  Record("SetLineStyle" + Numbers({style, pattern, thickness}));
  if (forward_) forward_->SetLineStyle(style, pattern, thickness);
}

void RecordingDevice::SetFillStyle(int pattern, int color) {
  Record("SetFillStyle" + Numbers({pattern, color}));
  if (forward_) forward_->SetFillStyle(pattern, color);
}

void RecordingDevice::Bar3D(int x1, int y1, int x2, int y2, int depth, bool top) {
  // The flag is logged as 1 or 0, since Numbers takes only integers.
  Record("Bar3D" + Numbers({x1, y1, x2, y2, depth, top ? 1 : 0}));
  if (forward_) forward_->Bar3D(x1, y1, x2, y2, depth, top);
}

void RecordingDevice::Rectangle(int x1, int y1, int x2, int y2) {
  Record("Rectangle" + Numbers({x1, y1, x2, y2}));
  if (forward_) forward_->Rectangle(x1, y1, x2, y2);
}

void RecordingDevice::Line(int x1, int y1, int x2, int y2) {
  Record("Line" + Numbers({x1, y1, x2, y2}));
  if (forward_) forward_->Line(x1, y1, x2, y2);
}

void RecordingDevice::PutPixel(int x, int y, int color) {
  Record("PutPixel" + Numbers({x, y, color}));
  if (forward_) forward_->PutPixel(x, y, color);
}

void RecordingDevice::MoveTo(int x, int y) {
  Record("MoveTo" + Numbers({x, y}));
  if (forward_) forward_->MoveTo(x, y);
}

void RecordingDevice::SetTextStyle(int font, int direction, int size) {
  Record("SetTextStyle" + Numbers({font, direction, size}));
  // The log line keeps the size as given, while the measurements use it held to 1..10: a size of 0
  // measures as 1, and 20 as 10.
  textSize_ = std::clamp(size, 1, 10);
  if (forward_) forward_->SetTextStyle(font, direction, size);
}

int RecordingDevice::TextHeight(std::string_view text) {
  Record("TextHeight " + Quoted(text));
  return forward_ ? forward_->TextHeight(text) : 8 * textSize_;
}

int RecordingDevice::TextWidth(std::string_view text) {
  Record("TextWidth " + Quoted(text));
  // CP437 has one byte a character, so the byte count is the character count: "X^2" at size 2 is 8
  // * 2 * 3 = 48 pixels wide.
  return forward_ ? forward_->TextWidth(text) : 8 * textSize_ * static_cast<int>(text.size());
}

void RecordingDevice::OutTextXY(int x, int y, std::string_view text) {
  Record("OutTextXY" + Numbers({x, y}) + ' ' + Quoted(text));
  if (forward_) forward_->OutTextXY(x, y, text);
}

}  // namespace curvana
