/*
 * Converts each text to CP437 once, on the first call, and hands out references that stay valid
 * until the program ends.
 */
#include "help/help_texts.h"

#include "base/cp437.h"

namespace curvana {

const std::string& HelpText(HelpTextId id) {
  static const std::string titleNotRead = Cp437("Fallo al leer el título");
  static const std::string untitled = Cp437("Sin título");
  switch (id) {
    case HelpTextId::TitleNotRead:
      return titleNotRead;
    case HelpTextId::Untitled:
      break;
  }
  return untitled;
}

}  // namespace curvana
