/*
 * Turns the framebuffer into a PNG sized for the terminal's area, sends it as kitty escape
 * sequences, and deletes it later by the same image id. PlaceKitty settles the size, cell box and
 * corner; Show encodes that image, then clears the screen, places the cursor and writes the
 * chunks, in that order.
 */
#include "plot/screen/kitty_presenter.h"

#include <unistd.h>

#include <algorithm>

#include "plot/graph_png.h"

namespace curvana {

std::string Base64(const std::string& bytes) {
  static constexpr char kDigits[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    // The casts keep bytes from 0x80 up from being sign-extended, which would spoil the other bits
    // and the table index.
    const unsigned v = static_cast<unsigned char>(bytes[i]) << 16 |
                       static_cast<unsigned char>(bytes[i + 1]) << 8 |
                       static_cast<unsigned char>(bytes[i + 2]);
    out += kDigits[v >> 18];
    out += kDigits[v >> 12 & 63];
    out += kDigits[v >> 6 & 63];
    out += kDigits[v & 63];
  }
  // One or two bytes left over are padded to four characters: "A" gives "QQ==" and "AB" gives
  // "QUI=".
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

std::uint32_t OwnKittyImageId() {
  // A process id is positive and far below 2^32.
  return static_cast<std::uint32_t>(getpid());
}

KittyPlacement PlaceKitty(const Framebuffer& frame, const PictureArea& area,
                          const std::vector<int>& preferred) {
  constexpr int kW = Framebuffer::kWidth, kH = Framebuffer::kHeight;
  const int cw = area.cellWidth > 0 ? area.cellWidth : KittyPresenter::kDefaultCellWidth;
  const int ch = area.cellHeight > 0 ? area.cellHeight : KittyPresenter::kDefaultCellHeight;
  const int areaCols = std::max(area.cols, 1), areaRows = std::max(area.rows, 1);
  const int fullW = areaCols * cw, fullH = areaRows * ch;
  KittyPlacement placement;
  int shownW = 0, shownH = 0;
  if (fullW >= kW && fullH >= kH) {
    // Filling the area, enlarged by nearest pixels, which keeps every pixel.
    const int width = FittedWidth(fullW, fullH);
    placement.image = Resample(frame, width, width * kH / kW, preferred);
    shownW = placement.image.width;
    shownH = placement.image.height;
  } else {
    // The largest box of whole cells inside the area nearest to 4:3.
    const int width = FittedWidth(fullW, fullH);
    // With 80 x 23 cells of 8 x 16 pixels the fitted width is 490, so 61 columns; 488 pixels
    // across call for 366 down, so 22 rows. The image is then made at exactly 488 x 352.
    placement.cols = std::clamp(width / cw, 1, areaCols);
    placement.rows = std::clamp(placement.cols * cw * kH / kW / ch, 1, areaRows);
    shownW = placement.cols * cw;
    shownH = placement.rows * ch;
    placement.image = Resample(frame, shownW, shownH, preferred);
  }
  placement.col = CentredCell(fullW, shownW, cw);
  placement.row = CentredCell(fullH, shownH, ch);
  return placement;
}

void KittyPresenter::Show(const Framebuffer& frame, const PictureArea& area, PictureOutput& out) {
  const KittyPlacement placement = PlaceKitty(frame, area, preferred_);
  const std::vector<std::uint8_t> png =
      EncodeGraphPng(placement.image.pixels.data(), placement.image.width, placement.image.height);
  const std::string payload = Base64(std::string(png.begin(), png.end()));
  // Checked before the clear, so an empty encoding leaves the screen as it was.
  if (payload.empty()) return;

  out.ClearScreen();
  out.PlaceCursor(placement.row, placement.col);
  // A payload of 10000 characters goes as 4096, 4096 and 1808. The chunk size is a multiple of 4,
  // so no base64 group is split, and only the first chunk carries the picture's parameters.
  for (std::size_t at = 0; at < payload.size(); at += kChunkSize) {
    const bool more = at + kChunkSize < payload.size();
    std::string chunk = "\x1b_G";
    if (at == 0) {
      chunk += "a=T,i=" + std::to_string(imageId_) + ",f=100,";
      if (placement.cols > 0) {
        chunk +=
            "c=" + std::to_string(placement.cols) + ",r=" + std::to_string(placement.rows) + ",";
      }
      // C=1 keeps the cursor where it is, and q=2 silences the terminal's replies, which would
      // otherwise arrive as input.
      chunk += "C=1,q=2,";
    }
    chunk += more ? "m=1;" : "m=0;";
    chunk.append(payload, at, kChunkSize);
    chunk += "\x1b\\";
    out.WritePicture(chunk);
  }
}

void KittyPresenter::Remove(PictureOutput& out) {
  out.WritePicture("\x1b_Ga=d,d=I,i=" + std::to_string(imageId_) + ",q=2\x1b\\");
}

}  // namespace curvana
