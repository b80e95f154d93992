/*
 * Builds the whole menu tree as one nested expression and returns it by value. Each item joins a
 * caption, the command it sends, its shortcut key and its help context; a command gets its effect
 * where it is handled, not here. Captions pass through Cp437 because the source is UTF-8 and
 * letters such as the á of Gráficas must become one byte.
 */
#include "app/menus.h"

#include "app/app_commands.h"
#include "base/cp437.h"
#include "ui/driver/keys.h"

namespace curvana {

// The tildes enclose the highlighted letter of a caption, which should differ from its neighbours'
// in the same menu. The last argument, as in "Alt-F2", is only the shortcut's text: the key code
// before it is what works, so change both together.
TMenu GraphAppMenu() {
  // The top-level menus carry no help context; "~D~iseminar" has none of its
  // own either, so while it is highlighted the submenu's (35) applies.
  return MakeMenu(
      SubMenu(
          Cp437("~F~unciones"), hcNoContext,
          MakeMenu(MenuItem(Cp437("~A~gregar..."), cmAddFunction, kbNoKey, hcAddFunction),
                   MenuItem(Cp437("~E~ditar..."), cmEditFunction, kbNoKey, hcEditFunction),
                   MenuItem(Cp437("~B~orrar"), cmDeleteFunction, kbNoKey, hcDeleteFunction),
                   MenuSeparator(), MenuItem(Cp437("~S~alir"), cmQuit, kbAltX, hcQuit, "Alt-X"))),
      SubMenu(
          Cp437("~G~ráficas"), hcNoContext,
          MakeMenu(
              MenuItem(Cp437("Mostrar ~U~na"), cmShowOne, kbAltF2, hcShowOne, "Alt-F2"),
              MenuItem(Cp437("Mostrar ~T~odas"), cmShowAll, kbF2, hcShowAll, "F2"), MenuSeparator(),
              SubMenu(
                  Cp437("~D~atos por defecto"), hcDefaultsMenu,
                  MakeMenu(
                      MenuItem(Cp437("~G~rabar éstos"), cmSaveDefaults, kbNoKey, hcSaveDefaults),
                      MenuItem(Cp437("~R~ecuperar"), cmRecoverDefaults, kbNoKey, hcRecoverDefaults),
                      MenuItem(Cp437("~D~iseminar"), cmSpreadDefaults, kbNoKey, hcNoContext))))),
      SubMenu(Cp437("~V~arios"), hcNoContext,
              MakeMenu(MenuItem(Cp437("~F~ondo..."), cmBackground, kbNoKey, hcBackground),
                       MenuSeparator(),
                       MenuItem(Cp437("C~a~lculadora"), cmCalculator, kbNoKey, hcCalculator))),
      SubMenu(
          Cp437("~A~yuda"), hcNoContext,
          MakeMenu(MenuItem(Cp437("~G~eneral"), cmHelpContents, kbNoKey, hcHelpGeneral),
                   MenuSeparator(), MenuItem(Cp437("~A~cerca..."), cmAbout, kbNoKey, hcAbout))));
}

}  // namespace curvana
