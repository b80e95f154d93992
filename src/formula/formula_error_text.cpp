/*
 * Maps a syntax error code to its message by using the code as index into a static table, so the
 * returned view stays valid after the call.
 */
#include <array>
#include <string>

#include "base/cp437.h"
#include "formula/formula.h"

namespace curvana {

std::string_view FormulaErrorText(int code) {
  static const std::array<std::string, 6> kTexts = {
      std::string(),
      Cp437("Fórmula muy complicada"),
      Cp437("Se esperaba una expresión"),
      Cp437("Se esperaba un operador"),
      Cp437("Se esperaba un \"(\""),
      Cp437("Se esperaba un operador o un \")\""),
  };
  if (code < 0 || code >= static_cast<int>(kTexts.size())) return {};
  return kTexts[code];
}

}  // namespace curvana
