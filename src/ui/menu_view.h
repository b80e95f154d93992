// TMenuView: what the menu bar and the menu boxes share: the highlighted
// item, the modal tracking loop with keys and mouse, shortcut keys, and the
// help context of the highlighted item.
// Palette: 1 normal, 2 disabled, 3 hot letter, 4 selected, 5 selected
// disabled, 6 selected hot letter (application entries 2..7).
#pragma once

#include <memory>

#include "ui/menu.h"
#include "ui/view.h"

namespace curvana {

class TMenuBox;

class TMenuView : public TView {
 public:
  TMenuView(const TRect& bounds, TMenu* menu, TMenuView* parentMenu);

  // Tracks keys and mouse until an item is chosen (its command is returned)
  // or the menu is left (0). Submenus open as boxes run modally in the
  // owner. A command event that arrives meanwhile closes this level and is
  // put back for the level below.
  std::uint16_t Execute() override;
  // The highlighted item's help context; for an item without one, that of
  // the item above it in the parent menu.
  std::uint16_t GetHelpCtx() const override;
  const TPalette& GetPalette() const override;

  // The item of this menu whose hot letter is letter (either case).
  int FindItem(char letter) const;
  // The command item anywhere in the tree with shortcut keyCode.
  const TMenuItem* HotKey(std::uint16_t keyCode) const;
  // The cells of item index, in view coordinates.
  virtual TRect GetItemRect(int index) const = 0;
  // Whether items follow each other across (the bar) or down (a box).
  virtual bool Horizontal() const = 0;

  TMenu* menu;
  TMenuView* parentMenu;
  int current = -1;

 protected:
  // Starts a run of Execute with submenus dropping at once.
  bool dropOnStart_ = false;

 private:
  std::unique_ptr<TMenuBox> NewSubView(int index);
  int ItemAt(TPoint global) const;
  int NextItem(int from, int step) const;
  bool InMenuChain(TPoint global) const;

  bool childReposted_ = false;
  bool closeAll_ = false;
};

}  // namespace curvana
