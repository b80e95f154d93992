// A set of command numbers 0..255: the commands that are enabled at a time.
// Commands above 255 cannot be disabled and always count as enabled.
#pragma once

#include <bitset>
#include <cstdint>

namespace curvana {

class TCommandSet {
 public:
  // An empty set.
  TCommandSet() = default;

  bool has(std::uint16_t command) const { return command > 255 || bits_.test(command); }
  void enableCmd(std::uint16_t command) {
    if (command <= 255) bits_.set(command);
  }
  void disableCmd(std::uint16_t command) {
    if (command <= 255) bits_.reset(command);
  }
  void enableCmd(const TCommandSet& other) { bits_ |= other.bits_; }
  void disableCmd(const TCommandSet& other) { bits_ &= ~other.bits_; }
  void enableAll() { bits_.set(); }
  bool isEmpty() const { return bits_.none(); }

  TCommandSet& operator+=(std::uint16_t command) {
    enableCmd(command);
    return *this;
  }
  TCommandSet& operator-=(std::uint16_t command) {
    disableCmd(command);
    return *this;
  }
  TCommandSet& operator+=(const TCommandSet& other) {
    enableCmd(other);
    return *this;
  }
  TCommandSet& operator-=(const TCommandSet& other) {
    disableCmd(other);
    return *this;
  }
  bool operator==(const TCommandSet&) const = default;

 private:
  std::bitset<256> bits_;
};

}  // namespace curvana
