#include "app/status_line.h"

#include "app/app_commands.h"
#include "base/cp437.h"
#include "ui/driver/keys.h"

namespace curvana {

std::vector<TStatusDef> GraphAppStatusDefs() {
  std::vector<TStatusDef> defs;
  // The help window's (and, while it is highlighted, "~E~ditar..."'s): F1
  // does nothing there.
  defs.push_back(TStatusDef{hcHelpWindow,
                            hcHelpWindow,
                            {TStatusItem{Cp437("~Alt-F1~ Atrás"), kbAltF1, cmHelpBack},
                             TStatusItem{Cp437("~Esc~ Cerrar"), kbEsc, cmClose}}});
  defs.push_back(TStatusDef{
      0,
      0xFFFF,
      {TStatusItem{Cp437("~F1~ Ayuda"), kbF1, cmHelpRequest},
       TStatusItem{Cp437("~Alt-X~ Salir"), kbAltX, cmQuit}, TStatusItem{"", kbF10, cmMenu}}});
  return defs;
}

}  // namespace curvana
