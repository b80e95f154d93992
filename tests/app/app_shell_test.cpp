// The application shell on the in-memory driver: menus, status line, command
// availability and the routing of help requests.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/app_commands.h"
#include "app/graph_app.h"
#include "app/graph_palette.h"
#include "app/menus.h"
#include "app/status_line.h"
#include "base/cp437.h"
#include "ui/collection.h"
#include "ui/driver/keys.h"
#include "ui/driver/memory_driver.h"

namespace curvana {
namespace {

constexpr GraphicsFound kVga{639, 479, 9, 2, {}};
constexpr GraphicsFound kNoGraphics{};

std::uint16_t Alt(char letter) {
  return GetAltCode(letter);
}

class AppShell : public testing::Test {
 protected:
  void Start(const GraphicsFound& found = kVga, ScreenKind kind = ScreenKind::kColor) {
    app.reset();  // it draws on its driver until it is gone
    driver = std::make_unique<MemoryDriver>(kind);
    app = std::make_unique<TGraphApp>(*driver, *driver, found);
    helpCalls.clear();
    app->showHelp = [this](std::uint16_t context) { helpCalls.push_back(context); };
  }
  // Types keys a tenth of a second apart (so the program is idle between
  // them, as with a person typing); once the program waits for more, runs
  // look, types leave and Alt-X, and expects the program to end.
  void Run(std::initializer_list<std::uint16_t> keys, const std::function<void()>& look,
           std::initializer_list<std::uint16_t> leave = {}) {
    std::int64_t at = static_cast<std::int64_t>(driver->NowMs());
    for (std::uint16_t key : keys) driver->PushKey(key, at += 100);
    std::vector<std::uint16_t> rest(leave);
    driver->WhenIdle([this, look, rest] {
      look();
      for (std::uint16_t key : rest) driver->PushKey(key);
      driver->PushKey(kbAltX);
    });
    app->Run();
  }
  std::string Row(int y) const { return driver->Row(y); }
  // The attribute of the first cell of text in row y.
  std::uint8_t AttrOf(int y, const std::string& utf8) const {
    const std::size_t at = Row(y).find(utf8);
    EXPECT_NE(at, std::string::npos) << utf8 << " not in row " << y << ":\n" << driver->Screen();
    // Rows are UTF-8: count the cells before the match.
    const std::string before = Row(y).substr(0, at);
    int column = 0;
    for (unsigned char c : before) column += (c & 0xC0) != 0x80;
    return driver->Attr(column, y);
  }
  std::uint8_t AppColor(int index) const { return GraphAppPalette(ScreenKind::kColor)[index]; }

