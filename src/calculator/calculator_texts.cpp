/*
 * Looks up a calculator text by its enum value in a table converted once; the entries must keep
 * the enum's order, since the index is not checked.
 */
#include "calculator/calculator_texts.h"

#include <array>
#include <string>

#include "base/cp437.h"

namespace curvana {

std::string_view CalculatorTextOf(CalculatorText which) {
  static const std::array<std::string, 9> kTexts = {
      Cp437("Calculadora"),       Cp437("~O~peración"), Cp437("Resultado"),
      Cp437("~D~atos en grados"), Cp437("Borrar"),      Cp437("~C~alcular"),
      Cp437("~A~nterior"),        Cp437("Cancelar"),    Cp437("Error matemático"),
  };
  return kTexts[which];
}

}  // namespace curvana
