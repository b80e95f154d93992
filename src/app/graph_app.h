// TGraphApp: the program's one application object. It finds out at start-up
// whether graphs can be shown, builds the screen (menu bar, desktop with the
// main window, status line), owns the formulas and the default plotting data,
// turns the menu and status-line commands into actions, and routes help
// requests to the help.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/graphics_found.h"
#include "data/function_data.h"
#include "help/help_history.h"
#include "plot/screen/graphics_mode.h"
#include "recorder/recorder_app.h"

namespace curvana {

class TCollection;
class TerminalPort;
class TMainWindow;
class TMenuBar;
class TStatusLine;

class TGraphApp : public TRecorderApp {
 public:
  // The graphics test has already run (it must come before the screen is
  // built); `found` is its result. With a graphics mode found and a
  // terminal, the show commands switch to the graphics mode on it, which
  // suspends and resumes this application's text screen. parameters: the
  // program's parameters after its name (/G and /R, for the recorder);
  // programName: the first command-line element, where the running
  // executable is found when the system does not name it.
  TGraphApp(Display& display, EventSource& input, const GraphicsFound& found,
            TerminalPort* terminal = nullptr, const std::vector<std::string>& parameters = {},
            std::string_view programName = {});
  ~TGraphApp() override;

  // The menu bar and the status line of the program, for the framework to
  // insert while the application is built (r: the whole screen).
  static std::unique_ptr<TMenuBar> InitMenuBar(TRect r);
  static std::unique_ptr<TStatusLine> InitStatusLine(TRect r);

  // The next event; a help request (F1) or a request for the previous topic
  // (Alt-F1) is acted on as soon as it is fetched, and then passed on
  // unchanged. While graphs are shown the text screen is suspended: help
  // requests are not acted on then.
  void GetEvent(TEvent& event) override;
  // The framework's handling first, then the program's own commands.
  void HandleEvent(TEvent& event) override;
  // The 137-entry palette of the display's kind.
  const TPalette& GetPalette() const override;

  // Shows the focused formula's graph, or all graphs one over the other,
  // until a key or a mouse button is pressed. A key or a press while a long
  // picture is being drawn stops the drawing: what was drawn so far is shown
  // and waits for the next key or press as a whole picture would.
  void ShowGraphs(bool all);
  // The graphics mode the show commands use; null when graphs cannot be shown.
  GraphicsMode* Graphics() { return graphics_.get(); }

  // The help context a help request asks for now: that of the focused view
  // chain (an open menu's highlighted item), or the application's own.
  std::uint16_t CurrentHelpContext() const;
  // Opens the help at a context (ShowHelp unless a test replaced it).
  std::function<void(std::uint16_t)> showHelp;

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
  // A path that opens the running executable (the help travels inside it).
  std::string ProgramPath;
  // The topics shown in the help and where each help window opens; kept
  // for the whole run, across help windows.
  THelpHistory helpHistory;

 protected:
  // A question of the player over a graph: the picture makes way for the
  // text screen, and comes back.
  void LeavePicture() override;
  void ReturnToPicture() override;
  // A graph shown follows the terminal while a playback pauses over it.
  int FollowTerminal() override;

 private:
  // The record exchanged with the main window: DefaultData, then the list
  // box record of FunctionCollection and Selection; at least size bytes.
  std::vector<unsigned char> MainWindowRecord(std::size_t size) const;
  // Takes events until a key or a mouse button is pressed, or the picture
  // is taken away (a playback stopped over it); all are consumed.
  void WaitForKeyOrClick();
  // The drawing's look at the input: takes the event waiting, if any, and
  // tells whether it is a key or a mouse press (which stops the drawing).
  // Nothing waits for input here, and every event taken is consumed. While
  // a recording is made or played, nothing is taken: no stop.
  bool InputStopsDrawing();

  class AppTextScreen;
  std::unique_ptr<AppTextScreen> textScreen_;
  std::unique_ptr<GraphicsMode> graphics_;  // null when graphs cannot be shown
};

}  // namespace curvana
