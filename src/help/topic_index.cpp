/*
 * Looks up help contexts by halving and moves the index between memory and stream. The search
 * relies on the used entries standing in ascending order.
 */
#include "help/topic_index.h"

namespace curvana {

int TTopicIndex::FindContext(std::uint16_t context) const {
  int lo = 0;
  if (UsedCount == 0) return 0;
  int hi = UsedCount - 1;
  while (lo <= hi) {
    const int mid = (lo + hi) / 2;
    const std::uint16_t entry = ContextTable[static_cast<std::size_t>(mid)];
    if (entry < context) {
      lo = mid + 1;
    } else {
      hi = mid - 1;
      // Ends the loop, as lo is now above hi. With entries 3, 7, 9, context 7 gives 1 and the
      // missing 8 gives 2.
      if (entry == context) lo = mid;
    }
  }
  return lo;
}

std::int32_t TTopicIndex::TopicPosition(std::uint16_t context) const {
  const int i = FindContext(context);
  // i equals UsedCount when context is above every used entry; a spare entry there must not match.
  if (i < UsedCount && ContextTable[static_cast<std::size_t>(i)] == context)
    return PositionTable[static_cast<std::size_t>(i)];
  return 0;
}

std::unique_ptr<TTopicIndex> ReadTopicIndex(TStream& stream) {
  auto index = std::make_unique<TTopicIndex>();
  index->UsedCount = stream.ReadU16();
  const std::uint16_t capacity = stream.ReadU16();
  if (stream.Status() != stOk) return nullptr;
  // An entry takes 2 bytes of context and 4 of position, so a capacity of 100 needs 600 bytes.
  if (index->UsedCount > capacity || stream.Remaining() < std::int64_t{capacity} * 6) {
    stream.Error(stReadError, 0);
    return nullptr;
  }
  index->ContextTable.resize(capacity);
  index->PositionTable.resize(capacity);
  for (std::uint16_t& context : index->ContextTable) context = stream.ReadU16();
  for (std::int32_t& position : index->PositionTable)
    position = static_cast<std::int32_t>(stream.ReadU32());
  if (stream.Status() != stOk) return nullptr;
  return index;
}

void WriteTopicIndex(TStream& stream, const TTopicIndex& index) {
  stream.WriteU16(index.UsedCount);
  // Both tables go out whole, spare entries included, so each must hold Capacity entries.
  stream.WriteU16(index.Capacity());
  for (const std::uint16_t context : index.ContextTable) stream.WriteU16(context);
  for (const std::int32_t position : index.PositionTable)
    stream.WriteU32(static_cast<std::uint32_t>(position));
}

}  // namespace curvana
