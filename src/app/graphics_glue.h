// The program's graphics mode on the real terminal: the graphics test reads
// the terminal's answers on stdin/stdout, pictures go out through the
// terminal driver's raw output, and the switches suspend and resume the
// application's text screen and events.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "app/graph_app.h"

namespace curvana {

class GraphicsMode;
class TApplication;

class TerminalGraphics {
 public:
  // writeRaw takes bytes for the terminal while the text screen is
  // suspended.
  explicit TerminalGraphics(std::function<void(std::string_view)> writeRaw);
  ~TerminalGraphics();

  // The switches act on app from now on; before, they do nothing.
  void Attach(TApplication& app);
  GraphicsMode& Mode() { return *mode_; }
  // The terminal changed size while a picture is up: show it again to fit.
  void FollowResize();

 private:
  struct Output;
  std::unique_ptr<Output> output_;
  std::unique_ptr<GraphicsMode> mode_;
  TApplication* app_ = nullptr;
};

// The graphics test at start-up, before the text screen is built. When no
// graphics mode can be shown, writes the message on the plain terminal,
// waits for one key, and returns all zeros.
GraphicsFound RunGraphicsTest(GraphicsMode& mode);

}  // namespace curvana
