#include "plot/screen/graphics_mode.h"

#include "plot/screen/cell_presenter.h"
#include "plot/screen/kitty_presenter.h"
#include "plot/screen/sixel_presenter.h"

namespace curvana {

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

GraphicsMode::GraphicsMode(GraphicsHooks hooks) : hooks_(std::move(hooks)) {}

bool GraphicsMode::ProbeGraphics() {
  caps_ = hooks_.probe ? hooks_.probe() : TerminalCaps{};
  frame_.SetAdapterPresent(caps_.CanShowColors() && hooks_.output != nullptr);
  frame_.RegisterBGIdriver(kVga);
  driver_ = kDetect;
  mode_ = 0;
  frame_.InitGraph(driver_, mode_, "");
  const bool ok = frame_.GraphResult() == grOk;
  maxX_ = ok ? frame_.GetMaxX() : 0;
  maxY_ = ok ? frame_.GetMaxY() : 0;
  if (!ok) return false;
  frame_.CloseGraph();
  presenter_ = MakePresenter(caps_.protocol, caps_.colors);
  pictureOutput_ = hooks_.output;
  if (caps_.inTmux && caps_.protocol != PictureProtocol::kCells) {
    tmuxOutput_ = std::make_unique<TmuxOutput>(*hooks_.output);
    pictureOutput_ = tmuxOutput_.get();
  }
  return true;
}

bool GraphicsMode::StartGraphics() {
  Call(hooks_.suspendText);
  frame_.InitGraph(driver_, mode_, "");
  startResult_ = frame_.GraphResult();
  if (startResult_ != grOk || presenter_ == nullptr) {
    if (startResult_ == grOk) startResult_ = grNoInitGraph;
    Call(hooks_.resumeText);
    return false;
  }
  Call(hooks_.resumeEvents);
  active_ = true;
  return true;
}

void GraphicsMode::Present(const std::vector<int>& preferredColors) {
  if (!active_) return;
  presenter_->SetPreferredColors(preferredColors);
  presenter_->Show(frame_, hooks_.area ? hooks_.area() : PictureArea{}, *pictureOutput_);
  shown_ = true;
}

void GraphicsMode::ShowAgain() {
  if (!active_ || !shown_) return;
  presenter_->Show(frame_, hooks_.area ? hooks_.area() : PictureArea{}, *pictureOutput_);
}

void GraphicsMode::StopGraphics() {
  if (!active_) return;
  Call(hooks_.suspendEvents);
  frame_.CloseGraph();
  if (shown_) {
    presenter_->Remove(*pictureOutput_);
    hooks_.output->Write(kClearScreen);
    shown_ = false;
  }
  active_ = false;
  Call(hooks_.resumeText);
}

}  // namespace curvana
