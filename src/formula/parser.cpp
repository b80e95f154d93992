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

}  // namespace

void TFormula::Init(std::string_view text) {
  const std::size_t length = text.size() < MaxFormulaLength ? text.size() : MaxFormulaLength;
  Text[0] = static_cast<char>(length);
  std::memcpy(Text + 1, text.data(), length);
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

void TFormula::Evaluate() {
  const int length = Length();
  for (int i = 1; i <= length; ++i) {
    if (Text[i] >= 'a' && Text[i] <= 'z') Text[i] = static_cast<char>(Text[i] - 'a' + 'A');
  }
  Pos = 1;
  MathError = false;
  StackTop = 0;
  ErrorCode = feNone;
  TParseItem start;
  start.State = 0;
  start.Value = 0;
  Push(start);
  Token = static_cast<std::uint8_t>(NextToken());
  for (;;) {
    const std::uint8_t action = Actions.Action[Stack[StackTop - 1].State][Token];
    const int argument = action & ~KindMask;
    switch (action & KindMask) {
      case ShiftAction:
        Shift(argument);
        break;
      case ReduceAction:
        Reduce(argument);
        break;
      case ErrorAction:
        ErrorCode = static_cast<std::uint8_t>(argument);
        break;
      case AcceptAction:
        break;
    }
    if (action == AcceptAction || ErrorCode != feNone) break;
  }
  if (ErrorCode != feNone) {
    Pos = static_cast<std::uint16_t>(Pos - TokenLength);
  } else if (MathError) {
    Result = 0;
  } else {
    Result = Stack[StackTop - 1].Value;
  }
}

void TFormula::Shift(int state) {
  Item.State = static_cast<std::uint8_t>(state);
  Push(Item);
  Token = static_cast<std::uint8_t>(NextToken());
}

void TFormula::Push(const TParseItem& entry) {
  if (StackTop == ParseStackSize) {
    ErrorCode = feTooComplex;
    return;
  }
  Stack[StackTop++] = entry;
}

// Pops the rule's entries and pushes what it produces. Once a math error has
// been raised no more values are computed; the parse goes on for the syntax.
void TFormula::Reduce(int rule) {
  StackTop = static_cast<std::uint8_t>(StackTop - RuleLength[rule]);
  const TParseItem* popped = Stack + StackTop;  // the rule's entries, left to right
  switch (rule) {
    case 3:
    case 6:
    case 8:
      Item = popped[0];
      break;
    case 11:
      Item = popped[1];
      break;
    case 12:
      Item = popped[2];
      break;
    default:
      break;
  }
  if (!MathError) {
    const Real left = popped[0].Value;
    switch (rule) {
      case 1:
        Item.Value = Add(left, popped[2].Value, MathError);
        break;
      case 2:
        Item.Value = Subtract(left, popped[2].Value, MathError);
        break;
      case 4:
        Item.Value = Multiply(left, popped[2].Value, MathError);
        break;
      case 5:
        Item.Value = Divide(left, popped[2].Value, MathError);
        break;
      case 7:
        Power(left, popped[2].Value, Item.Value, MathError);
        break;
      case 9:
        Item.Value = popped[1].Value == 0 ? 0 : -popped[1].Value;
        break;
      case 12:
        LibraryFunctions[popped[0].Name.Index](Item.Value, MathError);
        break;
      default:
        break;
    }
  }
  if (MathError) Item.Value = 0;
  Item.State = Goto.Next[RuleSymbol[rule]][Stack[StackTop - 1].State];
  Push(Item);
}

}  // namespace curvana
