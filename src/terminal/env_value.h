// Reading the environment values that tell about the terminal (TERM,
// COLORTERM, TMUX, STY): a value that is missing and one that is empty
// count alike.
#pragma once

#include <string_view>

namespace curvana {

inline bool IsSet(const char* value) {
  return value != nullptr && *value != '\0';
}

inline bool StartsWith(const char* value, std::string_view prefix) {
  return IsSet(value) && std::string_view(value).starts_with(prefix);
}

}  // namespace curvana
