// TFormula: a formula in X, kept as text and evaluated by parsing the text
// afresh at every evaluation with a table-driven shift-reduce parser whose
// reductions compute the values at once. There is no compiled form, and an
// evaluation allocates nothing.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

#include "formula/function_names.h"
#include "formula/math_library.h"
#include "formula/real.h"

namespace curvana {

// Token codes; the parse tables are indexed by them.
enum TokenCode : std::uint8_t {
  tkPlus = 0,
  tkMinus = 1,
  tkTimes = 2,
  tkSlash = 3,
  tkCaret = 4,
  tkLeftParen = 5,
  tkRightParen = 6,
  tkOperand = 7,   // a number, or the variable X
  tkFunction = 8,  // a library function name
  tkEnd = 9,
  tkInvalid = 10,  // a character that starts no token
};
inline constexpr int kTokenCount = 11;

// Syntax error codes, the index of FormulaErrorText.
enum FormulaError : std::uint8_t {
  feNone = 0,
  feTooComplex = 1,
  feExpressionExpected = 2,
  feOperatorExpected = 3,
  feLeftParenExpected = 4,
  feOperatorOrRightParenExpected = 5,
};

// The message of a syntax error code, as CP437 bytes; empty for feNone and
// for codes outside 1 to 5. It takes the number that ErrorCode holds, as the
// callers keep it, rather than an enum of its own.
std::string_view FormulaErrorText(int code);

// A function name in the value part of a parse entry: up to 5 letters,
// NUL-terminated, and its index in FunctionNames so that the reduction does
// not have to look the name up again.
struct TFunctionName {
  char text[kMaxFunctionNameLength + 1];
  std::uint8_t index;  // kNoFunction for a name outside the library
};
inline constexpr std::uint8_t kNoFunction = 0xFF;

// One entry of the parse stack: a parser state and a value part that is a
// number or a function name.
struct TParseItem {
  std::uint8_t State;
  union {
    Real value;
    TFunctionName name;
  };
};
static_assert(sizeof(TFunctionName) <= sizeof(Real));

// Copies the value part, whichever form it holds, in one piece.
inline void CopyValuePart(TParseItem& to, const TParseItem& from) {
  std::memcpy(&to.value, &from.value, sizeof(Real));
}

inline constexpr int kMaxFormulaLength = 255;
inline constexpr int kParseStackSize = 20;

class TFormula {
 public:
  // Text[0] holds the length (0 to 255) and Text[1..Length] the characters,
  // so that Text[Pos] is the character at the 1-based position Pos. Letters
  // are not case-sensitive: Init stores the letters a to z as capitals, so
  // the scanner only ever sees capitals (who writes Text directly writes
  // capitals too).
  char Text[kMaxFormulaLength + 1];
  Real X;
  std::uint16_t Pos;
  TParseItem Item;
  std::uint8_t StackTop;
  std::uint8_t ErrorCode;
  bool MathError;
  Real Result;
  TParseItem Stack[kParseStackSize];  // Stack[0] is entry 1
  std::uint8_t Token;
  std::uint16_t TokenLength;

  TFormula() { Init({}); }
  explicit TFormula(std::string_view text) { Init(text); }
  virtual ~TFormula() = default;
  TFormula(const TFormula&) = default;
  TFormula& operator=(const TFormula&) = default;

  // Takes the text (cut to 255 characters, a to z turned to capitals);
  // X := 0, Pos := 1, no errors.
  void Init(std::string_view text);

  // Parses and evaluates Text at the current X. Afterwards: ErrorCode <> 0
  // means a syntax error at the 1-based Pos; else MathError means no value
  // at this X (Result = 0); else Result is the value.
  void Evaluate();

  // Scans the token at Pos: skips blanks, advances Pos past the token, puts
  // its value into Item and its length into TokenLength, returns its code.
  virtual int NextToken();

  // True when the characters of Text from Pos on equal name; then the name
  // is copied into Item and Pos advanced past it. Otherwise nothing changes.
  bool MatchName(std::string_view name);

  int Length() const { return static_cast<unsigned char>(Text[0]); }
  std::string_view TextView() const { return {Text + 1, static_cast<std::size_t>(Length())}; }

 private:
  // The scanner's work, shared by NextToken and the parse loop, which calls
  // it directly when NextToken is not overridden.
  int ScanToken();
  template <bool kOwnScanner>
  void Parse();
  bool NameStandsAtPos(std::string_view name) const;
  int ScanWord(int kind);
  bool ScanName();
  bool ScanWholeNumber();
  void ScanNumber();
};

}  // namespace curvana
