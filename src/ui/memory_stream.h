// TMemoryStream: a stream over bytes held in memory, growing as it is
// written; for building and reading files in memory (tests, help files).
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "ui/stream.h"

namespace curvana {

class TMemoryStream : public TStream {
 public:
  TMemoryStream() = default;
  explicit TMemoryStream(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}

  void Read(void* buffer, std::size_t count) override;
  // Writing past the end fills the gap with zeros.
  void Write(const void* buffer, std::size_t count) override;
  void Seek(std::int64_t pos) override;
  std::int64_t GetPos() override { return position_; }
  std::int64_t GetSize() override { return static_cast<std::int64_t>(bytes_.size()); }

  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
  std::int64_t position_ = 0;
};

}  // namespace curvana
