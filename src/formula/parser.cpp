// The shift-reduce parser of TFormula and the values its reductions compute.
#include <cstring>
#include <utility>

#include "formula/formula.h"

namespace curvana {

namespace {

// An action of the parse table: the kind in the top two bits, the target
// state, rule or error code below.
constexpr std::uint8_t kShiftAction = 0x00;
constexpr std::uint8_t kReduceAction = 0x40;
constexpr std::uint8_t kErrorAction = 0x80;
constexpr std::uint8_t kAcceptAction = 0xC0;
constexpr std::uint8_t kKindMask = 0xC0;

constexpr int kStateCount = 24;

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
  // Where an operand may start: start, "(", after a binary operator, name "(".
  for (int state : {0, 6, 8, 9, 10, 11, 12, 15}) {
    row(state, kErrorAction | feExpressionExpected);
    t.action[state][tkOperand] = kShiftAction | 4;
    t.action[state][tkFunction] = kShiftAction | 7;
    t.action[state][tkMinus] = kShiftAction | 5;
    t.action[state][tkLeftParen] = kShiftAction | 6;
  }
  // After a unary minus: as above, but a second minus is not allowed.
  row(5, kErrorAction | feExpressionExpected);
  t.action[5][tkOperand] = kShiftAction | 4;
  t.action[5][tkFunction] = kShiftAction | 7;
  t.action[5][tkLeftParen] = kShiftAction | 6;

  row(1, kErrorAction | feOperatorExpected);
  t.action[1][tkEnd] = kAcceptAction;
  t.action[1][tkPlus] = kShiftAction | 8;
  t.action[1][tkMinus] = kShiftAction | 9;

  for (auto [state, rule] : {std::pair{2, 3}, std::pair{16, 1}, std::pair{17, 2}}) {
    row(state, static_cast<std::uint8_t>(kReduceAction | rule));
    t.action[state][tkTimes] = kShiftAction | 10;
    t.action[state][tkSlash] = kShiftAction | 11;
  }
  row(4, kReduceAction | 8);
  t.action[4][tkCaret] = kShiftAction | 12;

  row(7, kErrorAction | feLeftParenExpected);
  t.action[7][tkLeftParen] = kShiftAction | 15;

