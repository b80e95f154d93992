// The about box's text. It is kept scrambled in the program and unscrambled
// each time the box is built.
#pragma once

#include <cstdint>
#include <string>

namespace curvana {

// The pseudo-random generator of the scrambling: the 32-bit linear
// congruential generator x := x * 1664525 + 1013904223 (mod 2^32) known from
// Numerical Recipes. Each value taken is the high byte of the new state.
class AboutRandom {
 public:
  explicit AboutRandom(std::uint32_t seed) : state_(seed) {}
  std::uint32_t NextState() { return state_ = state_ * 1664525u + 1013904223u; }
  std::uint8_t NextByte() { return static_cast<std::uint8_t>(NextState() >> 24); }

 private:
  std::uint32_t state_;
};

// The fixed seed of the about text ("Curv" in ASCII).
inline constexpr std::uint32_t kAboutSeed = 0x43757276;
inline constexpr int kAboutTextLength = 60;

// The about text, 60 CP437 characters: stored byte i minus the i-th value of
// the generator started from kAboutSeed, modulo 256.
std::string BuildAboutText();

}  // namespace curvana
