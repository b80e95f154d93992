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
  static const TPalette kColorPalette = AppPalette(ScreenKind::kColor).Extended(kHelpColor);
  static const TPalette kBlackWhitePalette = AppPalette(ScreenKind::kBlackWhite).Extended(kHelpBlackWhite);
  static const TPalette kMonochromePalette = AppPalette(ScreenKind::kMonochrome).Extended(kHelpMonochrome);
  switch (kind) {
    case ScreenKind::kColor:
      return kColorPalette;
    case ScreenKind::kBlackWhite:
      return kBlackWhitePalette;
    case ScreenKind::kMonochrome:
      break;
  }
  return kMonochromePalette;
}

}  // namespace curvana
