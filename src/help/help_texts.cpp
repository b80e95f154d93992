/*
 * Converts the texts to CP437 once, on the first call, and returns views into that static array,
 * indexed by id.
 */
#include "help/help_texts.h"

#include <iterator>
#include <string>

#include "base/cp437.h"

namespace curvana {

std::string_view HelpText(HelpTextId id) {
  static const std::string kTexts[] = {
      Cp437("Fallo al leer el título"),
      Cp437("Sin título"),
  };
  static_assert(std::size(kTexts) == static_cast<std::size_t>(HelpTextId::kCount));
  return kTexts[static_cast<std::size_t>(id)];
}

}  // namespace curvana
