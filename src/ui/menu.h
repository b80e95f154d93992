// Menu trees: a TMenu is a list of items; an item is a command with its ~hot~
// text, the key text shown at the right and a shortcut key, or a submenu, or
// a separator line. Whether a command item can be chosen follows the enabled
// commands (TView::CommandEnabled).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/commands.h"

namespace curvana {

struct TMenu;

struct TMenuItem {
  std::string name;  // CP437, ~hot~ letter; empty for a separator
  std::uint16_t command = 0;
  std::uint16_t keyCode = 0;  // shortcut key, 0 for none
  std::uint16_t helpCtx = hcNoContext;
  std::string param;  // the key text shown at the right
  std::unique_ptr<TMenu> subMenu;

  bool IsSeparator() const { return name.empty(); }
  // A separator never; a submenu always; a command when it is enabled.
  bool Enabled() const;
};

struct TMenu {
  std::vector<TMenuItem> items;
};

// Builders for readable menu tables.
TMenuItem MenuItem(std::string_view name, std::uint16_t command, std::uint16_t keyCode = 0,
                   std::uint16_t helpCtx = hcNoContext, std::string_view param = {});
TMenuItem SubMenu(std::string_view name, std::uint16_t helpCtx, TMenu menu);
TMenuItem MenuSeparator();

template <class... Items>
TMenu MakeMenu(Items&&... items) {
  TMenu menu;
  (menu.items.push_back(std::forward<Items>(items)), ...);
  return menu;
}

}  // namespace curvana
