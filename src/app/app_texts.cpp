/*
 * Keeps the shell's messages in one table that is converted to CP437 on the first call and then
 * reused, so the views handed out stay valid after the call.
 */
#include "app/app_texts.h"

#include <iterator>
#include <string>

#include "base/cp437.h"

namespace curvana {

std::string_view AppText(AppTextId id) {
  static const std::string kTexts[] = {
      Cp437("No pudo cargarse el controlador de gráficos. No podrán verse las gráficas."),
      Cp437("\x03No pudo abrirse el fichero de ayuda"),
      Cp437("No se ha escrito un número correcto"),
      Cp437("Error de sintaxis en la recta vertical"),
      Cp437("Función nueva"),
      Cp437("Editar función"),
      Cp437("Color de fondo"),
  };
  // Texts are found by position, so their order must follow AppTextId; this check catches only a
  // wrong count.
  static_assert(std::size(kTexts) == static_cast<std::size_t>(AppTextId::kCount));
  return kTexts[static_cast<std::size_t>(id)];
}

}  // namespace curvana
