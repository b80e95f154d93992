#include "app/graph_palette.h"

#include <gtest/gtest.h>

#include <string>

#include "ui/app_palette.h"

namespace curvana {
namespace {

struct PaletteCase {
  ScreenKind kind;
  std::string help;  // entries 128..137
};

TEST(GraphAppPalette, ExtendsEachFrameworkPaletteWithTheHelpColours) {
  const PaletteCase cases[] = {
      {ScreenKind::Color, "\x37\x3F\x3A\x13\x13\x30\x3E\x1E\x31\x3A"},
      {ScreenKind::BlackWhite, "\x07\x0F\x07\x70\x70\x07\x0F\x70\x7F\x7F"},
      {ScreenKind::Monochrome, "\x07\x0F\x07\x70\x70\x07\x0F\x70\x7F\x7F"},
  };
  for (const PaletteCase& c : cases) {
    const TPalette& palette = GraphAppPalette(c.kind);
    const TPalette& framework = AppPalette(c.kind);
    ASSERT_EQ(palette.size(), static_cast<std::size_t>(kGraphPaletteSize));
    ASSERT_EQ(framework.size(), 127u);
    EXPECT_EQ(palette.bytes().substr(0, 127), framework.bytes());
    EXPECT_EQ(palette.bytes().substr(127), c.help);
  }
}

}  // namespace
}  // namespace curvana
