// KittyPresenter: shows the picture through the kitty graphics protocol
// (terminals that answer its query): the picture as a 16-colour PNG (f=100;
// a quarter of the bytes of zlib-compressed RGB and far quicker to make),
// sent in base64 chunks of at most 4096 bytes, stretched by the terminal over
// a box of cells chosen from the cell size so that the 4:3 shape is kept,
// centred.
// Remove deletes the picture, which clearing the text would not do.
#pragma once

#include <string>

#include "plot/screen/presenter.h"

namespace curvana {

class KittyPresenter : public Presenter {
 public:
  static constexpr int kImageId = 31;
  static constexpr std::size_t kChunkSize = 4096;

  void Show(const Framebuffer& frame, const PictureArea& area, TerminalOutput& out) override;
  void Remove(TerminalOutput& out) override;
};

std::string Base64(const std::string& bytes);

}  // namespace curvana
