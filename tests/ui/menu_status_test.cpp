// Menus and the status line: drawing, keys, mouse, disabled commands, and
// the status line following the help context (also while a menu item is
// highlighted).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "test_app.h"
#include "ui/desktop.h"
#include "ui/driver/keys.h"
#include "ui/menu_bar.h"
#include "ui/status_line.h"
#include "ui/window.h"

namespace curvana {
namespace {

using testing::TestApp;

enum : std::uint16_t {
  cmAdd = 101,
  cmEdit = 102,
  cmShowOne = 104,
  cmShowAll = 105,
  cmSave = 107,
  cmSpread = 109,
  cmHelpRequest = 120,
  cmHelpBack = 121
};

// Text attributes with the background in the high digit: black on light grey, dark grey on light
// grey, black on green.
constexpr std::uint8_t kNormal = 0x70, kDisabled = 0x78, kSelected = 0x20;

// Builds the menu bar and status line that the tests share. The number after an item's key is its
// help context, which picks the status line: "Add..." has 3, "Edit..." 4; the submenu "Defaults"
// has 35.
TProgInit Init() {
  TProgInit init;
  init.createMenuBar = [](TRect r) {
    // b is exclusive, so this leaves one row at the top.
    r.b.y = r.a.y + 1;
    return std::make_unique<TMenuBar>(
        r,
        MakeMenu(
            SubMenu("~F~ile", 0,
                    MakeMenu(MenuItem("~A~dd...", cmAdd, 0, 3), MenuItem("~E~dit...", cmEdit, 0, 4),
                             MenuSeparator(), MenuItem("~Q~uit", cmQuit, kbAltX, 6, "Alt-X"))),
            SubMenu("~G~raph", 0,
                    MakeMenu(MenuItem("Show ~o~ne", cmShowOne, kbAltF2, 7, "Alt-F2"),
                             MenuItem("Show ~a~ll", cmShowAll, kbF2, 8, "F2"), MenuSeparator(),
                             SubMenu("~D~efaults", 35,
                                     MakeMenu(MenuItem("~S~ave", cmSave, 0, 9),
                                              MenuItem("S~p~read", cmSpread, 0, 0)))))));
  };
  init.createStatusLine = [](TRect r) {
    r.a.y = r.b.y - 1;
    std::vector<TStatusDef> defs;
    // Context 4 lies in this range and in the wide one below. The narrow definition stands first
    // and is the one shown for 4.
    defs.push_back(
        {4, 4, {{"~Alt-F1~ Back", kbAltF1, cmHelpBack}, {"~Esc~ Close", kbEsc, cmClose}}});
    // The item with the empty text takes no room on the line, yet its key F10 still opens the
    // menu.
    defs.push_back({0,
                    0xFFFF,
                    {{"~F1~ Help", kbF1, cmHelpRequest},
                     {"~Alt-X~ Quit", kbAltX, cmQuit},
                     {"", kbF10, cmMenu}}});
    return std::make_unique<TStatusLine>(r, std::move(defs));
  };
  return init;
}

// Notes every command that reaches the desktop's focused chain.
struct Listener : TView {
  // The empty rectangle covers no cells. ofPostProcess brings in commands that the focused view
  // did not take, and the handler leaves them uncleared.
  Listener() : TView(TRect(0, 0, 0, 0)) { options |= ofPostProcess; }
  void HandleEvent(TEvent& e) override {
    if (e.what == evCommand) commands.push_back(e.message.command);
  }
  std::vector<std::uint16_t> commands;
};

struct MenuFixture {
  // t must come first, since the listener's initializer uses its desktop.
  TestApp t{Init()};
  Listener* listener = t.app->deskTop->Insert(std::make_unique<Listener>());
};

TEST(MenuBar, TitlesOnTheTopRowWithHotLetters) {
  MenuFixture f;
  // An empty step lets the program draw with no input to handle.
  f.t.driver.WhenIdle([] {});
  f.t.RunInput();
  EXPECT_EQ(f.t.driver.Text(0, 0, 17), "  File  Graph    ");
  EXPECT_EQ(f.t.driver.Attr(2, 0), 0x74) << "hot letter";
  EXPECT_EQ(f.t.driver.Attr(3, 0), kNormal);
}

TEST(MenuBar, AltLetterDropsTheBoxAndEnterChoosesTheItem) {
  MenuFixture f;
  std::vector<std::string> rows;
  f.t.driver.PushKey(GetAltCode('F'));
  // Idle steps queue up and run one at a time, each once the input pushed so far is used up. This
  // one therefore sees the open box, and the keys it pushes carry on from there.
  f.t.driver.WhenIdle([&] {
    for (int y = 1; y <= 6; ++y) rows.push_back(f.t.driver.Text(1, y, 17));
    f.t.driver.PushKeys({kbDown, kbEnter});
  });
  f.t.RunInput();
  EXPECT_EQ(rows, (std::vector<std::string>{
                      "┌───────────────┐",
                      "│  Add...       │",
                      "│  Edit...      │",
                      "├───────────────┤",
                      "│  Quit  Alt-X  │",
                      "└───────────────┘",
                  }));
  EXPECT_EQ(f.listener->commands, (std::vector<std::uint16_t>{cmEdit}));
  EXPECT_EQ(f.t.driver.Text(1, 2, 5), "░░░░░") << "the box is gone";
}

TEST(MenuBar, KeysAndMouseReachTheItems) {
  struct Case {
    const char* what;
    std::function<void(MemoryDriver&)> input;
    std::vector<std::uint16_t> commands;
  };
  const Case cases[] = {
      {"F10 then Enter on the first title, hot letter a",
       [](MemoryDriver& d) {
         // F10 comes in through the status line's cmMenu, Enter opens the File box and the hot
         // letter picks "Add...".
         d.PushKeys({kbF10, kbEnter, 'a'});
       },
       {cmAdd}},
      {"Right moves to the next title",
       [](MemoryDriver& d) {
         d.PushKeys({GetAltCode('F'), kbRight, kbEnter});
       },
       {cmShowOne}},
      {"Right into a submenu",
       [](MemoryDriver& d) {
         // Up from the first item wraps to the last, "Defaults"; Right opens its box and Down goes
         // from "Save" to "Spread".
         d.PushKeys({GetAltCode('G'), kbUp, kbRight, kbDown, kbEnter});
       },
       {cmSpread}},
      {"Esc leaves without a command",
       [](MemoryDriver& d) {
         // One Esc closes the box, the second leaves the bar.
         d.PushKeys({GetAltCode('F'), kbEsc, kbEsc});
       },
       {}},
      {"click on a title and on an item",
       [](MemoryDriver& d) {
         d.PushClick(3, 0, 0);
         // Row 1 is the box's border and row 2 "Add...", so row 3 is "Edit...".
         d.PushClick(5, 3, 1000);
       },
       {cmEdit}},
      {"second click on the open title closes",
       [](MemoryDriver& d) {
         d.PushClick(3, 0, 0);
         d.PushClick(3, 0, 1000);
       },
       {}},
      {"click outside closes",
       [](MemoryDriver& d) {
         d.PushClick(3, 0, 0);
         d.PushClick(60, 15, 1000);
       },
       {}},
  };
  for (const Case& c : cases) {
    MenuFixture f;
    c.input(f.t.driver);
    // Looked at while the program waits for more input.
    bool closed = false;
    // The desktop is current again once no menu is running. Starting from false also makes the
    // check fail if this step is never reached.
    f.t.driver.WhenIdle([&] { closed = f.t.app->current == f.t.app->deskTop; });
    f.t.RunInput();
    EXPECT_EQ(f.listener->commands, c.commands) << c.what;
    EXPECT_TRUE(closed) << c.what << ": the menu is closed";
  }
}

TEST(MenuBar, ShortcutsFireWhileClosedOnlyWhenEnabled) {
  MenuFixture f;
  f.t.driver.PushKey(kbF2);
  f.t.RunInput();
  EXPECT_EQ(f.listener->commands, (std::vector<std::uint16_t>{cmShowAll}));

  MenuFixture g;
  TView::DisableCommand(cmShowAll);
  // F2 is dropped without a command, and Alt-F2 behind it still works.
  g.t.driver.PushKeys({kbF2, kbAltF2});
  g.t.RunInput();
  EXPECT_EQ(g.listener->commands, (std::vector<std::uint16_t>{cmShowOne}));
}

TEST(MenuBar, DisabledItemsAreDimmedAndCannotBeChosen) {
  MenuFixture f;
  TView::DisableCommand(cmEdit);
  std::uint8_t editAttr = 0, addAttr = 0, selectedEditAttr = 0;
  f.t.driver.PushKey(GetAltCode('F'));
  f.t.driver.WhenIdle([&] {
    addAttr = f.t.driver.Attr(5, 2);  // highlighted first item
    editAttr = f.t.driver.Attr(5, 3);
    f.t.driver.PushKeys({kbDown});
  });
  f.t.driver.WhenIdle([&] {
    selectedEditAttr = f.t.driver.Attr(5, 3);
    f.t.driver.PushKeys({kbEnter, 'e'});  // neither chooses the disabled item
  });
  // Back to "Add..." first: while "Edit..." (context 4) is highlighted the
  // status line turns Esc into cmClose.
  f.t.driver.WhenIdle([&] { f.t.driver.PushKey(kbUp); });
  f.t.driver.WhenIdle([&] { f.t.driver.PushKeys({kbEsc, kbEsc}); });
  f.t.RunInput();
  EXPECT_EQ(addAttr, kSelected);
  EXPECT_EQ(editAttr, kDisabled);
  // 0x28 keeps the green of the highlight and dims only the letters.
  EXPECT_EQ(selectedEditAttr, 0x28);
  EXPECT_EQ(f.listener->commands, std::vector<std::uint16_t>{});
}

TEST(StatusLine, ShowsTheDefinitionOfTheHelpContext) {
  struct Case {
    std::uint16_t helpCtx;
    std::string text;
  };
  // 4 is the whole narrow range, so 5 already falls back to the wide definition.
  const Case cases[] = {
      {0, " F1 Help  Alt-X Quit "},
      {4, " Alt-F1 Back  Esc Close "},
      {5, " F1 Help  Alt-X Quit "},
  };
  for (const Case& c : cases) {
    MenuFixture f;
    f.t.app->deskTop->helpCtx = c.helpCtx;
    f.t.driver.WhenIdle([] {});
    f.t.RunInput();
    EXPECT_EQ(f.t.driver.Text(0, 24, static_cast<int>(c.text.size())), c.text) << c.helpCtx;
  }
}

TEST(StatusLine, KeysOfTheShownDefinitionOnly) {
  MenuFixture f;
  f.t.app->deskTop->helpCtx = 4;
  // Pushed only when idle, so that the status line has already switched to context 4. F1 is not in
  // that definition and gives no command.
  f.t.driver.WhenIdle([&] { f.t.driver.PushKeys({kbF1, kbEsc}); });
  f.t.RunInput();
  EXPECT_EQ(f.listener->commands, (std::vector<std::uint16_t>{cmClose}));
}

TEST(StatusLine, DisabledCommandIsDimmedAndItsKeyDoesNothing) {
  MenuFixture f;
  TView::DisableCommand(cmHelpRequest);
  f.t.driver.PushKey(kbF1);
  f.t.driver.WhenIdle([] {});
  f.t.RunInput();
  EXPECT_TRUE(f.listener->commands.empty());
  EXPECT_EQ(f.t.driver.Attr(1, 24), kDisabled);
  // " F1 Help " fills cells 0 to 8, the next item's blank is 9 and its text starts at 10.
  EXPECT_EQ(f.t.driver.Attr(10, 24), 0x74) << "Alt-X still enabled: hot text colour";
}

TEST(StatusLine, ClickOnAnItemSendsItsCommand) {
  MenuFixture f;
  f.t.driver.PushClick(2, 24);
  f.t.driver.PushClick(60, 24, 500);  // no item there
  f.t.RunInput();
  EXPECT_EQ(f.listener->commands, (std::vector<std::uint16_t>{cmHelpRequest}));
}

TEST(StatusLine, AltXQuitsTheApplication) {
  MenuFixture f;
  f.t.driver.PushKey(kbAltX);
  // A run that did not end on cmQuit would use up the input and throw InputExhausted.
  EXPECT_NO_THROW(f.t.app->Run());
}

TEST(StatusLine, FollowsTheHighlightedMenuItem) {
  MenuFixture f;
  std::vector<std::string> rows;
  std::vector<std::uint16_t> contexts;
  auto note = [&] {
    rows.push_back(f.t.driver.Text(0, 24, 12));
    contexts.push_back(f.t.app->GetHelpCtx());
  };
  f.t.driver.PushKey(GetAltCode('F'));  // "Add..." (3)
  f.t.driver.WhenIdle([&] {
    note();
    f.t.driver.PushKey(kbDown);  // "Edit..." (4)
  });
  f.t.driver.WhenIdle([&] {
    note();
    // "Spread" has context 0, so the item that opened its box supplies 35.
    f.t.driver.PushKeys({kbRight, kbUp, kbRight, kbDown});  // Graph > Defaults > "Spread" (0 -> 35)
  });
  f.t.driver.WhenIdle([&] {
    note();
    // One Esc for each level: the Defaults box, the Graph box and the bar.
    f.t.driver.PushKeys({kbEsc, kbEsc, kbEsc});
  });
  f.t.driver.WhenIdle(note);
  f.t.RunInput();
  EXPECT_EQ(contexts, (std::vector<std::uint16_t>{3, 4, 35, 0}));
  EXPECT_EQ(rows, (std::vector<std::string>{" F1 Help  Al", " Alt-F1 Back", " F1 Help  Al",
                                            " F1 Help  Al"}));
}

// A window run while a menu is open (help asked for in the menu) chooses the
// status line by its own context, not by the highlighted item's.
TEST(StatusLine, FollowsAWindowRunFromInsideAMenu) {
  MenuFixture f;
  std::vector<std::string> rows;
  TWindow window(TRect(0, 0, 30, 10), "", wnNoNumber);
  window.helpCtx = 4;
  f.t.driver.PushKey(GetAltCode('F'));  // "Add..." (3)
  f.t.driver.WhenIdle([&] {
    rows.push_back(f.t.driver.Text(0, 24, 12));
    // Runs a nested event loop inside the menu's, so the Esc below is pushed only after the
    // window's run has ended and goes to the menu.
    f.t.app->deskTop->ExecView(&window);  // takes the next step
    f.t.driver.PushKey(kbEsc);
  });
  f.t.driver.WhenIdle([&] {
    rows.push_back(f.t.driver.Text(0, 24, 12));
    f.t.driver.PushKey(kbEsc);  // the status line's cmClose ends the run
  });
  f.t.driver.WhenIdle([&] { rows.push_back(f.t.driver.Text(0, 24, 12)); });
  f.t.RunInput();
  EXPECT_EQ(rows, (std::vector<std::string>{" F1 Help  Al", " Alt-F1 Back", " F1 Help  Al"}));
}

// Counts the help requests it hands out, with the help context at each.
class HelpCountingApp : public TApplication {
 public:
  using TApplication::TApplication;
  // Looks at the event after the base class has fetched it and leaves it as it is. The context is
  // read at once, because it depends on the level that is open at that moment.
  void GetEvent(TEvent& event) override {
    TApplication::GetEvent(event);
    if (event.what == evCommand && event.message.command == cmHelpRequest)
      contexts.push_back(GetHelpCtx());
  }
  std::vector<std::uint16_t> contexts;
};

TEST(StatusLine, CommandWhileMenuOpenClosesEachLevelAndIsFetchedAtEach) {
  MemoryDriver driver;
  HelpCountingApp app(driver, driver, Init());
  // Used where nothing nearer supplies a context; 77 occurs nowhere in the menu.
  app.helpCtx = 77;
  driver.PushKeys({GetAltCode('G'), kbUp});  // "Defaults" submenu item (35) in the Graph box
  driver.PushKeys({kbRight});                // its box: "Save" (9)
  driver.PushKey(kbF1);
  // The program gets no quit command here, so the run ends when the input does.
  try {
    app.Run();
  } catch (const InputExhausted&) {
  }
  // One F1 is fetched four times: each menu level that sees the command closes and passes it on to
  // be fetched again outside. A program that acts on it in GetEvent would act at each of these
  // fetches.
  EXPECT_EQ(app.contexts, (std::vector<std::uint16_t>{9, 35, 77, 77}))
      << "inner box, Graph box, menu bar title (no context: the application's), and once more "
         "after closing";
  EXPECT_EQ(app.current, app.deskTop);
}

}  // namespace
}  // namespace curvana
