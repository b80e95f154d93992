// Finds the long option that a typed name stands for, as getopt_long does:
// the option of that exact name, else the only option one of whose names
// starts with it (several names of one option are no ambiguity).
#pragma once

#include <string_view>
#include <vector>

namespace curvana {

struct LongOptionName {
  std::string_view name;
  int option;  // the caller's number of the option it names
};

struct LongOptionMatch {
  int option = -1;  // -1: none
  // When none: the names it could stand for (empty: it stands for none).
  std::vector<std::string_view> candidates;
};

LongOptionMatch MatchLongOption(std::string_view typed, const std::vector<LongOptionName>& names);

}  // namespace curvana
