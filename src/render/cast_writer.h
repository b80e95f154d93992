// An asciicast version 2 file (the format of asciinema): a header line, then
// one JSON line per piece of terminal output with its time in seconds.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace curvana {

class CastWriter {
 public:
  CastWriter(int width, int height) : width_(width), height_(height) {}

  // Terminal bytes (UTF-8 text and escape sequences) shown at ms.
  void Output(std::uint64_t ms, std::string_view bytes);
  // The whole file.
  std::string Text() const;

 private:
  struct Event {
    std::uint64_t ms;
    std::string bytes;
  };
  int width_, height_;
  std::vector<Event> events_;
};

}  // namespace curvana
