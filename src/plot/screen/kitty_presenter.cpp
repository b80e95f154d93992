#include "plot/screen/kitty_presenter.h"

#include <algorithm>
#include <cmath>

#include "plot/png_writer.h"

namespace curvana {
namespace {

// Assumed when the terminal does not tell its pixel size.
constexpr int kDefaultCellWidth = 8, kDefaultCellHeight = 16;

}  // namespace

std::string Base64(const std::string& bytes) {
  static constexpr char kDigits[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    const unsigned v = static_cast<unsigned char>(bytes[i]) << 16 |
                       static_cast<unsigned char>(bytes[i + 1]) << 8 |
                       static_cast<unsigned char>(bytes[i + 2]);
    out += kDigits[v >> 18];
    out += kDigits[v >> 12 & 63];
    out += kDigits[v >> 6 & 63];
    out += kDigits[v & 63];
  }
  if (i < bytes.size()) {
    const bool two = i + 1 < bytes.size();
    const unsigned v = static_cast<unsigned char>(bytes[i]) << 16 |
                       (two ? static_cast<unsigned char>(bytes[i + 1]) << 8 : 0);
    out += kDigits[v >> 18];
    out += kDigits[v >> 12 & 63];
    out += two ? kDigits[v >> 6 & 63] : '=';
    out += '=';
  }
  return out;
}

void KittyPresenter::Show(const Framebuffer& frame, const PictureArea& area, TerminalOutput& out) {
  constexpr int kW = Framebuffer::kWidth, kH = Framebuffer::kHeight;
  const std::vector<std::uint8_t> png = EncodePng(frame, PngCompression::kFast);
  const std::string payload = Base64(std::string(png.begin(), png.end()));
  if (payload.empty()) return;

  // The largest 4:3 box of whole cells inside the area.
  const int cw = area.cellWidth > 0 ? area.cellWidth : kDefaultCellWidth;
  const int ch = area.cellHeight > 0 ? area.cellHeight : kDefaultCellHeight;
  const double scale =
      std::min(static_cast<double>(area.cols) * cw / kW, static_cast<double>(area.rows) * ch / kH);
  const int cols =
      std::clamp(static_cast<int>(std::lround(kW * scale / cw)), 1, std::max(area.cols, 1));
  const int rows =
      std::clamp(static_cast<int>(std::lround(kH * scale / ch)), 1, std::max(area.rows, 1));

  out.Write(kClearScreen);
  out.Write(CursorTo((area.rows - rows) / 2, (area.cols - cols) / 2));
  for (std::size_t at = 0; at < payload.size(); at += kChunkSize) {
    const bool more = at + kChunkSize < payload.size();
    std::string chunk = "\x1b_G";
    if (at == 0) {
      chunk += "a=T,i=" + std::to_string(kImageId) + ",f=100,c=" + std::to_string(cols) +
               ",r=" + std::to_string(rows) + ",C=1,q=2,";
    }
    chunk += more ? "m=1;" : "m=0;";
    chunk.append(payload, at, kChunkSize);
    chunk += "\x1b\\";
    out.WritePicture(chunk);
  }
}

void KittyPresenter::Remove(TerminalOutput& out) {
  out.WritePicture("\x1b_Ga=d,d=I,i=" + std::to_string(kImageId) + ",q=2\x1b\\");
}

}  // namespace curvana
