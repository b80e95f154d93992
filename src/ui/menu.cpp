/*
 * Builds menu items and tells which can be chosen; a separator is an item with an empty name, so a
 * default TMenuItem serves as one.
 */
#include "ui/menu.h"

#include "ui/view.h"

namespace curvana {

bool TMenuItem::Enabled() const {
  if (IsSeparator()) return false;
  return subMenu || TView::CommandEnabled(command);
}

TMenuItem MenuItem(std::string_view name, std::uint16_t command, std::uint16_t keyCode,
                   std::uint16_t helpCtx, std::string_view param) {
  TMenuItem item;
  item.name = name;
  item.command = command;
  item.keyCode = keyCode;
  item.helpCtx = helpCtx;
  item.param = param;
  return item;
}

TMenuItem SubMenu(std::string_view name, std::uint16_t helpCtx, TMenu menu) {
  TMenuItem item;
  item.name = name;
  item.helpCtx = helpCtx;
  // The submenu is held by pointer because TMenu is still incomplete where TMenuItem is declared.
  item.subMenu = std::make_unique<TMenu>(std::move(menu));
  return item;
}

TMenuItem MenuSeparator() {
  return TMenuItem{};
}

}  // namespace curvana
