#include "render/replay.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "app/graph_app.h"
#include "base/cp437.h"
#include "plot/screen/graphics_mode.h"
#include "recorder/recorder_texts.h"
#include "recorder/recording_entry.h"
#include "render/cast_writer.h"
#include "render/picture.h"
#include "ui/driver/keys.h"
#include "ui/driver/memory_driver.h"
#include "ui/driver/terminal_screen.h"

namespace curvana {
namespace {

// The text screen as a terminal would be sent it: every flush of the
// in-memory screen also goes through the terminal driver's renderer, and
// what that writes is the cast's output at the simulated time.
class CastDisplay : public Display {
 public:
  CastDisplay(MemoryDriver& driver, CastWriter& cast) : driver_(driver), cast_(cast) {}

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
  void Suspend() override { driver_.Suspend(); }
  void Resume() override {
    driver_.Resume();
    screen_.Invalidate();  // the graph was drawn over the text
  }
  ScreenKind Kind() const override { return driver_.Kind(); }

 private:
  MemoryDriver& driver_;
  CastWriter& cast_;
  TerminalScreen screen_{ColourMode::kTrueColour};
};

// What the recording holds: false when it cannot be read. badEntry is the
// first entry whose event class no recording can hold.
bool ScanRecording(const std::string& path, int& badEntry) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
  for (std::size_t at = 0; at + kEntrySize <= bytes.size(); at += kEntrySize) {
    const unsigned what = static_cast<unsigned char>(bytes[at + 4]) |
                          static_cast<unsigned char>(bytes[at + 5]) << 8;
    switch (what) {
      case evMouseDown: case evMouseUp: case evMouseMove: case evMouseAuto:
      case evKeyDown: case evCommand: case evBroadcast:
        break;
      default:
        if (badEntry == 0) badEntry = static_cast<int>(at / kEntrySize) + 1;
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

}  // namespace

std::string GraphFileName(const std::string& dir, int n) {
  return (std::filesystem::path(dir) / ("grafica-" + std::to_string(n) + ".png")).string();
}

ReplayOutcome Replay(const RenderJob& job) {
  ReplayOutcome outcome;
  if (!ScanRecording(job.replayFile, outcome.badEntry)) return outcome;
  outcome.opened = true;
  std::error_code ec;
  std::filesystem::create_directories(job.outputDir, ec);

  MemoryDriver driver;
  CastWriter cast(Display::kWidth, Display::kHeight);
  CastDisplay display(driver, cast);
  std::unique_ptr<TGraphApp> app;
  std::unique_ptr<GraphicsMode> mode;
  bool pictureDue = false;  // a graph has started and is not written yet
  FunctionOutput pictures([&](std::string_view bytes) {
    if (pictureDue) {
      pictureDue = false;
      const std::string file = GraphFileName(job.outputDir, ++outcome.graphs);
      if (!WritePicture(mode->Frame(), 1, file) && outcome.writeError.empty())
        outcome.writeError = file;
    }
    cast.Output(driver.NowMs(), bytes);
  });
  GraphicsHooks hooks;
  hooks.probe = [] {
    TerminalCaps caps;
    caps.protocol = PictureProtocol::kCells;
    caps.colours = ColourDepth::kTrueColor;
    return caps;
  };
  hooks.suspend_text = [&] {
    app->Suspend();
    pictureDue = true;
  };
  hooks.resume_text = [&] { app->Resume(); };
  hooks.output = &pictures;
  mode = std::make_unique<GraphicsMode>(std::move(hooks));
  mode->ProbeGraphics();
  const GraphicsFound found{static_cast<std::int16_t>(mode->MaxX()),
                            static_cast<std::int16_t>(mode->MaxY()), 9, 2};
  // Once the recording is over the program takes the keyboard again: a box
  // it shows then (the read error, a field that refuses to quit) is
  // answered with Enter a few times, then the replay gives up.
  for (int i = 0; i < 4; ++i) {
    driver.WhenIdle([&] {
      if (ShowsOnScreen(driver, RecorderText(RecorderTextId::ReadError))) outcome.readError = true;
      driver.PushKey(kbEnter);
    });
  }
  app = std::make_unique<TGraphApp>(display, driver, found, mode.get(),
                                    std::vector<std::string>{"/R" + job.replayFile});
  try {
    app->Run();
  } catch (const InputExhausted&) {
    outcome.unfinished = true;
  }
  app.reset();

  if (!job.castFile.empty()) {
    std::ofstream out(job.castFile, std::ios::binary | std::ios::trunc);
    out << cast.Text();
    out.close();
    if (!out && outcome.writeError.empty()) outcome.writeError = job.castFile;
  }
  return outcome;
}

}  // namespace curvana
