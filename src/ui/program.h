// TProgram and TApplication: the root of the view tree. The application owns
// the desktop (rows 1..23), the menu bar (row 0) and the status line (row 24),
// talks to the display and the event source, and runs the main event loop.
// The desktop ends above the rows a short terminal leaves out
// (Display::ShownRows), so that what is centred on it or kept inside it
// shows whole.
// Every loop of the program (main loop, menus, modal views, message boxes,
// mouse tracking, dragging) fetches through the one virtual GetEvent, so a
// subclass that replaces it sees every event the program takes.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "ui/driver/display.h"
#include "ui/driver/event_source.h"
#include "ui/event_queue.h"
#include "ui/group.h"

namespace curvana {

class TDeskTop;
class TMenuBar;
class TStatusLine;

// How the application builds its three parts: each factory gets the whole
// screen's rectangle and returns the view with its own bounds. An empty
// factory takes the framework's default.
struct TProgInit {
  std::function<std::unique_ptr<TStatusLine>(TRect)> createStatusLine;
  std::function<std::unique_ptr<TMenuBar>(TRect)> createMenuBar;
  std::function<std::unique_ptr<TDeskTop>(TRect)> createDeskTop;
  // Leaves drawing held (Lock) when TProgram's constructor returns, for an
  // application whose own constructor goes on building: it calls Unlock()
  // once built, and the first screen is drawn once, whole.
  bool holdDrawing = false;
};

class TProgram : public TGroup {
 public:
  // How long GetEvent waits for input after Idle before it returns evNothing.
  static constexpr int kIdleWaitMs = 50;

  TProgram(Display& display, EventSource& input, const TProgInit& init = {});
  ~TProgram() override;

  // The framework's defaults: a status line that binds Alt-X to cmQuit and
  // F10 to cmMenu without showing anything, an empty menu bar, a desktop.
  static std::unique_ptr<TStatusLine> InitStatusLine(TRect r);
  static std::unique_ptr<TMenuBar> InitMenuBar(TRect r);
  static std::unique_ptr<TDeskTop> InitDeskTop(TRect r);

  // The pending event first, else the input (after Idle and a flush of the
  // screen when none is there yet); key presses and mouse presses on the
  // status line go to it first, so its keys arrive as commands. While the
  // program ends at once (QuitAtOnce), cmQuit and then the end. A
  // replacement that hands out events of its own without calling this one
  // (playback) calls ReleaseDisposed, TakePostedEvent, FollowQuitRequest,
  // and Idle and FlushScreen itself before it waits.
  void GetEvent(TEvent& event) override;
  // Queues an event to be fetched before any input.
  void PutEvent(const TEvent& event) override;
  // Called when no input is waiting: updates the status line for the
  // current help context and tells the views about changed commands.
  virtual void Idle();
  // cmQuit ends the run (Execute asks Valid(cmQuit) of every view first);
  // Alt-1 .. Alt-9 select the window with that number.
  void HandleEvent(TEvent& event) override;
  void EventError(TEvent& event) override;
  // The 127-entry application palette of the display's kind.
  const TPalette& GetPalette() const override;
  ScreenKind Kind() const { return display_.Kind(); }

  // The main loop, until cmQuit is accepted or the program is ended at once.
  void Run();
  // Ends the program at once, wherever it waits: the next fetch gives
  // cmQuit, as the status line gives Alt-X, so that a replacement of
  // GetEvent sees (and records) the quit, and at the top it ends Run as
  // always; the fetch after it, where the program goes on (a view refused
  // the quit, or a dialog left it alone), leaves every loop and ends Run.
  void QuitAtOnce();
  // One turn of the main loop (fetch and handle one event), for tests.
  void Step();

  // p when it exists and agrees to cmValid, else nullptr.
  static TView* ValidView(TView* p);
  // Inserts a window into the desktop when ValidView accepts it.
  TView* InsertWindow(std::unique_ptr<TView> window);
  // Runs a dialog modally on the desktop: SetData(data) first when data is
  // given, GetData(data) after unless it ended with cmCancel; the dialog is
  // destroyed. cmCancel when there is no valid dialog.
  std::uint16_t ExecuteDialog(std::unique_ptr<TView> dialog, void* data);
  // Destroys a view at the next GetEvent, when no handler of it can still be
  // running (a window that closes itself).
  void DisposeLater(std::unique_ptr<TView> view);

  // Shows the screen now: the caret of the focused view, then Flush.
  void FlushScreen();

  // The running application, for the pieces that need it without an owner
  // chain (message boxes); one at a time.
  static TProgram* application;

  TDeskTop* deskTop = nullptr;
  TStatusLine* statusLine = nullptr;
  TMenuBar* menuBar = nullptr;

 protected:
  void WriteCells(int x, int y, int count, const TScreenCell* cells) override;
  bool ScreenWritable() const override { return true; }
  // Puts the display's caret where the focused view's cursor is.
  void CaretChanged() override;

  // For a replacement of GetEvent: the next event posted with PutEvent,
  // after the status line's turn as GetEvent gives it; false when none is
  // posted. Posted events are the program's own (a button's command, Esc
  // turned into cmCancel), so a replay delivers these live, with their
  // pointers, in place of their recorded copies.
  bool TakePostedEvent(TEvent& event);
  // Destroys the views given to DisposeLater (no handler of theirs runs now).
  void ReleaseDisposed() { disposed_.clear(); }
  // Takes the event source's quit request (the user asked to leave where
  // the screen cannot be seen): QuitAtOnce. True while the program ends
  // at once.
  bool FollowQuitRequest();

  Display& display_;
  TEventQueue queue_;
  bool suspended_ = false;

 private:
  // Keys and presses on the status line become its commands.
  void StatusLineFirst(TEvent& event);
  // The desktop's bottom: above the rows the display leaves out, else as built.
  void FitDeskTop();
  // The fetch while the program ends at once: cmQuit, then the end of Run.
  void QuittingEvent(TEvent& event);

  // Thrown by GetEvent to leave every loop when the program ends at once.
  struct RunEnded {};
  enum class Quitting { kNo, kQuitDue, kQuitGiven };

  std::deque<TEvent> pending_;
  int deskTopBottom_ = 0;
  Quitting quitting_ = Quitting::kNo;
  std::vector<std::unique_ptr<TView>> disposed_;
};

class TApplication : public TProgram {
 public:
  using TProgram::TProgram;

  // Stops the event, video and screen services so that another picture can
  // take the terminal: nothing of the text screen is drawn until Resume,
  // while events can still be fetched through GetEvent.
  void Suspend();
  // Takes the terminal back and redraws the whole application.
  void Resume();
  bool Suspended() const { return suspended_; }
  // Keeps what the application shows beside its text screen (a picture
  // while that is suspended) in step with the terminal while the program
  // lets time pass without taking events (a playback's pause): called as
  // such a wait begins and each time the event source's pause returns.
  // Returns within how many milliseconds it is to be called again (-1: only
  // when the terminal changes). Nothing to follow here.
  virtual int FollowTerminal() { return -1; }
};

}  // namespace curvana