  for (auto [state, close] : {std::pair{14, 21}, std::pair{22, 23}}) {
    row(state, kErrorAction | feOperatorOrRightParenExpected);
    t.action[state][tkPlus] = kShiftAction | 8;
    t.action[state][tkMinus] = kShiftAction | 9;
    t.action[state][tkRightParen] = static_cast<std::uint8_t>(kShiftAction | close);
  }
  for (auto [state, rule] : {std::pair{3, 6}, std::pair{13, 9}, std::pair{18, 4}, std::pair{19, 5},
                             std::pair{20, 7}, std::pair{21, 11}, std::pair{23, 12}}) {
    row(state, static_cast<std::uint8_t>(kReduceAction | rule));
  }
  return t;
}

constexpr ActionTable kActions = MakeActionTable();

// Grammar rules 1 to 12: how many entries each pops and which symbol it
// produces.
enum Symbol : std::uint8_t { kE, kT, kF, P };
constexpr std::uint8_t kRuleLength[13] = {0, 3, 3, 1, 3, 3, 1, 3, 1, 2, 1, 3, 4};
constexpr Symbol kRuleSymbol[13] = {kE, kE, kE, kE, kT, kT, kT, kF, kF, P, P, P, P};

// GotoState: the state entered when a symbol has been produced on top of a
// state. Pairs that the tables never create hold 0.
struct GotoTable {
  std::uint8_t Next[4][kStateCount];
};

constexpr GotoTable MakeGotoTable() {
  GotoTable g{};
  g.Next[kE][0] = 1;
  g.Next[kE][5] = 13;
  g.Next[kE][6] = 14;
  g.Next[kE][15] = 22;
  for (int s : {0, 5, 6, 15}) g.Next[kT][s] = 2;
  g.Next[kT][8] = 16;
  g.Next[kT][9] = 17;
  for (int s : {0, 5, 6, 8, 9, 15}) g.Next[kF][s] = 3;
  g.Next[kF][10] = 18;
  g.Next[kF][11] = 19;
  g.Next[kF][12] = 20;
  for (int s : {0, 5, 6, 8, 9, 10, 11, 12, 15}) g.Next[P][s] = 4;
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

// The state in which an entry of state s, with the state below it and the
// lookahead, ends once the rules of one entry (E -> T, T -> F, F -> P) have
// been applied to it as the tables say: they pass the number on unchanged
// and leave the state below in place, so the whole run is one state change.
constexpr int Settle(int state, int below, int token) {
  for (;;) {
    const std::uint8_t action = kActions.action[state][token];
    const int rule = action & ~kKindMask;
    if ((action & kKindMask) != kReduceAction || kRuleLength[rule] != 1) return state;
    state = kGoto.Next[kRuleSymbol[rule]][below];
  }
}

// Tables derived from the two above so that a step costs few dependent
// loads: after a shift, and after a rule of several entries, the settled
// state comes from one lookup.
struct DerivedTables {
  std::uint16_t moves[kStateCount][kTokenCount];
  std::uint8_t afterShift[kStateCount][kStateCount][kTokenCount];  // [shifted][below][token]
  std::uint8_t afterRule[13][kStateCount][kTokenCount];           // [rule][below][token]
};

constexpr DerivedTables MakeDerivedTables() {
  DerivedTables d{};
  for (int state = 0; state < kStateCount; ++state) {
    for (int token = 0; token < kTokenCount; ++token) {
      const std::uint8_t action = kActions.action[state][token];
      const int argument = action & ~kKindMask;
      std::uint16_t move = 0;
      switch (action & kKindMask) {
        case kShiftAction:
          move = static_cast<std::uint16_t>(kShiftMove | argument);
          break;
        case kReduceAction:
          move = static_cast<std::uint16_t>(kReduceMove | kRuleLength[argument] << 5 | argument);
          break;
        case kErrorAction:
          move = static_cast<std::uint16_t>(kErrorMove | argument);
          break;
        default:
          move = kAcceptMove;
          break;
      }
      d.moves[state][token] = move;
      for (int below = 0; below < kStateCount; ++below) {
        d.afterShift[state][below][token] = static_cast<std::uint8_t>(Settle(state, below, token));
      }
    }
  }
  for (int rule = 1; rule <= 12; ++rule) {
    for (int below = 0; below < kStateCount; ++below) {
      for (int token = 0; token < kTokenCount; ++token) {
        d.afterRule[rule][below][token] =
            static_cast<std::uint8_t>(Settle(kGoto.Next[kRuleSymbol[rule]][below], below, token));
      }
    }
  }
  return d;
}

constexpr DerivedTables kDerived = MakeDerivedTables();

// The parse loop relies on this: once settled, a state never asks for a rule
// of one entry.
constexpr bool SettledStatesNeedNoUnitRule() {
  for (int state = 0; state < kStateCount; ++state) {
    for (int below = 0; below < kStateCount; ++below) {
      for (int token = 0; token < kTokenCount; ++token) {
        for (int rule = 0; rule <= 12; ++rule) {
          const int settled = rule == 0 ? kDerived.afterShift[state][below][token]
                                        : kDerived.afterRule[rule][below][token];
          const std::uint16_t move = kDerived.moves[settled][token];
          if ((move & 0x300) == kReduceMove && ((move >> 5) & 7) == 1) return false;
        }
      }
    }
  }
  return true;
}
static_assert(SettledStatesNeedNoUnitRule());

}  // namespace

void TFormula::Init(std::string_view text) {
  const std::size_t length = text.size() < kMaxFormulaLength ? text.size() : kMaxFormulaLength;
  Text[0] = static_cast<char>(length);
  if (length > 0) std::memcpy(Text + 1, text.data(), length);  // an empty view may hold no pointer
  X = 0;
  Pos = 1;
  StackTop = 0;
  ErrorCode = feNone;
  MathError = false;
  Result = 0;
  Token = tkEnd;
  TokenLength = 0;
  Item.State = 0;
  Item.Value = 0;
}

// One pass over the text with one token of lookahead. The stack height and
// the top state are kept in locals (StackTop is written back whenever the
// scanner runs), and after every push the state is settled through the
// derived tables, so the rules of one entry never take a step of their own;
// the outcome is the one the parse table gives step by step.
void TFormula::Evaluate() {
  const int length = Length();
  for (int i = 1; i <= length; ++i) {
    const unsigned char c = static_cast<unsigned char>(Text[i]);
    Text[i] = static_cast<char>(c - (static_cast<unsigned char>(c - 'a') < 26 ? 'a' - 'A' : 0));
  }
  Pos = 1;
  MathError = false;
  ErrorCode = feNone;
  Stack[0].State = 0;
  Stack[0].Value = 0;
  int top = 1;    // entries on the stack
  int state = 0;  // state of the top entry, settled for the lookahead
  StackTop = 1;
  int token = NextToken();
  Token = static_cast<std::uint8_t>(token);
  for (;;) {
    const std::uint16_t move = kDerived.moves[state][token];
    if (move < kReduceMove) {
      const int under = state;
      if (top == kParseStackSize) {
        ErrorCode = feTooComplex;
      } else {
        Stack[top].State = static_cast<std::uint8_t>(move);
        CopyValuePart(Stack[top], Item);
        ++top;
      }
      StackTop = static_cast<std::uint8_t>(top);
      token = NextToken();
      Token = static_cast<std::uint8_t>(token);
      if (ErrorCode != feNone) break;
      state = kDerived.afterShift[move][under][token];
      Stack[top - 1].State = static_cast<std::uint8_t>(state);
    } else if (move < kErrorMove) {
      // Settled states never ask for a rule of one entry here.
      const int rule = move & 0x1F;
      top -= (move >> 5) & 7;
      const int below = Stack[top - 1].State;
      const Real value = Reduce(rule, Stack + top);
      state = kDerived.afterRule[rule][below][token];
      Item.Value = value;
      Stack[top].State = static_cast<std::uint8_t>(state);
      Stack[top].Value = value;
      ++top;
    } else if (move == kAcceptMove) {
      break;
    } else {
      ErrorCode = static_cast<std::uint8_t>(move & 0x1F);
      break;
    }
  }
  StackTop = static_cast<std::uint8_t>(top);
  if (ErrorCode != feNone) {
    Pos = static_cast<std::uint16_t>(Pos - TokenLength);
  } else if (MathError) {
    Result = 0;
  } else {
    Result = Stack[top - 1].Value;
  }
}

// The value of a rule of more than one entry from its popped entries, left
// to right. Once a math error has been raised no more values are computed
// (the parse goes on for the syntax), and the value is 0.
Real TFormula::Reduce(int rule, const TParseItem* popped) {
  if (MathError) return 0;
  const Real left = popped[0].Value;
  Real value = 0;
  switch (rule) {
    case 1:
      value = Add(left, popped[2].Value, MathError);
      break;
    case 2:
      value = Subtract(left, popped[2].Value, MathError);
      break;
    case 4:
      value = Multiply(left, popped[2].Value, MathError);
      break;
    case 5:
      value = Divide(left, popped[2].Value, MathError);
      break;
    case 7:
      Power(left, popped[2].Value, value, MathError);
      break;
    case 9:
      value = popped[1].Value == 0 ? 0 : -popped[1].Value;
      break;
    case 11:
      value = popped[1].Value;
      break;
    case 12:
      // A scanner of a derived class may produce a name outside the library.
      if (popped[0].Name.Index >= kFunctionCount) {
        MathError = true;
        break;
      }
      value = popped[2].Value;
      kLibraryFunctions[popped[0].Name.Index](value, MathError);
      value = FitReal(value, MathError);
      break;
    default:
      break;
  }
  return MathError ? 0 : value;
}

}  // namespace curvana
