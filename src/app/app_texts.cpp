/*
 * Converts both messages to CP437 on the first call and returns views of these static strings,
 * which outlive the call.
 */
#include "app/app_texts.h"

#include <string>

#include "base/cp437.h"

namespace curvana {

std::string_view AppText(AppTextId id) {
  static const std::string kGraphicsUnavailable =
      Cp437("No pudo cargarse el controlador de gráficos. No podrán verse las gráficas.");
  static const std::string kHelpNotOpened = Cp437("\x03No pudo abrirse el fichero de ayuda");
  switch (id) {
    case AppTextId::kGraphicsUnavailable:
      return kGraphicsUnavailable;
    case AppTextId::kHelpNotOpened:
      // An id outside the enum gets this text too.
      break;
  }
  return kHelpNotOpened;
}

}  // namespace curvana
