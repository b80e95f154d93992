// The shift-reduce parse loop of TFormula and the values its reductions
// compute. The grammar and its tables are in grammar.h; the loop runs on the
// packed tables derived from them (derived_tables.h).
#include <typeinfo>

#include "formula/derived_tables.h"
#include "formula/formula.h"
#include "formula/grammar.h"
#include "formula/token_scanner.h"

namespace curvana {

namespace {

// The value of a rule of more than one entry from its popped entries, left
// to right. Once a math error has been raised no more values are computed
// (the parse goes on for the syntax), and the value is 0.
Real Reduce(int rule, TParseItem* popped, bool& mathError) {
  if (mathError) return 0;
  const Real left = popped[0].value;
  Real value = 0;
  switch (rule) {
    case kAdd:
      value = Add(left, popped[2].value, mathError);
      break;
    case kSubtract:
      value = Subtract(left, popped[2].value, mathError);
      break;
    case kMultiply:
      value = Multiply(left, popped[2].value, mathError);
      break;
    case kDivide:
      value = Divide(left, popped[2].value, mathError);
      break;
    case kPower:
      Power(left, popped[2].value, value, mathError);
      break;
    case kNegate:
      value = popped[1].value == 0 ? 0 : -popped[1].value;
      break;
    case kParentheses:
      value = popped[1].value;
      break;
    case kCall:
      // A scanner of a derived class may produce a name outside the library.
      if (popped[0].name.index >= kFunctionCount) {
        mathError = true;
        break;
      }
      // On the argument's own entry, which the rule pops: no copy on the way.
      kLibraryFunctions[popped[0].name.index](popped[2].value, mathError);
      value = FitReal(popped[2].value, mathError);
      break;
    default:
      break;
  }
  return mathError ? 0 : value;
}

}  // namespace

void TFormula::Init(std::string_view text) {
  const std::size_t length = text.size() < kMaxFormulaLength ? text.size() : kMaxFormulaLength;
  Text[0] = static_cast<char>(length);
  for (std::size_t i = 0; i < length; ++i) {
    const char c = text[i];
    Text[i + 1] = c >= 'a' && c <= 'z' ? static_cast<char>(c - ('a' - 'A')) : c;
  }
  X = 0;
  Pos = 1;
  StackTop = 0;
  ErrorCode = feNone;
  MathError = false;
  Result = 0;
  Token = tkEnd;
  TokenLength = 0;
  Item.State = 0;
  Item.value = 0;
}

// A scanner of a derived class is reached through the virtual NextToken;
// this class's own is called directly, so that it is inlined into the loop.
void TFormula::Evaluate() {
  if (typeid(*this) == typeid(TFormula)) {
    Parse<true>();
  } else {
    Parse<false>();
  }
}

// One pass over the text with one token of lookahead. The end of the stack,
// the lookahead and the top entry's step are kept in locals, and after every
// push the state is settled through the derived tables, so the rules of one
// entry never take a step of their own; the outcome is the one the parse
// table gives step by step. A scanner of a derived class finds StackTop,
// Token and the pushed states up to date each time it runs; with this
// class's own scanner, which nothing watches, they are written once, at the
// end.
template <bool kOwnScanner>
void TFormula::Parse() {
  const auto next = [this] {
    if constexpr (kOwnScanner) {
      return ScanToken();
    } else {
      const int token = NextToken();
      Token = static_cast<std::uint8_t>(token);
      return token;
    }
  };
  Pos = 1;
  MathError = false;
  ErrorCode = feNone;
  Stack[0].State = kStart;
  Stack[0].value = 0;
  TParseItem* end = Stack + 1;  // past the top entry
  StackTop = 1;
  unsigned token = static_cast<unsigned>(next());
  unsigned step = kDerived.steps[kStart][token];  // of the top entry, settled for the lookahead
  for (;;) {
    const unsigned move = step & kStepMoveMask;
    if (move < kReduceMove) {
      const unsigned under = step >> kStepStateShift;
      const bool full = end == Stack + kParseStackSize;
      if (full) {
        ErrorCode = feTooComplex;
      } else {
        if constexpr (!kOwnScanner) end->State = static_cast<std::uint8_t>(move);
        CopyValuePart(*end, Item);
        ++end;
      }
      if constexpr (!kOwnScanner) StackTop = static_cast<std::uint8_t>(end - Stack);
      token = static_cast<unsigned>(next());
      if (kOwnScanner ? full : ErrorCode != feNone) break;
      step = move == kPrimary ? kDerived.afterOperand[under][token] : kDerived.steps[move][token];
      end[-1].State = static_cast<std::uint8_t>(step >> kStepStateShift);
    } else if (move < kErrorMove) {
      // Settled states never ask for a rule of one entry here.
      const unsigned rule = move & kMoveArgumentMask;
      end -= (move >> kMoveLengthShift) & kMoveLengthMask;
      const unsigned below = end[-1].State;
      const Real value = Reduce(static_cast<int>(rule), end, MathError);
      step = kDerived.afterSymbol[kRuleSymbol[rule]][below][token];
      Item.value = value;
      end->State = static_cast<std::uint8_t>(step >> kStepStateShift);
      end->value = value;
      ++end;
    } else if (move == kAcceptMove) {
      break;
    } else {
      ErrorCode = static_cast<std::uint8_t>(move & kMoveArgumentMask);
      break;
    }
  }
  StackTop = static_cast<std::uint8_t>(end - Stack);
  if constexpr (kOwnScanner) Token = static_cast<std::uint8_t>(token);
  if (ErrorCode != feNone) {
    Pos = static_cast<std::uint16_t>(Pos - TokenLength);
  } else if (MathError) {
    Result = 0;
  } else {
    Result = end[-1].value;
  }
}

}  // namespace curvana
