#include "recorder/recorder_app.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstring>

#include "base/cp437.h"
#include "recorder/recorder_options.h"
#include "recorder/recorder_panel.h"
#include "recorder/recorder_texts.h"
#include "terminal/emergency_hooks.h"
#include "ui/driver/keys.h"
#include "ui/message_box.h"

namespace curvana {

namespace {

// The recording being written, for the emergency hook: what the buffer
// still holds goes to the file when a signal or a crash ends the program.
std::atomic<const TBufStream*> gRecording{nullptr};

void WriteOutFromEmergency() {
  if (const TBufStream* stream = gRecording.load()) stream->WriteOutFromSignal();
}

// Whether a recorded entry is the copy of an event the program has just
// posted again while replaying: both written anew give the same entry (the
// layout leaves out what has no meaning in a file, such as an old
// recording's address in a message).
bool IsCopyOf(const EntryBytes& recorded, const TEvent& posted) {
  return posted.what != evNothing && MakeEntry(0, EntryEvent(recorded)) == MakeEntry(0, posted);
}

}  // namespace

TRecorderApp::TRecorderApp(Display& display, EventSource& input, const TProgInit& init,
                           const std::vector<std::string>& parameters)
    : TApplication(display, input, init) {
  const RecorderOptions options = ParseRecorderOptions(parameters);
  Recording = options.recording;
  Playing = options.playing;
  if (!Recording && !Playing) return;
  const std::string& name = options.fileName;
  auto fail = [this](const std::string& text) {
    playbackRefused_ = Playing;
    Recording = false;
    // The box shows over the application rather than over a blank screen:
    // a hold on drawing while the application is being built ends here.
    Unlock();
    DrawView();
    RecorderError(text);
  };
  if (Recording && Playing) {
    fail(std::string(RecorderText(RecorderTextId::kBothOptions)));
    return;
  }
  if (name.empty()) {
    fail(std::string(RecorderText(RecorderTextId::kNoFileName)));
    return;
  }
  if (Recording) {
    startMs_ = input.NowMs();
    writtenOutMs_ = startMs_;
    RecordStream = std::make_unique<TBufStream>(name, stCreate);
    if (RecordStream->Status() != stOk) {
      RecordStream.reset();
      fail(std::string(RecorderText(RecorderTextId::kCannotCreate)) + Cp437(name));
      return;
    }
    gRecording.store(RecordStream.get());
    AddEmergencyHook(&WriteOutFromEmergency);
  } else {
    if (RefusedForPlayback(name)) {
      fail(std::string(RecorderText(RecorderTextId::kReadError)));
      return;
    }
    RecordStream = std::make_unique<TBufStream>(name, stOpenRead);
    if (RecordStream->Status() != stOk) {
      RecordStream.reset();
      fail(std::string(RecorderText(RecorderTextId::kFileMissingBefore)) + Cp437(name) +
           std::string(RecorderText(RecorderTextId::kFileMissingAfter)));
      return;
    }
    lastPlayedMs_ = input.NowMs();
  }
  const RecorderTextId caption =
      Recording ? RecorderTextId::kRecordingCaption : RecorderTextId::kPlayingCaption;
  RecorderPanel = Insert(
      std::make_unique<TRecorderPanel>(TRecorderPanel::Bounds(GetExtent()), RecorderText(caption)));
}

TRecorderApp::~TRecorderApp() {
  RemoveEmergencyHook(&WriteOutFromEmergency);
  gRecording.store(nullptr);
  // RecordStream, a member, is flushed and closed after this, with the hook gone.
}

void TRecorderApp::RecorderError(std::string_view text) {
  Playing = false;
  if (RecorderPanel) RecorderPanel->Blank();
  ShowError(text, true);
}

void TRecorderApp::GetEvent(TEvent& event) {
  if (Playing) {
    Play(event);
    return;
  }
  if (!Suspended()) ShowDueError();
  if (ending_) {
    EndingEvent(event);
    return;
  }
  // Before the wait for input, which may be long: a view run modally waits
  // for its first event with everything before it on disk.
  WriteOutWhenDue();
  TApplication::GetEvent(event);
  if (Recording && event.what != evNothing) Record(event);
}

void TRecorderApp::WriteOutWhenDue() {
  constexpr std::uint64_t kWriteOutMs = 1000;
  if (Recording && (queue_.Source().NowMs() - writtenOutMs_ >= kWriteOutMs ||
                    TView::modalView != writtenOutModal_))
    WriteOutRecording();
}

void TRecorderApp::WriteOutRecording() {
  if (!Recording) return;
  RecordStream->Flush();
  writtenOutMs_ = queue_.Source().NowMs();
  writtenOutModal_ = TView::modalView;
  if (RecordStream->Status() != stOk) WriteFailed();
}

void TRecorderApp::ShowError(std::string_view text, bool quit) {
  dueError_ = text;
  quitAfterError_ = quit;
  if (!Suspended()) ShowDueError();
}

void TRecorderApp::ShowDueError() {
  if (dueError_.empty()) return;
  const std::string text = std::move(dueError_);
  dueError_.clear();
  MessageBox(text, mfError | mfOKButton);
  if (quitAfterError_) {
    ending_ = true;
    escaped_ = nullptr;
  }
}

void TRecorderApp::EndingEvent(TEvent& event) {
  ReleaseDisposed();
  // What the views made of the last Esc (a dialog's cmCancel) comes first.
  if (TakePostedEvent(event)) return;
  // A view that stays after its Esc is not given another: the quit goes to
  // it, as to any view.
  const TView* modal = TView::modalView;
  if (modal != nullptr && modal != escaped_) {
    escaped_ = modal;
    TEvent esc;
    esc.what = evKeyDown;
    esc.keyDown.keyCode = kbEsc;
    PutEvent(esc);
  } else {
    ending_ = false;
    PutEvent(CommandEvent(cmQuit));
  }
  // Through the status line, as the user's key would go.
  TakePostedEvent(event);
}

void TRecorderApp::Record(const TEvent& event) {
  const std::uint64_t tick = TicksAt(queue_.Source().NowMs() - startMs_);
  // The count restarts with every entry; the timer's phase runs on, so the
  // ticks of a whole recording add up to its length.
  const EntryBytes entry = MakeEntry(static_cast<std::uint32_t>(tick - lastTick_), event);
  lastTick_ = tick;
  // One write per entry: a recording cut short by a signal ends on an
  // entry boundary.
  RecordStream->Write(entry.data(), entry.size());
  // The last entry of a run is on disk before the program ends, so that a
  // failure to write it can still be told.
  if (event.what == evCommand && event.message.command == cmQuit) {
    WriteOutRecording();
  } else if (RecordStream->Status() != stOk) {
    WriteFailed();
  }
}

void TRecorderApp::EndRecording() {
  if (!Recording) return;
  Record(CommandEvent(cmQuit));
  Recording = false;
}

void TRecorderApp::WriteFailed() {
  Recording = false;
  gRecording.store(nullptr);
  if (RecorderPanel) RecorderPanel->Blank();
  // The cause in the C library's words, after the message.
  ShowError(std::string(RecorderText(RecorderTextId::kWriteError)) + " (" +
                Cp437(std::strerror(RecordStream->ErrorInfo())) + ")",
            false);
}

void TRecorderApp::Play(TEvent& event) {
  ReleaseDisposed();
  WatchInput();
  if (StopConfirmed()) {
    HandOver(event);
    return;
  }
  if (TakePostedEvent(event)) {
    // The program posted this event again as it replays; its recorded copy
    // gives only the pause, so it is delivered once, with its own pointer.
    // A stop during its pause changes nothing: the event is the program's own.
    Entry& next = NextEntry();
    if (next.ok && IsCopyOf(next.bytes, event)) {
      PauseFor(EntryTicks(next.bytes));
      ahead_.reset();
    }
    return;
  }
  Idle();
  FlushScreen();
  const Entry entry = NextEntry();
  ahead_.reset();
  if (!PauseFor(EntryTicks(entry.bytes))) {
    HandOver(event);
    return;
  }
  if (!entry.ok && entry.atEnd && quitPlayed_ && !Suspended()) {
    // The recording ends on the quit, where the program ended when it was
    // made (at once, where the screen could not be seen): so does this run.
    Playing = false;
    QuitAtOnce();
    TApplication::GetEvent(event);
    return;
  }
  if (!entry.ok) {
    RecorderError(RecorderText(RecorderTextId::kReadError));
    // The first step of the program's end; or, while a picture hides the
    // box, the user's input, which ends the picture as it always does.
    TRecorderApp::GetEvent(event);
    return;
  }
  event = Admit(entry);
  quitPlayed_ = event.what == evCommand && event.message.command == cmQuit;
}

TRecorderApp::Entry& TRecorderApp::NextEntry() {
  if (!ahead_) {
    Entry entry;
    entry.atEnd = RecordStream->Remaining() == 0;
    entry.ok = ReadEntry(*RecordStream, entry.bytes);
    ahead_ = entry;
  }
  return *ahead_;
}

bool TRecorderApp::PauseFor(std::uint32_t ticks) {
  EventSource& source = queue_.Source();
  const std::uint64_t due = lastPlayedMs_ + PauseMs(ticks);
  int followMs = FollowTerminal();
  while (true) {
    WatchInput();
    // The user asked to leave where the screen cannot be seen: the playback
    // is over, and the program ends at once.
    if (FollowQuitRequest()) {
      Playing = false;
      return false;
    }
    if (StopConfirmed()) return false;
    const std::uint64_t now = source.NowMs();
    if (now >= due) break;
    std::uint64_t wait = due - now;
    if (followMs >= 0) wait = std::min(wait, static_cast<std::uint64_t>(followMs));
    source.Pause(static_cast<int>(std::min<std::uint64_t>(wait, INT_MAX)));
    followMs = FollowTerminal();
  }
  lastPlayedMs_ = source.NowMs();
  return true;
}

void TRecorderApp::WatchInput() {
  TEvent real;
  while (queue_.Next(real, 0)) {
    // A picture covers the whole screen, the panel with it.
    if (real.what == evMouseDown && real.mouse.doubleClick && RecorderPanel &&
        (Suspended() || RecorderPanel->MouseInView(real.mouse.where)))
      stopAsked_ = true;
  }
}

void TRecorderApp::HandOver(TEvent& event) {
  if (stoppedOverPicture_) {
    // The wait for the picture ends on nothing, so that the user's first
    // input reaches the screen that shows now.
    stoppedOverPicture_ = false;
    event = TEvent{};
    return;
  }
  TApplication::GetEvent(event);
}

bool TRecorderApp::StopConfirmed() {
  if (!stopAsked_) return false;
  stopAsked_ = false;
  const bool picture = Suspended();
  if (picture) LeavePicture();
  Playing = false;
  const std::uint16_t answer = MessageBox(RecorderText(RecorderTextId::kStopQuestion),
                                          mfInformation | mfYesButton | mfNoButton | mfInsertInApp);
  if (answer == cmYes) {
    if (RecorderPanel) RecorderPanel->Blank();
    stoppedOverPicture_ = picture;
    return true;
  }
  if (picture) ReturnToPicture();
  Playing = true;
  lastPlayedMs_ = queue_.Source().NowMs();
  return false;
}

TEvent TRecorderApp::Admit(const Entry& entry) {
  TEvent event = EntryEvent(entry.bytes);
  switch (event.what) {
    case evMouseDown:
      // Nobody can press outside the screen.
      if (!GetExtent().Contains(event.mouse.where)) event = TEvent{};
      break;
    case evMouseWheel:
      // Nor turn the wheel there; and it turns up or down.
      if (!GetExtent().Contains(event.mouse.where) ||
          (event.mouse.wheel != mwUp && event.mouse.wheel != mwDown))
        event = TEvent{};
      break;
    case evMouseUp:
    case evMouseMove:
    case evMouseAuto:
      // Held at the screen's edge, as the terminal holds a drag.
      event.mouse.where.x = std::clamp(event.mouse.where.x, 0, Display::kWidth - 1);
      event.mouse.where.y = std::clamp(event.mouse.where.y, 0, Display::kHeight - 1);
      break;
    case evKeyDown:
      break;
    case evPaste:
      // Pasted text is characters, none of them a control code.
      if (event.keyDown.keyCode < 0x20 || event.keyDown.keyCode > 0xFF) event = TEvent{};
      break;
    case evCommand:
      // A command from the input (a status line key) carries no
      // information; the file's word is ignored, never taken as a pointer.
      // A disabled command cannot be given.
      event.message.infoPtr = nullptr;
      if (!CommandEnabled(event.message.command)) event = TEvent{};
      break;
    default:
      // Broadcasts reach the fetch only when the program posts them, and
      // those are delivered live; other classes do not exist.
      event = TEvent{};
      break;
  }
  return event;
}

}  // namespace curvana
