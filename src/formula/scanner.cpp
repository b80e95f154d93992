// The scanner of TFormula: cuts the upper-cased text into tokens.
#include <cstring>

#include "formula/formula.h"
#include "formula/number_text.h"

namespace curvana {

namespace {

// Longest text a number token converts; characters past it start the next
// token.
constexpr int NumberBufferSize = 80;

// For each letter A to Z, the indexes of the function names that begin with
// it, in table order, ended by -1. Trying only these keeps the table's
// first-match rule while skipping names that cannot fit.
struct NameCandidates {
  signed char Index[26][FunctionCount + 1];
};

constexpr NameCandidates MakeNameCandidates() {
  NameCandidates c{};
  for (int letter = 0; letter < 26; ++letter) {
    int n = 0;
    for (int i = 0; i < FunctionCount; ++i) {
      if (FunctionNames[i][0] == 'A' + letter) c.Index[letter][n++] = static_cast<signed char>(i);
    }
    c.Index[letter][n] = -1;
  }
  return c;
}

constexpr NameCandidates Candidates = MakeNameCandidates();

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

bool TFormula::MatchName(std::string_view name) {
  const int length = static_cast<int>(name.size());
  if (length > MaxFunctionNameLength || Pos + length - 1 > Length()) return false;
  if (std::memcmp(Text + Pos, name.data(), name.size()) != 0) return false;
  std::memcpy(Item.Name.Text, name.data(), name.size());
  Item.Name.Text[length] = '\0';
  Pos += length;
  return true;
}

int TFormula::NextToken() {
  const int length = Length();
  while (Pos <= length && Text[Pos] == ' ') ++Pos;
  const int start = Pos;
  if (Pos > length) {
    TokenLength = 0;
    return tkEnd;
  }
  const char c = Text[Pos];
  int token;
  if (IsDigit(c) || c == '.') {
    if (c == '.' && !(Pos < length && IsDigit(Text[Pos + 1]))) {
      TokenLength = 0;  // a point with no digit on either side
      return tkInvalid;
    }
    ScanNumber();
    token = tkOperand;
  } else if (c >= 'A' && c <= 'Z') {
    token = tkInvalid;
    for (const signed char* i = Candidates.Index[c - 'A']; *i >= 0; ++i) {
      if (MatchName(FunctionNames[*i])) {
        Item.Name.Index = static_cast<std::uint8_t>(*i);
        token = tkFunction;
        break;
      }
    }
    if (token == tkInvalid) {
      if (c != 'X') {
        TokenLength = 0;
        return tkInvalid;
      }
      ++Pos;
      Item.Value = X;
      token = tkOperand;
    }
  } else {
    switch (c) {
      case '+':
        token = tkPlus;
        break;
      case '-':
        token = tkMinus;
        break;
      case '*':
        token = tkTimes;
        break;
      case '/':
        token = tkSlash;
        break;
      case '^':
        token = tkCaret;
        break;
      case '(':
        token = tkLeftParen;
        break;
      case ')':
        token = tkRightParen;
        break;
      default:
        TokenLength = 0;
        return tkInvalid;
    }
    ++Pos;
  }
  TokenLength = static_cast<std::uint16_t>(Pos - start);
  return token;
}

// Collects the number at Pos (at most 80 characters), converts it and
// advances Pos by what was collected. A number that does not convert gives
// 0 and sets MathError.
void TFormula::ScanNumber() {
  const int length = Length();
  char buffer[NumberBufferSize];
  int used = 0;
  int at = Pos;
  const auto take = [&](char c) {
    if (used < NumberBufferSize) buffer[used++] = c;
    ++at;
  };
  bool point = false;
  while (at <= length && (IsDigit(Text[at]) || (Text[at] == '.' && !point))) {
    if (Text[at] == '.') point = true;
    take(Text[at]);
  }
  if (at <= length && (Text[at] == 'E' || Text[at] == 'e')) {
    take('E');
    if (at <= length && (Text[at] == '+' || Text[at] == '-')) take(Text[at]);
    for (int digits = 0; digits < 2 && at <= length && IsDigit(Text[at]); ++digits) take(Text[at]);
  }
  const TextToRealResult number = TextToReal({buffer, static_cast<std::size_t>(used)});
  if (number.errorPos != 0) MathError = true;
  Item.Value = number.errorPos == 0 ? number.value : 0;
  Pos = static_cast<std::uint16_t>(Pos + used);
}

}  // namespace curvana
