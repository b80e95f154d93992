#include "recorder/recording_entry.h"

#include <algorithm>

namespace curvana {

namespace {

constexpr std::size_t kTicksSize = 4;

}  // namespace

EntryBytes MakeEntry(std::uint32_t ticks, const TEvent& event) {
  EntryBytes entry{};
  for (std::size_t i = 0; i < kTicksSize; ++i)
    entry[i] = static_cast<std::uint8_t>(ticks >> (8 * i));
  TEvent written = event;
  if (written.what & evMessage) written.message.infoPtr = nullptr;
  const std::array<std::uint8_t, 8> body = SerializeEvent(written);
  std::copy(body.begin(), body.end(), entry.begin() + kTicksSize);
  return entry;
}

std::uint32_t EntryTicks(const EntryBytes& entry) {
  return LoadU32(entry.data());
}

TEvent EntryEvent(const EntryBytes& entry) {
  std::array<std::uint8_t, 8> body;
  std::copy(entry.begin() + kTicksSize, entry.end(), body.begin());
  return DeserializeEvent(body);
}

bool ReadEntry(TStream& stream, EntryBytes& entry) {
  // Two reads: a failed read zeroes all it was asked for, and the ticks of
  // a cut entry must survive.
  stream.Read(entry.data(), kTicksSize);
  stream.Read(entry.data() + kTicksSize, kEntrySize - kTicksSize);
  // A failed stream stays failed: one look covers both reads.
  return stream.Status() == stOk;
}

std::uint64_t TicksAt(std::uint64_t ms) {
  return ms * 182 / 10000;
}

std::uint64_t PauseMs(std::uint32_t ticks) {
  // Adding 182, half of 364, before the division rounds to the nearest: 1 tick gives 20182 / 364 =
  // 55.
  return (static_cast<std::uint64_t>(ticks) * 20000 + 182) / 364;
}

}  // namespace curvana
