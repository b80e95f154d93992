#include "plot/screen/graphics_mode.h"

#include <algorithm>

#include "plot/screen/cell_presenter.h"
#include "plot/screen/kitty_presenter.h"
#include "plot/screen/sixel_presenter.h"

namespace curvana {
namespace {

// The presenter for a protocol.
std::unique_ptr<Presenter> MakePresenter(PictureProtocol protocol, ColorDepth colors) {
  switch (protocol) {
    case PictureProtocol::kKitty:
      return std::make_unique<KittyPresenter>();
    case PictureProtocol::kSixel:
      return std::make_unique<SixelPresenter>();
    case PictureProtocol::kCells:
      break;
  }
  return std::make_unique<CellPresenter>(colors);
}

}  // namespace

PictureCaps ChoosePictureCaps(const TerminalFacts& facts) {
  PictureCaps caps;
  caps.colors = facts.colors;
  if (!facts.pictureAnswers) {
    caps.decided = false;
    return caps;
  }
  const TerminalAnswers& answers = facts.answers;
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

GraphicsMode::GraphicsMode(TextScreen& textScreen, TerminalPort& terminal, const PictureCaps& caps)
    : textScreen_(textScreen),
      terminal_(terminal),
      caps_(caps),
      output_(terminal, caps.throughTmux),
      presenter_(MakePresenter(caps.protocol, caps.colors)) {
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
  if (!caps_.decided) Decide();
  presenter_->SetPreferredColors(preferredColors);
  Show();
  shown_ = true;
}

void GraphicsMode::FollowSize() {
  if (!active_ || !shown_ ||
      (terminal_.Size() == shownSize_ && terminal_.Continues() == shownContinues_))
    return;
  Show();
}

void GraphicsMode::Decide() {
  const TerminalAnswers answers =
      terminal_.Ask(std::string(kKittyQuery) + std::string(kGraphicsGeometryQuery));
  TerminalFacts facts = terminal_.Facts();  // after Ask: the multiplexer is known then
  facts.answers = answers;
  facts.pictureAnswers = true;
  caps_ = ChoosePictureCaps(facts);
  presenter_ = MakePresenter(caps_.protocol, caps_.colors);
  output_.SetThroughTmux(caps_.throughTmux);
}

void GraphicsMode::Show() {
  shownSize_ = terminal_.Size();
  shownContinues_ = terminal_.Continues();
  PictureArea area = AreaOf(shownSize_);
  if (caps_.protocol == PictureProtocol::kSixel) {
    // The terminal's limit follows its window: ask it at each showing.
    const TerminalAnswers answers = terminal_.Ask(kGraphicsGeometryQuery);
    area = AreaOf(shownSize_, answers.graphicsWidth, answers.graphicsHeight);
  }
  presenter_->Show(frame_, area, output_);
}

void GraphicsMode::StopGraphics() {
  if (!active_) return;
  frame_.CloseGraph();
  RemovePicture();
  active_ = false;
  textScreen_.Resume();
}

void GraphicsMode::HidePicture() {
  RemovePicture();
  textScreen_.Resume();
}

void GraphicsMode::ShowPictureAgain() {
  if (!active_) return;
  textScreen_.Suspend();
  Show();
  shown_ = true;
}

void GraphicsMode::RemovePicture() {
  if (!shown_) return;
  presenter_->Remove(output_);
  output_.ClearScreen();
  shown_ = false;
}

}  // namespace curvana
