/*
 * Colours are handed out in two steps: the free ones are collected first, then the curves without
 * a colour take them in turn.
 */
#include "render/curve_colors.h"

#include <algorithm>

namespace curvana {

std::vector<int> CurveColorsFor(const std::vector<int>& given, int backgroundColor) {
  std::vector<int> free;
  for (int color : kCurveColorSequence)
    if (color != backgroundColor && std::find(given.begin(), given.end(), color) == given.end())
      free.push_back(color);
  // Leaving out the background alone removes one colour at most, so the modulo below never divides
  // by zero.
  if (free.empty())
    for (int color : kCurveColorSequence)
      if (color != backgroundColor) free.push_back(color);
  std::vector<int> colors;
  std::size_t next = 0;
  for (int color : given) {
    if (color >= 0) {
      colors.push_back(color);
    } else {
      colors.push_back(free[next]);
      next = (next + 1) % free.size();
    }
  }
  return colors;
}

}  // namespace curvana
