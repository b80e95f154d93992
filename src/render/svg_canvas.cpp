/*
 * Builds an SVG document as text. Each drawing call appends one finished element to body_, so the
 * order of calls is the painting order and later shapes cover earlier ones. File() wraps what has
 * gathered so far in the header and closing tag without changing it, so it can be called again
 * after more drawing.
 */
#include "render/svg_canvas.h"

#include <charconv>
#include <cmath>

#include "render/sans_font.h"

namespace curvana {
namespace {

// A coordinate to the hundredth, shortest form ("12", "12.5", "-0.25").
void AppendNumber(std::string& out, double v) {
  // For example, 12.3456 is scaled to 1234.56, rounded to 1235 and written as 12.35.
  v = std::round(v * 100) / 100;
  if (v == 0) v = 0;  // no "-0"
  char buffer[32];
  // to_chars ignores the locale, so the decimal sign stays a point, and it writes no terminating
  // zero, so the end pointer bounds the append.
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
  out.append(buffer, end);
}

void AppendColor(std::string& out, Rgb color) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '#';
  for (std::uint8_t c : {color.r, color.g, color.b}) {
    out += kHex[c >> 4];
    out += kHex[c & 15];
  }
}

// Text with the characters that XML gives a meaning written as references.
void AppendEscaped(std::string& out, std::string_view text) {
  // Quotes stay as they are because the result stands between tags, not inside an attribute.
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      default: out += c;
    }
  }
}

}  // namespace

SvgCanvas::SvgCanvas(int width, int height) : width_(width), height_(height) {}

void SvgCanvas::Fill(double left, double top, double right, double bottom, Rgb color) {
  body_ += "<rect x=\"";
  AppendNumber(body_, left);
  body_ += "\" y=\"";
  AppendNumber(body_, top);
  body_ += "\" width=\"";
  AppendNumber(body_, right - left);
  body_ += "\" height=\"";
  AppendNumber(body_, bottom - top);
  body_ += "\" fill=\"";
  AppendColor(body_, color);
  body_ += "\"/>\n";
}

void SvgCanvas::Stroke(const CanvasPath& path, double width, Rgb color) {
  body_ += "<path fill=\"none\" stroke=\"";
  AppendColor(body_, color);
  body_ += "\" stroke-width=\"";
  AppendNumber(body_, width);
  body_ += "\" d=\"";
  for (const std::vector<CanvasPoint>& run : path) {
    for (std::size_t i = 0; i < run.size(); ++i) {
      // Each run starts with its own M, so no line joins it to the run before. The letters also
      // separate the points: (0, 0), (5, 2.5) becomes "M0 0L5 2.5".
      body_ += i == 0 ? 'M' : 'L';
      AppendNumber(body_, run[i].x);
      body_ += ' ';
      AppendNumber(body_, run[i].y);
    }
  }
  body_ += "\"/>\n";
}

void SvgCanvas::Text(double x, double baseline, double em, std::string_view utf8, Rgb color) {
  body_ += "<text x=\"";
  AppendNumber(body_, x);
  body_ += "\" y=\"";
  AppendNumber(body_, baseline);
  body_ += "\" font-size=\"";
  AppendNumber(body_, em);
  body_ += "\" fill=\"";
  AppendColor(body_, color);
  body_ += "\">";
  AppendEscaped(body_, utf8);
  body_ += "</text>\n";
}

std::string SvgCanvas::File() const {
  const std::string w = std::to_string(width_), h = std::to_string(height_);
  // The viewBox repeats the size, making one user unit one pixel. Join style and font are
  // inherited by the elements in the body, and xml:space keeps repeated spaces in texts.
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"" + h +
         "\" viewBox=\"0 0 " + w + " " + h +
         "\" stroke-linejoin=\"round\" font-family=\"" +
         std::string(SansFont::kFamily) + ", sans-serif\" xml:space=\"preserve\">\n" + body_ +
         "</svg>\n";
}

}  // namespace curvana
