// The formula grammar: its rules, the parser's states, and the parse and
// goto tables written as the grammar reads. A change of the grammar is made
// here; the parse loop runs on the tables derived from these
// (derived_tables.h). Internal to the parser, so the names have internal
// linkage.
#pragma once

#include <cstdint>
#include <utility>

#include "formula/formula.h"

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

}  // namespace
}  // namespace curvana
