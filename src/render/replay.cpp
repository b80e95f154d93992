#include "render/replay.h"

#include <cerrno>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "app/graph_app.h"
#include "app/graphics_found.h"
#include "base/cp437.h"
#include "plot/screen/graphics_mode.h"
#include "recorder/recorder_options.h"
#include "recorder/recorder_texts.h"
#include "recorder/recording_entry.h"
#include "render/cast_writer.h"
#include "render/error_cause.h"
#include "render/output_file.h"
#include "render/picture.h"
#include "render/render_texts.h"
#include "terminal/terminal_port.h"
#include "ui/driver/keys.h"
#include "ui/driver/memory_driver.h"
#include "ui/driver/terminal_screen.h"
#include "ui/stream.h"

namespace curvana {
namespace {

// The text screen as a terminal would be sent it: every flush of the
// in-memory screen also goes through the terminal driver's renderer, and
// what that writes is the cast's output at the simulated time.
class CastDisplay : public Display {
 public:
  CastDisplay(MemoryDriver& driver, CastWriter& cast, bool& pictureDue)
      : driver_(driver), cast_(cast), pictureDue_(pictureDue) {}

  void WriteCells(int x, int y, const TScreenCell* cells, int count) override {
    driver_.WriteCells(x, y, cells, count);
    screen_.WriteCells(x, y, cells, count);
  }
  void SetCaret(TPoint where, bool visible, bool block) override {
    driver_.SetCaret(where, visible, block);
    screen_.SetCaret(where, visible, block);
  }
  void Flush() override {
    driver_.Flush();
    if (!driver_.DisplaySuspended()) cast_.Output(driver_.NowMs(), screen_.Render());
  }
  // A graph takes the screen: the next picture bytes are its picture.
  void Suspend() override {
    driver_.Suspend();
    pictureDue_ = true;
  }
  void Resume() override {
    driver_.Resume();
    screen_.Invalidate();  // the graph was drawn over the text
  }
  ScreenKind Kind() const override { return driver_.Kind(); }

 private:
  MemoryDriver& driver_;
  CastWriter& cast_;
  bool& pictureDue_;
  TerminalScreen screen_{ColorDepth::kTrueColor};
};

// The terminal the graphs are shown on: a true-colour terminal of 80 x 25
// cells that answers no question, so graphs are shown in text cells, whose
// bytes go into the cast.
class CastTerminal final : public TerminalPort {
 public:
  explicit CastTerminal(std::function<void(std::string_view)> write) : write_(std::move(write)) {
    facts_.colors = ColorDepth::kTrueColor;
  }
  void Write(std::string_view bytes) override { write_(bytes); }
  TerminalSize Size() const override { return {Display::kWidth, Display::kHeight, 0, 0}; }
  TerminalAnswers Ask(std::string_view) override { return {}; }
  const TerminalFacts& Facts() const override { return facts_; }

 private:
  std::function<void(std::string_view)> write_;
  TerminalFacts facts_;
};

// What the recording holds: false when it cannot be read. badEntry is the
// first entry whose event class no recording can hold.
bool ScanRecording(const std::string& path, int& badEntry) {
  TBufStream in(path, stOpenRead);
  if (in.Status() != stOk) return false;
  // A cut last entry is not read: playback ends there with its read error.
  EntryBytes entry;
  for (int n = 1; ReadEntry(in, entry); ++n) {
    switch (EntryEvent(entry).what) {
      case evMouseDown:
      case evMouseUp:
      case evMouseMove:
      case evMouseAuto:
      case evMouseWheel:
      case evKeyDown:
      case evPaste:
      case evCommand:
      case evBroadcast:
        break;
      default:
        if (badEntry == 0) badEntry = n;
    }
  }
  return true;
}

// Whether a message box shows the text (it may be broken over lines: its
// first words are enough).
bool ShowsOnScreen(const MemoryDriver& driver, std::string_view cp437) {
  const std::string text = Cp437ToUtf8(cp437.substr(0, 20));
  for (int y = 0; y < Display::kHeight; ++y)
    if (driver.Row(y).find(text) != std::string::npos) return true;
  return false;
}

constexpr std::string_view kTerminalLeft = "\x1b[0m\x1b[0 q\x1b[?25h";

// The PNG of the n-th graph (from 1) in dir.
std::string GraphFileName(const std::string& dir, int n) {
  return (std::filesystem::path(dir) / ("grafica-" + std::to_string(n) + ".png")).string();
}

}  // namespace

ReplayOutcome Replay(const RenderJob& job, std::string_view programName) {
  ReplayOutcome outcome;
  outcome.refused = RefusedForPlayback(job.replayFile);
  if (outcome.refused || !ScanRecording(job.replayFile, outcome.badEntry)) return outcome;
  outcome.opened = true;
  std::error_code ec;
  std::filesystem::create_directories(job.outputDir, ec);

  MemoryDriver driver;
  CastWriter cast(Display::kWidth, Display::kHeight);
  bool pictureDue = false;  // a graph has started and is not written yet
  CastDisplay display(driver, cast, pictureDue);
  std::unique_ptr<TGraphApp> app;
  CastTerminal terminal([&](std::string_view bytes) {
    if (pictureDue && app && app->Graphics()) {
      pictureDue = false;
      const std::string file = GraphFileName(job.outputDir, ++outcome.graphs);
      const int failure = WritePicture(app->Graphics()->Frame(), file,
                                       job.force ? Existing::kReplace : Existing::kKeep);
      if (failure != 0 && outcome.writeError.empty())
        outcome.writeError = failure == EEXIST ? RenderMessage(RenderTextId::kFileExists, {file})
                                               : RenderMessage(RenderTextId::kFileNotWritten,
                                                               {file, ErrorCause(failure)});
    }
    cast.Output(driver.NowMs(), bytes);
  });
  const GraphicsFound found = FoundFrom(ProbeGraphics(terminal.Facts()));
  // Once the recording is over the program takes the keyboard again: a box
  // it shows then (the read error, a field that refuses to quit) is
  // answered with Enter a few times, then the replay gives up.
  for (int i = 0; i < 4; ++i) {
    driver.WhenIdle([&] {
      if (ShowsOnScreen(driver, RecorderText(RecorderTextId::kReadError))) outcome.readError = true;
      driver.PushKey(kbEnter);
    });
  }
  app = std::make_unique<TGraphApp>(display, driver, found, &terminal,
                                    std::vector<std::string>{"/R" + job.replayFile}, programName);
  try {
    app->Run();
  } catch (const InputExhausted&) {
    outcome.unfinished = true;
  }
  app.reset();
  // The terminal as the program leaves it, for a player that plays the cast
  // on a terminal: colours and the cursor's shape back to the defaults, the
  // cursor shown.
  cast.Output(driver.NowMs(), kTerminalLeft);

  if (!job.castFile.empty()) {
    const int failure = WriteOutput(cast.Text(), job.castFile);
    if (failure != 0 && outcome.writeError.empty())
      outcome.writeError =
          job.castFile == "-"
              ? RenderMessage(RenderTextId::kStdoutNotWritten, {ErrorCause(failure)})
              : RenderMessage(RenderTextId::kFileNotWritten, {job.castFile, ErrorCause(failure)});
  }
  return outcome;
}

}  // namespace curvana
