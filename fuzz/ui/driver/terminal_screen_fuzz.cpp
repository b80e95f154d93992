// The text-screen renderer under arbitrary cells, carets, terminal sizes,
// colour depths and charsets: it must never crash, a render with nothing
// changed sends nothing, a terminal that is not UTF-8 gets no byte it would
// take for a control (C1) or, in ASCII, none beyond ASCII, every render
// leaves the line-drawing set it entered, and mouse cells map inside the
// 80 x 25 screen.
// Input: the depth (bits 0-1) and charset (bits 2-3), then steps of 6
// bytes: an operation and its arguments.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "ui/driver/terminal_screen.h"

namespace {

using namespace curvana;

const Charset kCharsets[] = {{Codeset::kUtf8, Vt100LineDrawing()},
                             {Codeset::kLatin1, Vt100LineDrawing()},
                             {Codeset::kAscii, Vt100LineDrawing()},
                             {Codeset::kAscii, {}}};

// Whether bytes are sound for the charset: see above.
bool Sound(const std::string& bytes, const Charset& charset) {
  if (charset.codeset != Codeset::kUtf8) {
    const bool ascii = charset.codeset == Codeset::kAscii;
    for (const char c : bytes) {
      const auto b = static_cast<std::uint8_t>(c);
      if ((b >= 0x80 && b < 0xA0) || (ascii && b >= 0x80)) return false;
    }
  }
  const std::string& enter = charset.lineDrawing.enter;
  const std::size_t entered = enter.empty() ? std::string::npos : bytes.rfind(enter);
  return entered == std::string::npos ||
         bytes.find(charset.lineDrawing.leave, entered) != std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const Charset& charset = kCharsets[(data[0] >> 2) & 3];
  TerminalScreen screen(static_cast<ColorDepth>(data[0] & 3), charset);
  for (std::size_t at = 1; at + 6 <= size; at += 6) {
    const std::uint8_t* step = data + at;
    switch (step[0] % 5) {
      case 0: {
        TScreenCell cells[16];
        for (int i = 0; i < 16; ++i)
          cells[i] = {static_cast<std::uint8_t>(step[3] + 7 * i), step[4]};
        screen.WriteCells(step[1] - 40, step[2] % 40 - 5, cells, step[5] % 17);
        break;
      }
      case 1:
        screen.SetCaret({step[1] - 40, step[2] % 40 - 5}, step[3] & 1, step[3] & 2);
        break;
      case 2:
        screen.Resize(step[1] | (step[2] & 3) << 8, step[3] | (step[4] & 3) << 8);
        break;
      case 3:
        screen.Invalidate();
        break;
      default: {
        const std::optional<TPoint> cell = screen.ScreenCell({step[1] - 20, step[2] - 20});
        if (cell && (cell->x < 0 || cell->x >= 80 || cell->y < 0 || cell->y >= 25)) std::abort();
        const TPoint near = screen.NearestScreenCell({step[1] - 20, step[2] - 20});
        if (near.x < 0 || near.x >= 80 || near.y < 0 || near.y >= 25) std::abort();
        break;
      }
    }
    if (step[5] & 0x80) {
      if (!Sound(screen.Render(), charset)) std::abort();
      if (!screen.Render().empty()) std::abort();
    }
  }
  return 0;
}
