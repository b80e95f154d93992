// The scanner of TFormula: cuts the upper-cased text into tokens.
#include <cstring>

#include "formula/formula.h"
#include "formula/number_text.h"

namespace curvana {

namespace {

// Longest text a number token converts; characters past it start the next
// token.
constexpr int kNumberBufferSize = 80;

// For each pair of first letters, the function names that begin with them,
// in table order, ended by an entry of length 0. Trying only these keeps the
// table's first-match rule while skipping names that cannot fit; each entry
// holds the letters after the first two.
constexpr int kMaxNamesPerPrefix = 7;

struct NameCandidate {
  std::uint8_t Index;
  std::uint8_t Length;
  char Rest[kMaxFunctionNameLength - 2];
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
        candidate.Index = static_cast<std::uint8_t>(i);
        candidate.Length = static_cast<std::uint8_t>(name.size());
        for (std::size_t k = 2; k < name.size(); ++k) candidate.Rest[k - 2] = name[k];
      }
    }
  }
  return c;
}

constexpr NameCandidates kCandidates = MakeNameCandidates();

// What a character can start: the operator characters map to their token
// codes, the others to one of the kinds below.
constexpr int kNumberChar = 16;    // a digit or "."
constexpr int kVariableChar = 17;  // X
constexpr int kLetterChar = 18;    // any other letter A to Z
constexpr int kOtherChar = 19;     // blank, or a character that starts no token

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

constexpr CharKindTable kCharKinds = MakeCharKinds();

constexpr bool NoNameBeginsWithX() {
  for (std::string_view name : FunctionNames) {
    if (name[0] == 'X') return false;
  }
  return true;
}
static_assert(NoNameBeginsWithX(), "X is scanned as the variable at once");

// The value part that a function name token leaves in Item, one per name.
struct NameItemTable {
  TParseItem Item[kFunctionCount];
  constexpr const TParseItem& operator[](int i) const { return Item[i]; }
};

constexpr NameItemTable MakeNameItems() {
  NameItemTable t{};
  for (int i = 0; i < kFunctionCount; ++i) {
    TFunctionName name{};
    for (std::size_t k = 0; k < FunctionNames[i].size(); ++k) name.Text[k] = FunctionNames[i][k];
    name.Index = static_cast<std::uint8_t>(i);
    t.Item[i].Name = name;
  }
  return t;
}

constexpr NameItemTable kNameItems = MakeNameItems();

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

bool TFormula::MatchName(std::string_view name) {
  if (!NameStandsAtPos(name)) return false;
  // The name is built aside and stored in one piece.
  TParseItem matched{};
  std::memcpy(matched.Name.Text, name.data(), name.size());
  matched.Name.Index = kNoFunction;
  for (int i = 0; i < kFunctionCount; ++i) {
    if (FunctionNames[i] == name) matched.Name.Index = static_cast<std::uint8_t>(i);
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

// The common tokens (operators, X, the end) are handled here with nothing
// to save; numbers, names and invalid characters go to ScanWord.
int TFormula::NextToken() {
  const int length = Length();
  int at = Pos;
  while (at <= length && Text[at] == ' ') ++at;
  if (at > length) {
    Pos = static_cast<std::uint16_t>(at);
    TokenLength = 0;
    return tkEnd;
  }
  const int kind = kCharKinds.kind[static_cast<unsigned char>(Text[at])];
  if (kind <= tkRightParen) {  // one of the seven operator characters
    Pos = static_cast<std::uint16_t>(at + 1);
    TokenLength = 1;
    return kind;
  }
  if (kind == kVariableChar) {  // no function name begins with X
    // X comes from the caller: held to Real's range like every result.
    Item.Value = FitReal(X, MathError);
    Pos = static_cast<std::uint16_t>(at + 1);
    TokenLength = 1;
    return tkOperand;
  }
  Pos = static_cast<std::uint16_t>(at);
  return ScanWord(kind);
}

// A number, a function name or an invalid character at Pos.
int TFormula::ScanWord(int kind) {
  const int start = Pos;
  if (kind == kNumberChar) {
    if (ScanWholeNumber()) return tkOperand;
    // A point with no digit after it has no digit on either side either.
    if (Text[start] == '.' && !(start < Length() && IsDigit(Text[start + 1]))) {
      TokenLength = 0;
      return tkInvalid;
    }
    ScanNumber();
    TokenLength = static_cast<std::uint16_t>(Pos - start);
    return tkOperand;
  }
  if (kind == kLetterChar && ScanName()) {
    TokenLength = static_cast<std::uint16_t>(Pos - start);
    return tkFunction;
  }
  TokenLength = 0;
  return tkInvalid;
}

// Tries the function names at Pos in table order; MatchName with the entry
// of each name ready-made.
bool TFormula::ScanName() {
  const int length = Length();
  const char second = Pos < length ? Text[Pos + 1] : '\0';
  if (second < 'A' || second > 'Z') return false;
  for (const NameCandidate* name = kCandidates.names[Text[Pos] - 'A'][second - 'A'];
       name->Length != 0; ++name) {
    if (Pos + name->Length - 1 > length) continue;
    int k = 2;
    while (k < name->Length && Text[Pos + k] == name->Rest[k - 2]) ++k;
    if (k == name->Length) {
      CopyValuePart(Item, kNameItems[name->Index]);
      Pos = static_cast<std::uint16_t>(Pos + name->Length);
      return true;
    }
  }
  return false;
}

// The common case of a number of a few digits alone, without point or
// exponent, read at once; it gives what TextToReal gives for those digits.
// False, with nothing changed, for any other number.
bool TFormula::ScanWholeNumber() {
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
  if (at <= length && (Text[at] == '.' || Text[at] == 'E' || Text[at] == 'e')) return false;
  Item.Value = value;
  TokenLength = static_cast<std::uint16_t>(at - Pos);
  Pos = static_cast<std::uint16_t>(at);
  return true;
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
