/*
 * Decides how a terminal can show pictures and moves it between the text screen and a finished
 * graph. Terminal facts become caps, caps select a presenter, and Show hands that presenter the
 * frame, a fitted area and the output. Three flags carry the state: active_ spans StartGraphics to
 * StopGraphics, shown_ says a picture is wanted, and onTerminal_ says it has been written, so a
 * picture held back from a hidden pane has the second without the third. caps_, presenter_ and the
 * output's tmux setting must agree, so the constructor and Decide each set all three.
 */
#include "plot/screen/graphics_mode.h"

#include <algorithm>
#include <chrono>

#include "plot/screen/cell_presenter.h"
#include "plot/screen/kitty_presenter.h"
#include "plot/screen/pixel_presenter.h"
#include "plot/screen/sixel_presenter.h"

namespace curvana {
namespace {

// The presenter for a protocol.
std::unique_ptr<Presenter> MakePresenter(const PictureCaps& caps) {
  switch (caps.protocol) {
    case PictureProtocol::kPixels:
      return std::make_unique<PixelPresenter>();
    case PictureProtocol::kKitty:
      return std::make_unique<KittyPresenter>();
    case PictureProtocol::kSixel:
      return std::make_unique<SixelPresenter>();
    case PictureProtocol::kCells:
      break;
  }
  return std::make_unique<CellPresenter>(caps.colors, caps.unicode);
}

// Whether a picture shown in one pane would land where it did in the other.
bool SamePlace(const TmuxPane& a, const TmuxPane& b) {
  // The cell size counts as much as the corner: the picture was fitted to the pane's cells, so a
  // new cell size makes it the wrong size even where the pane has not moved.
  return a.top == b.top && a.left == b.left && a.cellWidth == b.cellWidth &&
         a.cellHeight == b.cellHeight;
}

// Inside tmux, caps that are decided kept to the pane (KeptToThePane).
PictureCaps KeptWhenDecided(TerminalPort& terminal, const PictureCaps& caps) {
  return caps.decided && caps.throughTmux ? KeptToThePane(caps, terminal.Pane()) : caps;
}

// A steady clock never runs backwards, so the unsigned subtraction in FollowTerminal cannot wrap
// to a huge interval.
std::uint64_t SteadyMs() {
  return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                        std::chrono::steady_clock::now().time_since_epoch())
                                        .count());
}

}  // namespace

PictureCaps ChoosePictureCaps(const TerminalFacts& facts) {
  PictureCaps caps;
  caps.colors = facts.colors;
  caps.unicode = facts.charset.codeset == Codeset::kUtf8;
  if (facts.showsPixels) {
    caps.protocol = PictureProtocol::kPixels;
    return caps;
  }
  if (!facts.pictureAnswers) {
    // The protocol stays at the default kCells only until Present calls Decide, which chooses
    // again with the answers.
    caps.decided = false;
    return caps;
  }
  const TerminalAnswers& answers = facts.answers;
  // The first value of each attribute list is skipped, so {62, 4, 22} means sixel while {4, 6}
  // does not.
  const bool sixel = std::any_of(answers.attributes.begin(), answers.attributes.end(),
                                 [](const std::vector<int>& values) {
                                   return values.size() > 1 &&
                                          std::find(values.begin() + 1, values.end(), 4) != values.end();
                                 });
  if (facts.multiplexer != Multiplexer::kOther) {
    caps.protocol = answers.kitty ? PictureProtocol::kKitty
                    : sixel       ? PictureProtocol::kSixel
                                  : PictureProtocol::kCells;
  }
  caps.throughTmux =
      facts.multiplexer == Multiplexer::kTmux && caps.protocol != PictureProtocol::kCells;
  return caps;
}

PictureCaps KeptToThePane(PictureCaps caps, const std::optional<TmuxPane>& pane) {
  // Both fields change together: with throughTmux left set, Show would still hold text cells back
  // whenever the pane is hidden.
  if (caps.throughTmux && (!pane || pane->cellWidth == 0 || pane->cellHeight == 0)) {
    caps.protocol = PictureProtocol::kCells;
    caps.throughTmux = false;
  }
  return caps;
}

// Runs a temporary framebuffer through the same start sequence as StartGraphics. On failure the
// caps are still filled in, while the sizes, driver and mode stay 0.
GraphicsProbe ProbeGraphics(const TerminalFacts& facts) {
  GraphicsProbe probe;
  probe.caps = ChoosePictureCaps(facts);
  Framebuffer frame(probe.caps.CanShowColors());
  frame.RegisterBGIdriver(kVgaDriver);
  int driver = kDetect, mode = 0;
  frame.InitGraph(driver, mode, "");
  if (frame.GraphResult() != grOk) return probe;
  probe.ok = true;
  probe.maxX = frame.GetMaxX();
  probe.maxY = frame.GetMaxY();
  probe.driver = driver;
  probe.mode = mode;
  frame.CloseGraph();
  return probe;
}

// Members are initialised in the order the class declares them: caps_ must stay ahead of output_
// and presenter_, which are built from it.
GraphicsMode::GraphicsMode(TextScreen& textScreen, TerminalPort& terminal, const PictureCaps& caps,
                           Clock clock)
    : textScreen_(textScreen),
      terminal_(terminal),
      caps_(KeptWhenDecided(terminal, caps)),
      output_(terminal, caps_.throughTmux),
      presenter_(MakePresenter(caps_)),
      clock_(clock ? std::move(clock) : Clock(SteadyMs)) {
  frame_.RegisterBGIdriver(kVgaDriver);
}

