// The scanner's common path, inline so that the parse loop takes it in:
// blanks, the end, the operators, X, function names and whole numbers. Other
// numbers and invalid characters go to ScanWord.
#pragma once

#include <cstdint>
#include <string_view>

#include "formula/formula.h"
#include "formula/number_text.h"

namespace curvana {

// What a character can start: the operator characters map to their token
// codes, the others to one of the kinds below.
inline constexpr int kNumberChar = 16;    // a digit or "."
inline constexpr int kVariableChar = 17;  // X
inline constexpr int kLetterChar = 18;    // any other letter A to Z
inline constexpr int kOtherChar = 19;     // a character that starts no token
inline constexpr int kBlankChar = 20;     // " ", skipped before a token

struct CharKindTable {
  std::uint8_t kind[256];
};

constexpr CharKindTable MakeCharKinds() {
  CharKindTable t{};
  for (std::uint8_t& k : t.kind) k = kOtherChar;
  for (int c = '0'; c <= '9'; ++c) t.kind[c] = kNumberChar;
  const auto set = [&t](char c, int kind) {
    t.kind[static_cast<unsigned char>(c)] = static_cast<std::uint8_t>(kind);
  };
  set('.', kNumberChar);
  set(' ', kBlankChar);
  for (int c = 'A'; c <= 'Z'; ++c) t.kind[c] = kLetterChar;
  set('X', kVariableChar);
  set('+', tkPlus);
  set('-', tkMinus);
  set('*', tkTimes);
  set('/', tkSlash);
  set('^', tkCaret);
  set('(', tkLeftParen);
  set(')', tkRightParen);
  return t;
}

inline constexpr CharKindTable kCharKinds = MakeCharKinds();

// For each pair of first letters, the function names that begin with them,
// in table order, ended by an entry of length 0. Trying only these keeps the
// table's first-match rule while skipping names that cannot fit; each entry
// holds the letters after the first two.
inline constexpr int kMaxNamesPerPrefix = 7;

struct NameCandidate {
  std::uint8_t index;
  std::uint8_t length;
  char rest[kMaxFunctionNameLength - 2];
};

struct NameCandidates {
  NameCandidate names[26][26][kMaxNamesPerPrefix + 1];
};

constexpr NameCandidates MakeNameCandidates() {
  NameCandidates c{};
  for (int first = 0; first < 26; ++first) {
    for (int second = 0; second < 26; ++second) {
      int n = 0;
      for (int i = 0; i < kFunctionCount; ++i) {
        const std::string_view name = FunctionNames[i];
        if (name[0] != 'A' + first || name[1] != 'A' + second) continue;
        NameCandidate& candidate = c.names[first][second][n++];
        candidate.index = static_cast<std::uint8_t>(i);
        candidate.length = static_cast<std::uint8_t>(name.size());
        for (std::size_t k = 2; k < name.size(); ++k) candidate.rest[k - 2] = name[k];
      }
    }
  }
  return c;
}

inline constexpr NameCandidates kCandidates = MakeNameCandidates();

constexpr bool NoNameBeginsWithX() {
  for (std::string_view name : FunctionNames) {
    if (name[0] == 'X') return false;
  }
  return true;
}
static_assert(NoNameBeginsWithX(), "X is scanned as the variable at once");

// The value part that a function name token leaves in Item, one per name.
struct NameItemTable {
  TParseItem item[kFunctionCount];
  constexpr const TParseItem& operator[](int i) const { return item[i]; }
};

constexpr NameItemTable MakeNameItems() {
  NameItemTable t{};
  for (int i = 0; i < kFunctionCount; ++i) {
    TFunctionName name{};
    for (std::size_t k = 0; k < FunctionNames[i].size(); ++k) name.text[k] = FunctionNames[i][k];
    name.index = static_cast<std::uint8_t>(i);
    t.item[i].name = name;
  }
  return t;
}

inline constexpr NameItemTable kNameItems = MakeNameItems();

inline int TFormula::ScanToken() {
  const int length = Length();
  int at = Pos;
  int kind;
  for (;; ++at) {  // past the blanks
    if (at > length) {
      Pos = static_cast<std::uint16_t>(at);
      TokenLength = 0;
      return tkEnd;
    }
    kind = kCharKinds.kind[static_cast<unsigned char>(Text[at])];
    if (kind != kBlankChar) break;
  }
  if (kind <= tkRightParen) {  // one of the seven operator characters
    Pos = static_cast<std::uint16_t>(at + 1);
    TokenLength = 1;
    return kind;
  }
  if (kind == kVariableChar) {  // no function name begins with X
    // X comes from the caller: held to Real's range like every result.
    Item.value = FitReal(X, MathError);
    Pos = static_cast<std::uint16_t>(at + 1);
    TokenLength = 1;
    return tkOperand;
  }
  Pos = static_cast<std::uint16_t>(at);
  if (kind == kLetterChar) {
    if (ScanName()) {
      TokenLength = static_cast<std::uint16_t>(Pos - at);
      return tkFunction;
    }
    TokenLength = 0;
    return tkInvalid;
  }
  if (kind == kNumberChar && ScanWholeNumber()) return tkOperand;
  return ScanWord(kind);
}

// Tries the function names at Pos in table order; MatchName with the entry
// of each name ready-made.
inline bool TFormula::ScanName() {
  const int length = Length();
  const char second = Pos < length ? Text[Pos + 1] : '\0';
  if (second < 'A' || second > 'Z') return false;
  for (const NameCandidate* name = kCandidates.names[Text[Pos] - 'A'][second - 'A'];
       name->length != 0; ++name) {
    if (Pos + name->length - 1 > length) continue;
    int k = 2;
    while (k < name->length && Text[Pos + k] == name->rest[k - 2]) ++k;
    if (k == name->length) {
      CopyValuePart(Item, kNameItems[name->index]);
      Pos = static_cast<std::uint16_t>(Pos + name->length);
      return true;
    }
  }
  return false;
}

// The common case of a number of a few digits alone, without point or
// exponent, read at once; it gives what TextToReal gives for those digits.
// False, with nothing changed, for any other number.
inline bool TFormula::ScanWholeNumber() {
  constexpr int kMaxDigits = 15;  // exact in a double
  const int length = Length();
  int at = Pos;
  Real value = 0;
  while (at <= length && IsDigit(Text[at])) {
    if (at - Pos == kMaxDigits) return false;
    value = value * 10 + (Text[at] - '0');
    ++at;
  }
  if (at == Pos) return false;
  if (at <= length && (Text[at] == '.' || Text[at] == 'E')) return false;
  Item.value = value;
  TokenLength = static_cast<std::uint16_t>(at - Pos);
  Pos = static_cast<std::uint16_t>(at);
  return true;
}

}  // namespace curvana
