#include "help/help_texts.h"

#include "base/cp437.h"

namespace curvana {

const std::string& HelpText(HelpTextId id) {
  static const std::string kTitleNotRead = Cp437("Fallo al leer el título");
  static const std::string kUntitled = Cp437("Sin título");
  switch (id) {
    case HelpTextId::kTitleNotRead:
      return kTitleNotRead;
    case HelpTextId::kUntitled:
      break;
  }
  return kUntitled;
}

}  // namespace curvana
