#include "app/graphics_glue.h"

#include "app/app_texts.h"
#include "plot/screen/graphics_mode.h"
#include "plot/screen/terminal_io.h"
#include "ui/driver/plain_console.h"
#include "ui/program.h"

namespace curvana {

struct TerminalGraphics::Output : FunctionOutput {
  using FunctionOutput::FunctionOutput;
};

TerminalGraphics::TerminalGraphics(std::function<void(std::string_view)> writeRaw)
    : output_(std::make_unique<Output>(std::move(writeRaw))) {
  GraphicsHooks hooks;
  hooks.probe = [] { return ProbeTerminal(0, 1); };
  // The application's Suspend stops its screen; its input keeps flowing all
  // along (the terminal driver reads keys and the mouse whatever is shown),
  // so the event hooks have nothing to do. Resume restarts the screen and
  // redraws the whole application.
  hooks.suspendText = [this] {
    if (app_) app_->Suspend();
  };
  hooks.resumeText = [this] {
    if (app_) app_->Resume();
  };
  hooks.area = [this] { return TerminalPictureArea(1, mode_->Caps()); };
  hooks.output = output_.get();
  mode_ = std::make_unique<GraphicsMode>(std::move(hooks));
}

TerminalGraphics::~TerminalGraphics() = default;

void TerminalGraphics::Attach(TApplication& app) {
  app_ = &app;
}

void TerminalGraphics::FollowResize() {
  mode_->ShowAgain();
}

GraphicsFound RunGraphicsTest(GraphicsMode& mode) {
  if (mode.ProbeGraphics()) {
    return GraphicsFound{
        static_cast<std::int16_t>(mode.MaxX()), static_cast<std::int16_t>(mode.MaxY()),
        static_cast<std::int16_t>(mode.GraphDriver()), static_cast<std::int16_t>(mode.GraphMode())};
  }
  PlainConsoleWriteLine(AppText(AppTextId::kGraphicsUnavailable));
  PlainConsoleWaitKey();
  return GraphicsFound{};
}

}  // namespace curvana
