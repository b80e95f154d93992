// The shift-reduce parser of TFormula and the values its reductions compute.
#include <typeinfo>
#include <utility>

#include "formula/formula.h"
#include "formula/token_scanner.h"

namespace curvana {

namespace {

// The grammar. E is an expression, T a term, F a factor, P a primary; the
// operand token (a number or X) is a P. The numbers are the tables' own.
enum Rule : std::uint8_t {
  kAdd = 1,            // E -> E "+" T
  kSubtract = 2,       // E -> E "-" T
  kEFromT = 3,         // E -> T
  kMultiply = 4,       // T -> T "*" F
  kDivide = 5,         // T -> T "/" F
  kTFromF = 6,         // T -> F
  kPower = 7,          // F -> P "^" F
  kFFromP = 8,         // F -> P
  kNegate = 9,         // P -> "-" E
  kPFromOperand = 10,  // P -> operand: never applied, shifting an operand enters kPrimary
  kParentheses = 11,   // P -> "(" E ")"
  kCall = 12,          // P -> name "(" E ")"
};
constexpr int kRuleCount = 13;  // the rules and the unused number 0

// The symbols that the rules produce.
enum Symbol : std::uint8_t { kE, kT, kF, kP };

// How many entries each rule pops and which symbol it produces.
constexpr std::uint8_t kRuleLength[kRuleCount] = {0, 3, 3, 1, 3, 3, 1, 3, 1, 2, 1, 3, 4};
constexpr Symbol kRuleSymbol[kRuleCount] = {kE, kE, kE, kE, kT, kT, kT, kF, kF, kP, kP, kP, kP};

// The parser's states, each named by what has just been recognised on top
// of the stack.
enum State : std::uint8_t {
  kStart = 0,                // start of the formula
  kExpr = 1,                 // a whole E
  kTerm = 2,                 // T
  kFactor = 3,               // F
  kPrimary = 4,              // P
  kUnaryMinus = 5,           // unary "-"
  kOpen = 6,                 // "("
  kName = 7,                 // a function name
  kExprPlus = 8,             // E "+"
  kExprMinus = 9,            // E "-"
  kTermTimes = 10,           // T "*"
  kTermSlash = 11,           // T "/"
  kPrimaryCaret = 12,        // P "^"
  kUnaryMinusExpr = 13,      // "-" E
  kOpenExpr = 14,            // "(" E
  kNameOpen = 15,            // name "("
  kExprPlusTerm = 16,        // E "+" T
  kExprMinusTerm = 17,       // E "-" T
  kTermTimesFactor = 18,     // T "*" F
  kTermSlashFactor = 19,     // T "/" F
  kPrimaryCaretFactor = 20,  // P "^" F
  kOpenExprClose = 21,       // "(" E ")"
  kNameOpenExpr = 22,        // name "(" E
  kNameOpenExprClose = 23,   // name "(" E ")"
};
constexpr int kStateCount = 24;

// An action of the parse table: the kind in the top two bits, the target
// state, rule or error code below.
constexpr std::uint8_t kShiftAction = 0x00;
constexpr std::uint8_t kReduceAction = 0x40;
constexpr std::uint8_t kErrorAction = 0x80;
constexpr std::uint8_t kAcceptAction = 0xC0;
constexpr std::uint8_t kKindMask = 0xC0;

struct ActionTable {
  std::uint8_t action[kStateCount][kTokenCount];
};

// The parse table. Each state's row starts from its default action; the
// listed tokens then get their own.
constexpr ActionTable MakeActionTable() {
  ActionTable t{};
  const auto row = [&t](int state, std::uint8_t otherwise) {
    for (std::uint8_t& a : t.action[state]) a = otherwise;
  };
  // Where an operand may start.
  for (int state :
       {kStart, kOpen, kExprPlus, kExprMinus, kTermTimes, kTermSlash, kPrimaryCaret, kNameOpen}) {
    row(state, kErrorAction | feExpressionExpected);
    t.action[state][tkOperand] = kShiftAction | kPrimary;
    t.action[state][tkFunction] = kShiftAction | kName;
    t.action[state][tkMinus] = kShiftAction | kUnaryMinus;
    t.action[state][tkLeftParen] = kShiftAction | kOpen;
  }
  // After a unary minus: as above, but a second minus is not allowed.
  row(kUnaryMinus, kErrorAction | feExpressionExpected);
  t.action[kUnaryMinus][tkOperand] = kShiftAction | kPrimary;
  t.action[kUnaryMinus][tkFunction] = kShiftAction | kName;
  t.action[kUnaryMinus][tkLeftParen] = kShiftAction | kOpen;

  row(kExpr, kErrorAction | feOperatorExpected);
  t.action[kExpr][tkEnd] = kAcceptAction;
  t.action[kExpr][tkPlus] = kShiftAction | kExprPlus;
  t.action[kExpr][tkMinus] = kShiftAction | kExprMinus;

  for (auto [state, rule] : {std::pair{kTerm, kEFromT}, std::pair{kExprPlusTerm, kAdd},
                             std::pair{kExprMinusTerm, kSubtract}}) {
    row(state, static_cast<std::uint8_t>(kReduceAction | rule));
    t.action[state][tkTimes] = kShiftAction | kTermTimes;
    t.action[state][tkSlash] = kShiftAction | kTermSlash;
  }
  row(kPrimary, kReduceAction | kFFromP);
  t.action[kPrimary][tkCaret] = kShiftAction | kPrimaryCaret;

  row(kName, kErrorAction | feLeftParenExpected);
  t.action[kName][tkLeftParen] = kShiftAction | kNameOpen;

  for (auto [state, close] :
       {std::pair{kOpenExpr, kOpenExprClose}, std::pair{kNameOpenExpr, kNameOpenExprClose}}) {
    row(state, kErrorAction | feOperatorOrRightParenExpected);
    t.action[state][tkPlus] = kShiftAction | kExprPlus;
    t.action[state][tkMinus] = kShiftAction | kExprMinus;
    t.action[state][tkRightParen] = static_cast<std::uint8_t>(kShiftAction | close);
  }
  for (auto [state, rule] :
       {std::pair{kFactor, kTFromF}, std::pair{kUnaryMinusExpr, kNegate},
        std::pair{kTermTimesFactor, kMultiply}, std::pair{kTermSlashFactor, kDivide},
        std::pair{kPrimaryCaretFactor, kPower}, std::pair{kOpenExprClose, kParentheses},
        std::pair{kNameOpenExprClose, kCall}}) {
    row(state, static_cast<std::uint8_t>(kReduceAction | rule));
  }
  return t;
}

constexpr ActionTable kActions = MakeActionTable();

// GotoState: the state entered when a symbol has been produced on top of a
// state. Pairs that the tables never create hold 0.
struct GotoTable {
  std::uint8_t next[4][kStateCount];
};

constexpr GotoTable MakeGotoTable() {
  GotoTable g{};
  g.next[kE][kStart] = kExpr;
  g.next[kE][kUnaryMinus] = kUnaryMinusExpr;
  g.next[kE][kOpen] = kOpenExpr;
  g.next[kE][kNameOpen] = kNameOpenExpr;
  for (int s : {kStart, kUnaryMinus, kOpen, kNameOpen}) g.next[kT][s] = kTerm;
  g.next[kT][kExprPlus] = kExprPlusTerm;
  g.next[kT][kExprMinus] = kExprMinusTerm;
  for (int s : {kStart, kUnaryMinus, kOpen, kExprPlus, kExprMinus, kNameOpen}) {
    g.next[kF][s] = kFactor;
  }
  g.next[kF][kTermTimes] = kTermTimesFactor;
  g.next[kF][kTermSlash] = kTermSlashFactor;
  g.next[kF][kPrimaryCaret] = kPrimaryCaretFactor;
  for (int s : {kStart, kUnaryMinus, kOpen, kExprPlus, kExprMinus, kTermTimes, kTermSlash,
                kPrimaryCaret, kNameOpen}) {
    g.next[kP][s] = kPrimary;
  }
  return g;
}

constexpr GotoTable kGoto = MakeGotoTable();

// Moves: the parse table's actions widened so that a reduction carries its
// rule's length: kind in bits 8 and 9, length in bits 5 to 7, the target
// state, rule or error code in bits 0 to 4.
constexpr std::uint16_t kShiftMove = 0x000;
constexpr std::uint16_t kReduceMove = 0x100;
constexpr std::uint16_t kErrorMove = 0x200;
constexpr std::uint16_t kAcceptMove = 0x300;
constexpr std::uint16_t kMoveKindMask = 0x300;
constexpr int kMoveLengthShift = 5;
constexpr int kMoveLengthMask = 7;
constexpr int kMoveArgumentMask = 0x1F;

// The state in which an entry of state s, with the state below it and the
// lookahead, ends once the rules of one entry (E -> T, T -> F, F -> P) have
// been applied to it as the tables say: they pass the number on unchanged
// and leave the state below in place, so the whole run is one state change.
constexpr int Settle(int state, int below, int token) {
  for (;;) {
    const std::uint8_t action = kActions.action[state][token];
    const int rule = action & ~kKindMask;
    if ((action & kKindMask) != kReduceAction || kRuleLength[rule] != 1) return state;
    state = kGoto.next[kRuleSymbol[rule]][below];
  }
}

// A step: a settled state with its move for the lookahead, the state in bits
// 10 to 14 and the move below, so that one lookup gives both.
constexpr int kStepStateShift = 10;
constexpr std::uint16_t kStepMoveMask = 0x3FF;

// Tables derived from the two above so that a step costs few dependent
// loads. Of the states that a shift enters only kPrimary settles further
// (checked below), and after a rule of several entries the settled state
// depends on the rule's symbol only; each step comes from one lookup. Their
// rows are kTokenRow wide, so that a row is found by a shift.
constexpr int kTokenRow = 16;
static_assert(kTokenCount <= kTokenRow);

struct DerivedTables {
  std::uint16_t steps[kStateCount][kTokenRow];           // [state][token]
  std::uint16_t afterOperand[kStateCount][kTokenRow];    // [below][token]
  std::uint16_t afterSymbol[4][kStateCount][kTokenRow];  // [symbol][below][token]
};

constexpr std::uint16_t MoveOf(int state, int token) {
  const std::uint8_t action = kActions.action[state][token];
  const int argument = action & ~kKindMask;
  switch (action & kKindMask) {
    case kShiftAction:
      return static_cast<std::uint16_t>(kShiftMove | argument);
    case kReduceAction:
      return static_cast<std::uint16_t>(kReduceMove | kRuleLength[argument] << kMoveLengthShift |
                                        argument);
    case kErrorAction:
      return static_cast<std::uint16_t>(kErrorMove | argument);
    default:
      return kAcceptMove;
  }
}

constexpr std::uint16_t StepOf(int state, int token) {
  return static_cast<std::uint16_t>(MoveOf(state, token) | state << kStepStateShift);
}

constexpr DerivedTables MakeDerivedTables() {
  DerivedTables d{};
  for (int state = 0; state < kStateCount; ++state) {
    for (int token = 0; token < kTokenCount; ++token) {
      d.steps[state][token] = StepOf(state, token);
      d.afterOperand[state][token] = StepOf(Settle(kPrimary, state, token), token);
      for (int symbol = kE; symbol <= kP; ++symbol) {
        d.afterSymbol[symbol][state][token] =
            StepOf(Settle(kGoto.next[symbol][state], state, token), token);
      }
    }
  }
  return d;
}

constexpr DerivedTables kDerived = MakeDerivedTables();

// The parse loop relies on this: a state that a shift enters, other than
// kPrimary, and a state once settled never ask for a rule of one entry.
constexpr bool SettledStatesNeedNoUnitRule() {
  const auto unitRule = [](std::uint16_t move) {
    return (move & kMoveKindMask) == kReduceMove &&
           ((move >> kMoveLengthShift) & kMoveLengthMask) == 1;
  };
  for (int state = 0; state < kStateCount; ++state) {
    for (int token = 0; token < kTokenCount; ++token) {
      const std::uint16_t move = MoveOf(state, token);
      if (move < kReduceMove && move != kPrimary) {
        for (int next = 0; next < kTokenCount; ++next) {
          if (unitRule(MoveOf(move, next))) return false;
        }
      }
      if (unitRule(kDerived.afterOperand[state][token] & kStepMoveMask)) return false;
      for (int symbol = kE; symbol <= kP; ++symbol) {
        if (unitRule(kDerived.afterSymbol[symbol][state][token] & kStepMoveMask)) return false;
      }
    }
  }
  return true;
}
static_assert(SettledStatesNeedNoUnitRule());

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
