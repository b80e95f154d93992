// Event fetching: double clicks and mouse auto-repeat from the driver's
// times, the pending-event queue, and every loop fetching through the
// application's GetEvent.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "test_app.h"
#include "ui/button.h"
#include "ui/desktop.h"
#include "ui/dialog.h"
#include "ui/driver/keys.h"
#include "ui/event_queue.h"
#include "ui/menu_bar.h"
#include "ui/message_box.h"
#include "ui/status_line.h"
#include "ui/window.h"

namespace curvana {
namespace {

using testing::TestApp;

// One button press: the cell it falls on and the driver's clock time in milliseconds, handed
// straight to PushMouseDown.
struct Press {
  int x, y;
  std::int64_t at;
};

// Each case plays press, release and press, then checks the flag on the two presses. The first
// press has nothing before it to pair with, so it must come out single in every case.
TEST(EventQueue, DoubleClickNeedsSameCellAndButtonWithinTheDelay) {
  struct Case {
    const char* what;
    Press first, second;
    bool doubleClick;
  };
  // The limit is inclusive: 400 - 0 = 400 still pairs, 401 does not. The last case stays well
  // inside the delay at 100 ms, so only the changed cell can keep it from pairing.
  const Case cases[] = {
      {"quick second press", {5, 5, 0}, {5, 5, 300}, true},
      {"at the limit", {5, 5, 0}, {5, 5, 400}, true},
      {"too slow", {5, 5, 0}, {5, 5, 401}, false},
      {"other cell", {5, 5, 0}, {6, 5, 100}, false},
  };
  for (const Case& c : cases) {
    MemoryDriver driver;
    TEventQueue queue(driver);
    driver.PushMouseDown(c.first.x, c.first.y, mbLeftButton, c.first.at);
    driver.PushMouseUp(c.first.x, c.first.y, c.first.at + 10);
    driver.PushMouseDown(c.second.x, c.second.y, mbLeftButton, c.second.at);
    // Auto-repeat events are left out, so that the three kept events are down, up, down and got[0]
    // and got[2] are the presses. The size is asserted before indexing because the loop also ends
    // when Next returns false.
    std::vector<TEvent> got;
    TEvent e;
    while (got.size() < 3 && queue.Next(e, 1000))
      if (e.what != evMouseAuto) got.push_back(e);
    ASSERT_EQ(got.size(), 3u) << c.what;
    EXPECT_FALSE(got[0].mouse.doubleClick) << c.what;
    EXPECT_EQ(got[2].mouse.doubleClick, c.doubleClick) << c.what;
  }
}

// All presses hit one cell 50 ms apart, so time and place never decide the result. Left at 0 then
// right at 50 differ in button; right at 100 pairs with right at 50; right at 150 is just as close
// to its predecessor but stays single, because a press that completed a double click does not
// start another.
TEST(EventQueue, OtherButtonAndThirdPressAreNotDoubleClicks) {
  MemoryDriver driver;
  TEventQueue queue(driver);
  driver.PushMouseDown(1, 1, mbLeftButton, 0);
  driver.PushMouseUp(1, 1, 10);
  driver.PushMouseDown(1, 1, mbRightButton, 50);
  driver.PushMouseUp(1, 1, 60);
  driver.PushMouseDown(1, 1, mbRightButton, 100);  // double with the right press
  driver.PushMouseUp(1, 1, 110);
  driver.PushMouseDown(1, 1, mbRightButton, 150);  // a third press starts afresh
  std::vector<bool> doubles;
  TEvent e;
  while (doubles.size() < 4 && queue.Next(e, 1000))
    if (e.what == evMouseDown) doubles.push_back(e.mouse.doubleClick);
  EXPECT_EQ(doubles, (std::vector<bool>{false, false, true, false}));
}

// The button is held from 1000 to 1750. The first repeat comes 400 ms after the press, at 1400,
// and the rest every 100 ms; the one due at 1800 would fall after the release. Each repeat carries
// the cell of the press.
TEST(EventQueue, AutoRepeatWhileHeldFirstAfterDelayThenAtRate) {
  MemoryDriver driver;
  TEventQueue queue(driver);
  driver.PushMouseDown(3, 4, mbLeftButton, 1000);
  driver.PushMouseUp(3, 4, 1750);
  std::vector<std::uint64_t> autoTimes;
  TEvent e;
  bool released = false;
  while (!released) {
    // Next returns false when its 50 ms pass without an event. Skipping the rest of the loop then
    // keeps an event left in e from being counted twice.
    if (!queue.Next(e, 50)) continue;
    if (e.what == evMouseAuto) {
      autoTimes.push_back(driver.NowMs());
      EXPECT_EQ(e.mouse.where, (TPoint{3, 4}));
    }
    released = e.what == evMouseUp;
  }
  EXPECT_EQ(autoTimes, (std::vector<std::uint64_t>{1400, 1500, 1600, 1700}));
  // No repeats once released.
  driver.WhenIdle([] {});
  // The wait of 500 ms is longer than the 400 ms first delay, so a repeat still pending after the
  // release would show up here.
  EXPECT_FALSE(queue.Next(e, 500));
}

// An application that counts and records every event it hands out.
class CountingApp : public TApplication {
 public:
  using TApplication::TApplication;
  // The base class fetches first, so what is recorded is the event as handed out, after any
  // translation such as a status line key becoming a command. Empty fetches are not recorded.
  void GetEvent(TEvent& event) override {
    TApplication::GetEvent(event);
    if (event.what != evNothing) seen.push_back(event);
  }
  std::vector<TEvent> seen;
};

// The menu, the message box and the main loop each wait for events on their own. Keys from all
// three must appear in app.seen, which proves that none of them goes round the virtual GetEvent.
TEST(GetEvent, NestedLoopsAllFetchThroughTheApplication) {
  MemoryDriver driver;
  TProgInit init;
  init.createMenuBar = [](TRect r) {
    r.b.y = r.a.y + 1;
    return std::make_unique<TMenuBar>(
        r, MakeMenu(SubMenu("~F~ile", 0, MakeMenu(MenuItem("~A~sk", 300)))));
  };
  CountingApp app(driver, driver, init);
  // Menu: Alt-F, Down, Enter -> command 300 -> a message box (Right, Enter on
  // its second button) -> then Alt-X.
  struct Asker : TView {
    // The view has no area and never gets the focus; post-processing is what lets it see the
    // command all the same.
    Asker() : TView(TRect(0, 0, 0, 0)) { options |= ofPostProcess; }
    void HandleEvent(TEvent& e) override {
      if (e.what == evCommand && e.message.command == 300) {
        // MessageBox runs its own event loop and returns only once a button is chosen, so the Tab
        // and the Enter after it are fetched while this handler is still on the stack.
        answer = MessageBox("?", mfConfirmation | mfYesButton | mfNoButton);
        ClearEvent(e);
      }
    }
    std::uint16_t answer = 0;
  };
  auto* asker = app.deskTop->Insert(std::make_unique<Asker>());
  // Alt-F opens the menu, Down and Enter choose its item. In the message box Tab moves from Yes to
  // No, so Enter there answers cmNo.
  const std::vector<std::uint16_t> keys = {GetAltCode('F'), kbDown,  kbEnter,
                                           kbTab,           kbEnter, kbAltX};
  for (auto k : keys) driver.PushKey(k);
  try {
    // Run should return on the final Alt-X. If the program keeps waiting after the last key, the
    // driver throws InputExhausted, which makes the test fail instead of hang.
    app.Run();
  } catch (const InputExhausted&) {
    FAIL() << "the program did not quit";
  }
  EXPECT_EQ(asker->answer, cmNo);
  std::vector<std::uint16_t> keysSeen;
  for (const TEvent& e : app.seen)
    if (e.what == evKeyDown) keysSeen.push_back(e.keyDown.keyCode);
  EXPECT_EQ(keysSeen, std::vector<std::uint16_t>(keys.begin(), keys.end() - 1))
      << "every key but the last (the status line turned Alt-X into cmQuit)";
  bool sawQuit = false, sawChosen = false;
  for (const TEvent& e : app.seen) {
    sawQuit |= e.what == evCommand && e.message.command == cmQuit;
    sawChosen |= e.what == evCommand && e.message.command == 300;
  }
  EXPECT_TRUE(sawQuit);
  EXPECT_TRUE(sawChosen) << "the menu's command is posted and fetched again";
}

// The key is pushed first yet must be fetched last: events given to PutEvent go ahead of the
// driver's input. Two can wait at once, and they come out in the order they were put, 400 before
// 401.
TEST(GetEvent, PutEventComesBeforeInputInOrder) {
  TestApp t;
  t.driver.PushKey('z');
  TEvent a;
  a.what = evCommand;
  a.message.command = 400;
  TEvent b = a;
  b.message.command = 401;
  t.app->PutEvent(a);
  t.app->PutEvent(b);
  TEvent e;
  t.app->GetEvent(e);
  EXPECT_EQ(e.message.command, 400);
  t.app->GetEvent(e);
  EXPECT_EQ(e.message.command, 401);
  t.app->GetEvent(e);
  EXPECT_EQ(e.what, evKeyDown);
}

// Disabling a command sends nothing by itself; the next Idle broadcasts the change, and a second
// Idle has nothing left to report. Disabling 150 again leaves the set as it was, so the count
// stays 1 until enabling it makes a real change.
TEST(GetEvent, IdleBroadcastsCommandSetChangesOnce) {
  TestApp t;
  struct Listener : TView {
    Listener() : TView(TRect(0, 0, 0, 0)) { eventMask |= evBroadcast; }
    void HandleEvent(TEvent& e) override {
      if (e.what == evBroadcast && e.message.command == cmCommandSetChanged) ++count;
    }
    int count = 0;
  };
  auto* l = t.app->deskTop->Insert(std::make_unique<Listener>());
  TView::DisableCommand(150);
  t.app->Idle();
  t.app->Idle();
  EXPECT_EQ(l->count, 1);
  TView::DisableCommand(150);  // no change
  t.app->Idle();
  EXPECT_EQ(l->count, 1);
  // Besides testing the other direction, this leaves command 150 enabled again; the command set is
  // changed through static calls, not through this test's application.
  TView::EnableCommand(150);
  t.app->Idle();
  EXPECT_EQ(l->count, 2);
}

TEST(GetEvent, AClickOnTheStatusLineIsItsCommandUnlessTheScreenIsSuspended) {
  TProgInit init;
  // The line takes the bottom row of the area it is given, which is row 24 in the clicks below.
  // Its one definition covers the whole range 0 to 0xFFFF, so the F9 item applies in any help
  // context.
  init.createStatusLine = [](TRect r) {
    r.a.y = r.b.y - 1;
    return std::make_unique<TStatusLine>(
        r, std::vector<TStatusDef>{{0, 0xFFFF, {TStatusItem{"~F9~ Run", kbF9, 300}}}});
  };
  TestApp t(init);
  t.app->Draw();
  // The next event that is neither nothing nor a release.
  auto next = [&t] {
    // A click is a press and a release. The release of one click may still be waiting when the
    // next event is asked for, so it is skipped here.
    TEvent e;
    do t.app->GetEvent(e);
    while (e.what == evNothing || e.what == evMouseUp);
    return e;
  };
  t.driver.PushClick(2, 24, 10);
  TEvent e = next();
  EXPECT_EQ(e.what, evCommand);
  EXPECT_EQ(e.message.command, 300);

  t.app->Suspend();
  // Time 1000 is 990 ms after the first click, too long for the two presses to pair as a double
  // click.
  t.driver.PushClick(2, 24, 1000);
  e = next();
  EXPECT_EQ(e.what, evMouseDown) << "the press reaches whoever waits for it";
  EXPECT_EQ(e.mouse.where, (TPoint{2, 24}));
  t.driver.PushKey(kbF9, 1100);
  e = next();
  EXPECT_EQ(e.what, evCommand) << "hot keys still become commands";
  EXPECT_EQ(e.message.command, 300);
  t.app->Resume();
}

// MouseEvent returns true for each event of the wanted kind and false at the release, which it
// leaves in e. The two moves are therefore counted, and the caller still learns that the button
// came up at (6, 4).
TEST(GetEvent, MouseEventTracksUntilRelease) {
  TestApp t;
  t.driver.PushMouseMove(4, 4, mbLeftButton, 10);
  t.driver.PushMouseMove(5, 4, mbLeftButton, 20);
  t.driver.PushMouseUp(6, 4, 30);
  TEvent e;
  int moves = 0;
  while (t.app->MouseEvent(e, evMouseMove)) ++moves;
  EXPECT_EQ(moves, 2);
  EXPECT_EQ(e.what, evMouseUp);
  EXPECT_EQ(e.mouse.where, (TPoint{6, 4}));
}

}  // namespace
}  // namespace curvana

