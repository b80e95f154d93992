/*
 * Converts the driver's messages to CP437 once, on the first call, and returns views of them.
 */
#include "ui/driver/driver_texts.h"

#include <iterator>
#include <string>

#include "base/cp437.h"

namespace curvana {

std::string_view DriverText(DriverTextId id) {
  static const std::string kTexts[] = {
      Cp437("Amplíe el terminal a 80 x 23 caracteres"),
      Cp437("Alt-X: salir"),
  };
  // The id is the index, so kTexts keeps DriverTextId's order.
  static_assert(std::size(kTexts) == static_cast<std::size_t>(DriverTextId::kCount));
  return kTexts[static_cast<std::size_t>(id)];
}

}  // namespace curvana
