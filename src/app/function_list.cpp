/*
 * Connects the list box on screen to the collection of formulas, which it reads and changes in
 * place. Adding and editing go through the formula dialog, and a cancelled dialog leaves the
 * collection as it was. Each completed change ends in FocusItem, whose broadcast tells the
 * application which formula is now focused.
 */
#include "app/function_list.h"

#include <memory>

#include "app/app_commands.h"
#include "app/app_texts.h"
#include "app/formula_dialog.h"
#include "ui/driver/keys.h"
#include "ui/program.h"

namespace curvana {

TFunctionRec* FunctionRecAt(const TCollection* list, int index) {
  if (list == nullptr) return nullptr;
  auto* item = list->AtAs<TFunctionListItem>(index);
  return item ? &item->Rec() : nullptr;
}

TFunctionList::TFunctionList(const TRect& bounds, TScrollBar* aVScrollBar,
                             const TFunctionData& defaultData, int maxX)
    : TListBox(bounds, 1, aVScrollBar), defaultData_(defaultData), maxX_(maxX) {
  helpCtx = hcFunctionList;
}

void TFunctionList::HandleEvent(TEvent& event) {
  if (event.what == evMouseDown && event.mouse.doubleClick) {
    const int row = TopItem + MakeLocal(event.mouse.where).y;
    // The press is consumed here: the button went up while the dialog ran,
    // so the list must not start tracking it.
    ClearEvent(event);
    if (row < Range) {
      EditFunction(row);
    } else {
      AddFunction();
    }
    return;
  }
  TListBox::HandleEvent(event);
  // The list box has had the key first, so Focused is up to date here.
  if (event.what == evKeyDown && Range > 0) {
    if (event.keyDown.keyCode == kbDel) {
      DeleteFunction();
    } else if (event.keyDown.keyCode == kbEnter) {
      EditFunction(Focused);
    }
  }
}

void TFunctionList::FocusItem(int item) {
  TListBox::FocusItem(item);
  Message(TProgram::application, evBroadcast, cmListItemSelected, nullptr);
}

std::string TFunctionList::GetText(int item, int) {
  const TFunctionRec* rec = FunctionRecAt(List(), item);
  return rec ? rec->Formula : std::string();
}

void TFunctionList::AddFunction() {
  if (List() == nullptr) return;
  // Focusing fails when the data pane refuses its values, and then nothing is added. An empty list
  // skips this step.
  if (List()->Count() > 0 && !Focus()) return;
  TFunctionRec rec{std::string(), defaultData_};
  if (RunFormulaDialog(AppText(AppTextId::kNewFunction), rec.Formula) == cmCancel) return;
  if (!List()->Insert(std::make_unique<TFunctionListItem>(rec))) return;
  SetRange(List()->Count());
  FocusItem(Range - 1);
  DrawView();
  // Without graphics these commands stay disabled, even though the list now holds a formula.
  if (maxX_ > 0) EnableFormulaCommands(true);
}

void TFunctionList::EditFunction(int index) {
  TFunctionRec* rec = FunctionRecAt(List(), index);
  if (rec == nullptr) return;
  if (RunFormulaDialog(AppText(AppTextId::kEditFunction), rec->Formula) == cmCancel) return;
  DrawView();
  // The focus does not move; this repeats the broadcast after the text has changed.
  FocusItem(Focused);
}

void TFunctionList::DeleteFunction() {
  if (List() == nullptr || List()->Count() == 0) return;
  List()->AtFree(Focused);
  // Deleting item 3 focuses item 2, while deleting item 0 leaves the focus at 0, on the formula
  // that moved up. Lowering it before SetRange keeps it inside the shorter list.
  if (Focused > 0) --Focused;
  SetRange(List()->Count());
  DrawView();
  FocusItem(Focused);
  if (Range == 0) EnableFormulaCommands(false);
}

void TFunctionList::EnableFormulaCommands(bool enable) {
  TCommandSet commands;
  for (std::uint16_t c : {cmEditFunction, cmDeleteFunction, cmShowOne, cmShowAll}) {
    commands.EnableCmd(c);
  }
  if (enable) {
    EnableCommands(commands);
  } else {
    DisableCommands(commands);
  }
}

}  // namespace curvana
