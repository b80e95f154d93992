// A palette: a string of bytes indexed from 1. A view's colour number is an
// index into its palette; the byte found there is an index into the owner's
// palette, and so on up to the application, whose palette holds attributes.
// An empty palette passes the index through unchanged.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace curvana {

class TPalette {
 public:
  TPalette() = default;
  explicit TPalette(std::string_view bytes) : data_(bytes) {}
  TPalette(const char* bytes, std::size_t length) : data_(bytes, length) {}

  std::size_t Size() const { return data_.size(); }
  bool Empty() const { return data_.empty(); }
  // The entry at index (1-based); 0 for an index outside the palette.
  std::uint8_t operator[](std::size_t index) const {
    return index >= 1 && index <= data_.size() ? static_cast<std::uint8_t>(data_[index - 1]) : 0;
  }
  // A copy with more entries appended (an application that adds its own).
  TPalette Extended(std::string_view more) const { return TPalette(data_ + std::string(more)); }
  std::string_view Bytes() const { return data_; }
  bool operator==(const TPalette&) const = default;

 private:
  std::string data_;
};

}  // namespace curvana
