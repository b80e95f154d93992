#include "ui/list_viewer.h"

#include <algorithm>

#include "ui/driver/keys.h"
#include "ui/group.h"

namespace curvana {

namespace {

constexpr char kDivider = '\xB3';

}  // namespace

TListViewer::TListViewer(const TRect& bounds, int aNumCols, TScrollBar* aHScrollBar,
                         TScrollBar* aVScrollBar)
    : TView(bounds),
      numCols(std::max(aNumCols, 1)),
      hScrollBar(aHScrollBar),
      vScrollBar(aVScrollBar) {
  options |= ofFirstClick | ofSelectable;
  eventMask |= evBroadcast | evMouseWheel;
  if (vScrollBar != nullptr) {
    vScrollBar->SetStep(numCols == 1 ? size.y - 1 : PageSize(), 1);
  }
  if (hScrollBar != nullptr) hScrollBar->SetStep(size.x / numCols, 1);
}

const TPalette& TListViewer::GetPalette() const {
  static const TPalette kPalette("\x1A\x1A\x1B\x1C\x1D");
  return kPalette;
}

void TListViewer::ChangeBounds(const TRect& bounds) {
  TView::ChangeBounds(bounds);
  if (hScrollBar != nullptr) hScrollBar->SetStep(size.x / numCols, hScrollBar->arStep);
  if (vScrollBar != nullptr)
    vScrollBar->SetStep(numCols == 1 ? size.y - 1 : PageSize(), vScrollBar->arStep);
}

std::string TListViewer::GetText(int, int) {
  return {};
}

void TListViewer::Draw() {
  const bool active = GetState(sfSelected | sfActive);
  const std::uint8_t normalColor = MapColor(active ? 1 : 2);
  const std::uint8_t focusedColor = MapColor(3);
  const std::uint8_t selectedColor = MapColor(4);
  const std::uint8_t dividerColor = MapColor(5);
  const int colWidth = ColumnWidth();
  const int indent = hScrollBar != nullptr ? hScrollBar->value : 0;
  for (int row = 0; row < size.y; ++row) {
    TDrawBuffer b;
    for (int col = 0; col < numCols; ++col) {
      // With 5 rows and TopItem 10, row 2 of column 1 is item 5 + 2 + 10 = 17. ItemAt does the
      // reverse and must change along with this.
      const int item = col * size.y + row + TopItem;
      const int x = col * colWidth;
      std::uint8_t color = normalColor;
      if (item < Range) {
        // The focus colour wins over the selected colour, but only in an active list; otherwise
        // the focused item is drawn like the others.
        if (active && item == Focused) {
          color = focusedColor;
        } else if (IsSelected(item)) {
          color = selectedColor;
        }
      }
      b.MoveChar(x, ' ', color, colWidth);
      if (item < Range) {
        const std::string text = GetText(item, 255);
        if (indent < static_cast<int>(text.size())) {
          const std::string_view shown =
              std::string_view(text).substr(static_cast<std::size_t>(indent));
          b.MoveStr(x + 1, shown.substr(0, static_cast<std::size_t>(std::max(colWidth - 2, 0))),
                    color);
        }
      }
      // Drawn after the text, in the last cell of the column.
      b.MoveChar(x + colWidth - 1, kDivider, dividerColor, 1);
    }
    WriteLine(0, row, size.x, 1, b);
  }
}

// Takes item as it is, without a range check. A single column scrolls just far enough to show the
// item, while several columns scroll by whole columns.
void TListViewer::FocusItem(int item) {
  Focused = item;
  if (item < TopItem) {
    TopItem = numCols == 1 ? item : item - item % size.y;
  } else if (item >= TopItem + PageSize()) {
    // For item 12 with two columns of 5 rows this gives 12 - 2 - 5 = 5: the columns then start at
    // 5 and 10, and the item is in the last one.
    TopItem = numCols == 1 ? item - size.y + 1 : item - item % size.y - (numCols - 1) * size.y;
  }
  TopItem = std::max(TopItem, 0);
  if (vScrollBar != nullptr) vScrollBar->SetValue(item);
  DrawView();
}

void TListViewer::FocusItemNum(int item) {
  // With an empty range the upper bound would be -1, and std::clamp is undefined when its bounds
  // are reversed.
  if (Range <= 0) return;
  FocusItem(std::clamp(item, 0, Range - 1));
}

void TListViewer::SelectItem(int) {
  // The message carries the viewer, not the index; a receiver finds the item in Focused.
  Message(owner, evBroadcast, cmListItemSelected, this);
}

void TListViewer::SetRange(int aRange) {
  Range = std::max(aRange, 0);
  // A shrinking list pulls the focus back to its last item, or to 0 when it is empty, before the
  // bar takes over the value.
  if (Focused >= Range) Focused = std::max(Range - 1, 0);
  if (vScrollBar != nullptr) {
    vScrollBar->SetParams(Focused, 0, std::max(Range - 1, 0), vScrollBar->pgStep,
                          vScrollBar->arStep);
  }
  DrawView();
}

void TListViewer::SetState(std::uint16_t aState, bool enable) {
  TView::SetState(aState, enable);
  if (aState & (sfSelected | sfActive | sfFocused | sfVisible)) {
    for (TScrollBar* bar : {hScrollBar, vScrollBar}) {
      if (bar == nullptr) continue;
      // The bars show only while the list is both active and visible, so they follow every change
      // of either state.
      if (GetState(sfActive) && GetState(sfVisible)) {
        bar->Show();
      } else {
        bar->Hide();
      }
    }
    DrawView();
  }
}

int TListViewer::LastTopItem() const {
  if (numCols == 1) return std::max(Range - size.y, 0);
  // Several columns scroll a column at a time.
  const int columns = (Range + size.y - 1) / std::max(size.y, 1);
  return std::max(columns - numCols, 0) * size.y;
}

int TListViewer::ItemAt(TPoint local) const {
  return TopItem + local.y + size.y * (local.x / ColumnWidth());
}

void TListViewer::TrackMouse(TEvent& event) {
  // Saved now because MouseEvent overwrites the event during the loop.
  const bool doubleClick = event.mouse.doubleClick;
  int item = Focused;
  do {
    const TPoint local = MakeLocal(event.mouse.where);
    if (GetExtent().Contains(local)) {
      item = ItemAt(local);
    } else if (event.what == evMouseAuto) {
      // Outside the view, held: the list scrolls towards the pointer.
      if (local.y < 0) {
        item = Focused - 1;
      } else if (local.y >= size.y) {
        item = Focused + 1;
      } else if (numCols > 1 && local.x < 0) {
        item = Focused - size.y;
      } else if (numCols > 1 && local.x >= size.x) {
        item = Focused + size.y;
      }
    }
    // A point below the last item leaves the focus alone, while an item below 0 is clamped to the
    // first.
    if (item != Focused && item < Range) FocusItemNum(item);
  } while (MouseEvent(event, evMouseMove | evMouseAuto));
  // Requires the last item pointed at to be the focused one, so a double click on the blank area
  // past the end selects nothing.
  if (doubleClick && Focused < Range && item == Focused) SelectItem(Focused);
}

void TListViewer::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (event.what == evMouseDown) {
    TrackMouse(event);
    ClearEvent(event);
    return;
  }
  if (event.what == evMouseWheel) {
    if (Range <= PageSize()) return;
    const int step = WheelStep(event.mouse, numCols == 1 ? kWheelLines : size.y);
    TopItem = std::clamp(TopItem + step, 0, LastTopItem());
    DrawView();
    ClearEvent(event);
    return;
  }
  if (event.what == evKeyDown) {
    const std::uint16_t key = event.keyDown.keyCode;
    if (event.keyDown.CharCode() == ' ' && Focused < Range) {
      SelectItem(Focused);
      ClearEvent(event);
      return;
    }
    int item = Focused;
    switch (key) {
      case kbUp:
        item = Focused - 1;
        break;
      case kbDown:
        item = Focused + 1;
        break;
      case kbRight:
        if (numCols == 1) return;
        item = Focused + size.y;
        break;
      case kbLeft:
        if (numCols == 1) return;
        item = Focused - size.y;
        break;
      case kbPgDn:
        item = Focused + PageSize();
        break;
      case kbPgUp:
        item = Focused - PageSize();
        break;
      case kbHome:
        item = TopItem;
        break;
      case kbEnd:
        item = TopItem + PageSize() - 1;
        break;
      case kbCtrlPgDn:
        item = Range - 1;
        break;
      case kbCtrlPgUp:
        item = 0;
        break;
      default:
        return;
    }
    FocusItemNum(item);
    ClearEvent(event);
    return;
  }
  if (event.what == evBroadcast && (options & ofSelectable)) {
    if (event.message.command == cmScrollBarClicked &&
        (event.message.infoPtr == hScrollBar || event.message.infoPtr == vScrollBar) &&
        event.message.infoPtr != nullptr) {
      Select();
    } else if (event.message.command == cmScrollBarChanged && event.message.infoPtr != nullptr) {
      if (event.message.infoPtr == vScrollBar) {
        if (vScrollBar->value != Focused) FocusItemNum(vScrollBar->value);
      } else if (event.message.infoPtr == hScrollBar) {
        DrawView();
      }
    }
  }
}

}  // namespace curvana
