// Focus moves inside groups and windows, the broadcasts they send, and
// ofValidate refusing to let the focus go.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "test_app.h"
#include "ui/desktop.h"
#include "ui/dialog.h"
#include "ui/driver/keys.h"
#include "ui/menu_bar.h"
#include "ui/message_box.h"
#include "ui/window.h"

namespace curvana {
namespace {

using testing::TestApp;

// A selectable one-line field that can refuse to lose the focus.
class Field : public TView {
 public:
  Field(const TRect& r, std::string aName) : TView(r), name(std::move(aName)) {
    // Marks the field as a focus target; the Tab and initial-focus tests depend on this option.
    options |= ofSelectable;
  }
  bool Valid(std::uint16_t command) override {
    // Counts the question before the answer is worked out, so a refusal counts too and a test can
    // tell "never asked" from "asked and agreed".
    if (command == cmReleasedFocus) ++releaseChecks;
    // Other commands get true even while refuse is set, so a refusing field does not block closing
    // or quitting.
    return !(command == cmReleasedFocus && refuse);
  }
  std::string name;
  bool refuse = false;
  int releaseChecks = 0;
};

// A window that writes down the focus broadcasts about its fields, as
// "+name" for cmReceivedFocus and "-name" for cmReleasedFocus.
class LogWindow : public TWindow {
 public:
  explicit LogWindow(const TRect& r) : TWindow(r, "log", wnNoNumber) {}
  void HandleEvent(TEvent& event) override {
    if (event.what == evBroadcast &&
        (event.message.command == cmReceivedFocus || event.message.command == cmReleasedFocus)) {
      // infoPtr is untyped. The cast relies on the command test above it, because these two focus
      // commands carry a view there.
      auto* view = static_cast<TView*>(event.message.infoPtr);
      // Broadcasts about the window itself and its owners also pass through.
      if (auto* field = dynamic_cast<Field*>(view); field && field->owner == this)
        log.push_back((event.message.command == cmReceivedFocus ? "+" : "-") + field->name);
    }
    // Logging only listens: the event goes on to TWindow unchanged, so the window behaves as it
    // would without the log.
    TWindow::HandleEvent(event);
  }
  std::vector<std::string> log;
};

// A running test application with one window holding three fields. The raw pointers own nothing:
// the window owns the fields and is itself handed to the application, so they are good only while
// t lives.
struct Fixture {
  TestApp t;
  LogWindow* window;
  Field* a;
  Field* b;
  Field* c;

