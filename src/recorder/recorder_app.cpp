#include "recorder/recorder_app.h"

#include <algorithm>
#include <atomic>
#include <climits>

#include "base/cp437.h"
#include "recorder/recorder_options.h"
#include "recorder/recorder_panel.h"
#include "recorder/recorder_texts.h"
#include "terminal/restore.h"
#include "ui/message_box.h"

namespace curvana {

namespace {

// The recording being written, for the emergency hook: what the buffer
// still holds goes to the file when a signal or a crash ends the program.
std::atomic<const TBufStream*> gRecording{nullptr};

void WriteOutRecording() {
  if (const TBufStream* stream = gRecording.load()) stream->WriteOutFromSignal();
}

// Whether a recorded entry is the copy of an event the program has just
// posted again while replaying: both written anew give the same entry (the
// layout leaves out what has no meaning in a file, such as an old
// recording's address in a message).
bool IsCopyOf(const EntryBytes& recorded, const TEvent& posted) {
  return posted.what != evNothing &&
         MakeEntry(0, EntryEvent(recorded)) == MakeEntry(0, posted);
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
    RecordStream = std::make_unique<TBufStream>(name, stCreate);
    if (RecordStream->Status() != stOk) {
      RecordStream.reset();
      fail(std::string(RecorderText(RecorderTextId::kCannotCreate)) + Cp437(name));
      return;
    }
    gRecording.store(RecordStream.get());
    AddEmergencyHook(&WriteOutRecording);
  } else {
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
  RemoveEmergencyHook(&WriteOutRecording);
  gRecording.store(nullptr);
  // RecordStream, a member, is flushed and closed after this, with the hook gone.
}

void TRecorderApp::RecorderError(std::string_view text) {
  Playing = false;
  MessageBox(text, mfError | mfOKButton);
  PutEvent(CommandEvent(cmQuit));
}

void TRecorderApp::GetEvent(TEvent& event) {
  if (Playing) {
    Play(event);
    return;
  }
  TApplication::GetEvent(event);
  if (Recording && event.what != evNothing) Record(event);
}

void TRecorderApp::Record(const TEvent& event) {
  if (!RecordStream || writeFailed_) return;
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
  if (event.what == evCommand && event.message.command == cmQuit) RecordStream->Flush();
  if (RecordStream->Status() != stOk) WriteFailed();
}

void TRecorderApp::WriteFailed() {
  writeFailed_ = true;
  Recording = false;
  gRecording.store(nullptr);
  if (RecorderPanel) RecorderPanel->Blank();
  MessageBox(RecorderText(RecorderTextId::kWriteError), mfError | mfOKButton);
}

void TRecorderApp::Play(TEvent& event) {
  ReleaseDisposed();
  WatchInput();
  if (stopAsked_) {
    stopAsked_ = false;
    if (AskStop()) {
      TApplication::GetEvent(event);
      return;
    }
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
    TApplication::GetEvent(event);
    return;
  }
  if (!entry.ok) {
    // The error's posted cmQuit is the event handed out.
    RecorderError(RecorderText(RecorderTextId::kReadError));
    TApplication::GetEvent(event);
    return;
  }
  event = Admit(entry);
}

TRecorderApp::Entry& TRecorderApp::NextEntry() {
  if (!ahead_) {
    Entry entry;
    entry.ok = ReadEntry(*RecordStream, entry.bytes);
    ahead_ = entry;
  }
  return *ahead_;
}

bool TRecorderApp::PauseFor(std::uint32_t ticks) {
  EventSource& source = queue_.Source();
  const std::uint64_t due = lastPlayedMs_ + PauseMs(ticks);
  while (true) {
    WatchInput();
    // While a picture hides the text screen the box would not be seen: the
    // question then waits for the fetch after the pause.
    if (stopAsked_ && !Suspended()) {
      stopAsked_ = false;
      if (AskStop()) return false;
    }
    const std::uint64_t now = source.NowMs();
    if (now >= due) break;
    source.Pause(static_cast<int>(std::min<std::uint64_t>(due - now, INT_MAX)));
  }
  lastPlayedMs_ = source.NowMs();
  return true;
}

void TRecorderApp::WatchInput() {
  TEvent real;
  while (queue_.Next(real, 0)) {
    if (real.what == evMouseDown && real.mouse.doubleClick && RecorderPanel &&
        RecorderPanel->MouseInView(real.mouse.where))
      stopAsked_ = true;
  }
}

bool TRecorderApp::AskStop() {
  Playing = false;
  const std::uint16_t answer = MessageBox(RecorderText(RecorderTextId::kStopQuestion),
                                          mfInformation | mfYesButton | mfNoButton | mfInsertInApp);
  if (answer == cmYes) {
    if (RecorderPanel) RecorderPanel->Blank();
    return true;
  }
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
    case evMouseUp:
    case evMouseMove:
    case evMouseAuto:
      // Held at the screen's edge, as the terminal holds a drag.
      event.mouse.where.x = std::clamp(event.mouse.where.x, 0, Display::kWidth - 1);
      event.mouse.where.y = std::clamp(event.mouse.where.y, 0, Display::kHeight - 1);
      break;
    case evKeyDown:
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
