/*
 * Looks a message up in a table that is converted on the first call and then kept, so the returned
 * views stay valid; entries must follow the order of ScreenTextId.
 */
#include "app/screen_texts.h"

#include <array>
#include <string>

#include "base/cp437.h"

namespace curvana {

std::string_view ScreenText(ScreenTextId id) {
  static const std::array<std::string, 5> kTexts = {
      Cp437("No se ha escrito un número correcto"),
      Cp437("Error de sintaxis en la recta vertical"),
      Cp437("Función nueva"),
      Cp437("Editar función"),
      Cp437("Color de fondo"),
  };
  return kTexts.at(static_cast<std::size_t>(id));
}

}  // namespace curvana
