// The process-wide history lists: the texts entered into input lines,
// grouped by list number, kept for the whole run (dialogs that close and
// open again find their lists as they left them). All lists share a budget
// of kHistorySize bytes; when it is full the oldest entries go first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace curvana {

inline constexpr std::size_t kHistorySize = 1024;

// Records text in list id as its newest entry; an equal older entry is
// dropped, and an empty text is not recorded.
void HistoryAdd(std::uint16_t id, std::string_view text);
// The number of entries of list id.
int HistoryCount(std::uint16_t id);
// Entry index of list id, 0 being the newest; empty for an index outside
// the list.
std::string HistoryStr(std::uint16_t id, int index);
// Forgets every list.
void ClearHistory();

}  // namespace curvana
