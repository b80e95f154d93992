/*
 * Runs a menu as a modal loop and finds items by hot letter, shortcut key or position. Execute
 * moves the highlight, opens a submenu as a box executed in the owner, and returns the chosen
 * command or 0. Levels are linked through parentMenu and signal upwards with two flags set on the
 * parent: childReposted_ says that an event was put back for it to fetch, closeAll_ that it must
 * close as well. Shortcut search and help context climb the same links.
 */
#include "ui/menu_view.h"

#include <cctype>

#include "ui/draw_buffer.h"
#include "ui/driver/keys.h"
#include "ui/group.h"
#include "ui/menu_box.h"

namespace curvana {

TMenuView::TMenuView(const TRect& bounds, TMenu* aMenu, TMenuView* aParentMenu)
    : TView(bounds), menu(aMenu), parentMenu(aParentMenu) {
  eventMask |= evBroadcast;
}

const TPalette& TMenuView::GetPalette() const {
  static const TPalette kPalette("\x02\x03\x04\x05\x06\x07");
  return kPalette;
}

int TMenuView::FindItem(char letter) const {
  const char wanted = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  if (!menu || wanted == 0) return -1;
  for (int i = 0; i < static_cast<int>(menu->items.size()); ++i)
    if (!menu->items[i].IsSeparator() && curvana::HotKey(menu->items[i].name) == wanted) return i;
  return -1;
}

namespace {

const TMenuItem* FindShortcut(const TMenu* menu, std::uint16_t keyCode) {
  if (!menu || keyCode == 0) return nullptr;
  for (const TMenuItem& item : menu->items) {
    // A submenu item is searched through its children; its own keyCode is not compared.
    if (item.subMenu) {
      if (const TMenuItem* found = FindShortcut(item.subMenu.get(), keyCode)) return found;
    } else if (!item.IsSeparator() && item.keyCode == keyCode) {
      return &item;
    }
  }
  return nullptr;
}

}  // namespace

const TMenuItem* TMenuView::HotKey(std::uint16_t keyCode) const {
  // The search starts at the outermost menu, so an open box also finds shortcuts held under other
  // titles.
  const TMenuView* top = this;
  while (top->parentMenu) top = top->parentMenu;
  return FindShortcut(top->menu, keyCode);
}

std::uint16_t TMenuView::GetHelpCtx() const {
  for (const TMenuView* v = this; v; v = v->parentMenu) {
    if (v->current >= 0 && v->menu && v->current < static_cast<int>(v->menu->items.size())) {
      const std::uint16_t h = v->menu->items[v->current].helpCtx;
      if (h != hcNoContext) return h;
    }
  }
  return hcNoContext;
}

int TMenuView::ItemAt(TPoint global) const {
  if (!menu || !MouseInView(global)) return -1;
  const TPoint local = MakeLocal(global);
  for (int i = 0; i < static_cast<int>(menu->items.size()); ++i)
    if (!menu->items[i].IsSeparator() && GetItemRect(i).Contains(local)) return i;
  return -1;
}

int TMenuView::NextItem(int from, int step) const {
  const int n = menu ? static_cast<int>(menu->items.size()) : 0;
  if (n == 0) return -1;
  int i = from;
  for (int tries = 0; tries < n; ++tries) {
    // The double remainder keeps i within 0..n-1 for a negative step: with 5 items, stepping back
    // from 0 gives -1, then 4. Starting at -1 with step 1 reaches item 0, and at n with step -1
    // the last item.
    i = ((i + step) % n + n) % n;
    if (!menu->items[i].IsSeparator()) return i;
  }
  return from;
}

bool TMenuView::InMenuChain(TPoint global) const {
  for (const TMenuView* v = parentMenu; v; v = v->parentMenu)
    if (v->MouseInView(global)) return true;
  return false;
}

std::unique_ptr<TMenuBox> TMenuView::NewSubView(int index) {
  TMenu* sub = menu->items[index].subMenu.get();
  const TRect item = GetItemRect(index);
  TPoint where = MakeGlobal(item.a);
  if (Horizontal()) {
    where.y += 1;
  } else {
    where.x += 2;
    where.y += 1;
  }
  const TRect limits = owner ? owner->GetExtent() : TRect(0, 0, 80, 25);
  // The limits are in the owner's coordinates, so the global corner is converted to match them.
  if (owner) where = owner->MakeLocal(where);
  return std::make_unique<TMenuBox>(where, limits, sub, this);
}

std::uint16_t TMenuView::Execute() {
  if (!menu || menu->items.empty()) return 0;
  bool open = dropOnStart_;
  bool fetchFirst = false;
  if (current < 0) current = NextItem(-1, 1);
  std::uint16_t result = 0;
  for (;;) {
    DrawView();
    // fetchFirst holds back the submenu for one turn, so that the event a box put back can first
    // move current or close this level.
    if (open && !fetchFirst && current >= 0 && menu->items[current].subMenu) {
      auto box = NewSubView(current);
      result = owner ? owner->ExecView(box.get()) : 0;
      box.reset();
      if (closeAll_ || result != 0) {
        closeAll_ = false;
        // A press outside has to close the levels above too, so the flag is handed up one parent
        // at a time; a chosen command travels up as the result instead.
        if (result == 0 && parentMenu) parentMenu->closeAll_ = true;
        break;
      }
      // open stays true here: after Right in a box under the bar, the bar fetches that key again,
      // moves to the next title and drops its box at once.
      if (childReposted_) {
        childReposted_ = false;
        fetchFirst = true;
      } else {
        // The box was simply left, as with Esc, so this level goes on with the submenu closed.
        open = false;
      }
      continue;
    }
    fetchFirst = false;

    TEvent e;
    GetEvent(e);
    bool choose = false;
    bool leave = false;
    switch (e.what) {
      case evMouseDown:
      case evMouseMove:
        if (e.what == evMouseMove && e.mouse.buttons == 0) break;
        if (MouseInView(e.mouse.where)) {
          int item = ItemAt(e.mouse.where);
          if (item >= 0) {
            const bool same = item == current;
            current = item;
            if (menu->items[item].subMenu) {
              // A second click on the open title closes the menu.
              if (e.what == evMouseDown && Horizontal() && same && open)
                leave = true;
              else
                open = true;
            }
          }
        } else if (InMenuChain(e.mouse.where)) {
          PutEvent(e);
          parentMenu->childReposted_ = true;
          leave = true;
        } else if (e.what == evMouseDown) {
          if (parentMenu) parentMenu->closeAll_ = true;
          leave = true;
        }
        break;
      case evMouseUp:
        if (MouseInView(e.mouse.where)) {
          int item = ItemAt(e.mouse.where);
          // A release chooses only a command item that is highlighted; on a submenu item it does
          // nothing, as pressing or dragging there has already set open.
          if (item >= 0 && item == current && !menu->items[item].subMenu) choose = true;
        }
        break;
      case evKeyDown: {
        const std::uint16_t key = e.keyDown.keyCode;
        const bool across = Horizontal();
        if ((across && (key == kbLeft || key == kbRight)) ||
            (!across && (key == kbUp || key == kbDown))) {
          current = NextItem(current, key == kbLeft || key == kbUp ? -1 : 1);
        } else if (!across && key == kbRight && current >= 0 && menu->items[current].subMenu) {
          open = true;
        } else if (!across && (key == kbLeft || key == kbRight) && parentMenu &&
                   parentMenu->Horizontal()) {
          // Across the titles of the bar.
          PutEvent(e);
          parentMenu->childReposted_ = true;
          leave = true;
        } else if (!across && key == kbLeft) {
          leave = true;
        } else if (key == kbHome) {
          current = NextItem(-1, 1);
        } else if (key == kbEnd) {
          current = NextItem(static_cast<int>(menu->items.size()), -1);
        } else if (key == kbEnter || (across && key == kbDown)) {
          if (current >= 0) {
            if (menu->items[current].subMenu)
              open = true;
            else
              choose = true;
          }
        } else if (key == kbEsc) {
          leave = true;
        } else if (const TMenuItem* shortcut = HotKey(key)) {
          // The nonzero command ends the levels above as well. A disabled shortcut is swallowed
          // and the menu stays.
          if (shortcut->Enabled()) return shortcut->command;
        } else {
          char alt = GetAltChar(key);
          // An Alt key pressed in a box goes to the level above, where the bar can match it to
          // another title.
          if (alt != 0 && !across && parentMenu) {
            PutEvent(e);
            parentMenu->childReposted_ = true;
            leave = true;
            break;
          }
          int item = FindItem(alt != 0 ? alt : static_cast<char>(e.keyDown.CharCode()));
          if (item >= 0) {
            current = item;
            if (menu->items[item].subMenu)
              open = true;
            else
              choose = true;
          }
        }
        break;
      }
      case evCommand:
        // A command from elsewhere (a status line key) closes the menu and
        // goes on to the level below.
        PutEvent(e);
        if (parentMenu) parentMenu->childReposted_ = true;
        leave = true;
        break;
      default:
        break;
    }
    // A disabled item can be highlighted but not chosen: the loop goes on.
    if (choose && current >= 0 && menu->items[current].Enabled()) {
      result = menu->items[current].command;
      break;
    }
    if (leave) break;
  }
  return result;
}

}  // namespace curvana
