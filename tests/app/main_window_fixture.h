// The main window on the in-memory driver's desktop, filled as the
// application fills it: the default data in the pane, the formula
// collection and selection 0 in the list.
#pragma once

#include <memory>

#include "app/app_commands.h"
#include "app/data_pane.h"
#include "app/function_list.h"
#include "app/main_window.h"
#include "screens_fixture.h"
#include "ui/collection.h"
#include "ui/input_line.h"
#include "ui/list_box.h"

namespace curvana {

class MainWindowFixture : public ScreensFixture {
 protected:
  // The pane lies at (3, 1) of the window, which fills the desktop from
  // screen row 1: a control at (x, y) of the pane is at screen cell
  // (x + 3, y + 2).
  static constexpr int kPaneX = 3;
  static constexpr int kPaneY = 2;

  explicit MainWindowFixture(int maxX = 639, int maxY = 479)
      : defaults(InitialDefaultData(maxX, maxY)), collection(100, 50) {
    auto window = std::make_unique<TMainWindow>(defaults, maxX, maxY);
    std::vector<unsigned char> record(window->DataSize());
    StoreFunctionData(defaults, record.data());
    TListBoxRec{&collection, 0}.Store(record.data() + kFunctionDataRecordSize);
    window->SetData(record.data());
    main = app.deskTop->Insert(std::move(window));
    main->Select();
    pane = main->DataPane;
    list = main->FunctionList;
    // As at the application's start: the commands that need a formula off.
    TFunctionList::EnableFormulaCommands(false);
  }

  // Sends a command to the main window, as the desktop passes it on.
  void Command(std::uint16_t command) {
    TEvent event;
    event.what = evCommand;
    event.message.command = command;
    main->HandleEvent(event);
  }
  // Adds a formula through "Función nueva".
  void AddFormula(const char* text) {
    driver.PushText(text);
    driver.PushKey(kbEnter);
    Command(cmAddFunction);
  }
  // A number field's text, by creation order.
  std::string FieldText(int n) { return static_cast<TInputLine*>(Control(n))->Text(); }
  void SetField(int n, const char* text) { static_cast<TInputLine*>(Control(n))->SetText(text); }

  TFunctionRec& Rec(int index) { return *FunctionRecAt(&collection, index); }
  // Appends a formula without the dialog.
  void AddDirect(const char* formula, const TFunctionData& data) {
    collection.Insert(std::make_unique<TFunctionListItem>(TFunctionRec{formula, data}));
    list->SetRange(collection.Count());
  }
  // The pane's control of creation order n (1-based, as in the layout).
  TView* Control(int n) { return pane->Children()[n - 1]; }
  void ClickPane(int x, int y) {
    driver.PushClick(x + kPaneX, y + kPaneY);
    Run();
  }

  TFunctionData defaults;
  TCollection collection;
  TMainWindow* main = nullptr;
  TDataPane* pane = nullptr;
  TFunctionList* list = nullptr;
};

}  // namespace curvana