bool GraphicsMode::StartGraphics() {
  textScreen_.Suspend();
  int driver = kDetect, mode = 0;
  frame_.InitGraph(driver, mode, "");
  startResult_ = frame_.GraphResult();
  if (startResult_ != grOk) {
    textScreen_.Resume();
    return false;
  }
  active_ = true;
  return true;
}

void GraphicsMode::Present(const std::vector<int>& preferredColors) {
  if (!active_) return;
  // Before the preferred colours are set, because Decide replaces the presenter and colours given
  // to the old one would be lost.
  if (!caps_.decided) Decide();
  presenter_->SetPreferredColors(preferredColors);
  shown_ = true;
  Show(AskPane());
}

void GraphicsMode::FollowTerminal() {
  if (!active_ || !shown_) return;
  // The recorded size and continue count describe the last showing, so they are compared only
  // while the picture is on the terminal. One that is held back waits for the pane poll below.
  const bool changed =
      onTerminal_ && (terminal_.Size() != shownSize_ || terminal_.Continues() != shownContinues_);
  if (!caps_.throughTmux) {
    if (changed) Show(std::nullopt);
    return;
  }
  // A pane asked about at 1000 ms is left alone at 1150 and asked about again at 1200; a changed
  // size does not wait.
  if (!changed && clock_() - paneAskedMs_ < kPanePollMs) return;
  const std::optional<TmuxPane> pane = AskPane();
  if (changed || !onTerminal_ || !pane || !pane->Shown() || !SamePlace(*pane, shownPane_))
    Show(pane);
}

std::optional<TmuxPane> GraphicsMode::AskPane() {
  if (!caps_.throughTmux) return std::nullopt;
  paneAskedMs_ = clock_();
  return terminal_.Pane();
}

void GraphicsMode::Decide() {
  const TerminalAnswers answers =
      terminal_.Ask(std::string(kKittyQuery) + std::string(kGraphicsGeometryQuery));
  TerminalFacts facts = terminal_.Facts();  // after Ask: the multiplexer is known then
  facts.answers = answers;
  // Set even when no reply came: the caps then come out decided, as text cells, and later calls of
  // Present do not ask again.
  facts.pictureAnswers = true;
  caps_ = KeptWhenDecided(terminal_, ChoosePictureCaps(facts));
  presenter_ = MakePresenter(caps_);
  output_.SetThroughTmux(caps_.throughTmux);
}

void GraphicsMode::Show(const std::optional<TmuxPane>& pane) {
  if (caps_.throughTmux) {
    if (!pane || !pane->Shown()) {
      TakeOff(pane);
      return;
    }
    shownPane_ = *pane;
    output_.SetPaneOrigin(pane->top, pane->left);
  }
  shownSize_ = terminal_.Size();
  shownContinues_ = terminal_.Continues();
  // The pane's pixel size goes into a copy. shownSize_ must stay as the terminal reported it, or
  // FollowTerminal could see a change at every call.
  TerminalSize size = shownSize_;
  if (caps_.throughTmux) {
    // The pane's own pixel size can be tmux's default: the outer terminal's
    // cells are what the picture is shown in.
    size.pixelWidth = size.columns * pane->cellWidth;
    size.pixelHeight = size.rows * pane->cellHeight;
  }
  PictureArea area = AreaOf(size);
  if (caps_.protocol == PictureProtocol::kSixel) {
    // The terminal's limit follows its window: ask it at each showing.
    const TerminalAnswers answers = terminal_.Ask(kGraphicsGeometryQuery);
    area = AreaOf(size, answers.graphicsWidth, answers.graphicsHeight);
  }
  presenter_->Show(frame_, area, output_);
  onTerminal_ = true;
}

// The text screen is resumed last, since removing the picture clears the terminal and would wipe
// what it had redrawn.
void GraphicsMode::StopGraphics() {
  if (!active_) return;
  frame_.CloseGraph();
  RemovePicture();
  active_ = false;
  textScreen_.Resume();
}

// active_ and the frame are left alone, which is what lets ShowPictureAgain show the same drawing
// without a new StartGraphics.
void GraphicsMode::HidePicture() {
  RemovePicture();
  textScreen_.Resume();
}

void GraphicsMode::ShowPictureAgain() {
  if (!active_) return;
  textScreen_.Suspend();
  shown_ = true;
  Show(AskPane());
}

void GraphicsMode::TakeOff(const std::optional<TmuxPane>& now) {
  // Repeated polls while the pane is away end here, so the screen is cleared once and not at each
  // poll.
  if (!onTerminal_) return;
  // A kitty picture stays over whatever tmux draws; with the window off the
  // screen, its delete can only reach the outer terminal straight. A sixel
  // picture goes with the cells tmux clears.
  if (now && !now->windowShown) output_.SetDevice(shownPane_.clientTty);
  presenter_->Remove(output_);
  // Reset at once: WritePicture prefers a device to the passthrough, so the next picture would go
  // out without its cursor move.
  output_.SetDevice({});
  output_.ClearScreen();
  onTerminal_ = false;
}

void GraphicsMode::RemovePicture() {
  if (!shown_) return;
  // For a held-back picture this does nothing, but shown_ must still fall or FollowTerminal would
  // bring the picture back.
  TakeOff(std::nullopt);
  shown_ = false;
}

}  // namespace curvana
