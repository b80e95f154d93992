// The text a number field shows for a value loaded from a record.
#pragma once

#include <cstddef>
#include <string>

#include "formula/real.h"

namespace curvana {

// RealToText(value) when that text reads back (TextToReal) to value itself
// and has at most maxLength characters. Otherwise the shortest text, fixed or
// with an exponent (1E-7, 1.234E-5), that does both (a fraction drops its
// leading zero only when it would not fit otherwise), so that loading and
// storing a field never changes its value. When no text of maxLength
// characters reads back exactly, the one nearest to value.
std::string FieldText(Real value, std::size_t maxLength);

}  // namespace curvana
