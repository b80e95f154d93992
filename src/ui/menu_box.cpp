/*
 * Sizes, places and draws a framed column of menu items. The constructor takes the bounds from
 * SizeFor, moved to fit the limits, and Draw relies on that size to lay out names, key texts and
 * submenu marks without overlap. Each item, separators included, takes one row, so an item's index
 * fixes its row.
 */
#include "ui/menu_box.h"

#include <algorithm>

namespace curvana {

namespace {

// Frame pieces of a box (CP437 single lines).
constexpr char kTopLeft = '\xDA', kTopRight = '\xBF', kBottomLeft = '\xC0', kBottomRight = '\xD9';
constexpr char kHorizontal = '\xC4', kVertical = '\xB3', kTeeLeft = '\xC3', kTeeRight = '\xB4';
constexpr char kSubMenuMark = '\x10';

TRect BoxBounds(TPoint where, const TRect& limits, const TMenu* menu) {
  const TPoint s = TMenuBox::SizeFor(*menu);
  // The lower limit is applied last, so a box too large for the limits keeps its top-left corner
  // inside. With limits 0 to 80, a box 20 wide asked for at 70 lands at 60.
  int x = std::max(limits.a.x, std::min(where.x, limits.b.x - s.x));
  int y = std::max(limits.a.y, std::min(where.y, limits.b.y - s.y));
  return TRect(x, y, x + s.x, y + s.y);
}

}  // namespace

TPoint TMenuBox::SizeFor(const TMenu& menu) {
  int width = 10;
  for (const TMenuItem& item : menu.items) {
    if (item.IsSeparator()) continue;
    // A name 5 wide with a key text 6 wide needs 5 + 6 + 6 + 2 = 19 columns: the name fills 3 to
    // 7, the key text 10 to 15, with two blanks between.
    int w = CStrLen(item.name) + 6;
    if (!item.param.empty()) w += CStrLen(item.param) + 2;
    if (item.subMenu) w += 2;
    width = std::max(width, w);
  }
  return {width, static_cast<int>(menu.items.size()) + 2};
}

TMenuBox::TMenuBox(TPoint where, const TRect& limits, TMenu* aMenu, TMenuView* aParentMenu)
    : TMenuView(BoxBounds(where, limits, aMenu), aMenu, aParentMenu) {
  state |= sfShadow;
  options |= ofPreProcess;
}

TRect TMenuBox::GetItemRect(int index) const {
  // Row 0 is the top frame line, so items start at row 1; the side columns are left out.
  return TRect(1, index + 1, size.x - 1, index + 2);
}

void TMenuBox::Draw() {
  const std::uint16_t normal = GetColor(0x0301), selected = GetColor(0x0604);
  const std::uint16_t disabled = GetColor(0x0202), selectedDisabled = GetColor(0x0505);
  const auto frame = static_cast<std::uint8_t>(normal);
  TDrawBuffer b;
  b.MoveChar(0, kHorizontal, frame, size.x);
  b.PutChar(0, kTopLeft);
  b.PutChar(size.x - 1, kTopRight);
  WriteLine(0, 0, size.x, 1, b);
  for (int i = 0; i < static_cast<int>(menu->items.size()); ++i) {
    const TMenuItem& item = menu->items[i];
    if (item.IsSeparator()) {
      b.MoveChar(0, kHorizontal, frame, size.x);
      b.PutChar(0, kTeeLeft);
      b.PutChar(size.x - 1, kTeeRight);
    } else {
      const bool enabled = item.Enabled();
      const std::uint16_t attrs =
          i == current ? (enabled ? selected : selectedDisabled) : (enabled ? normal : disabled);
      b.MoveChar(0, ' ', frame, size.x);
      b.PutChar(0, kVertical);
      b.PutChar(size.x - 1, kVertical);
      // The item colour covers the inside only, so a highlighted row leaves the frame in its
      // normal colour.
      b.MoveChar(1, ' ', static_cast<std::uint8_t>(attrs), size.x - 2);
      b.MoveCStr(3, item.name, attrs);
      // The mark takes the place of the key text, so a submenu's param is not drawn.
      if (item.subMenu) {
        b.PutChar(size.x - 3, kSubMenuMark);
      } else if (!item.param.empty()) {
        b.MoveStr(size.x - 3 - CStrLen(item.param), item.param, static_cast<std::uint8_t>(attrs));
      }
    }
    WriteLine(0, i + 1, size.x, 1, b);
  }
  b.MoveChar(0, kHorizontal, frame, size.x);
  b.PutChar(0, kBottomLeft);
  b.PutChar(size.x - 1, kBottomRight);
  WriteLine(0, size.y - 1, size.x, 1, b);
}

}  // namespace curvana
