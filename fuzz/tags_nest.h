// Whether the tags of an XML or HTML text nest: every element is closed,
// in order; "<?...>" and "<!...>", an element written "<.../>" and the void
// elements named (HTML's meta) stand alone. The text between tags is taken
// to be escaped, so that every '<' opens a tag.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace curvana::fuzz {

inline bool TagsNest(std::string_view text, std::initializer_list<std::string_view> voids = {}) {
  std::vector<std::string_view> open;
  for (std::size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
    const std::size_t close = text.find('>', at);
    if (close == std::string_view::npos) return false;
    const std::string_view tag = text.substr(at + 1, close - at - 1);
    if (tag.starts_with('?') || tag.starts_with('!') || tag.ends_with('/')) continue;
    if (tag.starts_with('/')) {
      if (open.empty() || open.back() != tag.substr(1)) return false;
      open.pop_back();
      continue;
    }
    const std::string_view name = tag.substr(0, tag.find_first_of(" \n"));
    if (std::find(voids.begin(), voids.end(), name) == voids.end()) open.push_back(name);
  }
  return open.empty();
}

}  // namespace curvana::fuzz