  std::unique_ptr<MemoryDriver> driver;
  std::unique_ptr<TGraphApp> app;
  std::vector<std::uint16_t> helpCalls;
};

// --- Definitions ---

// One line per item: path, text, key text, key, command, help context.
void Flatten(const TMenu& menu, const std::string& path, std::vector<std::string>& out) {
  for (const TMenuItem& item : menu.items) {
    if (item.IsSeparator()) {
      out.push_back(path + "----");
      continue;
    }
    out.push_back(path + item.name + "|" + item.param + "|" + std::to_string(item.keyCode) + "|" +
                  std::to_string(item.command) + "|" + std::to_string(item.helpCtx));
    if (item.subMenu) Flatten(*item.subMenu, path + item.name + "/", out);
  }
}

TEST(GraphAppMenu, HoldsTheItemsKeysCommandsAndContexts) {
  const std::vector<std::string> expected = {
      Cp437("~F~unciones||0|0|0"),
      Cp437("~F~unciones/~A~gregar...||0|101|3"),
      Cp437("~F~unciones/~E~ditar...||0|102|4"),
      Cp437("~F~unciones/~B~orrar||0|103|5"),
      Cp437("~F~unciones/----"),
      Cp437("~F~unciones/~S~alir|Alt-X|11520|1|6"),
      Cp437("~G~ráficas||0|0|0"),
      Cp437("~G~ráficas/Mostrar ~U~na|Alt-F2|26880|104|7"),
      Cp437("~G~ráficas/Mostrar ~T~odas|F2|15360|105|8"),
      Cp437("~G~ráficas/----"),
      Cp437("~G~ráficas/~D~atos por defecto||0|0|35"),
      Cp437("~G~ráficas/~D~atos por defecto/~G~rabar éstos||0|107|9"),
      Cp437("~G~ráficas/~D~atos por defecto/~R~ecuperar||0|108|10"),
      Cp437("~G~ráficas/~D~atos por defecto/~D~iseminar||0|109|0"),
      Cp437("~V~arios||0|0|0"),
      Cp437("~V~arios/~F~ondo...||0|110|34"),
      Cp437("~V~arios/----"),
      Cp437("~V~arios/C~a~lculadora||0|111|33"),
      Cp437("~A~yuda||0|0|0"),
      Cp437("~A~yuda/~G~eneral||0|112|13"),
      Cp437("~A~yuda/----"),
      Cp437("~A~yuda/~A~cerca...||0|113|14"),
  };
  std::vector<std::string> actual;
  Flatten(GraphAppMenu(), "", actual);
  EXPECT_EQ(actual, expected);
}

// One line per definition (its context range) and per item: text, key,
// command. The help window's definition comes first.
TEST(GraphAppStatusDefs, TheHelpWindowsDefinitionComesFirst) {
  const std::vector<std::string> expected = {
      "4..4",
      Cp437("~Alt-F1~ Atrás|26624|121"),
      "~Esc~ Cerrar|283|4",
      "0..65535",
      "~F1~ Ayuda|15104|120",
      "~Alt-X~ Salir|11520|1",
      "|17408|3",  // F10 only binds its key
  };
  std::vector<std::string> actual;
  for (const TStatusDef& def : GraphAppStatusDefs()) {
    actual.push_back(std::to_string(def.min) + ".." + std::to_string(def.max));
    for (const TStatusItem& item : def.items)
      actual.push_back(item.text + "|" + std::to_string(item.keyCode) + "|" +
                       std::to_string(item.command));
  }
  EXPECT_EQ(actual, expected);
}

// --- Start-up ---

TEST_F(AppShell, StartsWithTheDefaultsOfTheGraphicsModeFound) {
  Start();
  EXPECT_EQ(app->MaxX, 639);
  EXPECT_EQ(app->MaxY, 479);
  EXPECT_EQ(app->GraphDriver, 9);
  EXPECT_EQ(app->GraphMode, 2);
  EXPECT_EQ(app->DefaultData, InitialDefaultData(639, 479));
  EXPECT_EQ(app->DefaultData.FrameX2, 639);
  EXPECT_EQ(app->Selection, 0);
  EXPECT_EQ(app->BackgroundColor, 0);
  ASSERT_NE(app->FunctionCollection, nullptr);
  EXPECT_EQ(app->FunctionCollection->Count(), 0);
  EXPECT_EQ(app->FunctionCollection->Limit(), 100);
  EXPECT_EQ(app->FunctionCollection->Delta(), 50);
  EXPECT_EQ(app->ProgramPath, "/proc/self/exe");
}

TEST_F(AppShell, WithoutGraphicsTheFrameIsEmpty) {
  Start(kNoGraphics);
  EXPECT_EQ(app->MaxX, 0);
  EXPECT_EQ(app->DefaultData, InitialDefaultData(0, 0));
}

TEST_F(AppShell, ThePaletteFollowsTheScreenKind) {
  for (ScreenKind kind : {ScreenKind::kColor, ScreenKind::kBlackWhite, ScreenKind::kMonochrome}) {
    Start(kVga, kind);
    EXPECT_EQ(app->GetPalette(), GraphAppPalette(kind));
    // The status line's hot text through the whole chain of palettes.
    Run({}, [&] { EXPECT_EQ(AttrOf(24, "F1"), GraphAppPalette(kind)[4]); });
  }
}

TEST_F(AppShell, ShowsTheMenuBarAndTheStatusLine) {
  Start();
  Run({}, [this] {
    EXPECT_TRUE(Row(0).starts_with("  Funciones  Gráficas  Varios  Ayuda  ")) << Row(0);
    EXPECT_TRUE(Row(24).starts_with(" F1 Ayuda  Alt-X Salir  ")) << Row(24);
    EXPECT_EQ(AttrOf(24, "F1"), AppColor(4));     // hot text
    EXPECT_EQ(AttrOf(24, "Ayuda"), AppColor(2));  // normal text
  });
}

// Each way of opening a menu shows its box below the bar.
TEST_F(AppShell, KeysOpenTheMenus) {
  struct Case {
    std::vector<std::uint16_t> keys;
    std::string shown;  // a text of the box, in row 2
  };
  const Case cases[] = {
      {{Alt('F')}, "Agregar..."},       {{Alt('G')}, "Mostrar Una  Alt-F2"},
      {{Alt('V')}, "Fondo..."},         {{Alt('A')}, "General"},
      {{kbF10, kbEnter}, "Agregar..."}, {{kbF10, kbRight, kbRight, kbEnter}, "Fondo..."},
  };
  for (const Case& c : cases) {
    Start();
    for (std::uint16_t key : c.keys) driver->PushKey(key);
    Run({}, [&] { EXPECT_NE(Row(2).find(c.shown), std::string::npos) << driver->Screen(); },
        {kbEsc, kbEsc});
  }
}

TEST_F(AppShell, TheCommandsThatNeedAFormulaAreDimmedAtStart) {
  Start();
  Run({Alt('F')},
      [this] {
        EXPECT_EQ(AttrOf(3, "Editar..."), AppColor(3));  // disabled
        EXPECT_EQ(AttrOf(4, "Borrar"), AppColor(3));
        EXPECT_EQ(AttrOf(6, "alir"), AppColor(2));  // enabled
      },
      {kbEsc});
  Start();
  Run({Alt('G')},
      [this] {
        EXPECT_EQ(AttrOf(3, "Mostrar Todas"), AppColor(3));
        EXPECT_EQ(AttrOf(5, "atos por defecto"), AppColor(2));
      },
      {kbEsc});
}

TEST_F(AppShell, WhileEditarIsHighlightedTheHelpWindowsKeysShow) {
  Start();
  Run({Alt('F'), kbDown, kbF1},
      [this] {
        EXPECT_TRUE(Row(24).starts_with(" Alt-F1 Atrás  Esc Cerrar  ")) << driver->Screen();
        EXPECT_TRUE(helpCalls.empty());  // F1 is not bound there
      },
      {kbEsc});
}

// Esc there is the help window's Cerrar (cmClose): it closes the menu, and
// the main window, which cannot be closed, stays.
TEST_F(AppShell, EscWhileEditarIsHighlightedLeavesTheMainWindow) {
  Start();
  Run({Alt('F'), kbDown, kbEsc}, [this] {
    EXPECT_EQ(driver->Screen().find("Editar..."), std::string::npos) << driver->Screen();
    EXPECT_NE(Row(2).find("Lista de funciones"), std::string::npos) << driver->Screen();
    EXPECT_TRUE(Row(24).starts_with(" F1 Ayuda ")) << Row(24);
  });
}

// --- Command availability ---

TEST_F(AppShell, FormulaCommandsFollowTheListAndTheGraphicsMode) {
  const std::uint16_t needFormula[] = {cmEditFunction, cmDeleteFunction, cmShowOne, cmShowAll};
  const std::uint16_t always[] = {cmAddFunction,     cmQuit,           cmSaveDefaults,
                                  cmRecoverDefaults, cmSpreadDefaults, cmBackground,
                                  cmCalculator,      cmHelpContents,   cmAbout};
  auto expectFormulaCommands = [&](bool enabled, const char* when) {
    for (std::uint16_t command : needFormula)
      EXPECT_EQ(TView::CommandEnabled(command), enabled) << command << " " << when;
    for (std::uint16_t command : always) EXPECT_TRUE(TView::CommandEnabled(command)) << command;
  };
  for (const GraphicsFound& graphics : {kVga, kNoGraphics}) {
    const bool withGraphics = graphics.MaxX > 0;
    Start(graphics);
    expectFormulaCommands(false, "at start");
    // Funciones|Agregar... X^2, then Del on the list.
    driver->PushKeys({Alt('F'), 'a', 'X', '^', '2', kbEnter});
    driver->WhenIdle([&] {
      expectFormulaCommands(withGraphics, "with a formula");
      driver->PushKey(kbDel);
    });
    driver->WhenIdle([&] {
      EXPECT_EQ(app->FunctionCollection->Count(), 0);
      expectFormulaCommands(false, "after the last was deleted");
      driver->PushKey(kbAltX);
    });
    app->Run();
  }
}

// --- Help requests ---

TEST_F(AppShell, AFetchedHelpRequestOpensTheHelpAtTheFocusedContext) {
  Start();
  TEvent request;
  request.what = evCommand;
  request.message.command = cmHelpRequest;
  app->PutEvent(request);
  app->Step();
  EXPECT_EQ(helpCalls, std::vector<std::uint16_t>{hcFunctionList});
  // Ayuda|General asks for 1 whatever has the focus; F1 still asks for the
  // focused view's.
  helpCalls.clear();
  TEvent contents = request;
  contents.message.command = cmHelpContents;
  app->PutEvent(contents);
  app->Step();
  app->PutEvent(request);
  app->Step();
  EXPECT_EQ(helpCalls, (std::vector<std::uint16_t>{hcContents, hcFunctionList}));
}

TEST_F(AppShell, HelpBackIsActedOnWhenFetchedAndWhenHandled) {
  Start();
  TEvent back;
  back.what = evCommand;
  back.message.command = cmHelpBack;
  app->PutEvent(back);
  app->Step();
  EXPECT_EQ(helpCalls, (std::vector<std::uint16_t>{BackContext, BackContext}));
}

// A help request in a menu is acted on at each open level as the menus
// close, then once more at the focused view; a top-level title has no
// context, so there the application's own (1 once General was used) applies.
TEST_F(AppShell, F1InAMenuAsksOnceForEachOpenLevel) {
  struct Case {
    std::vector<std::uint16_t> keys;
    std::vector<std::uint16_t> asked;
  };
  const Case cases[] = {
      // Gráficas, down to Datos por defecto, into the submenu, down to
      // Diseminar (none of its own: the submenu's).
      {{Alt('G'), kbDown, kbDown, kbEnter, kbDown, kbDown, kbF1},
       {hcDefaultsMenu, hcDefaultsMenu, 0, hcFunctionList}},
      // Ayuda|General first, then Gráficas with Mostrar Una highlighted.
      {{Alt('A'), kbEnter, Alt('G'), kbF1}, {hcContents, hcShowOne, hcContents, hcFunctionList}},
  };
  for (const Case& c : cases) {
    Start();
    for (std::uint16_t key : c.keys) driver->PushKey(key);
    Run({}, [&] { EXPECT_EQ(helpCalls, c.asked) << driver->Screen(); });
  }
}

// F1 asks for the focused view's context, in the list or in the data pane;
// Ayuda|General asks for 1 wherever the focus is and does not change that.
TEST_F(AppShell, F1OutsideMenusUsesTheFocusedViewsContext) {
  struct Case {
    std::vector<std::uint16_t> keys;
    std::vector<std::uint16_t> asked;
  };
  const Case cases[] = {
      {{kbF1}, {hcFunctionList}},
      {{Alt('A'), kbEnter, kbF1}, {hcContents, hcFunctionList}},
      {{kbTab, kbF1}, {hcOptions}},  // the first option box
      {{kbTab, Alt('A'), kbEnter, kbF1}, {hcContents, hcOptions}},
  };
  for (const Case& c : cases) {
    Start();
    std::int64_t at = static_cast<std::int64_t>(driver->NowMs());
    for (std::uint16_t key : c.keys) driver->PushKey(key, at += 100);
    Run({}, [&] { EXPECT_EQ(helpCalls, c.asked) << driver->Screen(); });
  }
}

TEST_F(AppShell, AltXQuitsAtOnce) {
  Start();
  driver->PushKey(kbAltX);
  app->Run();  // returns: nothing asked
  EXPECT_FALSE(driver->InputPending());
}

}  // namespace
}  // namespace curvana
