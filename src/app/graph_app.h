// TGraphApp: the program's one application object. It finds out at start-up
// whether graphs can be shown, builds the screen (menu bar, desktop with the
// main window, status line), owns the formulas and the default plotting data,
// turns the menu and status-line commands into actions, and routes help
// requests to the help.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/function_data.h"
#include "recorder/recorder_app.h"

namespace curvana {

class TCollection;
class TMainWindow;

// What the graphics test found before the application was built; all zero
// when no graphics mode can be shown.
struct GraphicsFound {
  std::int16_t MaxX = 0;
  std::int16_t MaxY = 0;
  std::int16_t GraphDriver = 0;
  std::int16_t GraphMode = 0;
};

class TGraphApp : public TRecorderApp {
 public:
  // The graphics test has already run (it must come before the screen is
  // built); `found` is its result.
  TGraphApp(Display& display, EventSource& input, const GraphicsFound& found);
  ~TGraphApp() override;

  // --- Fields, in the order the program keeps them ---
  TMainWindow* MainWindow = nullptr;  // owned by the desktop once inserted
  TFunctionData DefaultData;          // the data every new formula starts with
  // All formulas in list order (items: the function list's TFunctionItem objects).
  std::unique_ptr<TCollection> FunctionCollection;
  std::int16_t Selection = 0;        // focused formula, as last exchanged with the main window
  std::uint8_t BackgroundColor = 0;  // colour 0..15 that clears the graphics screen
  std::int16_t MaxX = 0;             // highest pixel column of the graphics mode; 0: no graphs
  std::int16_t MaxY = 0;             // highest pixel row; 0: no graphs
  std::int16_t GraphDriver = 0;
  std::int16_t GraphMode = 0;
  std::string ProgramPath;  // the running executable (the help travels inside it)
};

// The one application object while it exists, nullptr otherwise.
TGraphApp* GraphApp();

}  // namespace curvana
