/*
 * Computes the named functions and the power operator of the formula language, replacing the
 * argument in place and reporting failure through a flag. Circular functions convert their
 * argument to radians and reduce it to the first quadrant; their inverses are built on the
 * arctangent and convert back at the end. Hyperbolic functions are built on exponentials, their
 * inverses on logarithms. Both conversions read DegreesMode at the moment of the call, so it must
 * not change during an evaluation. The parser reaches the functions by index through the table
 * near the end.
 */
#include "formula/math_library.h"

#include <cmath>

namespace curvana {

bool DegreesMode = false;

namespace {

// The largest magnitude whose square stays within Real, and the largest
// exponent whose exponential does.
constexpr Real kMaxSquareRoot = 1.3e19;
constexpr Real kMaxExponent = 88;

Real Sign(Real x) {
  return x < 0 ? -1 : (x > 0 ? 1 : 0);
}

// The right angle in the current unit.
Real RightAngle() {
  return DegreesMode ? 90 : HalfPi;
}

// Natural logarithm of an intermediate value; a math error when rounding
// has made it 0 or negative.
Real LogOf(Real t, bool& mathError) {
  if (t <= 0) {
    mathError = true;
    return 0;
  }
  return FitReal(std::log(t), mathError);
}

Real ExpOf(Real t, bool& mathError) {
  return FitReal(std::exp(t), mathError);
}
Real SqrtOf(Real t) {
  return std::sqrt(t);
}
Real AtanOf(Real t) {
  return std::atan(t);
}

}  // namespace

Real ToRadians(Real x, bool& mathError) {
  if (!DegreesMode) return x;
  return Divide(Multiply(x, HalfPi, mathError), 90, mathError);
}

Real ToDegrees(Real y, bool& mathError) {
  if (!DegreesMode) return y;
  return Divide(Multiply(y, 90, mathError), HalfPi, mathError);
}

// Folds v into 0 to HalfPi and restores the sign afterwards. For v = 3 * HalfPi, taking off the
// half turn leaves HalfPi with negate set, so the result is -1. For v = 2 * HalfPi it leaves 0, so
// the sine is exactly 0.
Real ReducedSin(Real v) {
  const Real halfTurn = 2 * HalfPi;
  const Real fullTurn = 4 * HalfPi;
  if (std::fabs(v) >= fullTurn) {
    const Real turns = v / fullTurn;
    v = fullTurn * (turns - std::trunc(turns));
  }
  // The reduction above keeps the sign of v, so this must follow it: -HalfPi becomes 3 * HalfPi,
  // ready for the half-turn test.
  if (v < 0) v += fullTurn;
  bool negate = false;
  if (v >= halfTurn) {
    v -= halfTurn;
    negate = true;
  }
  if (v >= HalfPi) v = halfTurn - v;
  const Real s = std::sin(v);
  const Real result = negate ? -s : s;
  return result == 0 ? 0 : result;  // never a negative zero
}

Real ReducedCos(Real u) {
  return ReducedSin(HalfPi - u);
}

void Abs(Real& x, bool&) {
  x = std::fabs(x);
}

void Sgn(Real& x, bool&) {
  x = Sign(x);
}

void Cua(Real& x, bool& mathError) {
  if (x < -kMaxSquareRoot || x > kMaxSquareRoot) {
    mathError = true;
    return;
  }
  x = Multiply(x, x, mathError);
}

void Raiz(Real& x, bool& mathError) {
  if (x < 0) {
    mathError = true;
    return;
  }
  x = SqrtOf(x);
}

void Exp(Real& x, bool& mathError) {
  if (x < -kMaxExponent || x > kMaxExponent) {
    mathError = true;
    return;
  }
  x = ExpOf(x, mathError);
}

void Ln(Real& x, bool& mathError) {
  x = LogOf(x, mathError);
}

void Ent(Real& x, bool& mathError) {
  // Negated so that NaN fails as well. The range must be settled here because the result of
  // RoundToInt32 is dereferenced without a test. Within it, 2.7 becomes 3.2, rounds to 3 and
  // yields 2.
  if (!(x >= -1e9 && x <= 1e9)) {
    mathError = true;
    return;
  }
  // Round(x + 0.5) - 1 in 32-bit integers: the floor, except that a negative
  // whole number n gives n - 1. Within +-1E9 the rounding cannot overflow.
  const std::int32_t whole = *RoundToInt32(x + 0.5) - 1;
  x = whole;
}

void Sen(Real& x, bool& mathError) {
  x = ReducedSin(ToRadians(x, mathError));
}

void Cos(Real& x, bool& mathError) {
  x = ReducedCos(ToRadians(x, mathError));
}

void Tan(Real& x, bool& mathError) {
  const Real u = ToRadians(x, mathError);
  const Real c = ReducedCos(u);
  // An exact comparison finds the pole, since ReducedCos gives exactly 0 at u = HalfPi.
  if (c == 0) {
    mathError = true;
    return;
  }
  x = Divide(ReducedSin(u), c, mathError);
}

void Sec(Real& x, bool& mathError) {
  const Real c = ReducedCos(ToRadians(x, mathError));
  x = Divide(1, c, mathError);
}

void Csc(Real& x, bool& mathError) {
  const Real s = ReducedSin(ToRadians(x, mathError));
  x = Divide(1, s, mathError);
}

void Ctn(Real& x, bool& mathError) {
  const Real u = ToRadians(x, mathError);
  const Real s = ReducedSin(u);
  if (s == 0) {
    mathError = true;
    return;
  }
  x = Divide(ReducedCos(u), s, mathError);
}

void Asn(Real& x, bool& mathError) {
  const Real magnitude = std::fabs(x);
  if (magnitude > 1) {
    mathError = true;
    return;
  }
  Real angle;
  if (magnitude < 1) {
    // The arcsine is atan(x / sqrt(1 - x * x)): for x = 0.6 the root is 0.8 and the quotient 0.75.
    const Real root = SqrtOf(Subtract(1, Multiply(x, x, mathError), mathError));
    angle = AtanOf(Divide(x, root, mathError));
  } else {
    angle = x * HalfPi;  // the quotient's divisor would be 0
  }
  x = ToDegrees(angle, mathError);
}

void Acs(Real& x, bool& mathError) {
  // A separate flag tells a failure of Asn from one already set on entry.
  bool failed = false;
  Asn(x, failed);
  if (failed) {
    mathError = true;
    return;
  }
  // Asn has already converted to the current unit, so the right angle must be in that unit too: in
  // degrees, 0.5 gives 90 - 30 = 60.
  x = Subtract(RightAngle(), x, mathError);
}

void Atn(Real& x, bool& mathError) {
  x = ToDegrees(AtanOf(x), mathError);
}

void Acsc(Real& x, bool& mathError) {
  const Real magnitude = std::fabs(x);
  if (magnitude < 1 || magnitude >= kMaxSquareRoot) {
    mathError = true;
    return;
  }
  const Real root = SqrtOf(Subtract(Multiply(x, x, mathError), 1, mathError));
  // The angle is found for the magnitude and then given the sign of x: 2 gives pi/6 and -2 gives
  // -pi/6.
  const Real angle = Multiply(Sign(x), Subtract(HalfPi, AtanOf(root), mathError), mathError);
  x = ToDegrees(angle, mathError);
}

void Asec(Real& x, bool& mathError) {
  bool failed = false;
  Acsc(x, failed);
  if (failed) {
    mathError = true;
    return;
  }
  x = Subtract(RightAngle(), x, mathError);
}

void Actn(Real& x, bool& mathError) {
  // Subtracting from HalfPi keeps the angle between 0 and pi: x = -1 gives 3 * pi/4, not -pi/4.
  x = ToDegrees(Subtract(HalfPi, AtanOf(x), mathError), mathError);
}

void Senh(Real& x, bool& mathError) {
  if (std::fabs(x) >= kMaxExponent) {
    mathError = true;
    return;
  }
  x = Divide(Subtract(ExpOf(x, mathError), ExpOf(-x, mathError), mathError), 2, mathError);
}

void Cosh(Real& x, bool& mathError) {
  if (std::fabs(x) >= kMaxExponent) {
    mathError = true;
    return;
  }
  x = Divide(Add(ExpOf(x, mathError), ExpOf(-x, mathError), mathError), 2, mathError);
}

void Tanh(Real& x, bool& mathError) {
  // Senh and Cosh overwrite their argument, so each gets its own copy of x. Their limit on the
  // magnitude of x applies here too.
  Real s = x;
  Real c = x;
  Senh(s, mathError);
  Cosh(c, mathError);
  if (mathError) return;
  x = Divide(s, c, mathError);
}

void Sech(Real& x, bool& mathError) {
  Real c = x;
  Cosh(c, mathError);
  if (mathError) return;
  x = Divide(1, c, mathError);
}

void Csch(Real& x, bool& mathError) {
  Real s = x;
  Senh(s, mathError);
  if (mathError) return;
  x = Divide(1, s, mathError);
}

void Ctnh(Real& x, bool& mathError) {
  Real s = x;
  Real c = x;
  Senh(s, mathError);
  Cosh(c, mathError);
  if (mathError) return;
  x = Divide(c, s, mathError);
}

void Asnh(Real& x, bool& mathError) {
  if (std::fabs(x) > kMaxSquareRoot) {
    mathError = true;
    return;
  }
  const Real root = SqrtOf(Add(Multiply(x, x, mathError), 1, mathError));
  x = LogOf(Add(x, root, mathError), mathError);
}

void Acsh(Real& x, bool& mathError) {
  if (std::fabs(x) > kMaxSquareRoot || x < 1) {
    mathError = true;
    return;
  }
  const Real root = SqrtOf(Subtract(Multiply(x, x, mathError), 1, mathError));
  x = LogOf(Add(x, root, mathError), mathError);
}

void Atnh(Real& x, bool& mathError) {
  if (std::fabs(x) >= 1) {
    mathError = true;
    return;
  }
  // With x strictly between -1 and 1 both parts are positive, so the logarithm exists: 0.5 gives
  // ln(3) / 2.
  const Real ratio = Divide(Add(1, x, mathError), Subtract(1, x, mathError), mathError);
  x = Divide(LogOf(ratio, mathError), 2, mathError);
}

void Asech(Real& x, bool& mathError) {
  if (std::fabs(x) >= 1 || x == 0) {
    mathError = true;
    return;
  }
  const Real root = SqrtOf(Subtract(1, Multiply(x, x, mathError), mathError));
  // A negative x passes the range test but makes t negative, and LogOf then raises the error. For
  // x = 0.6, t is 1.8 / 0.6 = 3.
  const Real t = Divide(Add(root, 1, mathError), x, mathError);
  x = LogOf(t, mathError);
}

void Acsch(Real& x, bool& mathError) {
  if (std::fabs(x) >= kMaxSquareRoot || x == 0) {
    mathError = true;
    return;
  }
  const Real root = SqrtOf(Add(Multiply(x, x, mathError), 1, mathError));
  // Giving the root the sign of x keeps t positive for negative x: -0.75 has root 1.25 and t =
  // -0.25 / -0.75 = 1/3.
  const Real t = Divide(Add(Multiply(Sign(x), root, mathError), 1, mathError), x, mathError);
  x = LogOf(t, mathError);
}

void Actnh(Real& x, bool& mathError) {
  if (std::fabs(x) <= 1) {
    mathError = true;
    return;
  }
  // Both parts have the same sign once the magnitude exceeds 1, so -2 gives the ratio -1 / -3 =
  // 1/3.
  const Real ratio = Divide(Add(x, 1, mathError), Subtract(x, 1, mathError), mathError);
  x = Divide(LogOf(ratio, mathError), 2, mathError);
}

// Must be kept in step with FunctionNames: SEN is at index 12 there, and so is Sen here.
const LibraryFunction kLibraryFunctions[kFunctionCount] = {
    Senh, Cosh, Tanh, Sech, Csch, Ctnh, Asnh, Acsh, Atnh, Asech, Acsch, Actnh, Sen,  Cos, Tan, Sec,
    Csc,  Ctn,  Asec, Acsc, Actn, Asn,  Acs,  Atn,  Abs,  Sgn,   Exp,   Ln,    Raiz, Cua, Ent};

void Power(Real a, Real b, Real& result, bool& mathError) {
  if (a > 0) {
    const Real t = Multiply(std::log(a), b, mathError);
    if (t < -kMaxExponent || t > kMaxExponent) {
      mathError = true;
      return;
    }
    result = ExpOf(t, mathError);
  } else if (a == 0) {
    if (b > 0) {
      result = 0;
    } else {
      // This includes 0 ^ 0. On an error result is left as the caller set it.
      mathError = true;
    }
  } else {
    if (b != std::trunc(b)) {
      mathError = true;
      return;
    }
    // Recurses once at most, since -a is positive. For (-2) ^ 3 it yields 8, and the odd exponent
    // makes that -8.
    Real r = 0;
    Power(-a, b, r, mathError);
    // Compared with 0, not 1, because fmod keeps the sign of b: fmod(-3, 2) is -1.
    const bool odd = std::fmod(b, 2) != 0;
    result = odd && r != 0 ? -r : r;
  }
}

}  // namespace curvana
