/*
 * Fits the picture to the area, then sends it. PlaceSixel picks the pixels, the whole factor and
 * the top left cell; Show clears the screen, moves the cursor there and writes the encoded bytes.
 * An empty image in the placement stands for the frame itself.
 */
#include "plot/screen/sixel_presenter.h"

#include <algorithm>

namespace curvana {

SixelPlacement PlaceSixel(const Framebuffer& frame, const PictureArea& area,
                          const std::vector<int>& preferred) {
  constexpr int kW = Framebuffer::kWidth, kH = Framebuffer::kHeight;
  // Without a cell size nothing can be fitted: the frame goes out at factor 1 from cell 0, 0.
  if (area.cellWidth <= 0 || area.cellHeight <= 0) return {};
  const int fullW = area.cols * area.cellWidth, fullH = area.rows * area.cellHeight;
  int areaW = fullW, areaH = fullH;
  // The limit counts only when both sides are given; fullW and fullH stay uncapped for the
  // centring below.
  if (area.maxWidth > 0 && area.maxHeight > 0) {
    areaW = std::min(areaW, area.maxWidth);
    areaH = std::min(areaH, area.maxHeight);
  }
  SixelPlacement placement;
  int shownW = 0, shownH = 0;
  if (areaW >= kW && areaH >= kH) {
    // Filling the area: the largest whole factor while encoding, and the
    // rest (less than one step of it) by nearest-pixel enlargement, which
    // keeps every pixel.
    const int width = FittedWidth(areaW, areaH);
    const int height = width * kH / kW;
    placement.factor = std::min(width / kW, height / kH);
    // A fitted width of 1500 gives height 1125, factor 2 and a 750 x 562 base, shown as 1500 x
    // 1124.
    const int baseW = width / placement.factor, baseH = height / placement.factor;
    if (baseW != kW || baseH != kH) placement.image = Resample(frame, baseW, baseH, preferred);
    shownW = (placement.image.pixels.empty() ? kW : placement.image.width) * placement.factor;
    shownH = (placement.image.pixels.empty() ? kH : placement.image.height) * placement.factor;
  } else {
    const int width = FittedWidth(areaW, areaH);
    // A width of 1 would give height 0 by integer division.
    placement.image = Resample(frame, width, std::max(1, width * kH / kW), preferred);
    shownW = placement.image.width;
    shownH = placement.image.height;
  }
  placement.col = CentredCell(fullW, shownW, area.cellWidth);
  placement.row = CentredCell(fullH, shownH, area.cellHeight);
  return placement;
}

void SixelPresenter::Show(const Framebuffer& frame, const PictureArea& area, PictureOutput& out) {
  const SixelPlacement placement = PlaceSixel(frame, area, preferred_);
  // Clear first: clearing after the picture would erase it.
  out.ClearScreen();
  out.PlaceCursor(placement.row, placement.col);
  encoder_.Encode(frame, placement.image.pixels.empty() ? nullptr : &placement.image,
                  placement.factor, sixel_);
  if (!sixel_.empty()) out.WritePicture(sixel_);
}

}  // namespace curvana
