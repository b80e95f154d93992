// An asciicast version 2 file (the format of asciinema): a header line, then
// one JSON line per piece of terminal output with its time in seconds.
// A pause of more than a minute between two pieces is cut to one second,
// which the title then says, so that no recording, however long its
// pauses, makes a cast of years.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace curvana {

class CastWriter {
 public:
  static constexpr std::uint64_t kLongestPauseMs = 60000;
  static constexpr std::uint64_t kCutPauseMs = 1000;

  CastWriter(int width, int height) : width_(width), height_(height) {}

  // Terminal bytes (UTF-8 text and escape sequences) shown at ms of the
  // session, which never goes back.
  void Output(std::uint64_t ms, std::string_view bytes);
  // The whole file.
  std::string Text() const;

 private:
  struct Event {
    std::uint64_t ms;  // in the cast
    std::string bytes;
  };
  int width_, height_;
  std::vector<Event> events_;
  std::uint64_t lastMs_ = 0;  // of the session, at the last output
  std::uint64_t cutMs_ = 0;   // taken out of the pauses so far
};

}  // namespace curvana
