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
  // program ends at its first fetch.
  TRecorderApp(Display& display, EventSource& input, const TProgInit& init = {},
               const std::vector<std::string>& parameters = {});
  ~TRecorderApp() override;

  // The next event: from the framework's fetch (and written to the file
  // while recording), or while playing the next one of the file, after its
  // pause.
  void GetEvent(TEvent& event) override;
  // Ends a playback and the program: the text (CP437) in an error box, then
  // cmQuit is posted.
  void RecorderError(std::string_view text);

  bool Recording = false;
  bool Playing = false;
  std::unique_ptr<TBufStream> RecordStream;  // open while recording or playing
  TRecorderPanel* RecorderPanel = nullptr;   // owned by the application once inserted

 private:
  // A file entry read ahead; a failed read leaves zeros and ok false.
  struct Entry {
    EntryBytes bytes{};
    bool ok = false;
  };

  void Record(const TEvent& event);
  void WriteFailed();
  void Play(TEvent& event);
  Entry& NextEntry();
  // Waits out an entry's pause, counted from the event played before; false
  // when the user stopped the playback meanwhile. A double click on the
  // panel asks at once while the text screen shows, so that no pause in a
  // file (up to years) keeps the user out; after No the rest of the pause is
  // waited.
  bool PauseFor(std::uint32_t ticks);
  // Takes the real input waiting: keys are dropped, a double click on the
  // panel marks the question to be asked.
  void WatchInput();
  // Asks whether to stop; true when the user said yes.
  bool AskStop();
  // The file's event as the program may take it: an event a user could not
  // give becomes evNothing.
  TEvent Admit(const Entry& entry);

  std::uint64_t startMs_ = 0;   // recording: the clock at the start
  std::uint64_t lastTick_ = 0;  // recording: the tick count at the last entry
  bool writeFailed_ = false;
  std::optional<Entry> ahead_;
  std::uint64_t lastPlayedMs_ = 0;  // playing: when the last event was handed out
  bool stopAsked_ = false;
};

}  // namespace curvana
