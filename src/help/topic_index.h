// The index of a help file: help context numbers, in ascending unsigned
// order, with the positions of their topic records. Several contexts may
// share a position; entries behind the used ones are spare.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "ui/object.h"
#include "ui/stream.h"

namespace curvana {

class TTopicIndex : public TObject {
 public:
  // Where context is among the used entries, or where it would be inserted
  // (a halving search in unsigned order).
  int FindContext(std::uint16_t context) const;
  // The position of the topic record of context; 0 when it has none.
  std::int32_t TopicPosition(std::uint16_t context) const;

  std::uint16_t Capacity() const { return static_cast<std::uint16_t>(ContextTable.size()); }

  std::uint16_t UsedCount = 0;              // never more than the capacity
  std::vector<std::uint16_t> ContextTable;  // Capacity entries
  std::vector<std::int32_t> PositionTable;  // Capacity entries
};

// The fields of an index record (behind its object type number). A record
// that does not fit the stream, or whose used count exceeds its capacity,
// leaves the stream in an error state.
std::unique_ptr<TTopicIndex> ReadTopicIndex(TStream& stream);
void WriteTopicIndex(TStream& stream, const TTopicIndex& index);

}  // namespace curvana
