/*
 * A colour text is tried first as a number, then as a name in a table whose index is the palette
 * number. ParseColor compares the normalized text with the table's keys, so a new key must be
 * written in its normalized form or it never matches.
 */
#include "render/color_names.h"

#include <array>
#include <string>

namespace curvana {
namespace {

struct ColorNames {
  std::string_view spanish, english, englishGray;
};

// In palette order; the keys are compared after Normalize.
constexpr std::array<ColorNames, 16> kNames = {{
    {"negro", "black", ""},
    {"azul", "blue", ""},
    {"verde", "green", ""},
    {"cian", "cyan", ""},
    {"rojo", "red", ""},
    {"magenta", "magenta", ""},
    {"marron", "brown", ""},
    {"grisclaro", "lightgrey", "lightgray"},
    {"grisoscuro", "darkgrey", "darkgray"},
    {"azulclaro", "lightblue", ""},
    {"verdeclaro", "lightgreen", ""},
    {"cianclaro", "lightcyan", ""},
    {"rojoclaro", "lightred", ""},
    {"magentaclaro", "lightmagenta", ""},
    {"amarillo", "yellow", ""},
    {"blanco", "white", ""},
}};

// Lower case without blanks, hyphens and underscores; the UTF-8 "ó" of
// "marrón" becomes "o".
std::string Normalize(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == ' ' || c == '-' || c == '_') continue;
    // Both the small and the capital letter (C3 B3 and C3 93) are taken here, because the case
    // change below covers ASCII letters only.
    if (c == '\xC3' && i + 1 < text.size() && (text[i + 1] == '\xB3' || text[i + 1] == '\x93')) {
      out += 'o';
      ++i;
      continue;
    }
    out += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return out;
}

int ParseNumber(std::string_view text) {
  // Two digits at most keep the value small: "07" gives 7, while "16" gives -1 and goes on to the
  // names.
  if (text.empty() || text.size() > 2) return -1;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  return value <= 15 ? value : -1;
}

}  // namespace

int ParseColor(std::string_view text) {
  if (const int number = ParseNumber(text); number >= 0) return number;
  const std::string key = Normalize(text);
  // Blanks, hyphens and underscores alone name no colour.
  if (key.empty()) return -1;
  for (int i = 0; i < static_cast<int>(kNames.size()); ++i) {
    const ColorNames& n = kNames[i];
    // "Light-Gray" becomes "lightgray" and matches at index 7.
    if (key == n.spanish || key == n.english || key == n.englishGray) return i;
  }
  return -1;
}

}  // namespace curvana
