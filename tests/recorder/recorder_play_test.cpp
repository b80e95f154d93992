// Playback: a file's events at the recorded pace in simulated time, the
// question on a double click on the panel, a file that ends too soon, and
// the events the program posts to itself while it replays.
#include <algorithm>

#include "app/function_list.h"
#include "app/graph_app.h"
#include "app/main_window.h"
#include "recorder/recorder_panel.h"
#include "recorder_fixture.h"
#include "ui/button.h"
#include "ui/window.h"

namespace curvana {
namespace {

using RecorderPlayTest = RecorderFixture;

TEST_F(RecorderPlayTest, AHandBuiltFileRunsTheProgramAtItsPace) {
  // Funciones│Agregar..., X^2, Enter, then the quit command after 70 s.
  WriteFile("hand.rec",
            Join({KeyEntry(18, 0x2100), KeyEntry(2, 'a'), KeyEntry(2, 'X'), KeyEntry(2, '^'),
                  KeyEntry(2, '2'), KeyEntry(91, 0x1C0D), QuitEntry(1274)}));
  TGraphApp app(driver, driver, GraphicsFound{639, 479, 9, 2, {}}, nullptr,
                {"/R" + PathOf("hand.rec")});
  app.Run();
  ASSERT_EQ(app.FunctionCollection->Count(), 1);
  EXPECT_EQ(FunctionRecAt(app.FunctionCollection.get(), 0)->Formula, "X^2");
  EXPECT_NE(driver.Screen().find("X^2"), std::string::npos) << driver.Screen();
  // 989 + 4 x 110 + 5000 + 70000 ms, in simulated time.
  EXPECT_EQ(driver.NowMs(), 76429u);
}

TEST_F(RecorderPlayTest, ADoubleClickOnThePanelAsksWhetherToStop) {
  struct Case {
    const char* name;
    std::uint16_t answer;
    int keysPlayed;
  };
  const Case cases[] = {
      {"Sí hands control back", kbEnter, 1},
      {"No goes on playing to the end of the file", 'n', 5},
  };
  WriteFile("five.rec", Join({KeyEntry(91, kbF9), KeyEntry(91, kbF9), KeyEntry(91, kbF9),
                              KeyEntry(91, kbF9), KeyEntry(91, kbF9)}));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartOver();
    // Keys typed and a double click away from the panel while it plays are
    // not taken; the double click on the panel comes during the second pause.
    driver.PushKey('q', 2000);
    driver.PushDoubleClick(10, 10, 3000);
    driver.PushDoubleClick(70, 24, 6000);
    AnswerBox(c.answer);
    AnswerBox(kbEnter);  // the read error at the end of the file, when it plays on
    driver.WhenIdle([this] { driver.PushKey(kbAltX); });
    LoggingApp app(driver, driver, {}, {"/R" + PathOf("five.rec")});
    app.Run();
    ASSERT_GE(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Información: ¿Desea terminar la reproducción?");
    // Asked at once, in the middle of the pause (the double click is
    // complete at its second release, 120 ms on); after No the rest of the
    // pause is waited, so the keys keep their pace.
    EXPECT_EQ(boxTimes[0], 6120u);
    EXPECT_EQ(std::count(app.log.begin(), app.log.end(), "key 0x4300"), c.keysPlayed);
    EXPECT_EQ(std::count(app.log.begin(), app.log.end(), "key 0x0071"), 0);
    // The playback is over either way: the panel is blank.
    EXPECT_EQ(app.RecorderPanel->Caption, " ");
    app.DrawView();
    EXPECT_EQ(driver.Text(59, 24, 21), std::string(21, ' '));
    for (int x = 59; x < 80; ++x) EXPECT_EQ(driver.Attr(x, 24), app.GetPalette()[2]) << x;
  }
}

// A mouse entry: What, buttons, then the cell (16-bit signed each).
Bytes MouseEntry(std::uint16_t what, std::uint8_t buttons, int x, int y) {
  Bytes entry = EntryOf(0, what, buttons);
  for (int i = 0; i < 2; ++i) {
    entry[8 + i] = static_cast<std::uint8_t>(static_cast<std::uint16_t>(x) >> (8 * i));
    entry[10 + i] = static_cast<std::uint8_t>(static_cast<std::uint16_t>(y) >> (8 * i));
  }
  return entry;
}

// A notch of the wheel: What, buttons, direction, then the cell.
Bytes WheelEntry(std::uint8_t direction, int x, int y) {
  Bytes entry = MouseEntry(evMouseWheel, 0, x, y);
  entry[7] = direction;
  return entry;
}

TEST_F(RecorderPlayTest, AFileGivesOnlyWhatAUserCouldGive) {
  constexpr std::uint16_t kEnabled = 151, kDisabled = 150;
  // An address of the recording run in the information word.
  Bytes enabled = CommandEntry(0, kEnabled);
  enabled[8] = 0x78;
  enabled[11] = 0x7f;
  struct Case {
    const char* name;
    Bytes entry;
    std::vector<std::string> played;  // the file's quit left out
  };
  const Case cases[] = {
      {"an enabled command, its word no pointer", enabled, {"command 151"}},
      {"a disabled command", CommandEntry(0, kDisabled), {}},
      {"a press on the screen", MouseEntry(evMouseDown, 1, 5, 5), {"mouse 1 5,5"}},
      {"a press right of the screen", MouseEntry(evMouseDown, 1, 80, 5), {}},
      {"a press above it", MouseEntry(evMouseDown, 1, 3, -1), {}},
      {"a press below it", MouseEntry(evMouseDown, 1, 3, 25), {}},
      {"a release beyond the corner, held there",
       MouseEntry(evMouseUp, 0, 100, 30),
       {"mouse 2 79,24"}},
      {"a move off the top left", MouseEntry(evMouseMove, 1, -5, -3), {"mouse 4 0,0"}},
      {"a repeat off the right", MouseEntry(evMouseAuto, 1, 85, 2), {"mouse 8 79,2"}},
      {"a key", KeyEntry(0, kbF9), {"key 0x4300"}},
      {"a notch of the wheel on the screen", WheelEntry(mwDown, 79, 24), {"wheel down 79,24"}},
      {"a notch off the screen", WheelEntry(mwUp, 3, 25), {}},
      {"a wheel that turns no way", WheelEntry(0, 3, 3), {}},
      {"a wheel that turns both ways", WheelEntry(mwUp | mwDown, 3, 3), {}},
      {"a pasted character", EntryOf(0, evPaste, 0xA4), {"paste 0x00a4"}},
      {"a pasted control code", EntryOf(0, evPaste, 0x0D), {}},
      {"a pasted key", EntryOf(0, evPaste, kbEnter), {}},
      {"a broadcast", EntryOf(0, evBroadcast, kEnabled), {}},
      {"a class no program gives", EntryOf(0, 0x0400, 1), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartOver();
    WriteFile("one.rec", Join({c.entry, QuitEntry(0)}));
    LoggingApp app(driver, driver, {}, {"/R" + PathOf("one.rec")});
    app.DisableCommand(kDisabled);
    app.Run();
    std::vector<std::string> expected = c.played;
    expected.push_back("command 1");
    EXPECT_EQ(app.log, expected);
    for (const TEvent& e : app.taken) {
      if (e.what & evMessage) {
        EXPECT_EQ(e.message.infoPtr, nullptr);
      }
    }
  }
}

// A file of the classes that recordings held before the wheel and pasted
// text plays as it always did: the program takes each of its events exactly
// as the file holds it, at its pace.
TEST_F(RecorderPlayTest, AFileOfTheEarlierClassesPlaysByteForByteAsItHolds) {
  Bytes doublePress = MouseEntry(evMouseDown, mbLeftButton, 10, 5);
  doublePress[7] = 1;
  Bytes held = MouseEntry(evMouseMove, mbLeftButton | mbRightButton, 11, 6);
  held[0] = 3;
  const Bytes file =
      Join({MouseEntry(evMouseDown, mbLeftButton, 10, 5), MouseEntry(evMouseUp, 0, 10, 5),
            doublePress, MouseEntry(evMouseMove, mbLeftButton, 11, 6), held,
            MouseEntry(evMouseAuto, mbLeftButton, 11, 6), MouseEntry(evMouseUp, 0, 11, 6),
            KeyEntry(18, 'a'), KeyEntry(0, kbEnter), KeyEntry(1, kbTab), KeyEntry(91, kbF9),
            CommandEntry(2, 151), QuitEntry(1)});
  WriteFile("earlier.rec", file);
  LoggingApp app(driver, driver, {}, {"/R" + PathOf("earlier.rec")});
  app.Run();
  ASSERT_EQ(app.taken.size() * kEntrySize, file.size());
  for (std::size_t i = 0; i < app.taken.size(); ++i) {
    SCOPED_TRACE(i);
    const Bytes entry(file.begin() + i * kEntrySize, file.begin() + (i + 1) * kEntrySize);
    const EntryBytes played = MakeEntry(entry[0], app.taken[i]);
    EXPECT_EQ(Bytes(played.begin(), played.end()), entry);
  }
  // 3, 18, 1, 91, 2 and 1 ticks.
  EXPECT_EQ(driver.NowMs(),
            PauseMs(3) + PauseMs(18) + PauseMs(1) + PauseMs(91) + PauseMs(2) + PauseMs(1));
}

// Formulas pasted into Funciones│Agregar and the wheel over their list,
// recorded and played back: the same formulas, scrolled the same.
TEST_F(RecorderPlayTest, PastedTextAndTheWheelPlayBackAsTheyWereRecorded) {
  const GraphicsFound vga{639, 479, 9, 2, {}};
  std::int64_t at = 0;
  for (int i = 0; i < 8; ++i) {
    driver.PushKeys({GetAltCode('F'), 'a'});
    driver.PushPaste("X+" + std::to_string(i));
    driver.PushKey(kbEnter, at += 500);
  }
  driver.PushWheel(10, 5, mwDown, at += 500);
  driver.PushKey(kbAltX, at += 500);
  TGraphApp recording(driver, driver, vga, nullptr, {"/G" + PathOf("paste.rec")});
  recording.Run();
  ASSERT_EQ(recording.FunctionCollection->Count(), 8);
  ASSERT_EQ(recording.MainWindow->FunctionList->TopItem, 3);
  // The screen above the last row, where the panels differ.
  std::vector<std::string> rows;
  for (int y = 0; y < Display::kHeight - 1; ++y) rows.push_back(driver.Row(y));

  MemoryDriver player;
  TGraphApp playing(player, player, vga, nullptr, {"/R" + PathOf("paste.rec")});
  playing.Run();
  ASSERT_EQ(playing.FunctionCollection->Count(), 8);
  for (int i = 0; i < 8; ++i)
    EXPECT_EQ(FunctionRecAt(playing.FunctionCollection.get(), i)->Formula,
              "X+" + std::to_string(i));
  EXPECT_EQ(playing.MainWindow->FunctionList->TopItem, 3);
  for (int y = 0; y < Display::kHeight - 1; ++y) EXPECT_EQ(player.Row(y), rows[y]) << y;
}

// F5 hides the text screen (as a picture does), F6 shows it again.
class SuspendingApp : public LoggingApp {
 public:
  using LoggingApp::LoggingApp;
  void HandleEvent(TEvent& event) override {
    LoggingApp::HandleEvent(event);
    if (event.what != evKeyDown) return;
    if (event.keyDown.keyCode == kbF5) Suspend();
    if (event.keyDown.keyCode == kbF6) Resume();
  }
};

TEST_F(RecorderPlayTest, ADoubleClickOnThePanelAsksAtOnceDuringAPause) {
  struct Case {
    const char* name;
    Bytes file;
    const char* keyPlayedOnce;
  };
  const Case cases[] = {
      {"a pause of 2^32 - 1 ticks, seven and a half years",
       Join({KeyEntry(0, kbF9), KeyEntry(0xFFFFFFFF, kbF9)}), "key 0x4300"},
      // The text screen comes back for the question, not a box behind the
      // picture.
      {"a pause while the text screen is hidden",
       Join({KeyEntry(0, kbF5), KeyEntry(91, kbF6), QuitEntry(91)}), "key 0x3f00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartOver();
    WriteFile("pause.rec", c.file);
    driver.PushDoubleClick(70, 24, 1000);
    AnswerBox(kbEnter);
    driver.WhenIdle([this] { driver.PushKey(kbAltX); });
    SuspendingApp app(driver, driver, {}, {"/R" + PathOf("pause.rec")});
    app.Run();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Información: ¿Desea terminar la reproducción?");
    // The double click is complete 120 ms on.
    EXPECT_EQ(boxTimes[0], 1120u);
    EXPECT_EQ(std::count(app.log.begin(), app.log.end(), c.keyPlayedOnce), 1);
    EXPECT_FALSE(app.Playing);
  }
}

TEST_F(RecorderPlayTest, AFileThatEndsTooSoonEndsWithTheReadError) {
  struct Case {
    const char* name;
    Bytes file;
    std::uint64_t errorAt;
  };
  const Case cases[] = {
      {"empty", {}, 0},
      {"on an entry boundary: no pause", KeyEntry(18, kbF9), 989},
      {"inside an entry: its pause first", Join({KeyEntry(18, kbF9), {91, 0, 0, 0, 0x10}}), 5989},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartOver();
    WriteFile("short.rec", c.file);
    AnswerBox(kbEnter);
    LoggingApp app(driver, driver, {}, {"/R" + PathOf("short.rec")});
    app.Run();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Error: Se produjo un error al leer la grabación");
    EXPECT_EQ(boxTimes[0], c.errorAt);
    EXPECT_FALSE(app.Playing);
    EXPECT_EQ(app.log.back(), "command 1");
  }
}

// A program whose F5 runs a dialog with an OK button, with a closable window
// on the desktop.
class PostingApp : public LoggingApp {
 public:
  PostingApp(MemoryDriver& driver, const std::vector<std::string>& parameters)
      : LoggingApp(driver, driver, {}, parameters) {
    window = InsertWindow(std::make_unique<TWindow>(TRect(10, 3, 40, 12), "W", 1));
  }
  void HandleEvent(TEvent& event) override {
    LoggingApp::HandleEvent(event);
    if (event.what == evKeyDown && event.keyDown.keyCode == kbF5) {
      ClearEvent(event);
      auto dialog = std::make_unique<TDialog>(TRect(20, 5, 50, 15), "D");
      dialog->Insert(std::make_unique<TButton>(TRect(10, 6, 20, 8), "~O~K", cmOK, bfDefault));
      results.push_back(ExecuteDialog(std::move(dialog), nullptr));
    }
  }
  bool WindowOpen() const {
    const auto children = deskTop->Children();
    return std::find(children.begin(), children.end(), window) != children.end();
  }
  TView* window = nullptr;
  std::vector<std::uint16_t> results;
};

TEST_F(RecorderPlayTest, EventsTheProgramPostsArePlayedOnceWithTheirOwnTargets) {
  // Esc becomes a posted cmCancel, Enter a posted cmDefault and then the
  // button's cmOK, the close icon a posted cmClose for its window.
  driver.PushKey(kbF5, 100);
  driver.PushKey(kbEsc, 200);
  driver.PushKey(kbF5, 300);
  driver.PushKey(kbEnter, 400);
  driver.PushClick(13, 4, 500);
  driver.PushKey(kbAltX, 700);
  PostingApp recording(driver, {"/G" + PathOf("posted.rec")});
  recording.Run();
  ASSERT_EQ(recording.results, (std::vector<std::uint16_t>{cmCancel, cmOK}));
  ASSERT_FALSE(recording.WindowOpen());
  recording.RecordStream->Flush();
  // The button's cmOK and the frame's cmClose carry their views' addresses;
  // the file holds none (a message's information word is written as 0).
  const Bytes file = ReadFile("posted.rec");
  int messages = 0;
  for (std::size_t at = 0; at + 12 <= file.size(); at += 12) {
    if (file[at + 5] == 0) continue;  // What below 0x0100: no message
    ++messages;
    EXPECT_EQ(Bytes(file.begin() + at + 8, file.begin() + at + 12), Bytes(4, 0)) << at / 12;
  }
  EXPECT_GE(messages, 4);

  MemoryDriver player;
  PostingApp playing(player, {"/R" + PathOf("posted.rec")});
  playing.Run();
  EXPECT_EQ(playing.log, recording.log);
  EXPECT_EQ(playing.results, recording.results);
  EXPECT_FALSE(playing.WindowOpen());
  // At the recorded pace, to within the timer's tick.
  EXPECT_NEAR(static_cast<double>(player.NowMs()), 700, 55);
}

}  // namespace
}  // namespace curvana
