// TListViewer: a list of Range items shown in one or more columns, with the
// focused item highlighted. The items themselves come from GetText; the
// vertical scroll bar, when given, follows the focused item and moves it.
//
// Palette: 1 active (normal items while the view is selected in an active
// owner), 2 inactive, 3 focused item, 4 selected item, 5 column divider.
#pragma once

#include <string>

#include "ui/scroll_bar.h"
#include "ui/view.h"

namespace curvana {

class TListViewer : public TView {
 public:
  // The bars belong to the owner; the viewer only uses them.
  TListViewer(const TRect& bounds, int aNumCols, TScrollBar* aHScrollBar, TScrollBar* aVScrollBar);

  void ChangeBounds(const TRect& bounds) override;
  void Draw() override;
  const TPalette& GetPalette() const override;
  // Mouse: a press (and dragging) focuses the item under the pointer, a
  // double click also selects it; a notch of the wheel scrolls the items
  // by kWheelLines rows (a column in a list of several), leaving the focus
  // where it is; a list that fits its view leaves the wheel to its owner.
  // Keys: Up, Down, PgUp, PgDn, Home and End (first and last visible item),
  // Ctrl-PgUp and Ctrl-PgDn (first and last item), Left and Right between
  // columns; Space selects the focused item.
  void HandleEvent(TEvent& event) override;
  void SetState(std::uint16_t aState, bool enable) override;

  // Makes item the focused one, scrolls it into view, updates the scroll
  // bar and redraws.
  virtual void FocusItem(int item);
  // The text of item, at most maxLen characters wide.
  virtual std::string GetText(int item, int maxLen);
  virtual bool IsSelected(int item) const { return item == Focused; }
  // Tells the owner that item was chosen (cmListItemSelected, infoPtr: this
  // viewer).
  virtual void SelectItem(int item);
  // FocusItem with item kept within 0..Range-1; nothing for an empty list.
  void FocusItemNum(int item);
  // Sets the number of items, keeping Focused within them.
  void SetRange(int aRange);

  int numCols;
  int TopItem = 0;
  int Focused = 0;
  int Range = 0;
  TScrollBar* hScrollBar;
  TScrollBar* vScrollBar;

 private:
  // Items in a page: all rows of all columns.
  int PageSize() const { return size.y * numCols; }
  int ColumnWidth() const { return size.x / numCols + 1; }
  // The last TopItem that still fills the view, when the items do not fit.
  int LastTopItem() const;
  // The item under a point in view coordinates.
  int ItemAt(TPoint local) const;
  void TrackMouse(TEvent& event);
};

}  // namespace curvana
