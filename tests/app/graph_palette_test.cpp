// The program's palette as the help window's views draw with it: a view in
// the application whose ten colours map to the help entries.
#include "app/graph_palette.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "app/graph_app.h"
#include "ui/draw_buffer.h"
#include "ui/driver/memory_driver.h"

namespace curvana {
namespace {

// Draws one cell in each of the ten help colours (entries 128..137 of the
// application's palette), in a row at the top left of the screen.
class HelpColors : public TView {
 public:
  HelpColors() : TView(TRect(0, 0, 10, 1)) {}
  const TPalette& GetPalette() const override {
    static const TPalette palette("\x80\x81\x82\x83\x84\x85\x86\x87\x88\x89");
    return palette;
  }
  void Draw() override {
    TDrawBuffer b;
    for (int i = 0; i < 10; ++i) b.moveChar(i, 'x', static_cast<std::uint8_t>(GetColor(i + 1)), 1);
    WriteLine(0, 0, size.x, 1, b);
  }
};

std::uint8_t DrawnColor(MemoryDriver& driver, TGraphApp& app, int entry) {
  app.Insert(std::make_unique<HelpColors>());
  return driver.Attr(entry - 128, 0);
}

TEST(GraphAppPalette, HelpColorsOnTheColorScreen) {
  MemoryDriver driver(ScreenKind::Color);
  TGraphApp app(driver, driver, GraphicsFound{});
  // The help window's frame is white on cyan when active, its scroll bars
  // cyan on blue; the text black on cyan, a link yellow on cyan, the
  // selected link yellow on blue, a highlight blue on cyan.
  EXPECT_EQ(DrawnColor(driver, app, 129), 0x3F);
  EXPECT_EQ(driver.Attr(3, 0), 0x13);
  EXPECT_EQ(driver.Attr(5, 0), 0x30);
  EXPECT_EQ(driver.Attr(6, 0), 0x3E);
  EXPECT_EQ(driver.Attr(7, 0), 0x1E);
  EXPECT_EQ(driver.Attr(8, 0), 0x31);
}

// Without colours the help stays legible: only grey, white and their
// reverses, and the selected link stands out from the text.
TEST(GraphAppPalette, HelpColorsWithoutColors) {
  for (ScreenKind kind : {ScreenKind::BlackWhite, ScreenKind::Monochrome}) {
    MemoryDriver driver(kind);
    TGraphApp app(driver, driver, GraphicsFound{});
    DrawnColor(driver, app, 128);
    const std::set<std::uint8_t> legible = {0x07, 0x0F, 0x70, 0x7F};
    for (int x = 0; x < 10; ++x) EXPECT_TRUE(legible.count(driver.Attr(x, 0))) << x;
    EXPECT_NE(driver.Attr(7, 0), driver.Attr(5, 0));
  }
}

}  // namespace
}  // namespace curvana
