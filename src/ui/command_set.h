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

  bool Has(std::uint16_t command) const { return command > 255 || bits_.test(command); }
  void EnableCmd(std::uint16_t command) {
    if (command <= 255) bits_.set(command);
  }
  void DisableCmd(std::uint16_t command) {
    if (command <= 255) bits_.reset(command);
  }
  void EnableCmd(const TCommandSet& other) { bits_ |= other.bits_; }
  void DisableCmd(const TCommandSet& other) { bits_ &= ~other.bits_; }
  void EnableAll() { bits_.set(); }
  bool IsEmpty() const { return bits_.none(); }

  TCommandSet& operator+=(std::uint16_t command) {
    EnableCmd(command);
    return *this;
  }
  TCommandSet& operator-=(std::uint16_t command) {
    DisableCmd(command);
    return *this;
  }
  TCommandSet& operator+=(const TCommandSet& other) {
    EnableCmd(other);
    return *this;
  }
  TCommandSet& operator-=(const TCommandSet& other) {
    DisableCmd(other);
    return *this;
  }
  bool operator==(const TCommandSet&) const = default;

 private:
  std::bitset<256> bits_;
};

}  // namespace curvana
