// TFunctionList: the list of formulas in the main window. It shows the
// formula texts of the application's collection, announces every change of
// its focused formula to the whole application, and adds, edits and deletes
// formulas (double click, Enter, Del, or the menu commands the window passes
// on).
#pragma once

#include <string>

#include "data/function_data.h"
#include "ui/list_box.h"
#include "ui/object.h"

namespace curvana {

// The collection's item: a TFunctionItem that the framework's collection can
// own.
class TFunctionListItem final : public TObject, public TFunctionItem {
 public:
  using TFunctionItem::TFunctionItem;
};

// The record of the formula at index in a collection of TFunctionListItem,
// nullptr when there is none.
TFunctionRec* FunctionRecAt(const TCollection* list, int index);

class TFunctionList : public TListBox {
 public:
  // defaultData: the data a new formula copies (the application's
  // DefaultData); maxX: the graphics extent, 0 when graphs cannot be shown.
  TFunctionList(const TRect& bounds, TScrollBar* aVScrollBar, const TFunctionData& defaultData,
                int maxX);

  // A double click on a formula edits it, below the last one adds one; Del
  // and Enter delete and edit the focused formula (the key goes on).
  void HandleEvent(TEvent& event) override;
  // The framework's focusing, then cmListItemSelected to the application.
  void FocusItem(int item) override;
  // The whole formula text; the list shows what fits.
  std::string GetText(int item, int maxLen) override;

  // Moves the focus to the list (the data pane's check), runs "Función
  // nueva" on a record with DefaultData and appends the formula.
  void AddFunction();
  // Runs "Editar función" on the formula at index; only its text changes.
  void EditFunction(int index);
  // Deletes the focused formula without asking; the focus goes to the one
  // before. The list must not be empty.
  void DeleteFunction();

  // The commands that need a formula (edit, delete, show one, show all),
  // enabled or disabled together.
  static void EnableFormulaCommands(bool enable);

 private:
  const TFunctionData& defaultData_;
  int maxX_;
};

}  // namespace curvana