namespace curvana {
namespace {

// Two Tabs are queued before the first Step. A Step that handled all waiting input would already
// have moved the focus to c at the first check, not to b.
TEST(Step, HandlesOneEventAtATime) {
  testing::TestApp t;
  auto w = std::make_unique<TWindow>(TRect(0, 0, 30, 8), "", wnNoNumber);
  struct Field : TView {
    explicit Field(int y) : TView(TRect(1, y, 10, y + 1)) { options |= ofSelectable; }
  };
  auto* a = w->Insert(std::make_unique<Field>(1));
  auto* b = w->Insert(std::make_unique<Field>(2));
  auto* c = w->Insert(std::make_unique<Field>(3));
  auto* window = t.app->InsertWindow(std::move(w));
  auto* group = static_cast<TGroup*>(window);
  t.driver.PushKeys({kbTab, kbTab});
  EXPECT_EQ(group->current, a);
  t.app->Step();
  EXPECT_EQ(group->current, b);
  t.app->Step();
  EXPECT_EQ(group->current, c);
}

}  // namespace
}  // namespace curvana

namespace curvana {
namespace {

// The quit asked where the screen cannot be seen ends the program from
// wherever it waits: a dialog in a dialog, or a view that refuses cmQuit.
// The fetch hands out cmQuit once, as the status line gives Alt-X, and
// nothing after it. Alt-X itself stays what it was: a dialog leaves it alone.
TEST(GetEvent, AQuitRequestEndsTheProgramAtOnce) {
  // F2 opens a dialog; F3 inside it opens another.
  struct Opener : TDialog {
    Opener() : TDialog(TRect(0, 0, 30, 8), "") {}
    void HandleEvent(TEvent& e) override {
      // The dialog handles the event first, so F3 opens the inner dialog only if the base class
      // left it alone.
      TDialog::HandleEvent(e);
      if (e.what == evKeyDown && e.keyDown.keyCode == kbF3) {
        // The key is marked as handled before ExecuteDialog, which does not return until the inner
        // dialog has ended.
        ClearEvent(e);
        TProgram::application->ExecuteDialog(std::make_unique<TDialog>(TRect(0, 0, 20, 6), ""),
                                             nullptr);
      }
    }
  };
  struct App : CountingApp {
    using CountingApp::CountingApp;
    void HandleEvent(TEvent& e) override {
      CountingApp::HandleEvent(e);
      if (e.what == evKeyDown && e.keyDown.keyCode == kbF2) {
        ClearEvent(e);
        ExecuteDialog(std::make_unique<Opener>(), nullptr);
      }
    }
  };
  struct Refuser : TView {
    explicit Refuser(bool r) : TView(TRect(0, 0, 1, 1)), refuse(r) {}
    // Counts each time it is asked about cmQuit, whether it refuses or not, and lets every other
    // command through.
    bool Valid(std::uint16_t command) override {
      asked += command == cmQuit;
      return !(refuse && command == cmQuit);
    }
    bool refuse;
    int asked = 0;
  };
  struct Case {
    const char* where;
    std::vector<std::uint16_t> keys;
    bool refuse;
    bool request;  // the quit comes as a request; else as Alt-X
    bool ends;
  };
  const Case cases[] = {
      {"at the top", {}, false, true, true},
      {"a view refuses", {}, true, true, true},
      {"in a dialog", {kbF2}, false, true, true},
      {"in a dialog in a dialog", {kbF2, kbF3}, true, true, true},
      {"Alt-X in a dialog", {kbF2}, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    MemoryDriver driver;
    App app(driver, driver);
    auto* refuser = app.deskTop->Insert(std::make_unique<Refuser>(c.refuse));
    for (const std::uint16_t key : c.keys) driver.PushKey(key);
    // The quit is sent only once the pushed keys are used up, so the dialogs they open are already
    // waiting when it arrives.
    driver.WhenIdle([&] {
      if (c.request)
        driver.RequestQuit();
      else
        driver.PushKey(kbAltX);
    });
    // Stays true if Run returns. When the program goes on waiting, as a dialog does after Alt-X,
    // the input runs out and the exception clears it.
    bool ended = true;
    try {
      app.Run();
    } catch (const InputExhausted&) {
      ended = false;
    }
    EXPECT_EQ(ended, c.ends);
    // One cmQuit is expected even where the program does not end: Alt-X in a dialog is still
    // turned into the command and handed out, but the dialog does not act on it.
    int quits = 0;
    for (const TEvent& e : app.seen) quits += e.what == evCommand && e.message.command == cmQuit;
    EXPECT_EQ(quits, 1);
    // At the top the quit is asked of every view, as always.
    EXPECT_EQ(refuser->asked, c.keys.empty() ? 1 : 0);
    if (c.ends) {
      const TEvent& last = app.seen.back();
      EXPECT_TRUE(last.what == evCommand && last.message.command == cmQuit)
          << "nothing is handed out after the quit";
    }
  }
}

}  // namespace
}  // namespace curvana
