// The shift-reduce parser of TFormula and the values its reductions compute.
#include <cstring>
#include <utility>

#include "formula/formula.h"

namespace curvana {

namespace {

// An action of the parse table: the kind in the top two bits, the target
// state, rule or error code below.
constexpr std::uint8_t ShiftAction = 0x00;
constexpr std::uint8_t ReduceAction = 0x40;
constexpr std::uint8_t ErrorAction = 0x80;
constexpr std::uint8_t AcceptAction = 0xC0;
constexpr std::uint8_t KindMask = 0xC0;

constexpr int StateCount = 24;

struct ActionTable {
  std::uint8_t Action[StateCount][TokenCount];
};

// The parse table. Each state's row starts from its default action; the
// listed tokens then get their own.
constexpr ActionTable MakeActionTable() {
  ActionTable t{};
  const auto row = [&t](int state, std::uint8_t otherwise) {
    for (std::uint8_t& a : t.Action[state]) a = otherwise;
  };
  // Where an operand may start: start, "(", after a binary operator, name "(".
  for (int state : {0, 6, 8, 9, 10, 11, 12, 15}) {
    row(state, ErrorAction | feExpressionExpected);
    t.Action[state][tkOperand] = ShiftAction | 4;
    t.Action[state][tkFunction] = ShiftAction | 7;
    t.Action[state][tkMinus] = ShiftAction | 5;
    t.Action[state][tkLeftParen] = ShiftAction | 6;
  }
  // After a unary minus: as above, but a second minus is not allowed.
  row(5, ErrorAction | feExpressionExpected);
  t.Action[5][tkOperand] = ShiftAction | 4;
  t.Action[5][tkFunction] = ShiftAction | 7;
  t.Action[5][tkLeftParen] = ShiftAction | 6;

  row(1, ErrorAction | feOperatorExpected);
  t.Action[1][tkEnd] = AcceptAction;
  t.Action[1][tkPlus] = ShiftAction | 8;
  t.Action[1][tkMinus] = ShiftAction | 9;

  for (auto [state, rule] : {std::pair{2, 3}, std::pair{16, 1}, std::pair{17, 2}}) {
    row(state, static_cast<std::uint8_t>(ReduceAction | rule));
    t.Action[state][tkTimes] = ShiftAction | 10;
    t.Action[state][tkSlash] = ShiftAction | 11;
  }
  row(4, ReduceAction | 8);
  t.Action[4][tkCaret] = ShiftAction | 12;

  row(7, ErrorAction | feLeftParenExpected);
  t.Action[7][tkLeftParen] = ShiftAction | 15;

  for (auto [state, close] : {std::pair{14, 21}, std::pair{22, 23}}) {
    row(state, ErrorAction | feOperatorOrRightParenExpected);
    t.Action[state][tkPlus] = ShiftAction | 8;
    t.Action[state][tkMinus] = ShiftAction | 9;
    t.Action[state][tkRightParen] = static_cast<std::uint8_t>(ShiftAction | close);
  }
  for (auto [state, rule] : {std::pair{3, 6}, std::pair{13, 9}, std::pair{18, 4}, std::pair{19, 5},
                             std::pair{20, 7}, std::pair{21, 11}, std::pair{23, 12}}) {
    row(state, static_cast<std::uint8_t>(ReduceAction | rule));
  }
  return t;
}

constexpr ActionTable Actions = MakeActionTable();

// Grammar rules 1 to 12: how many entries each pops and which symbol it
// produces.
enum Symbol : std::uint8_t { E, T, F, P };
constexpr std::uint8_t RuleLength[13] = {0, 3, 3, 1, 3, 3, 1, 3, 1, 2, 1, 3, 4};
constexpr Symbol RuleSymbol[13] = {E, E, E, E, T, T, T, F, F, P, P, P, P};

// GotoState: the state entered when a symbol has been produced on top of a
// state. Pairs that the tables never create hold 0.
struct GotoTable {
  std::uint8_t Next[4][StateCount];
};

constexpr GotoTable MakeGotoTable() {
  GotoTable g{};
  g.Next[E][0] = 1;
  g.Next[E][5] = 13;
  g.Next[E][6] = 14;
  g.Next[E][15] = 22;
  for (int s : {0, 5, 6, 15}) g.Next[T][s] = 2;
  g.Next[T][8] = 16;
  g.Next[T][9] = 17;
  for (int s : {0, 5, 6, 8, 9, 15}) g.Next[F][s] = 3;
  g.Next[F][10] = 18;
  g.Next[F][11] = 19;
  g.Next[F][12] = 20;
  for (int s : {0, 5, 6, 8, 9, 10, 11, 12, 15}) g.Next[P][s] = 4;
  return g;
}

constexpr GotoTable Goto = MakeGotoTable();

// Moves: the parse table's actions widened so that a reduction carries its
// rule's length: kind in bits 8 and 9, length in bits 5 to 7, the target
// state, rule or error code in bits 0 to 4.
constexpr std::uint16_t ShiftMove = 0x000;
constexpr std::uint16_t ReduceMove = 0x100;
constexpr std::uint16_t ErrorMove = 0x200;
constexpr std::uint16_t AcceptMove = 0x300;

// The state in which an entry of state s, with the state below it and the
// lookahead, ends once the rules of one entry (E -> T, T -> F, F -> P) have
// been applied to it as the tables say: they pass the number on unchanged
// and leave the state below in place, so the whole run is one state change.
constexpr int Settle(int state, int below, int token) {
  for (;;) {
    const std::uint8_t action = Actions.Action[state][token];
    const int rule = action & ~KindMask;
    if ((action & KindMask) != ReduceAction || RuleLength[rule] != 1) return state;
    state = Goto.Next[RuleSymbol[rule]][below];
  }
}

// Tables derived from the two above so that a step costs few dependent
// loads: after a shift, and after a rule of several entries, the settled
// state comes from one lookup.
struct DerivedTables {
  std::uint16_t Moves[StateCount][TokenCount];
  std::uint8_t AfterShift[StateCount][StateCount][TokenCount];  // [shifted][below][token]
  std::uint8_t AfterRule[13][StateCount][TokenCount];           // [rule][below][token]
};

constexpr DerivedTables MakeDerivedTables() {
  DerivedTables d{};
  for (int state = 0; state < StateCount; ++state) {
    for (int token = 0; token < TokenCount; ++token) {
      const std::uint8_t action = Actions.Action[state][token];
      const int argument = action & ~KindMask;
      std::uint16_t move = 0;
      switch (action & KindMask) {
        case ShiftAction:
          move = static_cast<std::uint16_t>(ShiftMove | argument);
          break;
        case ReduceAction:
          move = static_cast<std::uint16_t>(ReduceMove | RuleLength[argument] << 5 | argument);
          break;
        case ErrorAction:
          move = static_cast<std::uint16_t>(ErrorMove | argument);
          break;
        default:
          move = AcceptMove;
          break;
      }
      d.Moves[state][token] = move;
      for (int below = 0; below < StateCount; ++below) {
        d.AfterShift[state][below][token] = static_cast<std::uint8_t>(Settle(state, below, token));
      }
    }
  }
  for (int rule = 1; rule <= 12; ++rule) {
    for (int below = 0; below < StateCount; ++below) {
      for (int token = 0; token < TokenCount; ++token) {
        d.AfterRule[rule][below][token] =
            static_cast<std::uint8_t>(Settle(Goto.Next[RuleSymbol[rule]][below], below, token));
      }
    }
  }
  return d;
}

constexpr DerivedTables Derived = MakeDerivedTables();

// The parse loop relies on this: once settled, a state never asks for a rule
// of one entry.
constexpr bool SettledStatesNeedNoUnitRule() {
  for (int state = 0; state < StateCount; ++state) {
    for (int below = 0; below < StateCount; ++below) {
      for (int token = 0; token < TokenCount; ++token) {
        for (int rule = 0; rule <= 12; ++rule) {
          const int settled = rule == 0 ? Derived.AfterShift[state][below][token]
                                        : Derived.AfterRule[rule][below][token];
          const std::uint16_t move = Derived.Moves[settled][token];
          if ((move & 0x300) == ReduceMove && ((move >> 5) & 7) == 1) return false;
        }
      }
    }
  }
  return true;
}
static_assert(SettledStatesNeedNoUnitRule());

}  // namespace

void TFormula::Init(std::string_view text) {
  const std::size_t length = text.size() < MaxFormulaLength ? text.size() : MaxFormulaLength;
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
    const std::uint16_t move = Derived.Moves[state][token];
    if (move < ReduceMove) {
      const int under = state;
      if (top == ParseStackSize) {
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
      state = Derived.AfterShift[move][under][token];
      Stack[top - 1].State = static_cast<std::uint8_t>(state);
    } else if (move < ErrorMove) {
      // Settled states never ask for a rule of one entry here.
      const int rule = move & 0x1F;
      top -= (move >> 5) & 7;
      const int below = Stack[top - 1].State;
      const Real value = Reduce(rule, Stack + top);
      state = Derived.AfterRule[rule][below][token];
      Item.Value = value;
      Stack[top].State = static_cast<std::uint8_t>(state);
      Stack[top].Value = value;
      ++top;
    } else if (move == AcceptMove) {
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
      if (popped[0].Name.Index >= FunctionCount) {
        MathError = true;
        break;
      }
      value = popped[2].Value;
      LibraryFunctions[popped[0].Name.Index](value, MathError);
      value = FitReal(value, MathError);
      break;
    default:
      break;
  }
  return MathError ? 0 : value;
}

}  // namespace curvana
