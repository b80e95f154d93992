// TRecorderApp: the application between the framework and the program, the
// place where every event the program takes is recorded to a file (/G) or
// played back from one (/R) at the recorded pace. Every loop of the program
// fetches through its GetEvent, so all of them are recorded and replayed
// alike.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "recorder/recording_entry.h"
#include "ui/program.h"
#include "ui/stream.h"

namespace curvana {

class TRecorderPanel;

class TRecorderApp : public TApplication {
 public:
  // Builds the framework's application, then acts on the program's
  // parameters (those after its name): with /G or /R the file is created or
  // opened and the panel shown. A wrong option shows its error box, and the
  // program ends at its first fetch; a file to play must be a regular one.
  TRecorderApp(Display& display, EventSource& input, const TProgInit& init = {},
               const std::vector<std::string>& parameters = {});
  ~TRecorderApp() override;

  // The next event: from the framework's fetch (and written to the file
  // while recording), or while playing the next one of the file, after its
  // pause.
  void GetEvent(TEvent& event) override;
  // Ends a playback and the program: the panel is blanked, the text (CP437)
  // shown in an error box as soon as the text screen shows, and then the
  // program ends as Alt-X would end it, after the views run modally at that
  // moment (a dialog, a menu) have been closed as by Esc.
  void RecorderError(std::string_view text);
  // Writes what the recording holds in its buffer to the file: done at the
  // first fetch after a second, as a view run modally (a dialog, a box, the
  // help) takes its first event, and by the program before a long piece of
  // work without fetches (a graph), so that a program killed outright
  // loses at most its last second.
  void WriteOutRecording();
  // Ends a recording in progress as the program's end would (its quit the
  // last entry, written out), for a run that is dropped where it waits
  // (the browser page starting another); nothing is recorded after it.
  void EndRecording();
  // Whether a playback was asked for and could not be started (the
  // program's exit status tells).
  bool PlaybackRefused() const { return playbackRefused_; }

  bool Recording = false;
  bool Playing = false;
  std::unique_ptr<TBufStream> RecordStream;  // open while recording or playing
  TRecorderPanel* RecorderPanel = nullptr;   // owned by the application once inserted

 protected:
  // A question of the player while a picture hides the text screen: the
  // picture is taken away so that the question shows, and put back when
  // the playback goes on. These suspend and resume the text screen; an
  // application that shows pictures replaces them with its own.
  virtual void LeavePicture() { Resume(); }
  virtual void ReturnToPicture() { Suspend(); }

 private:
  // A file entry read ahead; a failed read leaves zeros and ok false.
  struct Entry {
    EntryBytes bytes{};
    bool ok = false;
    bool atEnd = false;  // the file had no byte left for it
  };

  void Record(const TEvent& event);
  // WriteOutRecording when a second has passed or the modal view changed.
  void WriteOutWhenDue();
  void WriteFailed();
  // Shows an error box, at once or, while a picture hides the text screen,
  // at the first fetch after it is back; then the program is to end when
  // quit is set.
  void ShowError(std::string_view text, bool quit);
  void ShowDueError();
  // While the program is to end: Esc for the innermost view run modally,
  // once each, then cmQuit.
  void EndingEvent(TEvent& event);
  void Play(TEvent& event);
  Entry& NextEntry();
  // Waits out an entry's pause, counted from the event played before; false
  // when the user stopped the playback meanwhile, or asked to quit where the
  // screen cannot be seen. A stop request is asked
  // at once, so that no pause in a file (up to years) keeps the user out;
  // after No the rest of the pause is waited. Meanwhile the application
  // follows the terminal (FollowTerminal) as often as it asks.
  bool PauseFor(std::uint32_t ticks);
  // Takes the real input waiting: keys are dropped, a double click on the
  // panel, or anywhere while a picture hides the text screen, asks to stop.
  // The player's events alone end a picture.
  void WatchInput();
  // Asks whether to stop when the user asked for it; true when the answer
  // is yes (the playback is then over).
  bool StopConfirmed();
  // The event handed out after a stop: the framework's next one, or nothing
  // when the stop took a picture away (the wait for it ends on that).
  void HandOver(TEvent& event);
  // The file's event as the program may take it: an event a user could not
  // give becomes evNothing.
  TEvent Admit(const Entry& entry);

  bool playbackRefused_ = false;
  std::uint64_t startMs_ = 0;               // recording: the clock at the start
  std::uint64_t lastTick_ = 0;              // recording: the tick count at the last entry
  std::uint64_t writtenOutMs_ = 0;          // recording: the clock at the last write-out
  const TView* writtenOutModal_ = nullptr;  // recording: the modal view then
  std::optional<Entry> ahead_;
  std::uint64_t lastPlayedMs_ = 0;  // playing: when the last event was handed out
  bool quitPlayed_ = false;         // playing: the last entry played was cmQuit
  bool stopAsked_ = false;
  bool stoppedOverPicture_ = false;  // the stop took a picture away
  std::string dueError_;             // an error box waiting for the text screen (CP437)
  bool quitAfterError_ = false;
  bool ending_ = false;             // the program is being ended (EndingEvent)
  const TView* escaped_ = nullptr;  // ending: the modal view last given Esc
};

}  // namespace curvana
