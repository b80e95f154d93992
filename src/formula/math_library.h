// The library of the formula language: the 31 functions that a formula calls
// by name, and the power operator. Each function takes its argument in x and
// leaves its value there, or sets mathError (which it never clears); when it
// sets the flag the value left in x is of no consequence. The order of the
// operations is fixed, since results near poles and limits depend on it.
#pragma once

#include "formula/function_names.h"
#include "formula/real.h"

namespace curvana {

// Process-wide switch: when true the circular trigonometric functions take
// degrees and their inverses return degrees. Whoever evaluates sets it just
// before evaluating; it is false at start.
extern bool DegreesMode;

// The double nearest to pi/2.
inline constexpr Real HalfPi = 1.5707963267948966;

// x * HalfPi / 90 in degrees mode (multiplied first), else x.
Real ToRadians(Real x, bool& mathError);
// y * 90 / HalfPi in degrees mode, else y.
Real ToDegrees(Real y, bool& mathError);

// Sine with the argument reduced by turns of 4 * HalfPi and half turns of
// 2 * HalfPi, so that it is exactly 0 at 0, pi and a full turn.
Real ReducedSin(Real v);
// sin(HalfPi - u): exactly 0 at u = HalfPi.
Real ReducedCos(Real u);

using LibraryFunction = void (*)(Real& x, bool& mathError);

void Senh(Real& x, bool& mathError);
void Cosh(Real& x, bool& mathError);
void Tanh(Real& x, bool& mathError);
void Sech(Real& x, bool& mathError);
void Csch(Real& x, bool& mathError);
void Ctnh(Real& x, bool& mathError);
void Asnh(Real& x, bool& mathError);
void Acsh(Real& x, bool& mathError);
void Atnh(Real& x, bool& mathError);
void Asech(Real& x, bool& mathError);
void Acsch(Real& x, bool& mathError);
void Actnh(Real& x, bool& mathError);
void Sen(Real& x, bool& mathError);
void Cos(Real& x, bool& mathError);
void Tan(Real& x, bool& mathError);
void Sec(Real& x, bool& mathError);
void Csc(Real& x, bool& mathError);
void Ctn(Real& x, bool& mathError);
void Asec(Real& x, bool& mathError);
void Acsc(Real& x, bool& mathError);
void Actn(Real& x, bool& mathError);
void Asn(Real& x, bool& mathError);
void Acs(Real& x, bool& mathError);
void Atn(Real& x, bool& mathError);
void Abs(Real& x, bool& mathError);
void Sgn(Real& x, bool& mathError);
void Exp(Real& x, bool& mathError);
void Ln(Real& x, bool& mathError);
void Raiz(Real& x, bool& mathError);
void Cua(Real& x, bool& mathError);
void Ent(Real& x, bool& mathError);

// The functions in the order of FunctionNames.
extern const LibraryFunction kLibraryFunctions[kFunctionCount];

// a ^ b: e^(ln a * b) for a > 0, 0 for a = 0 and b > 0, the signed power of
// |a| for a < 0 and a whole b; a math error otherwise or when the exponent
// ln a * b lies outside -88 to 88.
void Power(Real a, Real b, Real& result, bool& mathError);

}  // namespace curvana
