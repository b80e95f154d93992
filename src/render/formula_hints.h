// What to write instead, when a formula was refused at a name that is no
// name of the language: the nearest of its function names, the one that
// stands for a name of another language (SIN, SQRT, LOG, ...), or how to
// write a constant it lacks (PI, E).
#pragma once

#include <string>
#include <string_view>

namespace curvana {

// The hint (UTF-8, one line) for the CP437 formula refused at the 1-based
// position; empty when the fault is not a name the language lacks.
std::string FormulaHint(std::string_view formula, int position);

}  // namespace curvana
