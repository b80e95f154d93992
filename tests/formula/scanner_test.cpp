/*
 * Checks how TFormula cuts a text into tokens, without involving the parser in most tests. Take
 * turns one NextToken call into a Scanned record, and ScanAll collects these until the end or an
 * invalid character, so a test can compare whole token lists. The last test records the tokens
 * through an overridden NextToken while Evaluate runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formula/formula.h"

namespace curvana {
namespace {

// One scanned token: its code, 1-based start, length, and value (numbers)
// or name (functions).
struct Scanned {
  int token;
  int start;
  int length;
  Real value = 0;
  std::string name = {};
  // The comparison covers each field, and values must match exactly, so a row with a wrong length
  // or name fails as well.
  bool operator==(const Scanned&) const = default;
};

// GoogleTest uses this operator to show tokens in failure messages.
std::ostream& operator<<(std::ostream& out, const Scanned& s) {
  return out << "{tk " << s.token << " @" << s.start << " len " << s.length << " value " << s.value
             << " name '" << s.name << "'}";
}

// NextToken leaves Pos just past the token, so the start is Pos minus TokenLength: after "SEN" at
// the beginning Pos is 4 and the start is 1. Item is read at once, and only the member that
// belongs to the token kind, since the next call may fill it anew.
Scanned Take(TFormula& f) {
  const int token = f.NextToken();
  Scanned s{token, f.Pos - f.TokenLength, f.TokenLength};
  if (token == tkOperand) s.value = f.Item.value;
  if (token == tkFunction) s.name = f.Item.name.text;
  return s;
}

// Scans an upper-case text up to its end or its first invalid character.
std::vector<Scanned> ScanAll(const std::string& text, Real x = 0, bool* mathError = nullptr) {
  TFormula f(text);
  f.X = x;
  std::vector<Scanned> tokens;
  for (;;) {
    tokens.push_back(Take(f));
    // An invalid token has length 0 and leaves Pos where it was, so going on would meet the same
    // character again without end.
    if (tokens.back().token == tkEnd || tokens.back().token == tkInvalid) break;
  }
  if (mathError) *mathError = f.MathError;
  return tokens;
}

struct ScanCase {
  std::string text;
  std::vector<Scanned> tokens;
};

// The longest name wins: "SENH" is not SEN followed by H, and "ACSCH" is not ACSC. No separator is
// needed after a name, so "SENX" gives SEN and the operand X. An exponent takes at most two
// digits, which splits "1E100" into 1E10 and 0. The sign in "-2E-1" before the number is a token
// of its own; the one after the E belongs to the number.
TEST(Scanner, CutsTextsIntoTokens) {
  const std::vector<ScanCase> cases = {
      {"SEN(X)",
       {{tkFunction, 1, 3, 0, "SEN"},
        {tkLeftParen, 4, 1},
        {tkOperand, 5, 1, 2.5},
        {tkRightParen, 6, 1},
        {tkEnd, 7, 0}}},
      {"SENH(X)",
       {{tkFunction, 1, 4, 0, "SENH"},
        {tkLeftParen, 5, 1},
        {tkOperand, 6, 1, 2.5},
        {tkRightParen, 7, 1},
        {tkEnd, 8, 0}}},
      {"ACSC(", {{tkFunction, 1, 4, 0, "ACSC"}, {tkLeftParen, 5, 1}, {tkEnd, 6, 0}}},
      {"ACS(", {{tkFunction, 1, 3, 0, "ACS"}, {tkLeftParen, 4, 1}, {tkEnd, 5, 0}}},
      {"ACSCH ASECH ASEC",
       {{tkFunction, 1, 5, 0, "ACSCH"},
        {tkFunction, 7, 5, 0, "ASECH"},
        {tkFunction, 13, 4, 0, "ASEC"},
        {tkEnd, 17, 0}}},
      {"SENX", {{tkFunction, 1, 3, 0, "SEN"}, {tkOperand, 4, 1, 2.5}, {tkEnd, 5, 0}}},
      {"LN", {{tkFunction, 1, 2, 0, "LN"}, {tkEnd, 3, 0}}},
      {"SE", {{tkInvalid, 1, 0}}},
      {"  2", {{tkOperand, 3, 1, 2}, {tkEnd, 4, 0}}},
      {"", {{tkEnd, 1, 0}}},
      {"   ", {{tkEnd, 4, 0}}},
      {"+-*/^()",
       {{tkPlus, 1, 1},
        {tkMinus, 2, 1},
        {tkTimes, 3, 1},
        {tkSlash, 4, 1},
        {tkCaret, 5, 1},
        {tkLeftParen, 6, 1},
        {tkRightParen, 7, 1},
        {tkEnd, 8, 0}}},
      {".5 5. 5.E2",
       {{tkOperand, 1, 2, 0.5}, {tkOperand, 4, 2, 5}, {tkOperand, 7, 4, 500}, {tkEnd, 11, 0}}},
      {"1.2.3", {{tkOperand, 1, 3, 1.2}, {tkOperand, 4, 2, 0.3}, {tkEnd, 6, 0}}},
      {"1E100", {{tkOperand, 1, 4, 1e10}, {tkOperand, 5, 1, 0}, {tkEnd, 6, 0}}},
      {"12E2 7.25", {{tkOperand, 1, 4, 1200}, {tkOperand, 6, 4, 7.25}, {tkEnd, 10, 0}}},
      {"1234567890123456", {{tkOperand, 1, 16, 1234567890123456.0}, {tkEnd, 17, 0}}},
      {"SEC SECH ASEC",
       {{tkFunction, 1, 3, 0, "SEC"},
        {tkFunction, 5, 4, 0, "SECH"},
        {tkFunction, 10, 4, 0, "ASEC"},
        {tkEnd, 14, 0}}},
      {"CUAX", {{tkFunction, 1, 3, 0, "CUA"}, {tkOperand, 4, 1, 2.5}, {tkEnd, 5, 0}}},
      {"1E+5-2E-1",
       {{tkOperand, 1, 4, 1e5}, {tkMinus, 5, 1}, {tkOperand, 6, 4, 0.2}, {tkEnd, 10, 0}}},
      {".", {{tkInvalid, 1, 0}}},
      {"2+.", {{tkOperand, 1, 1, 2}, {tkPlus, 2, 1}, {tkInvalid, 3, 0}}},
      {"3#", {{tkOperand, 1, 1, 3}, {tkInvalid, 2, 0}}},
      {"\t2", {{tkInvalid, 1, 0}}},
      {"E", {{tkInvalid, 1, 0}}},
      {"PI", {{tkInvalid, 1, 0}}},
      {"\x82", {{tkInvalid, 1, 0}}},  // an accented letter
  };
  for (const ScanCase& c : cases) {
    // X is set to 2.5, which is why that value stands in the rows where X appears.
    EXPECT_EQ(ScanAll(c.text, 2.5), c.tokens) << "text: " << c.text;
  }
}