  Fixture() {
    auto w = std::make_unique<LogWindow>(TRect(0, 0, 40, 10));
    // The order of these three inserts is the Tab order that the tests expect: a, b, c.
    a = w->Insert(std::make_unique<Field>(TRect(2, 2, 20, 3), "a"));
    b = w->Insert(std::make_unique<Field>(TRect(2, 4, 20, 5), "b"));
    c = w->Insert(std::make_unique<Field>(TRect(2, 6, 20, 7), "c"));
    // The move leaves w empty, so the window pointer has to come from the return value, cast back
    // from the base type.
    window = static_cast<LogWindow*>(t.app->InsertWindow(std::move(w)));
    // Putting the window on the desktop already gives a the focus. Clearing drops whatever that
    // logged, so a test sees just its own moves.
    window->log.clear();
  }
};

TEST(Focus, FirstSelectableChildStartsWithTheFocus) {
  Fixture f;
  EXPECT_EQ(f.window->current, f.a);
  EXPECT_TRUE(f.a->GetState(sfFocused));
  EXPECT_FALSE(f.b->GetState(sfFocused));
}

TEST(Focus, TabAndShiftTabWrapInCreationOrder) {
  struct Case {
    std::vector<std::uint16_t> keys;
    std::string focused;
  };
  // Starting from a, three Tabs go b, c and back to a, while one Shift-Tab wraps backwards
  // straight to c.
  const Case cases[] = {
      {{kbTab}, "b"},      {{kbTab, kbTab}, "c"},           {{kbTab, kbTab, kbTab}, "a"},
      {{kbShiftTab}, "c"}, {{kbShiftTab, kbShiftTab}, "b"},
  };
  for (const Case& c : cases) {
    Fixture f;
    // Keys are merely queued here; nothing moves until RunInput processes them.
    for (auto k : c.keys) f.t.driver.PushKey(k);
    f.t.RunInput();
    auto* focused = dynamic_cast<Field*>(f.window->current);
    // The cast gives null if something other than a Field is current, so the test has to stop here
    // before reading the name.
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->name, c.focused) << "after " << c.keys.size() << " keys";
    EXPECT_TRUE(focused->GetState(sfFocused));
  }
}

TEST(Focus, TabSkipsHiddenAndDisabledViews) {
  Fixture f;
  f.b->SetState(sfDisabled, true);
  f.t.driver.PushKey(kbTab);
  f.t.RunInput();
  EXPECT_EQ(f.window->current, f.c);
  // With b still disabled and c now hidden, a is the one field left that can take the focus.
  f.c->Hide();
  EXPECT_EQ(f.window->current, f.a) << "hiding the current view hands the focus on";
}

TEST(Focus, MovesSendReleasedThenReceivedToTheOwner) {
  struct Case {
    const char* what;
    std::function<void(Fixture&)> act;
  };
  const Case cases[] = {
      {"Tab", [](Fixture& f) { f.t.driver.PushKey(kbTab); }},
      {"click",
       [](Fixture& f) {
         // MakeGlobal turns the field's own origin into screen coordinates, which PushClick needs;
         // the extra 3 columns stay within the 18-column field.
         f.t.driver.PushClick(f.b->MakeGlobal({0, 0}).x + 3, f.b->MakeGlobal({0, 0}).y);
       }},
      {"Select()", [](Fixture& f) { f.b->Select(); }},
  };
  for (const Case& c : cases) {
    Fixture f;
    c.act(f);
    f.t.RunInput();
    EXPECT_EQ(f.window->current, f.b) << c.what;
    // Comparing the whole vector checks the order as well as the content, and also that nothing
    // was sent twice.
    EXPECT_EQ(f.window->log, (std::vector<std::string>{"-a", "+b"})) << c.what;
  }
}

TEST(Focus, ValidateRefusalKeepsTheFocusForEveryCause) {
  struct Case {
    const char* what;
    std::function<void(Fixture&)> act;
  };
  // The first three causes are queued input and take effect in RunInput. Select() and Focus() act
  // at once and report the refusal by returning false.
  const Case cases[] = {
      {"Tab", [](Fixture& f) { f.t.driver.PushKey(kbTab); }},
      {"Shift-Tab", [](Fixture& f) { f.t.driver.PushKey(kbShiftTab); }},
      {"click",
       [](Fixture& f) {
         f.t.driver.PushClick(f.c->MakeGlobal({0, 0}).x, f.c->MakeGlobal({0, 0}).y);
       }},
      {"Select()", [](Fixture& f) { EXPECT_FALSE(f.c->Select()); }},
      {"Focus()", [](Fixture& f) { EXPECT_FALSE(f.c->Focus()); }},
  };
  for (const Case& c : cases) {
    Fixture f;
    f.a->options |= ofValidate;
    f.a->refuse = true;
    c.act(f);
    f.t.RunInput();
    EXPECT_EQ(f.window->current, f.a) << c.what;
    EXPECT_TRUE(f.a->GetState(sfFocused)) << c.what;
    // At least one question is required, not exactly one, so a cause may ask more than once.
    EXPECT_GE(f.a->releaseChecks, 1) << c.what;
    // The refusal has to come before any broadcast; a "-a" here would tell listeners of a move
    // that did not happen.
    EXPECT_TRUE(f.window->log.empty()) << c.what;
  }
}

TEST(Focus, ValidateAgreeingLetsTheFocusGo) {
  Fixture f;
  f.a->options |= ofValidate;
  f.t.driver.PushKey(kbTab);
  f.t.RunInput();
  EXPECT_EQ(f.a->releaseChecks, 1);
  EXPECT_EQ(f.window->current, f.b);
}

TEST(Focus, ViewsWithoutValidateAreNotAsked) {
  Fixture f;
  f.a->refuse = true;  // would refuse, but is not asked without ofValidate
  f.t.driver.PushKey(kbTab);
  f.t.RunInput();
  EXPECT_EQ(f.a->releaseChecks, 0);
  EXPECT_EQ(f.window->current, f.b);
}

TEST(Focus, ModalDialogTakesTheFocusWithoutCheckAndGivesItBack) {
  Fixture f;
  f.a->options |= ofValidate;
  f.a->refuse = true;
  // Starts as true so that the test fails if the idle callback never runs.
  bool focusedDuring = true;
  // Runs while ExecView waits for input, which is the one chance to look at a during the modal
  // state. The Esc it pushes is what ends the dialog.
  f.t.driver.WhenIdle([&] {
    focusedDuring = f.a->GetState(sfFocused);
    f.t.driver.PushKey(kbEsc);
  });
  auto dialog = std::make_unique<TDialog>(TRect(0, 0, 30, 8), "d");
  // ExecView gets a plain pointer, so the dialog still belongs to this test afterwards.
  EXPECT_EQ(f.t.app->deskTop->ExecView(dialog.get()), cmCancel);
  EXPECT_FALSE(focusedDuring);
  EXPECT_EQ(f.a->releaseChecks, 0);
  EXPECT_TRUE(f.a->GetState(sfFocused));
  EXPECT_EQ(f.window->log, (std::vector<std::string>{"-a", "+a"}));
}

TEST(Focus, OpenMenuTakesTheFocusAndGivesItBackBeforeTheCommandRuns) {
  TProgInit init;
  init.createMenuBar = [](TRect r) {
    // Cuts the offered rectangle down to its top row for the menu bar.
    r.b.y = r.a.y + 1;
    return std::make_unique<TMenuBar>(
        r, MakeMenu(SubMenu("~F~ile", 0, MakeMenu(MenuItem("~G~o", 200)))));
  };
  TestApp t(init);
  auto w = std::make_unique<LogWindow>(TRect(0, 0, 40, 10));
  Field* a = w->Insert(std::make_unique<Field>(TRect(2, 2, 20, 3), "a"));
  a->options |= ofValidate;
  a->refuse = true;
  auto* window = static_cast<LogWindow*>(t.app->InsertWindow(std::move(w)));
  window->log.clear();

  // Command 200 reaches the window: note what the log held then.
  std::vector<std::string> logAtCommand;
  struct Watch : TView {
    Watch(std::vector<std::string>& out, LogWindow* w) : TView(TRect(0, 0, 0, 0)), out(out), w(w) {
      // Post-processing lets this view see the command although it never has the focus.
      options |= ofPostProcess;
    }
    void HandleEvent(TEvent& e) override {
      // Copies the log at the moment the command arrives; reading it after RunInput could not show
      // whether "+a" came before the command.
      if (e.what == evCommand && e.message.command == 200) out = w->log;
    }
    std::vector<std::string>& out;
    LogWindow* w;
  };
  window->Insert(std::make_unique<Watch>(logAtCommand, window));

  bool focusedWhileOpen = true;
  // Alt-F opens the File menu through its marked letter. The callback then finds the menu open and
  // Enter picks its single item, which sends command 200.
  t.driver.PushKey(GetAltCode('F'));
  t.driver.WhenIdle([&] {
    focusedWhileOpen = a->GetState(sfFocused);
    t.driver.PushKey(kbEnter);
  });
  t.RunInput();
  EXPECT_FALSE(focusedWhileOpen);
  EXPECT_EQ(a->releaseChecks, 0);
  EXPECT_TRUE(a->GetState(sfFocused));
  EXPECT_EQ(logAtCommand, (std::vector<std::string>{"-a", "+a"}));
}

TEST(Focus, MessageBoxOverAValidatingViewSendsTheBroadcasts) {
  Fixture f;
  f.t.driver.WhenIdle([&] { f.t.driver.PushKey(kbEnter); });
  EXPECT_EQ(MessageBox("x", mfError | mfOKButton), cmOK);
  EXPECT_EQ(f.window->log, (std::vector<std::string>{"-a", "+a"}));
}

TEST(Focus, ClickOnAnotherWindowBringsItToTheFront) {
  Fixture f;
  // Overlaps the first window in columns 30 to 39 and rows 5 to 9, so the click further down has
  // to avoid that area.
  auto second = std::make_unique<LogWindow>(TRect(30, 5, 70, 15));
  Field* d = second->Insert(std::make_unique<Field>(TRect(2, 2, 20, 3), "d"));
  auto* w2 = static_cast<LogWindow*>(f.t.app->InsertWindow(std::move(second)));
  EXPECT_EQ(f.t.app->deskTop->current, w2);
  EXPECT_TRUE(d->GetState(sfFocused));
  EXPECT_FALSE(f.a->GetState(sfFocused));
  // Cell (5, 4) of the screen lies in the first window only.
  f.t.driver.PushClick(5, 4);
  f.t.RunInput();
  EXPECT_EQ(f.t.app->deskTop->current, f.window);
  EXPECT_EQ(f.t.app->deskTop->First(), f.window);
  EXPECT_TRUE(f.a->GetState(sfFocused));
  EXPECT_FALSE(d->GetState(sfFocused));
  EXPECT_TRUE(f.window->GetState(sfActive));
  EXPECT_FALSE(w2->GetState(sfActive));
}

}  // namespace
}  // namespace curvana
