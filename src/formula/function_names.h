// The library function names in the order in which the scanner tries them:
// every name stands before each shorter name that is its prefix, so the
// first name that fits is the longest.
#pragma once

#include <array>
#include <string_view>

namespace curvana {

inline constexpr int kFunctionCount = 31;
inline constexpr int kMaxFunctionNameLength = 5;

inline constexpr std::array<std::string_view, kFunctionCount> FunctionNames = {
    "SENH",  "COSH", "TANH", "SECH", "CSCH", "CTNH", "ASNH", "ACSH", "ATNH", "ASECH", "ACSCH",
    "ACTNH", "SEN",  "COS",  "TAN",  "SEC",  "CSC",  "CTN",  "ASEC", "ACSC", "ACTN",  "ASN",
    "ACS",   "ATN",  "ABS",  "SGN",  "EXP",  "LN",   "RAIZ", "CUA",  "ENT"};

}  // namespace curvana
