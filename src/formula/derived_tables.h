// Derived from the grammar (grammar.h): nothing here is edited by hand when
// the grammar changes, only the derivation. The parse and goto tables packed
// for the parse loop, computed at compile time, with the checks that the
// loop's shortcuts hold for them. Internal to the parser, so the names have
// internal linkage.
#pragma once

#include <cstdint>

#include "formula/formula.h"
#include "formula/grammar.h"

namespace curvana {
namespace {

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

}  // namespace
}  // namespace curvana
