// Playback while a graph shows, and the end of a playback inside a dialog or
// a menu: a double click anywhere on the picture asks whether to stop, over
// the text screen; a file that ends under a picture says so once the text
// screen is back; one that ends inside a modal view closes it and ends the
// program.
#include <utility>

#include "app/app_commands.h"
#include "app/graph_app.h"
#include "app/graphics_found.h"
#include "plot/screen/graphics_mode.h"
#include "recorder/recorder_panel.h"
#include "recorder_fixture.h"
#include "terminal/memory_terminal.h"

namespace curvana {
namespace {

// Notes, for each Esc handed out, when it came and whether the picture was
// up then.
class WatchedGraphApp : public TGraphApp {
 public:
  using TGraphApp::TGraphApp;
  void GetEvent(TEvent& event) override {
    TGraphApp::GetEvent(event);
    if (event.what == evKeyDown && event.keyDown.keyCode == kbEsc)
      escs.emplace_back(queue_.Source().NowMs(), Suspended());
  }
  std::vector<std::pair<std::uint64_t, bool>> escs;
};

class RecorderGraphTest : public RecorderFixture {
 protected:
  RecorderGraphTest() {
    terminal.facts.colors = ColorDepth::kTrueColor;
    found = FoundFrom(ProbeGraphics(terminal.facts));
  }
  // Funciones│Agregar..., X^2, Enter, and 989 ms later the graph.
  static Bytes GraphShown() {
    return Join({KeyEntry(0, GetAltCode('F')), KeyEntry(0, 'a'), KeyEntry(0, 'X'), KeyEntry(0, '^'),
                 KeyEntry(0, '2'), KeyEntry(0, kbEnter), CommandEntry(18, cmShowAll)});
  }
  std::unique_ptr<WatchedGraphApp> Play(const Bytes& file) {
    WriteFile("graph.rec", file);
    return std::make_unique<WatchedGraphApp>(driver, driver, found, &terminal,
                                             std::vector<std::string>{"/R" + PathOf("graph.rec")});
  }

