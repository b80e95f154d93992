/*
 * An exact name wins at once; otherwise the names starting with the typed text are gathered, and
 * kept only when they belong to different options.
 */
#include "render/long_option_match.h"

namespace curvana {

LongOptionMatch MatchLongOption(std::string_view typed, const std::vector<LongOptionName>& names) {
  LongOptionMatch match;
  for (const LongOptionName& n : names)
    if (n.name == typed) return {n.option, {}};
  bool several = false;
  for (const LongOptionName& n : names) {
    if (typed.empty() || !n.name.starts_with(typed)) continue;
    // Comparing neighbours is enough: if the matches name two options, some match differs from the
    // one before it.
    if (match.option >= 0 && match.option != n.option) several = true;
    match.option = n.option;
    match.candidates.push_back(n.name);
  }
  if (several) {
    match.option = -1;
  } else {
    match.candidates.clear();
  }
  return match;
}

}  // namespace curvana
