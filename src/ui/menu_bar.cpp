/*
 * Draws a row of menu titles and turns keys and clicks into a modal run of the menu or into a
 * posted command. HandleEvent picks the title and calls Run, which executes the bar in its owner,
 * removes the highlight and posts the result. GetItemRect gives the cells of a title to both
 * drawing and mouse tests, so the two agree.
 */
#include "ui/menu_bar.h"

#include "ui/driver/keys.h"
#include "ui/group.h"

namespace curvana {

TMenuBar::TMenuBar(const TRect& bounds, TMenu aMenu)
    : TMenuView(bounds, nullptr, nullptr), items_(std::move(aMenu)) {
  // The base class is constructed before items_, so it is given null and the pointer is set here.
  menu = &items_;
  growMode = gfGrowHiX;
  options |= ofPreProcess;
}

TRect TMenuBar::GetItemRect(int index) const {
  int x = 1;
  // The name plus a blank on either side makes a title: names 4 and 6 wide take columns 1 to 6 and
  // 7 to 14.
  for (int i = 0; i < index; ++i) x += CStrLen(menu->items[i].name) + 2;
  return TRect(x, 0, x + CStrLen(menu->items[index].name) + 2, 1);
}

void TMenuBar::Draw() {
  const std::uint16_t normal = GetColor(0x0301), selected = GetColor(0x0604);
  const std::uint16_t disabled = GetColor(0x0202), selectedDisabled = GetColor(0x0505);
  TDrawBuffer b;
  b.MoveChar(0, ' ', static_cast<std::uint8_t>(normal), size.x);
  for (int i = 0; i < static_cast<int>(menu->items.size()); ++i) {
    const TMenuItem& item = menu->items[i];
    const TRect r = GetItemRect(i);
    if (r.a.x >= size.x) break;
    const bool enabled = item.Enabled();
    const std::uint16_t attrs =
        i == current ? (enabled ? selected : selectedDisabled) : (enabled ? normal : disabled);
    b.MoveChar(r.a.x, ' ', static_cast<std::uint8_t>(attrs), r.Width());
    b.MoveCStr(r.a.x + 1, item.name, attrs);
  }
  WriteLine(0, 0, size.x, 1, b);
}

void TMenuBar::Run(int start, bool drop) {
  current = start;
  dropOnStart_ = drop;
  const std::uint16_t command = owner ? owner->ExecView(this) : 0;
  current = -1;
  dropOnStart_ = false;
  DrawView();
  // Run ends with 0 when the menu was left; a command is posted after the highlight is gone.
  if (command != 0 && CommandEnabled(command)) {
    PutEvent(CommandEvent(command));
  }
}

void TMenuBar::HandleEvent(TEvent& event) {
  switch (event.what) {
    case evMouseDown: {
      int item = -1;
      const TPoint local = MakeLocal(event.mouse.where);
      for (int i = 0; i < static_cast<int>(menu->items.size()); ++i)
        if (GetItemRect(i).Contains(local)) item = i;
      ClearEvent(event);
      if (item >= 0) Run(item, true);
      break;
    }
    case evKeyDown: {
      const char alt = GetAltChar(event.keyDown.keyCode);
      if (alt != 0) {
        // An Alt key that matches no title falls through to the shortcut search below.
        const int item = FindItem(alt);
        if (item >= 0) {
          ClearEvent(event);
          Run(item, true);
          break;
        }
      }
      if (const TMenuItem* shortcut = HotKey(event.keyDown.keyCode)) {
        // A disabled command's key does nothing.
        const bool enabled = shortcut->Enabled();
        const std::uint16_t command = shortcut->command;
        ClearEvent(event);
        if (enabled) {
          PutEvent(CommandEvent(command));
        }
      }
      break;
    }
    case evCommand:
      if (event.message.command == cmMenu) {
        ClearEvent(event);
        // With -1 Execute starts at the first item that is no separator, and its submenu stays
        // closed.
        Run(-1, false);
      }
      break;
    case evBroadcast:
      if (event.message.command == cmCommandSetChanged) DrawView();
      break;
    default:
      break;
  }
}

}  // namespace curvana