  MemoryTerminal terminal;
  GraphicsFound found;
};

TEST_F(RecorderGraphTest, ADoubleClickAnywhereOnAGraphAsksOverTheTextScreen) {
  struct Case {
    const char* name;
    std::uint16_t answer;
    bool playsOn;
  };
  const Case cases[] = {
      {"Sí: the text screen stays, under the user's control", kbEnter, false},
      {"No: the picture comes back and the recorded Esc ends it in time", 'n', true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartOver();
    // Esc 5 s after the graph, then Alt-X.
    auto app = Play(Join({GraphShown(), KeyEntry(91, kbEsc), QuitEntry(18)}));
    driver.PushDoubleClick(30, 10, 2000);
    AnswerBox(c.answer);
    driver.WhenIdle([this] { driver.PushKey(kbAltX); });
    ASSERT_NO_THROW(app->Run());
    // Complete at the second release, 120 ms on.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Información: ¿Desea terminar la reproducción?");
    EXPECT_EQ(boxTimes[0], 2120u);
    if (c.playsOn) {
      EXPECT_EQ(app->escs, (std::vector<std::pair<std::uint64_t, bool>>{{5989, true}}));
      EXPECT_EQ(driver.NowMs(), 6978u);
      EXPECT_EQ(app->RecorderPanel->Caption, "Reproduciendo");
    } else {
      // Nothing more is played: the user's Alt-X, not swallowed by the
      // graph's wait, ends the program.
      EXPECT_TRUE(app->escs.empty());
      EXPECT_FALSE(driver.DisplaySuspended());
      EXPECT_FALSE(app->Graphics()->PictureShown());
      EXPECT_EQ(app->RecorderPanel->Caption, " ");
      EXPECT_LT(driver.NowMs(), 5989u);
    }
  }
}

TEST_F(RecorderGraphTest, AFileThatEndsUnderAGraphSaysSoOnceTheTextScreenIsBack) {
  auto app = Play(GraphShown());
  std::string seenUnderPicture = "not looked";
  // The picture stays up, with no box behind it, until the user's key.
  driver.WhenIdle([&] {
    seenUnderPicture = (driver.DisplaySuspended() ? "picture" : "text screen") + BoxText();
    driver.PushKey(kbEnter);
  });
  AnswerBox(kbEnter);
  ASSERT_NO_THROW(app->Run());
  EXPECT_EQ(seenUnderPicture, "picture");
  EXPECT_EQ(boxes, std::vector<std::string>{"Error: Se produjo un error al leer la grabación"});
  EXPECT_FALSE(app->Playing);
  EXPECT_EQ(app->RecorderPanel->Caption, " ");
}

TEST_F(RecorderGraphTest, AFileThatEndsInsideADialogOrAMenuClosesItAndEndsTheProgram) {
  struct Case {
    const char* name;
    Bytes file;
  };
  const Case cases[] = {
      {"the about box", CommandEntry(0, cmAbout)},
      {"Funciones│Agregar's dialog", Join({KeyEntry(0, GetAltCode('F')), KeyEntry(0, 'a')})},
      {"an open menu", KeyEntry(0, GetAltCode('F'))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartOver();
    auto app = Play(c.file);
    AnswerBox(kbEnter);
    bool stillRunning = false;
    driver.WhenIdle([&] {
      stillRunning = true;
      driver.PushKeys({kbEsc, kbEsc, kbAltX});
    });
    ASSERT_NO_THROW(app->Run());
    EXPECT_EQ(boxes, std::vector<std::string>{"Error: Se produjo un error al leer la grabación"});
    EXPECT_FALSE(stillRunning);
    EXPECT_EQ(app->RecorderPanel->Caption, " ");
  }
}

// During a recorded pause over a graph the picture follows the terminal as
// it does while the program waits for a key: shown again, fitted, at a
// resize or a continue after a stop; taken off a tmux pane whose window
// leaves the screen within the time the pane is watched in.
TEST_F(RecorderGraphTest, ThePictureFollowsTheTerminalDuringARecordedPause) {
  struct Case {
    const char* name;
    bool tmux;
    void (*change)(MemoryTerminal&);
    std::uint64_t within;  // ms after the change
  };
  const Case cases[] = {
      {"a resize", false,
       [](MemoryTerminal& t) {
         t.size = {100, 30, 1000, 600};
       },
       1},
      {"a stop and continue", false, [](MemoryTerminal& t) { ++t.continues; }, 1},
      {"another tmux window chosen", true, [](MemoryTerminal& t) { t.pane->windowShown = false; },
       GraphicsMode::kPanePollMs + 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartOver();
    terminal = MemoryTerminal();
    terminal.facts.colors = ColorDepth::kTrueColor;
    found = FoundFrom(ProbeGraphics(terminal.facts));
    if (c.tmux) {
      terminal.facts.multiplexer = Multiplexer::kTmux;
      TmuxPane pane;
      pane.columns = 80;
      pane.rows = 25;
      pane.cellWidth = 8;
      pane.cellHeight = 16;
      pane.active = pane.windowShown = true;
      pane.clientTty = "/dev/pts/7";
      terminal.pane = pane;
      found.Caps.protocol = PictureProtocol::kKitty;
      found.Caps.throughTmux = true;
    }
    // The graph at 989 ms, and a 20 s look at it.
    auto app = Play(Join({GraphShown(), KeyEntry(364, kbEsc), QuitEntry(18)}));
    const auto written = [this] { return terminal.written.size() + terminal.deviceWritten.size(); };
    std::size_t before = 0, after = 0;
    driver.WhenPausedAt(5000, [&] {
      before = written();
      c.change(terminal);
    });
    driver.WhenPausedAt(5000 + c.within, [&] { after = written(); });
    driver.WhenIdle([this] { driver.PushKey(kbAltX); });
    ASSERT_NO_THROW(app->Run());
    EXPECT_GT(before, 0u) << "the picture was up";
    EXPECT_GT(after, before);
  }
}

}  // namespace
}  // namespace curvana