// A number that cannot be converted is still an operand token with its full length, so scanning
// goes on behind it. In "2EXP(1)" the "2E" becomes 0, X gives 7, and the P at 4 is invalid. With
// 79 zeros before "12", the 1 is the 80th character and the 2 starts a new number.
TEST(Scanner, NumbersThatDoNotConvertGiveZeroAndAMathError) {
  struct Case {
    std::string text;
    std::vector<Scanned> tokens;
    bool mathError;
  };
  const std::vector<Case> cases = {
      {"2E", {{tkOperand, 1, 2, 0}, {tkEnd, 3, 0}}, true},
      {"1E+", {{tkOperand, 1, 3, 0}, {tkEnd, 4, 0}}, true},
      {"2EXP(1)", {{tkOperand, 1, 2, 0}, {tkOperand, 3, 1, 7}, {tkInvalid, 4, 0}}, true},
      {"1E39", {{tkOperand, 1, 4, 0}, {tkEnd, 5, 0}}, true},
      {"1E38", {{tkOperand, 1, 4, 1e38}, {tkEnd, 5, 0}}, false},
      // 39 digits without point or exponent: beyond Real as well.
      {std::string(39, '9'), {{tkOperand, 1, 39, 0}, {tkEnd, 40, 0}}, true},
      // The 80th character is the E, so the exponent digit is left out.
      {std::string(78, '0') + "1E5",
       {{tkOperand, 1, 80, 0}, {tkOperand, 81, 1, 5}, {tkEnd, 82, 0}},
       true},
      {std::string(79, '0') + "12",
       {{tkOperand, 1, 80, 1}, {tkOperand, 81, 1, 2}, {tkEnd, 82, 0}},
       false},
  };
  for (const Case& c : cases) {
    bool mathError = false;
    EXPECT_EQ(ScanAll(c.text, 7, &mathError), c.tokens) << "text: " << c.text;
    EXPECT_EQ(mathError, c.mathError) << "text: " << c.text;
  }
}

// 85 digits split into 80 and 5 without an error token between them.
TEST(Scanner, ANumberTokenEndsAfterEightyCharacters) {
  const std::string digits(85, '1');
  const std::vector<Scanned> tokens = ScanAll(digits);
  ASSERT_EQ(tokens.size(), 3u);
  EXPECT_EQ(tokens[0].start, 1);
  EXPECT_EQ(tokens[0].length, 80);
  EXPECT_EQ(tokens[1].start, 81);
  EXPECT_EQ(tokens[1].length, 5);
  EXPECT_EQ(tokens[1].value, 11111);
  EXPECT_EQ(tokens[2].token, tkEnd);
}

// A failed match must leave Pos alone, since other names may still be tried at the same place; a
// successful one moves past the name and stores it in Item.
TEST(Scanner, MatchNameNeedsTheWholeNameWithinTheText) {
  TFormula f("SE");
  EXPECT_FALSE(f.MatchName("SEN"));
  EXPECT_EQ(f.Pos, 1);
  EXPECT_TRUE(f.MatchName("SE"));
  EXPECT_EQ(f.Pos, 3);
  EXPECT_STREQ(f.Item.name.text, "SE");
}

// Init stores the letters a to z as capitals, so lower case scans as upper
// case; a subclass sees every token through the virtual NextToken.
class RecordingFormula : public TFormula {
 public:
  using TFormula::TFormula;
  int NextToken() override {
    // The base call comes first because it sets Pos, TokenLength and Item, which the record reads.
    const int token = TFormula::NextToken();
    tokens.push_back({token, Pos - TokenLength, TokenLength, token == tkOperand ? Item.value : 0,
                      token == tkFunction ? std::string(Item.name.text) : std::string()});
    // Passing the token on unchanged keeps the parser's behaviour the same as without the
    // recording.
    return token;
  }
  std::vector<Scanned> tokens;
};

TEST(Scanner, LowerCaseScansAsUpperCase) {
  RecordingFormula lower("sen(x)");
  RecordingFormula upper("SEN(X)");
  EXPECT_EQ(RecordingFormula("sen(x)+\xA4").TextView(), "SEN(X)+\xA4");  // CP437 ñ stays
  // Both formulas need the same X, or their operand tokens would differ in value.
  lower.X = upper.X = 1;
  lower.Evaluate();
  upper.Evaluate();
  EXPECT_EQ(lower.tokens, upper.tokens);
  EXPECT_EQ(lower.tokens.front().name, "SEN");
  EXPECT_EQ(lower.TextView(), "SEN(X)");
}

}  // namespace
}  // namespace curvana
