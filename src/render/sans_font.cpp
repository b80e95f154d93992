/*
 * Scales the built-in font-unit table to a line height, giving font size, ascent and text width.
 */
#include "render/sans_font.h"

#include <cstdint>

#include "render/sans_metrics.h"

namespace curvana {

const char* const SansFont::kPath = CURVANA_SANS_FONT;

double SansFont::Em(double lineHeight) {
  // The descender is negative, so subtracting it gives the full line height in font units.
  return lineHeight * kSansMetrics.unitsPerEm / (kSansMetrics.ascender - kSansMetrics.descender);
}

double SansFont::Ascent(double lineHeight) {
  return Em(lineHeight) * kSansMetrics.ascender / kSansMetrics.unitsPerEm;
}

double SansFont::Width(std::string_view cp437, double lineHeight) {
  long units = 0;
  // The cast keeps bytes from 0x80 up from becoming negative indexes where char is signed.
  for (char c : cp437) units += kSansMetrics.advances[static_cast<std::uint8_t>(c)];
  return static_cast<double>(units) / kSansMetrics.unitsPerEm * Em(lineHeight);
}

}  // namespace curvana
