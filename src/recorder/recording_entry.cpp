#include "recorder/recording_entry.h"

#include <algorithm>

namespace curvana {

EntryBytes MakeEntry(std::uint32_t ticks, const TEvent& event) {
  EntryBytes entry{};
  for (int i = 0; i < 4; ++i) entry[i] = static_cast<std::uint8_t>(ticks >> (8 * i));
  const std::array<std::uint8_t, 8> body = SerializeEvent(event);
  for (std::size_t i = 0; i < body.size(); ++i) entry[4 + i] = body[i];
  return entry;
}

TEvent EntryEvent(const EntryBytes& entry) {
  std::array<std::uint8_t, 8> body;
  std::copy(entry.begin() + 4, entry.end(), body.begin());
  return DeserializeEvent(body);
}

std::uint64_t TicksAt(std::uint64_t ms) {
  return ms * 182 / 10000;
}

std::uint64_t PauseMs(std::uint32_t ticks) {
  return (static_cast<std::uint64_t>(ticks) * 20000 + 182) / 364;
}

}  // namespace curvana
