/*
 * Holds the recorder's messages in one table, converted to CP437 on the first call and indexed by
 * the enum's value.
 */
#include "recorder/recorder_texts.h"

#include <iterator>
#include <string>

#include "base/cp437.h"

namespace curvana {

std::string_view RecorderText(RecorderTextId id) {
  static const std::string kTexts[] = {
      Cp437("No puedes elegir las opciones /G y /R al mismo tiempo"),
      Cp437("Con las opciones /R ó /G has de indicar un nombre de fichero"),
      Cp437("No pudo crearse el fichero "),
      Cp437("El fichero "),
      Cp437(" no existe"),
      Cp437("Se produjo un error al leer la grabación"),
      Cp437("No pudo escribirse la grabación; no se grabará nada más"),
      Cp437("¿Desea terminar la reproducción?"),
      Cp437("Grabando"),
      Cp437("Reproduciendo"),
  };
  // This checks the count alone: texts in another order than RecorderTextId would still compile.
  static_assert(std::size(kTexts) == static_cast<std::size_t>(RecorderTextId::kCount));
  // The table is static, so the view outlives the call.
  return kTexts[static_cast<std::size_t>(id)];
}

}  // namespace curvana
