// The quit asked where the screen cannot be seen (behind a terminal's
// too-small notice) while recording: the program ends at once and the file
// ends on the quit, written as the status line writes Alt-X; its playback
// ends the program at the same place, whatever was open then. A recording
// ended from outside where the program waits (a run the browser page drops)
// ends alike.
#include <algorithm>

#include "app/graph_app.h"
#include "app/graphics_found.h"
#include "plot/screen/graphics_mode.h"
#include "recorder_fixture.h"
#include "terminal/memory_terminal.h"

namespace curvana {
namespace {

class RecorderQuitTest : public RecorderFixture {
 protected:
  RecorderQuitTest() {
    terminal.facts.colors = ColorDepth::kTrueColor;
    found = FoundFrom(ProbeGraphics(terminal.facts));
  }
  TGraphApp App(const std::string& option) {
    return TGraphApp(driver, driver, found, &terminal, {option + PathOf("quit.rec")});
  }

  MemoryTerminal terminal;
  GraphicsFound found;
};

TEST_F(RecorderQuitTest, TheQuitIsRecordedAndItsPlaybackEndsThere) {
  struct Case {
    const char* where;
    std::vector<std::uint16_t> keys;
  };
  // A number field that holds no number refuses to quit, with a box.
  const std::vector<std::uint16_t> refusedQuit = {kbTab, kbTab, kbTab, kbTab, kbTab,
                                                  kbTab, '1',   '-',   '2'};
  const Case cases[] = {
      {"the main window", {}},
      {"Funciones│Agregar's dialog", {GetAltCode('F'), 'a'}},
      {"an open menu", {GetAltCode('G')}},
      {"a refused quit", refusedQuit},
  };
  for (const bool endedOutside : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.where) +
                   (endedOutside ? ", the recording ended from outside" : ""));
      StartOver();
      for (const std::uint16_t key : c.keys) driver.PushKey(key);
      {
        TGraphApp app = App("/G");
        if (endedOutside) {
          // A key after the end is not recorded.
          driver.WhenIdle([&] {
            app.EndRecording();
            driver.PushKey('x');
          });
        }
        driver.WhenIdle([&] { driver.RequestQuit(); });
        ASSERT_NO_THROW(app.Run()) << "the program ended at once";
      }
      // Every key, then the quit as the last entry (what the menu made of
      // its key, a command, in between).
      const Bytes file = ReadFile("quit.rec");
      ASSERT_EQ(file.size() % 12, 0u);
      const Bytes quit = QuitEntry(0);
      std::vector<std::string> entries;
      for (std::size_t at = 0; at < file.size(); at += 12) {
        const bool isQuit = std::equal(quit.begin() + 4, quit.end(), file.begin() + at + 4);
        entries.push_back(isQuit ? "quit" : file[at + 4] == 0x10 ? "key" : "other");
      }
      ASSERT_FALSE(entries.empty());
      EXPECT_EQ(entries.back(), "quit");
      EXPECT_EQ(std::count(entries.begin(), entries.end(), "quit"), 1);
      EXPECT_EQ(std::count(entries.begin(), entries.end(), "key"),
                static_cast<std::ptrdiff_t>(c.keys.size()));

      StartOver();
      bool stillRunning = false;
      driver.WhenIdle([&] {
        stillRunning = true;
        driver.PushKeys({kbEnter, kbEsc, kbEsc, kbAltX});
      });
      TGraphApp app = App("/R");
      ASSERT_NO_THROW(app.Run());
      EXPECT_FALSE(stillRunning) << "the playback ended where the recording did";
    }
  }
  // More after the quit, cut short: the recording did not end there, and
  // its playback says so. The quit is one the number field refuses, so that
  // the playback goes on to the cut entry; the quit behind the notice then
  // ends the program that the field holds.
  StartOver();
  Bytes cut;
  for (const std::uint16_t key : refusedQuit) cut = Join({cut, KeyEntry(0, key)});
  cut = Join({cut, QuitEntry(0), {0, 0, 0, 0, 0x10}});
  WriteFile("quit.rec", cut);
  AnswerBox(kbEnter);
  driver.WhenIdle([&] { driver.RequestQuit(); });
  TGraphApp app = App("/R");
  ASSERT_NO_THROW(app.Run());
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes[0], "Error: Se produjo un error al leer la grabación");
}

}  // namespace
}  // namespace curvana
