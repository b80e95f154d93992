// TMainWindow: the program's working screen, open for the whole run: the list
// of formulas at the top left and the data pane of the focused formula. It
// keeps the two in step: the pane is loaded from the focused formula's record
// whenever another formula gets the focus or the pane gets it, and stored
// into it whenever the pane loses the focus.
#pragma once

#include "data/function_data.h"
#include "ui/dialog.h"

namespace curvana {

class TDataPane;
class TFunctionList;

class TMainWindow : public TDialog {
 public:
  // 80 x 23, centred in the desktop, without title; it cannot be moved,
  // resized, zoomed or closed. defaultData: the application's DefaultData,
  // which new formulas copy; maxX, maxY: the graphics extent (0 without
  // graphics). Its record: the pane's TFunctionData, then a TListBoxRec.
  TMainWindow(const TFunctionData& defaultData, int maxX, int maxY);

  // Tab and Shift-Tab between the list and the pane, the focus broadcasts
  // that load and store the pane, and the add, edit and delete commands.
  void HandleEvent(TEvent& event) override;

  // The focused formula's data into the pane, and back.
  void LoadSelected();
  void StoreSelected();

  TFunctionList* FunctionList;
  TDataPane* DataPane;

 private:
  bool ListIsEmpty() const;
  // Tab from the pane's last control or Shift-Tab from its first leaves the
  // pane for the list when its check passes.
  bool LeavePaneFrom(const TView* edgeControl);
};

}  // namespace curvana
