/*
 * Builds the working screen and keeps its two views supplied with each other's data. Tab and
 * Shift-Tab only move the focus between list and pane; the focus broadcasts that follow make
 * HandleEvent call LoadSelected or StoreSelected, which copy the whole data block from or to the
 * focused record. The edit, add and delete commands go straight on to the list. TDialog sees each
 * event last, after the handled keys and commands have been cleared.
 */
#include "app/main_window.h"

#include <memory>

#include "app/app_commands.h"
#include "app/color_field.h"
#include "app/data_pane.h"
#include "app/function_list.h"
#include "base/cp437.h"
#include "ui/check_boxes.h"
#include "ui/driver/keys.h"
#include "ui/label.h"
#include "ui/scroll_bar.h"

namespace curvana {

TMainWindow::TMainWindow(const TFunctionData& defaultData, int maxX, int maxY)
    : TDialog(TRect(0, 0, 80, 23), {}) {
  flags = 0;
  options |= ofCentered;
  DataPane = Insert(std::make_unique<TDataPane>(TRect(3, 1, 78, 22), maxX, maxY));
  auto* bar = Insert(std::make_unique<TScrollBar>(TRect(45, 2, 46, 7)));
  // The scroll bar has to exist before the list that is given it, and the list before the label
  // that points to it.
  FunctionList =
      Insert(std::make_unique<TFunctionList>(TRect(3, 2, 45, 7), bar, defaultData, maxX));
  Insert(std::make_unique<TLabel>(TRect(3, 1, 29, 2), Cp437("~L~ista de funciones"), FunctionList));
  // At start-up the list has the focus; no check of the still empty pane.
  SetCurrent(FunctionList, SelectMode::kNormalSelect);
}

// A list that was never set counts as empty too.
bool TMainWindow::ListIsEmpty() const {
  const TCollection* list = FunctionList->List();
  return list == nullptr || list->Count() == 0;
}

void TMainWindow::LoadSelected() {
  if (const TFunctionRec* rec = FunctionRecAt(FunctionList->List(), FunctionList->Focused)) {
    DataPane->SetValues(rec->Data);
  }
}

void TMainWindow::StoreSelected() {
  if (TFunctionRec* rec = FunctionRecAt(FunctionList->List(), FunctionList->Focused)) {
    rec->Data = DataPane->Values();
  }
}

// False leaves the key uncleared, so TDialog still gets it: this happens when the focus is not on
// edgeControl inside the pane, or when the pane's check refuses.
bool TMainWindow::LeavePaneFrom(const TView* edgeControl) {
  if (current != DataPane || DataPane->current != edgeControl) return false;
  if (!DataPane->Valid(cmReleasedFocus)) return false;
  // Not Select(): that would ask the pane again, and a frame the check has
  // just limited (X1 700, X2 800 to 639) would now fail it.
  SetCurrent(FunctionList, SelectMode::kNormalSelect);
  return true;
}

void TMainWindow::HandleEvent(TEvent& event) {
  if (event.what == evKeyDown && event.keyDown.keyCode == kbTab) {
    if (current == FunctionList) {
      // The control is chosen inside the pane before the pane itself is selected, so the focus
      // arrives on the right end.
      DataPane->OptionBoxes->Select();
      DataPane->Select();
      ClearEvent(event);
    } else if (LeavePaneFrom(DataPane->FrameColorField)) {
      ClearEvent(event);
    }
  } else if (event.what == evKeyDown && event.keyDown.keyCode == kbShiftTab) {
    if (current == FunctionList) {
      DataPane->FrameColorField->Select();
      DataPane->Select();
      ClearEvent(event);
    } else if (LeavePaneFrom(DataPane->OptionBoxes)) {
      ClearEvent(event);
    }
  }

  if (event.what == evBroadcast) {
    switch (event.message.command) {
      case cmListItemSelected:
        if (!ListIsEmpty()) LoadSelected();
        break;
      case cmReleasedFocus:
        // Views other than the pane may send this broadcast, hence the test of infoPtr; while the
        // pane is Checking(), focus changes move no data.
        if (event.message.infoPtr == DataPane && !ListIsEmpty() && !DataPane->Checking()) {
          StoreSelected();
        }
        break;
      case cmReceivedFocus:
        if (event.message.infoPtr == DataPane && !ListIsEmpty() && !DataPane->Checking()) {
          LoadSelected();
        }
        break;
      default:
        break;
    }
  } else if (event.what == evCommand) {
    bool handled = true;
    switch (event.message.command) {
      case cmEditFunction:
        FunctionList->EditFunction(FunctionList->Focused);
        break;
      case cmAddFunction:
        FunctionList->AddFunction();
        break;
      case cmDeleteFunction:
        FunctionList->DeleteFunction();
        break;
      default:
        handled = false;
        break;
    }
    if (handled) ClearEvent(event);
  }
  TDialog::HandleEvent(event);
}

}  // namespace curvana
