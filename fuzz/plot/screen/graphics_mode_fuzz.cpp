// The choice of the picture protocol from what the terminal replied, and
// the picture shown through it: the replies go through ParseAnswers into the
// terminal's facts, the graphics test chooses, and the graphics mode shows a
// picture, follows a change of size or a stop and continue, hides it for a
// question and shows it again, and goes back to text. Whatever the
// replies, the choice follows its rules (the terminal's own pictures where
// it shows them, else kitty, else sixel for DA1's 4, else text cells; cells
// inside another multiplexer; passthrough only inside tmux and only for a
// picture protocol, and only where the pane's cell size is known), the
// bytes written are those of the protocol chosen, and the picture lies
// inside the area it is given, inside tmux at the pane's place.
//
// Input: a byte of facts (colour depth, multiplexer, whether the picture
// questions were answered at the start, whether the terminal shows pictures
// itself) and of events (a continue, a
// question over the graph), two terminal sizes (cells and
// pixels, 16-bit numbers each), a colour (low half) and the tmux pane's
// place (high half), the length of the start's replies, those replies, and
// the replies to the picture questions.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/require.h"
#include "plot/screen/cell_presenter.h"
#include "plot/screen/graphics_mode.h"
#include "plot/screen/kitty_presenter.h"
#include "plot/screen/sixel_presenter.h"
#include "terminal/answers.h"
#include "terminal/memory_terminal.h"

