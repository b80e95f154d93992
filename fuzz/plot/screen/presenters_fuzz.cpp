// A picture and a terminal of any reported size through each presenter:
// sixel, kitty and text cells, at every reduction and enlargement. Nothing
// may crash or grow without bound; a reduced picture keeps the preferred
// colour wherever the source has it.
// Input: the protocol, the terminal's size (cells, pixels, the sixel limit,
// as 16-bit numbers), a preferred colour, then lines to draw (5 bytes each).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "plot/framebuffer.h"
#include "plot/screen/cell_presenter.h"
#include "plot/screen/kitty_presenter.h"
#include "plot/screen/priority_pool.h"
#include "plot/screen/sixel_presenter.h"
#include "terminal/memory_terminal.h"

namespace {

int Word(const std::uint8_t* at) {
  return at[0] | at[1] << 8;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace curvana;
  constexpr std::size_t kHeader = 1 + 12 + 1;
  if (size < kHeader) return 0;
  const TerminalSize terminalSize{Word(data + 1), Word(data + 3), Word(data + 5), Word(data + 7)};
  const PictureArea area = AreaOf(terminalSize, Word(data + 9), Word(data + 11));
  const int preferred = data[13] & 15;
  static Framebuffer kFrame;
  int driver = 0, mode = 0;
  kFrame.InitGraph(driver, mode, "");
  for (std::size_t at = kHeader; at + 5 <= size && at < kHeader + 5 * 64; at += 5) {
    kFrame.SetColor(data[at] & 15);
    kFrame.Line(data[at + 1] * 640 / 256, data[at + 2] * 480 / 256, data[at + 3] * 640 / 256,
               data[at + 4] * 480 / 256);
  }
  bool present[16] = {};
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) present[kFrame.At(x, y)] = true;

  MemoryTerminal terminal;
  PictureOutput out(terminal, data[0] & 8);
  const int kMaxW = 640 * kMaxPictureScale, kMaxH = 480 * kMaxPictureScale;
  switch (data[0] % 3) {
    case 0: {
      const SixelPlacement placement = PlaceSixel(kFrame, area, {preferred});
      if (placement.image.width * placement.factor > kMaxW ||
          placement.image.height * placement.factor > kMaxH || placement.factor < 1)
        std::abort();
      // Encoding the enlarged picture is the slow part; once in a while is enough.
      if ((data[0] & 0x30) == 0) SixelPresenter().Show(kFrame, area, out);
      break;
    }
    case 1: {
      const KittyPlacement placement = PlaceKitty(kFrame, area, {preferred});
      if (placement.image.width > kMaxW || placement.image.height > kMaxH) std::abort();
      if (placement.cols > 0 && placement.cols * std::max(area.cellWidth, 1) > 0 &&
          placement.image.width != placement.cols * (area.cellWidth > 0 ? area.cellWidth : 8))
        std::abort();
      // Making and compressing the PNG is the slow part; once in a while.
      if ((data[0] & 0x30) == 0) {
        KittyPresenter kitty;
        kitty.SetPreferredColors({preferred});
        kitty.Show(kFrame, area, out);
      }
      break;
    }
    default: {
      CellPresenter cells(static_cast<ColorDepth>(data[0] >> 4 & 3));
      cells.SetPreferredColors({preferred});
      cells.Show(kFrame, area, out);
      break;
    }
  }
  if (terminal.written.size() > (64u << 20)) std::abort();
  // Pooling keeps the preferred colour wherever its block has it.
  const int w = 1 + Word(data + 1) % 640, h = 1 + Word(data + 3) % 480;
  const IndexedImage reduced = Resample(kFrame, w, h, {preferred});
  if (present[preferred] && std::find(reduced.pixels.begin(), reduced.pixels.end(), preferred) ==
                                reduced.pixels.end()) {
    // The preferred colour may be the background, which is never preferred.
    int counts[16] = {};
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x) ++counts[kFrame.At(x, y)];
    if (std::max_element(counts, counts + 16) - counts != preferred) std::abort();
  }
  for (const std::uint8_t c : reduced.pixels)
    if (!present[c & 15] || c > 15) std::abort();
  return 0;
}
