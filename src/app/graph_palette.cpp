#include "app/graph_palette.h"

#include "ui/app_palette.h"

namespace curvana {

namespace {

// The help window's ten colours (entries 128..137): frame inactive, frame
// active, frame icons, scroll bar page area, scroll bar arrows and thumb,
// then the topic viewer's text, link, selected link, highlight span and note
// link.
constexpr char kHelpColor[] = "\x37\x3F\x3A\x13\x13\x30\x3E\x1E\x31\x3A";
constexpr char kHelpBlackWhite[] = "\x07\x0F\x07\x70\x70\x07\x0F\x70\x7F\x7F";
constexpr char kHelpMonochrome[] = "\x07\x0F\x07\x70\x70\x07\x0F\x70\x7F\x7F";

}  // namespace

const TPalette& GraphAppPalette(ScreenKind kind) {
  static const TPalette color = AppPalette(ScreenKind::Color).extended(kHelpColor);
  static const TPalette blackWhite = AppPalette(ScreenKind::BlackWhite).extended(kHelpBlackWhite);
  static const TPalette monochrome = AppPalette(ScreenKind::Monochrome).extended(kHelpMonochrome);
  switch (kind) {
    case ScreenKind::Color:
      return color;
    case ScreenKind::BlackWhite:
      return blackWhite;
    case ScreenKind::Monochrome:
      break;
  }
  return monochrome;
}

}  // namespace curvana
