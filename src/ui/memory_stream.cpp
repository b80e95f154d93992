/*
 * Serves reads and writes from a byte vector at position_, moving it on after a successful
 * transfer and reporting failures through Error.
 */
#include "ui/memory_stream.h"

#include <cerrno>
#include <cstring>

namespace curvana {

void TMemoryStream::Read(void* buffer, std::size_t count) {
  if (!Usable(buffer, count)) return;
  const auto size = static_cast<std::int64_t>(bytes_.size());
  // A read is all or nothing: with 10 bytes and position 8, asking for 3 zeroes the buffer and
  // leaves the position at 8.
  if (position_ > size || static_cast<std::int64_t>(count) > size - position_) {
    Error(stReadError, 0);
    std::memset(buffer, 0, count);
    return;
  }
  if (count > 0) std::memcpy(buffer, bytes_.data() + position_, count);
  position_ += static_cast<std::int64_t>(count);
}

void TMemoryStream::Write(const void* buffer, std::size_t count) {
  if (!Usable() || count == 0) return;
  const std::size_t end = static_cast<std::size_t>(position_) + count;
  if (end > bytes_.size()) bytes_.resize(end, 0);
  std::memcpy(bytes_.data() + position_, buffer, count);
  position_ += static_cast<std::int64_t>(count);
}

void TMemoryStream::Seek(std::int64_t pos) {
  if (!Usable()) return;
  if (pos < 0) {
    Error(stError, EINVAL);
    return;
  }
  position_ = pos;
}

}  // namespace curvana
