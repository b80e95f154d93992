// The scanner of TFormula: cuts the text, in capitals, into tokens.
#include <cstring>

#include "formula/formula.h"
#include "formula/number_text.h"
#include "formula/token_scanner.h"

namespace curvana {

namespace {

// Longest text a number token converts; characters past it start the next
// token.
constexpr int kNumberBufferSize = 80;

}  // namespace

bool TFormula::MatchName(std::string_view name) {
  if (!NameStandsAtPos(name)) return false;
  // The name is built aside and stored in one piece.
  TParseItem matched{};
  std::memcpy(matched.name.text, name.data(), name.size());
  matched.name.index = kNoFunction;
  for (int i = 0; i < kFunctionCount; ++i) {
    if (FunctionNames[i] == name) matched.name.index = static_cast<std::uint8_t>(i);
  }
  CopyValuePart(Item, matched);
  Pos = static_cast<std::uint16_t>(Pos + name.size());
  return true;
}

bool TFormula::NameStandsAtPos(std::string_view name) const {
  const int length = static_cast<int>(name.size());
  if (length > kMaxFunctionNameLength || Pos + length - 1 > Length()) return false;
  for (int k = 0; k < length; ++k) {
    if (Text[Pos + k] != name[k]) return false;
  }
  return true;
}

int TFormula::NextToken() {
  return ScanToken();
}

// A number that ScanWholeNumber does not take, or an invalid character, at
// Pos.
int TFormula::ScanWord(int kind) {
  const int start = Pos;
  if (kind == kNumberChar) {
    // A point with no digit after it has no digit on either side either.
    if (Text[start] == '.' && !(start < Length() && IsDigit(Text[start + 1]))) {
      TokenLength = 0;
      return tkInvalid;
    }
    ScanNumber();
    TokenLength = static_cast<std::uint16_t>(Pos - start);
    return tkOperand;
  }
  TokenLength = 0;
  return tkInvalid;
}

// Collects the number at Pos (at most 80 characters), converts it and
// advances Pos by what was collected. A number that does not convert gives
// 0 and sets MathError.
void TFormula::ScanNumber() {
  const int length = Length();
  char buffer[kNumberBufferSize];
  int used = 0;
  int at = Pos;
  const auto take = [&](char c) {
    if (used < kNumberBufferSize) buffer[used++] = c;
    ++at;
  };
  bool point = false;
  while (at <= length && (IsDigit(Text[at]) || (Text[at] == '.' && !point))) {
    if (Text[at] == '.') point = true;
    take(Text[at]);
  }
  if (at <= length && Text[at] == 'E') {
    take('E');
    if (at <= length && (Text[at] == '+' || Text[at] == '-')) take(Text[at]);
    for (int digits = 0; digits < 2 && at <= length && IsDigit(Text[at]); ++digits) take(Text[at]);
  }
  const TextToRealResult number = TextToReal({buffer, static_cast<std::size_t>(used)});
  if (number.errorPos != 0) MathError = true;
  Item.value = number.errorPos == 0 ? number.value : 0;
  Pos = static_cast<std::uint16_t>(Pos + used);
}

}  // namespace curvana
