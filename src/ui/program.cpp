/*
 * Builds the root of the view tree, feeds it events and puts its picture on the display. GetEvent
 * first frees retired views, then serves a quit in progress, a posted event or fresh input, in
 * that order; the status line sees posted and fresh events before the caller does. HandleEvent
 * acts on what comes back. Drawing passes through WriteCells and becomes visible at FlushScreen,
 * which GetEvent calls only when no input is waiting. Between Suspend and Resume, suspended_
 * blocks cell writes, caret and flush alike.
 */
#include "ui/program.h"

#include <algorithm>

#include "ui/app_palette.h"
#include "ui/desktop.h"
#include "ui/driver/keys.h"
#include "ui/menu_bar.h"
#include "ui/status_line.h"

namespace curvana {

namespace {

// Alt with the digit keys 1 and 9 (PC key codes).
constexpr std::uint16_t kbAlt1 = 0x7800, kbAlt9 = 0x8000;

}  // namespace

TProgram* TProgram::application = nullptr;

TProgram::TProgram(Display& display, EventSource& input, const TProgInit& init)
    : TGroup(TRect(0, 0, Display::kWidth, Display::kHeight)), display_(display), queue_(input) {
  application = this;
  state = sfVisible | sfSelected | sfFocused | sfModal | sfExposed;
  options = 0;
  TView::SetCommands([] {
    TCommandSet all;
    all.EnableAll();
    return all;
  }());
  // Enabling the starting set is no change to report, so Idle sends no cmCommandSetChanged on its
  // account.
  commandSetChanged = false;
  const TRect screen = GetExtent();
  // The parts are drawn together when the hold ends, not one by one.
  Lock();
  // A factory may return null; the member then stays null, which is why later code tests deskTop
  // and statusLine before use.
  if (auto d = init.createDeskTop ? init.createDeskTop(screen) : InitDeskTop(screen))
    deskTop = Insert(std::move(d));
  if (auto s = init.createStatusLine ? init.createStatusLine(screen) : InitStatusLine(screen))
    statusLine = Insert(std::move(s));
  if (auto m = init.createMenuBar ? init.createMenuBar(screen) : InitMenuBar(screen))
    menuBar = Insert(std::move(m));
  // The bottom as built is kept because FitDeskTop shortens the desktop and needs it to grow back;
  // it must be stored before the first fit.
  if (deskTop) deskTopBottom_ = deskTop->GetBounds().b.y;
  FitDeskTop();
  if (!init.holdDrawing) Unlock();
}

TProgram::~TProgram() {
  // Waiting views are destroyed while application still points here and the members and base class
  // are whole.
  disposed_.clear();
  if (application == this) application = nullptr;
}

std::unique_ptr<TStatusLine> TProgram::InitStatusLine(TRect r) {
  r.a.y = r.b.y - 1;
  std::vector<TStatusDef> defs;
  defs.push_back(
      TStatusDef{0, 0xFFFF, {TStatusItem{"", kbAltX, cmQuit}, TStatusItem{"", kbF10, cmMenu}}});
  return std::make_unique<TStatusLine>(r, std::move(defs));
}

std::unique_ptr<TMenuBar> TProgram::InitMenuBar(TRect r) {
  r.b.y = r.a.y + 1;
  return std::make_unique<TMenuBar>(r, TMenu{});
}

std::unique_ptr<TDeskTop> TProgram::InitDeskTop(TRect r) {
  r.a.y += 1;
  r.b.y -= 1;
  return std::make_unique<TDeskTop>(r);
}

void TProgram::GetEvent(TEvent& event) {
  ReleaseDisposed();
  if (FollowQuitRequest()) {
    QuittingEvent(event);
    return;
  }
  if (TakePostedEvent(event)) return;
  // A poll without waiting comes first, so a burst of input is handled without an idle pass or a
  // flush between its events. In quiet times a round waits up to 50 ms, then hands back an empty
  // event so that the loop turns and Idle runs again.
  if (!queue_.Next(event, 0)) {
    Idle();
    FlushScreen();
    if (!queue_.Next(event, kIdleWaitMs)) event = TEvent{};
  }
  StatusLineFirst(event);
}

bool TProgram::TakePostedEvent(TEvent& event) {
  if (pending_.empty()) return false;
  event = pending_.front();
  pending_.pop_front();
  StatusLineFirst(event);
  return true;
}

void TProgram::StatusLineFirst(TEvent& event) {
  if (!statusLine || !statusLine->GetState(sfVisible)) return;
  if (event.what == evKeyDown) {
    statusLine->HandleEvent(event);
  } else if (event.what == evMouseDown && !suspended_) {
    // While suspended the status line is not on the screen: a press on its
    // row is an ordinary press.
    for (TView* p : ZOrder())
      if (p->GetState(sfVisible) && p->MouseInView(event.mouse.where)) {
        // The first visible view under the pointer in ZOrder decides: a status line covered by a
        // view listed before it gets no press.
        if (p == statusLine) statusLine->HandleEvent(event);
        break;
      }
  }
}

bool TProgram::FollowQuitRequest() {
  if (queue_.Source().TakeQuitRequest()) QuitAtOnce();
  return quitting_ != Quitting::kNo;
}

void TProgram::QuitAtOnce() {
  // A repeated request must not set the state back to kQuitDue, or cmQuit would be given again
  // instead of the run ending.
  if (quitting_ == Quitting::kNo) quitting_ = Quitting::kQuitDue;
}

void TProgram::QuittingEvent(TEvent& event) {
  // The second fetch throws, which unwinds nested modal loops that did not end on cmQuit; Run
  // catches it.
  if (quitting_ == Quitting::kQuitGiven) throw RunEnded{};
  quitting_ = Quitting::kQuitGiven;
  event = CommandEvent(cmQuit);
}

void TProgram::PutEvent(const TEvent& event) {
  pending_.push_back(event);
}

void TProgram::Idle() {
  if (statusLine) statusLine->Update();
  if (commandSetChanged) {
    // Cleared before the broadcast, so a command change made by a receiver is still noticed at the
    // next Idle.
    commandSetChanged = false;
    Message(this, evBroadcast, cmCommandSetChanged, nullptr);
  }
}

void TProgram::HandleEvent(TEvent& event) {
  // Alt-1 .. Alt-9 bring the window of that number forward.
  if (event.what == evKeyDown) {
    const std::uint16_t key = event.keyDown.keyCode;
    // The codes rise by 0x100 for each digit, with a zero low byte. Alt-3 is 0x7A00: 0x7A00 -
    // 0x7800 = 0x200, shifted right by 8 is 2, plus 1 is window 3.
    if (key >= kbAlt1 && key <= kbAlt9 && (key & 0xFF) == 0) {
      TEvent select = MessageEventOf(evBroadcast, cmSelectWindowNum);
      select.message.SetInfoWord(((key - kbAlt1) >> 8) + 1);
      if (deskTop) deskTop->HandleEvent(select);
      // A cleared broadcast means that a window took the number; otherwise the key goes on to the
      // views as an ordinary key.
      if (select.what == evNothing) ClearEvent(event);
    }
  }
  TGroup::HandleEvent(event);
  // Tested after TGroup::HandleEvent, so a view that consumes cmQuit keeps the program running.
  if (event.what == evCommand && event.message.command == cmQuit) {
    EndModal(cmQuit);
    ClearEvent(event);
  }
}

void TProgram::EventError(TEvent&) {}

const TPalette& TProgram::GetPalette() const {
  return AppPalette(display_.Kind());
}

void TProgram::Run() {
  try {
    Execute();
  } catch (const RunEnded&) {
    // Ended at once: every loop has been left.
  }
}

void TProgram::Step() {
  TEvent event;
  GetEvent(event);
  HandleEvent(event);
}

TView* TProgram::ValidView(TView* p) {
  return p && p->Valid(cmValid) ? p : nullptr;
}

TView* TProgram::InsertWindow(std::unique_ptr<TView> window) {
  // A refused window is destroyed on return, as the parameter still owns it; an accepted one
  // passes to the desktop.
  if (!deskTop || !ValidView(window.get())) return nullptr;
  return deskTop->Insert(std::move(window));
}

std::uint16_t TProgram::ExecuteDialog(std::unique_ptr<TView> dialog, void* data) {
  if (!deskTop || !ValidView(dialog.get())) return cmCancel;
  if (data) dialog->SetData(data);
  // The desktop only borrows the dialog. It stays owned here, so GetData can still read it after
  // the modal run.
  const std::uint16_t result = deskTop->ExecView(dialog.get());
  if (result != cmCancel && data) dialog->GetData(data);
  return result;
}

void TProgram::DisposeLater(std::unique_ptr<TView> view) {
  if (view) disposed_.push_back(std::move(view));
}

void TProgram::CaretChanged() {
  // Follows the chain of current views down as far as each is focused. If v is still the program
  // itself, nothing below has the focus and the caret is hidden; it is hidden too when the
  // cursor's cell lies outside the view or does not reach the screen.
  const TView* v = this;
  while (auto* g = dynamic_cast<const TGroup*>(v)) {
    if (!g->current || !g->current->GetState(sfFocused)) break;
    v = g->current;
  }
  bool visible = false;
  TPoint where;
  if (v != this && v->GetState(sfCursorVis) && v->GetExtent().Contains(v->cursor) && v->owner &&
      v->owner->ReachesScreen(v, v->origin.x + v->cursor.x, v->origin.y + v->cursor.y, 1)) {
    visible = true;
    where = v->MakeGlobal(v->cursor);
  }
  if (!suspended_) display_.SetCaret(where, visible, v->GetState(sfCursorIns));
}

void TProgram::FitDeskTop() {
  if (!deskTop) return;
  TRect bounds = deskTop->GetBounds();
  // Measured from the bottom as built, not the present one. With a built bottom of 24, 20 shown
  // rows give 19, and 25 rows give 24 again.
  bounds.b.y = std::min(deskTopBottom_, display_.ShownRows() - 1);
  if (bounds.b.y != deskTop->GetBounds().b.y) deskTop->ChangeBounds(bounds);
}

void TProgram::FlushScreen() {
  if (suspended_) return;
  // Fitting comes first because it can move views, and with them the caret; the flush then shows
  // both.
  FitDeskTop();
  CaretChanged();
  display_.Flush();
}

void TProgram::WriteCells(int x, int y, int count, const TScreenCell* cells) {
  if (!suspended_) display_.WriteCells(x, y, cells, count);
}

void TApplication::Suspend() {
  if (suspended_) return;
  suspended_ = true;
  queue_.Source().Suspend();
  display_.Suspend();
}

void TApplication::Resume() {
  if (!suspended_) return;
  display_.Resume();
  queue_.Source().Resume();
  queue_.Reset();
  // Must precede DrawView and FlushScreen, which would otherwise have no effect. Cells written
  // while suspended were dropped, so the whole tree is drawn again.
  suspended_ = false;
  DrawView();
  FlushScreen();
}

}  // namespace curvana
