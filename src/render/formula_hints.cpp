/*
 * A refused formula's position is turned into a hint by going from the certain to the likely.
 * FormulaHint first looks at the sign there, then takes the whole run of letters around it and
 * looks it up among the constants and the names of other languages. Only when both fail does it
 * measure the edit distance to the language's function names. An empty string means that there is
 * nothing to suggest.
 */
#include "render/formula_hints.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "formula/function_names.h"
#include "render/render_texts.h"

namespace curvana {
namespace {

// Names of other languages and programs for what the language writes
// otherwise.
constexpr std::pair<std::string_view, std::string_view> kOtherNames[] = {
    {"SIN", "SEN"},      {"SINE", "SEN"},     {"SENO", "SEN"},     {"COSENO", "COS"},
    {"COSINE", "COS"},   {"TANGENTE", "TAN"}, {"TG", "TAN"},       {"COT", "CTN"},
    {"COTAN", "CTN"},    {"COTG", "CTN"},     {"COSEC", "CSC"},    {"SECANTE", "SEC"},
    {"ASIN", "ASN"},     {"ARCSIN", "ASN"},   {"ARCSEN", "ASN"},   {"ACOS", "ACS"},
    {"ARCCOS", "ACS"},   {"ATAN", "ATN"},     {"ARCTAN", "ATN"},   {"ARCTG", "ATN"},
    {"ACOT", "ACTN"},    {"ARCCOT", "ACTN"},  {"ARCSEC", "ASEC"},  {"ARCCSC", "ACSC"},
    {"SINH", "SENH"},    {"COTH", "CTNH"},    {"ASINH", "ASNH"},   {"ARCSINH", "ASNH"},
    {"ARGSENH", "ASNH"}, {"ACOSH", "ACSH"},   {"ARCCOSH", "ACSH"}, {"ATANH", "ATNH"},
    {"ARCTANH", "ATNH"}, {"ACOTH", "ACTNH"},  {"SQRT", "RAIZ"},    {"ROOT", "RAIZ"},
    {"SQR", "CUA"},      {"SQUARE", "CUA"},   {"CUAD", "CUA"},     {"LOG", "LN"},
    {"LG", "LN"},        {"LOGN", "LN"},      {"SIGN", "SGN"},     {"SIGNUM", "SGN"},
    {"SIGNO", "SGN"},    {"INT", "ENT"},      {"FLOOR", "ENT"},    {"TRUNC", "ENT"},
    {"ENTERO", "ENT"},   {"FABS", "ABS"},     {"POW", "^"},        {"EXPO", "EXP"},
};

// Constants the language has no name for, and how to write them.
constexpr std::pair<std::string_view, std::string_view> kConstants[] = {
    {"PI", "3.14159265359"},
    {"E", "EXP(1)"},
};

// CP437 signs that are written otherwise: pi, the square root, the square.
constexpr unsigned char kPiSign = 0xE3, kRootSign = 0xFB, kSquareSign = 0xFD;

bool IsLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Changes ASCII letters only and keeps the length, so CP437 signs survive and positions in the
// formula hold in the result too.
std::string Upper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return upper;
}

// The optimal string alignment distance: insertions, deletions,
// substitutions and swaps of neighbours, one each.
int Distance(std::string_view a, std::string_view b) {
  const std::size_t n = a.size(), m = b.size();
  // d[i][j] is the cost of turning the first i characters of a into the first j of b; row and
  // column 0 are insertions or deletions alone.
  std::vector<std::vector<int>> d(n + 1, std::vector<int>(m + 1));
  for (std::size_t i = 0; i <= n; ++i) d[i][0] = static_cast<int>(i);
  for (std::size_t j = 0; j <= m; ++j) d[0][j] = static_cast<int>(j);
  for (std::size_t i = 1; i <= n; ++i)
    for (std::size_t j = 1; j <= m; ++j) {
      d[i][j] = std::min(
          {d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
      // A swap reaches two rows and columns back, hence the bounds on i and j. SNE to SEN costs 1
      // this way instead of two substitutions.
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
    }
  return d[n][m];
}

// The function name nearest to word, when one is near enough to be meant:
// at most two edits away, and fewer edits than the word has letters.
std::string_view NearestName(std::string_view word) {
  std::string_view nearest;
  // One more than the two edits allowed. The comparison is strict, so among equally near names the
  // first in FunctionNames wins.
  int best = 3;
  for (std::string_view name : FunctionNames) {
    const int distance = Distance(word, name);
    // The word's length bounds the distance too: without it any two-letter word would be two
    // substitutions away from every two-letter name.
    if (distance < best && distance < static_cast<int>(word.size())) {
      best = distance;
      nearest = name;
    }
  }
  return nearest;
}

std::string DidYouMean(std::string_view what) {
  return RenderMessage(RenderTextId::kDidYouMean, {what});
}

}  // namespace

std::string FormulaHint(std::string_view formula, int position) {
  const std::string text = Upper(formula);
  // Positions below 1 count as 1; one past the end, as when the formula stops too early, gets no
  // hint.
  const std::size_t at = static_cast<std::size_t>(std::max(position, 1) - 1);
  if (at >= text.size()) return {};
  // A plain char may be signed, and would then never equal the CP437 codes above 0x7F.
  const auto sign = static_cast<unsigned char>(text[at]);
  // X**2 refused at position 3 has a star there and one before it, so ^ is suggested. A refusal at
  // the first star gets no hint.
  if (sign == '*' && at > 0 && text[at - 1] == '*') return DidYouMean("^");
  if (sign == kPiSign)
    return RenderMessage(RenderTextId::kNotInLanguage, {"π", kConstants[0].second});
  if (sign == kRootSign) return DidYouMean("RAIZ");
  if (sign == kSquareSign) return DidYouMean("^2");
  if (!IsLetter(text[at])) return {};
  // The position may lie anywhere in the name, so the word grows both ways from it.
  std::size_t start = at, end = at;
  while (start > 0 && IsLetter(text[start - 1])) --start;
  while (end < text.size() && IsLetter(text[end])) ++end;
  const std::string_view word = std::string_view(text).substr(start, end - start);
  // The name itself is known, so the fault lies elsewhere and a hint would mislead.
  if (word == "X" ||
      std::find(FunctionNames.begin(), FunctionNames.end(), word) != FunctionNames.end())
    return {};
  // The exact tables come before the nearest name, which could otherwise offer a similar but wrong
  // function.
  for (const auto& [name, written] : kConstants)
    if (word == name) return RenderMessage(RenderTextId::kNotInLanguage, {name, written});
  for (const auto& [other, name] : kOtherNames)
    if (word == other) return DidYouMean(name);
  const std::string_view nearest = NearestName(word);
  return nearest.empty() ? std::string() : DidYouMean(nearest);
}

}  // namespace curvana
