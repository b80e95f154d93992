#include "plot/screen/graphics_mode.h"

#include "plot/screen/cell_presenter.h"
#include "plot/screen/kitty_presenter.h"
#include "plot/screen/sixel_presenter.h"

namespace curvana {

std::unique_ptr<Presenter> MakePresenter(PictureProtocol protocol, ColourDepth colours) {
  switch (protocol) {
    case PictureProtocol::kKitty:
      return std::make_unique<KittyPresenter>();
    case PictureProtocol::kSixel:
      return std::make_unique<SixelPresenter>();
    case PictureProtocol::kCells:
      break;
  }
  return std::make_unique<CellPresenter>(colours);
}

GraphicsMode::GraphicsMode(GraphicsHooks hooks) : hooks_(std::move(hooks)) {}

bool GraphicsMode::ProbeGraphics() {
  caps_ = hooks_.probe ? hooks_.probe() : TerminalCaps{};
  frame_.SetAdapterPresent(caps_.CanShowColours() && hooks_.output != nullptr);
  frame_.RegisterBGIdriver(VGA);
  driver_ = Detect;
  mode_ = 0;
  frame_.InitGraph(driver_, mode_, "");
  const bool ok = frame_.GraphResult() == grOk;
  max_x_ = ok ? frame_.GetMaxX() : 0;
  max_y_ = ok ? frame_.GetMaxY() : 0;
  if (!ok) return false;
  frame_.CloseGraph();
  presenter_ = MakePresenter(caps_.protocol, caps_.colours);
  picture_output_ = hooks_.output;
  if (caps_.in_tmux && caps_.protocol != PictureProtocol::kCells) {
    tmux_output_ = std::make_unique<TmuxOutput>(*hooks_.output);
    picture_output_ = tmux_output_.get();
  }
  return true;
}

bool GraphicsMode::StartGraphics() {
  Call(hooks_.suspend_text);
  frame_.InitGraph(driver_, mode_, "");
  start_result_ = frame_.GraphResult();
  if (start_result_ != grOk || presenter_ == nullptr) {
    if (start_result_ == grOk) start_result_ = grNoInitGraph;
    Call(hooks_.resume_text);
    return false;
  }
  Call(hooks_.resume_events);
  active_ = true;
  return true;
}

void GraphicsMode::Present(const std::vector<int>& preferred_colours) {
  if (!active_) return;
  presenter_->SetPreferredColours(preferred_colours);
  presenter_->Show(frame_, hooks_.area ? hooks_.area() : PictureArea{}, *picture_output_);
  shown_ = true;
}

void GraphicsMode::ShowAgain() {
  if (!active_ || !shown_) return;
  presenter_->Show(frame_, hooks_.area ? hooks_.area() : PictureArea{}, *picture_output_);
}

void GraphicsMode::StopGraphics() {
  if (!active_) return;
  Call(hooks_.suspend_events);
  frame_.CloseGraph();
  if (shown_) {
    presenter_->Remove(*picture_output_);
    hooks_.output->Write(kClearScreen);
    shown_ = false;
  }
  active_ = false;
  Call(hooks_.resume_text);
}

}  // namespace curvana
