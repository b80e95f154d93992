// The measures of DejaVu Sans that the pictures' layout needs, taken from
// the font file at build time (font/make_sans_metrics.cpp), in font units.
#pragma once

#include <array>
#include <cstdint>

namespace curvana {

struct SansMetrics {
  int unitsPerEm;
  int ascender;                            // above the baseline
  int descender;                           // below it, negative
  std::array<std::int16_t, 256> advances;  // by CP437 byte
};

extern const SansMetrics kSansMetrics;

}  // namespace curvana