namespace {

using namespace curvana;
using fuzz::Require;

int Word(const std::uint8_t* at) {
  return at[0] | at[1] << 8;
}

TerminalSize SizeAt(const std::uint8_t* at) {
  return {Word(at), Word(at + 2), Word(at + 4), Word(at + 6)};
}

bool Contains(std::string_view bytes, std::string_view part) {
  return bytes.find(part) != std::string_view::npos;
}

// Whether a picture starts in bytes, wrapped in tmux's passthrough (its ESC
// doubled) or bare.
bool Starts(std::string_view bytes, std::string_view start, bool wrapped) {
  for (std::size_t at = bytes.find(start); at != std::string_view::npos;
       at = bytes.find(start, at + 1)) {
    if ((at > 0 && bytes[at - 1] == '\x1b') == wrapped) return true;
  }
  return false;
}

void CheckRules(const TerminalFacts& facts, const PictureCaps& caps) {
  Require(caps.colors == facts.colors, "the colours are the terminal's");
  Require(caps.decided == (facts.pictureAnswers || facts.showsPixels),
          "decided once the picture questions are answered, or with no question");
  if (!caps.decided) return;
  const PictureProtocol expected =
      facts.showsPixels                        ? PictureProtocol::kPixels
      : facts.multiplexer == Multiplexer::kOther ? PictureProtocol::kCells
      : facts.answers.kitty                    ? PictureProtocol::kKitty
      : std::any_of(facts.answers.attributes.begin(), facts.answers.attributes.end(),
                    [](const std::vector<int>& values) {
                      return values.size() > 1 &&
                             std::find(values.begin() + 1, values.end(), 4) != values.end();
                    })
          ? PictureProtocol::kSixel
          : PictureProtocol::kCells;
  Require(caps.protocol == expected, "the terminal's own pictures, else kitty, sixel, cells");
  const bool protocol =
      caps.protocol == PictureProtocol::kKitty || caps.protocol == PictureProtocol::kSixel;
  Require(caps.throughTmux == (facts.multiplexer == Multiplexer::kTmux && protocol),
          "passthrough inside tmux for a picture protocol");
}

// The picture (shownW x shownH pixels from cell (row, col)) inside the
// area, and its cursor placement written (inside tmux also to the outer
// terminal, moved by the pane's place).
void CheckPlace(std::string_view written, int row, int col, int shownW, int shownH, int cellW,
                int cellH, const PictureArea& area, const std::optional<TmuxPane>& pane) {
  Require(Contains(written, CursorTo(row, col)), "the picture placed where it was laid out");
  if (pane)
    Require(Contains(written, "\x1bPtmux;\x1b" + CursorTo(pane->top + row, pane->left + col)),
            "the picture placed in the pane on the outer terminal");
  Require(col * cellW + shownW <= std::max(area.cols, 1) * cellW &&
              row * cellH + shownH <= std::max(area.rows, 1) * cellH,
          "the picture inside the area");
}

void CheckShown(std::string_view written, const PictureCaps& caps, const Framebuffer& frame,
                TerminalSize size, const TerminalAnswers& pictureAnswers,
                const std::optional<TmuxPane>& pane, const MemoryTerminal& terminal) {
  const std::optional<TmuxPane> outer = caps.throughTmux ? pane : std::nullopt;
  if (outer) {
    // Inside tmux the picture is fitted to the outer terminal's cells.
    size.pixelWidth = size.columns * outer->cellWidth;
    size.pixelHeight = size.rows * outer->cellHeight;
  }
  const bool kitty = Starts(written, "\x1b_Ga=T", caps.throughTmux);
  const bool sixel = Starts(written, "\x1bPq", caps.throughTmux);
  Require(caps.throughTmux || !Contains(written, "\x1bPtmux;"), "no passthrough outside tmux");
  if (caps.throughTmux)
    Require(!Starts(written, "\x1b_G", false) && !Starts(written, "\x1bPq", false),
            "every picture through the passthrough");
  switch (caps.protocol) {
    case PictureProtocol::kPixels: {
      Require(!kitty && !sixel && terminal.pixelShows > 0, "the terminal's own picture");
      const PictureArea area = AreaOf(size);
      const PixelPicture& shown = terminal.shownPixels;
      if (area.cellWidth > 0)
        Require(shown.left + shown.shownWidth <= area.cols * area.cellWidth &&
                    shown.top + shown.shownHeight <= area.rows * area.cellHeight,
                "the picture inside the area");
      Require(shown.width <= shown.shownWidth && shown.height <= shown.shownHeight &&
                  static_cast<std::size_t>(shown.width) * shown.height == terminal.pixelData.size(),
              "the picture given no larger than it is shown");
      break;
    }
    case PictureProtocol::kKitty: {
      Require(kitty && !sixel, "a kitty picture");
      const PictureArea area = AreaOf(size);
      const KittyPlacement place = PlaceKitty(frame, area);
      const int cw = area.cellWidth > 0 ? area.cellWidth : KittyPresenter::kDefaultCellWidth;
      const int ch = area.cellHeight > 0 ? area.cellHeight : KittyPresenter::kDefaultCellHeight;
      const int shownW = place.cols > 0 ? place.cols * cw : place.image.width;
      const int shownH = place.cols > 0 ? place.rows * ch : place.image.height;
      CheckPlace(written, place.row, place.col, shownW, shownH, cw, ch, area, outer);
      break;
    }
    case PictureProtocol::kSixel: {
      Require(sixel && !kitty, "a sixel picture");
      const PictureArea area =
          AreaOf(size, pictureAnswers.graphicsWidth, pictureAnswers.graphicsHeight);
      if (area.cellWidth == 0) break;  // shown as it is, where the cursor was
      const SixelPlacement place = PlaceSixel(frame, area);
      const bool whole = place.image.pixels.empty();
      const int shownW = (whole ? Framebuffer::kWidth : place.image.width) * place.factor;
      const int shownH = (whole ? Framebuffer::kHeight : place.image.height) * place.factor;
      CheckPlace(written, place.row, place.col, shownW, shownH, area.cellWidth, area.cellHeight,
                 area, outer);
      if (area.maxWidth > 0 && area.maxHeight > 0)
        Require(shownW <= area.maxWidth && shownH <= area.maxHeight,
                "within the terminal's sixel limit");
      break;
    }
    case PictureProtocol::kCells:
      Require(!kitty && !sixel && !Contains(written, "\x1b_G") && !Contains(written, "\x1bP"),
              "text cells only");
      break;
  }
}

// The picture taken off: the terminal cleared to black, a kitty picture
// deleted.
void CheckRemoved(std::string_view written, const PictureCaps& caps,
                  const MemoryTerminal& terminal) {
  Require(Contains(written, ClearToBlack(terminal.size, terminal.facts.colors)),
          "the picture cleared away");
  Require(
      Starts(written, "\x1b_Ga=d", caps.throughTmux) == (caps.protocol == PictureProtocol::kKitty),
      "a kitty picture deleted");
  Require((terminal.pixelRemoves > 0) == (caps.protocol == PictureProtocol::kPixels),
          "the terminal's own picture taken off");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr std::size_t kHeader = 1 + 8 + 8 + 1 + 1;
  if (size < kHeader) return 0;
  const std::string_view replies(reinterpret_cast<const char*>(data) + kHeader, size - kHeader);
  const std::size_t firstLength = std::min<std::size_t>(data[18], replies.size());

  TerminalFacts facts;
  facts.colors = static_cast<ColorDepth>(data[0] & 3);
  facts.multiplexer = static_cast<Multiplexer>((data[0] >> 2 & 3) % 3);
  facts.pictureAnswers = (data[0] & 0x10) != 0;
  facts.showsPixels = (data[0] & 0x80) != 0;
  facts.answers = ParseAnswers(replies.substr(0, firstLength));
  const GraphicsProbe probe = ProbeGraphics(facts);
  Require(probe.ok == (facts.colors != ColorDepth::kMonochrome), "graphs where colours show");
  CheckRules(facts, probe.caps);
  if (!probe.ok) return 0;
  Require(probe.maxX == 639 && probe.maxY == 479, "the 640 x 480 mode");

  MemoryTerminal terminal;
  terminal.facts = facts;
  terminal.size = SizeAt(data + 1);
  terminal.answers = ParseAnswers(replies.substr(firstLength));
  if (facts.multiplexer == Multiplexer::kTmux) {
    // The pane on the screen, somewhere on the outer terminal, in the outer
    // terminal's cells as the pane's size tells them.
    TmuxPane pane;
    pane.top = data[17] >> 4;
    pane.left = 3 * (data[17] >> 4);
    pane.columns = terminal.size.columns;
    pane.rows = terminal.size.rows;
    pane.cellWidth = AreaOf(terminal.size).cellWidth;
    pane.cellHeight = AreaOf(terminal.size).cellHeight;
    pane.active = pane.windowShown = true;
    terminal.pane = pane;
  }
  NoTextScreen textScreen;
  // A clock that stands still: tmux is asked only when the size changed.
  GraphicsMode mode(textScreen, terminal, probe.caps, [] { return std::uint64_t{0}; });
  Require(mode.StartGraphics(), "graphics mode starts");
  GraphDevice& device = mode.Device();
  device.SetColor(data[17] & 15);
  device.Line(0, 0, 639, 479);
  device.Line(0, 240, 639, 240);
  mode.Present({data[17] & 15});
  Require(terminal.written.size() < (64u << 20), "a picture of bounded size");

  // Deciding at the first picture asks the picture questions and chooses
  // by their replies.
  TerminalFacts decided = facts;
  if (facts.showsPixels) {
    Require(terminal.asked.empty(), "nothing asked of a terminal that shows pictures itself");
  } else if (!facts.pictureAnswers) {
    Require(terminal.asked.starts_with(kKittyQuery), "the picture questions asked");
    decided.answers = terminal.answers;
    decided.pictureAnswers = true;
  } else {
    Require(!Contains(terminal.asked, kKittyQuery), "asked once only");
  }
  // The graphics mode shows what the choice over those facts gives, kept
  // to the tmux pane.
  CheckRules(decided, ChoosePictureCaps(decided));
  const PictureCaps caps = KeptToThePane(ChoosePictureCaps(decided), terminal.pane);
  Require(!caps.throughTmux || (terminal.pane->cellWidth > 0 && terminal.pane->cellHeight > 0),
          "passthrough only where the pane's cells are known");
  Require(mode.PictureShown(), "the picture up");
  CheckShown(terminal.written, caps, mode.Frame(), terminal.size, terminal.answers, terminal.pane,
             terminal);

  // A new size, or a stop and continue of the program (which leaves the
  // terminal blank), shows the picture again; a tmux pane keeps its place
  // and the outer terminal's cells.
  const TerminalSize before = terminal.size;
  terminal.size = SizeAt(data + 9);
  if (terminal.pane) {
    terminal.pane->columns = terminal.size.columns;
    terminal.pane->rows = terminal.size.rows;
  }
  const bool continued = (data[0] & 0x20) != 0;
  terminal.continues += continued ? 1 : 0;
  terminal.written.clear();
  mode.FollowTerminal();
  Require(terminal.written.empty() == (terminal.size == before && !continued),
          "shown again at a new size or after a continue");
  if (!terminal.written.empty())
    CheckShown(terminal.written, caps, mode.Frame(), terminal.size, terminal.answers,
               terminal.pane, terminal);

  // A question asked over the graph hides the picture and brings it back.
  if (data[0] & 0x40) {
    terminal.written.clear();
    mode.HidePicture();
    Require(!mode.PictureShown(), "the picture hidden");
    CheckRemoved(terminal.written, caps, terminal);
    terminal.written.clear();
    mode.ShowPictureAgain();
    Require(mode.PictureShown(), "the picture back");
    CheckShown(terminal.written, caps, mode.Frame(), terminal.size, terminal.answers,
               terminal.pane, terminal);
  }

  terminal.written.clear();
  mode.StopGraphics();
  Require(!mode.PictureShown(), "back to text");
  CheckRemoved(terminal.written, caps, terminal);
  return 0;
}
