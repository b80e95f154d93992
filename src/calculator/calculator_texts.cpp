/*
 * Converts the calculator's texts to CP437 once, on the first call, and returns views into that
 * static table, so callers need not copy them.
 */
#include "calculator/calculator_texts.h"

#include <iterator>
#include <string>

#include "base/cp437.h"

namespace curvana {

std::string_view CalculatorText(CalculatorTextId id) {
  static const std::string kTexts[] = {
      Cp437("Calculadora"),       Cp437("~O~peración"), Cp437("Resultado"),
      Cp437("~D~atos en grados"), Cp437("Borrar"),      Cp437("~C~alcular"),
      Cp437("~A~nterior"),        Cp437("Cancelar"),    Cp437("Error matemático"),
  };
  // Catches a missing or surplus text but not swapped ones: the table must follow the enumerators'
  // order.
  static_assert(std::size(kTexts) == static_cast<std::size_t>(CalculatorTextId::kCount));
  return kTexts[static_cast<std::size_t>(id)];
}

}  // namespace curvana
