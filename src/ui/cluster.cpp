/*
 * Lays out text items in columns and turns mouse and key events into cursor moves and presses.
 * HandleEvent finds the clicked item through FindSel and passes keys to HandleKey; a chosen item
 * goes through MoveSel and then Press, which descendants override. Column supplies the horizontal
 * positions for drawing, cursor placement and hit testing, so a change to the spacing has to keep
 * all three in step. Items whose enableMask bit is clear are skipped by the arrow keys and cannot
 * be pressed.
 */
#include "ui/cluster.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "ui/driver/keys.h"
#include "ui/group.h"

namespace curvana {

namespace {

// Folds only a to z, so bytes above 127 pass through unchanged.
char UpperAscii(std::uint8_t c) {
  return static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
}

}  // namespace

TCluster::TCluster(const TRect& bounds, std::vector<std::string> aStrings)
    : TView(bounds), strings_(std::move(aStrings)) {
  // The pre- and post-process options let the cluster see hot letters while another view has the
  // focus; HandleKey tells the cases apart by the owner's phase.
  options |= ofSelectable | ofFirstClick | ofPreProcess | ofPostProcess;
  state |= sfCursorVis;
  SetCursor(2, 0);
}

const TPalette& TCluster::GetPalette() const {
  static const TPalette kPalette("\x10\x11\x12\x12\x1F");
  return kPalette;
}

bool TCluster::ButtonState(int item) const {
  // The mask has 32 bits, so items from 32 on count as enabled; testing that first also avoids an
  // undefined shift.
  return item >= 0 && (item >= 32 || (enableMask >> item & 1u) != 0);
}

void TCluster::SetButtonState(std::uint32_t mask, bool enable) {
  if (enable) {
    enableMask |= mask;
  } else {
    enableMask &= ~mask;
  }
  bool any = false;
  // HandleEvent ignores the mouse and keys without ofSelectable, so the option must follow the
  // mask: it goes when the last enabled item does and returns with the first.
  for (int i = 0; i < Count(); ++i) any = any || ButtonState(i);
  if (any) {
    options |= ofSelectable;
  } else {
    options &= ~ofSelectable;
  }
  DrawView();
}

int TCluster::Column(int item) const {
  if (size.y <= 0 || item < size.y) return 0;
  int col = 0;
  int width = 0;
  // With two rows and text widths 3, 5 and 4, item 2 starts at 5 + 6 = 11: five cells for the icon
  // and one as a gap. Indexes past the last item add no width, but each new column still adds 6,
  // which lets the loop in FindSel end.
  for (int i = 0; i <= item; ++i) {
    if (i > 0 && i % size.y == 0) {
      col += width + 6;
      width = 0;
    }
    if (i < Count()) width = std::max(width, CStrLen(strings_[static_cast<std::size_t>(i)]));
  }
  return col;
}

void TCluster::DrawMultiBox(std::string_view icon, std::string_view marker) {
  // The low byte colours the text and the high byte the hot letter, as MoveCStr expects. Disabled
  // items use entry 5 for both, so their hot letters do not stand out.
  const std::uint16_t normal = GetColor(0x0301);
  const std::uint16_t selected = GetColor(0x0402);
  const std::uint16_t disabled = GetColor(0x0505);
  for (int row = 0; row < size.y; ++row) {
    TDrawBuffer b;
    b.MoveChar(0, ' ', static_cast<std::uint8_t>(normal), size.x);
    for (int item = row; item < Count(); item += size.y) {
      const int col = Column(item);
      const std::uint16_t color = !ButtonState(item)                     ? disabled
                                  : (item == sel && GetState(sfFocused)) ? selected
                                                                         : normal;
      // Fills up to the next column's start, so the highlight covers the full column and not just
      // the text.
      b.MoveChar(col, ' ', static_cast<std::uint8_t>(color), Column(item + size.y) - col);
      b.MoveStr(col, icon, static_cast<std::uint8_t>(color));
      // Must come after the icon, whose third cell it overwrites. marker needs two characters:
      // unmarked, then marked.
      b.PutChar(col + 2, marker[Mark(item) ? 1 : 0]);
      b.MoveCStr(col + 5, strings_[static_cast<std::size_t>(item)], color);
    }
    WriteBuf(0, row, size.x, 1, b);
  }
  SetCursor(Column(sel) + 2, Row(sel));
}

int TCluster::FindSel(TPoint local) const {
  if (size.y <= 0 || !GetExtent().Contains(local)) return -1;
  // Steps a whole column at a time. With the widths 3, 5, 4 above, x = 12 and y = 1 give first = 2
  // and item 3, which is past the three items, so the result is -1.
  int first = 0;
  while (local.x >= Column(first + size.y)) first += size.y;
  const int item = first + local.y;
  return item < Count() ? item : -1;
}

void TCluster::MoveSel(int to) {
  // sel changes before MovedTo runs, so an override already sees the new item. Callers pass only
  // existing, enabled items.
  sel = to;
  MovedTo(sel);
  DrawView();
}

std::uint16_t TCluster::GetHelpCtx() const {
  if (GetState(sfDragging)) return hcDragging;
  if (helpCtx == hcNoContext) return hcNoContext;
  return static_cast<std::uint16_t>(helpCtx + sel);
}

void TCluster::GetData(void* record) {
  const auto bits = static_cast<std::uint16_t>(value);
  // Copied bytewise, so record needs no alignment, only room for DataSize() bytes.
  std::memcpy(record, &bits, sizeof bits);
}

void TCluster::SetData(const void* record) {
  std::uint16_t bits = 0;
  std::memcpy(&bits, record, sizeof bits);
  value = bits;
  DrawView();
}

void TCluster::SetState(std::uint16_t aState, bool enable) {
  TView::SetState(aState, enable);
  // The item under the cursor is coloured by focus, so a focus change needs a redraw.
  if (aState & (sfSelected | sfFocused)) DrawView();
}

bool TCluster::HandleKey(TEvent& event) {
  const std::uint16_t key = event.keyDown.keyCode;
  if (GetState(sfFocused) && Count() > 0 && size.y > 0) {
    const int rows = size.y;
    // Rounds up, so a partly filled last column counts: 7 items in 3 rows give (7 + 2) / 3 = 3
    // columns.
    const int cols = (Count() + rows - 1) / rows;
    // One step of a key, from item to the next candidate (which may lie
    // beyond the last item or be disabled: the caller steps again).
    auto step = [&](int item) {
      int row = item % rows;
      int col = item / rows;
      switch (key) {
        case kbUp:
          return item == 0 ? Count() - 1 : item - 1;
        case kbDown:
          return item + 1 >= Count() ? 0 : item + 1;
        case kbRight:
          // With 7 items in 3 rows, Right from item 4 gives 7, which does not exist; the next step
          // wraps to column 0 of row 2, item 2.
          if (++col >= cols) {
            col = 0;
            row = (row + 1) % rows;
          }
          return col * rows + row;
        default:  // kbLeft
          if (--col < 0) {
            col = cols - 1;
            row = (row + rows - 1) % rows;
          }
          return col * rows + row;
      }
    };
    if (key == kbUp || key == kbDown || key == kbLeft || key == kbRight) {
      int s = sel;
      // The bound ends the search when no item is enabled; sel then stays put, but the key still
      // counts as used.
      for (int tries = 0; tries < 2 * rows * cols; ++tries) {
        s = step(s);
        if (s < Count() && ButtonState(s)) break;
      }
      if (s < Count() && ButtonState(s)) MoveSel(s);
      return true;
    }
    if (event.keyDown.CharCode() == ' ') {
      if (ButtonState(sel)) Press(sel);
      DrawView();
      return true;
    }
  }
  // Without the focus, a plain letter counts only in the post-process phase, after the focused
  // view had its chance to take it. Alt with the letter works in either case.
  const bool plainLetters =
      GetState(sfFocused) || (owner != nullptr && owner->phase == Phase::kPostProcess);
  for (int i = 0; i < Count(); ++i) {
    const char hot = HotKey(strings_[static_cast<std::size_t>(i)]);
    if (hot == 0) continue;
    if (GetAltCode(hot) == key || (plainLetters && event.keyDown.CharCode() != 0 &&
                                   UpperAscii(event.keyDown.CharCode()) == hot)) {
      // Focus() can fail, and then nothing moves or is pressed. The key is used up even so, and
      // the first item with a matching letter wins.
      if (ButtonState(i) && Focus()) {
        MoveSel(i);
        Press(sel);
        DrawView();
      }
      return true;
    }
  }
  return false;
}

void TCluster::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (!(options & ofSelectable)) return;
  if (event.what == evMouseDown) {
    const int item = FindSel(MakeLocal(event.mouse.where));
    if (item >= 0 && ButtonState(item)) {
      MoveSel(item);
      // While the button is held, the text cursor shows only when the pointer is over the pressed
      // item. Leaving the item before release cancels the press, though sel has already moved.
      while (MouseEvent(event, evMouseMove)) {
        if (FindSel(MakeLocal(event.mouse.where)) == sel) {
          ShowCursor();
        } else {
          HideCursor();
        }
      }
      ShowCursor();
      if (FindSel(MakeLocal(event.mouse.where)) == sel) {
        Press(sel);
        DrawView();
      }
    }
    ClearEvent(event);
  } else if (event.what == evKeyDown) {
    if (HandleKey(event)) ClearEvent(event);
  }
}

}  // namespace curvana
