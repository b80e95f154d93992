// KittyPresenter: shows the picture through the kitty graphics protocol
// (terminals that answer its query): a 16-colour PNG (f=100; a quarter of
// the bytes of zlib-compressed RGB and far quicker to make), sent in base64
// chunks of at most 4096 bytes, centred. The PNG has the exact pixel size at
// which it is shown, so that the terminal never scales it (kitty drops whole
// pixel rows and columns when it does): where the area is smaller than
// 640 x 480 it is reduced by priority pooling to the largest box of whole
// cells of 4:3 shape, and sent with that box (c, r); where it is larger it
// is enlarged by nearest pixels to fill the area (at most kMaxPictureScale)
// and shown at its own size.
// Remove deletes the picture, which clearing the text would not do.
#pragma once

#include <cstdint>
#include <string>

#include "plot/screen/presenter.h"
#include "plot/screen/priority_pool.h"

namespace curvana {

// What the kitty presenter sends for an area: the image, its cell box
// (0 x 0: shown at its own pixel size) and the cell of its top left corner.
struct KittyPlacement {
  IndexedImage image;
  int cols = 0, rows = 0;
  int row = 0, col = 0;
};
KittyPlacement PlaceKitty(const Framebuffer& frame, const PictureArea& area,
                          const std::vector<int>& preferred = {});

// The id of this program's kitty pictures: its process id, so that programs
// in several tmux panes, which share one kitty screen, never replace or
// delete each other's picture. Never 0, and within kitty's 32-bit ids.
std::uint32_t OwnKittyImageId();

class KittyPresenter : public Presenter {
 public:
  explicit KittyPresenter(std::uint32_t imageId = OwnKittyImageId()) : imageId_(imageId) {}
  static constexpr std::size_t kChunkSize = 4096;
  // Assumed when the terminal does not tell its pixel size.
  static constexpr int kDefaultCellWidth = 8, kDefaultCellHeight = 16;

  void Show(const Framebuffer& frame, const PictureArea& area, PictureOutput& out) override;
  void Remove(PictureOutput& out) override;
  std::uint32_t ImageId() const { return imageId_; }

 private:
  std::uint32_t imageId_;
};

std::string Base64(const std::string& bytes);

}  // namespace curvana
