// A picture of curvana-render without its numbers is, pixel for pixel, the
// one the interactive program shows for the same formulas, data and
// colours.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/function_list.h"
#include "app/graph_app.h"
#include "app/graphics_found.h"
#include "plot/screen/graphics_mode.h"
#include "render/picture.h"
#include "render/render_options.h"
#include "terminal/memory_terminal.h"
#include "ui/driver/keys.h"
#include "ui/driver/memory_driver.h"

namespace curvana {
namespace {

// The program on the in-memory driver: adds the formulas through the menu,
// gives them data, shows them all with F2 and keeps the picture shown.
Framebuffer ProgramPicture(const std::vector<std::string>& formulas,
                           const std::function<void(TGraphApp&)>& setData) {
  MemoryDriver driver;
  MemoryTerminal terminal;
  terminal.facts.colors = ColorDepth::kTrueColor;
  const GraphicsFound found = FoundFrom(ProbeGraphics(terminal.facts));
  auto app = std::make_unique<TGraphApp>(driver, driver, found, &terminal);
  Framebuffer shown;
  std::int64_t at = 0;
  auto type = [&](std::uint16_t key) { driver.PushKey(key, at += 100); };
  driver.WhenIdle([&] {
    at = static_cast<std::int64_t>(driver.NowMs());
    for (const std::string& formula : formulas) {
      type(GetAltCode('F'));
      type('a');
      for (char c : formula) type(static_cast<unsigned char>(c));
      type(kbEnter);
    }
  });
  driver.WhenIdle([&] {
    at = static_cast<std::int64_t>(driver.NowMs());
    setData(*app);
    type(kbF2);
  });
  driver.WhenIdle([&] {
    shown = app->Graphics()->Frame();
    driver.PushKey(kbEsc);
  });
  driver.WhenIdle([&] { driver.PushKey(kbAltX); });
  app->Run();
  return shown;
}

// The first formula without -c takes the program's own curve colour; the
// second takes the sequence's next, which in the program is given to it.
TEST(SamePictureTest, CommandLineAndProgramDrawTheSamePixels) {
  const std::vector<std::string> formulas = {"SEN(X)*EXP(-X/5)+CUA(X)/10", "X = 2", "X^3/10"};
  const Framebuffer program = ProgramPicture(formulas, [](TGraphApp& app) {
    FunctionRecAt(app.FunctionCollection.get(), 1)->Data.GraphColor = 9;
    TFunctionData& third = FunctionRecAt(app.FunctionCollection.get(), 2)->Data;
    third.WinX1 = -6, third.WinX2 = 6, third.WinY1 = -3, third.WinY2 = 3;
    third.GraphColor = 1;
    third.Options |= foTriple;
    app.BackgroundColor = 15;
  });
  const ParsedCommandLine parsed =
      ParseRenderCommandLine({"--sin-numeros", "-b", "blanco", formulas[0], formulas[1], "-w",
                              "-6,6,-3,3", "-c", "azul", "--triple", formulas[2]});
  ASSERT_TRUE(parsed.ok) << parsed.error;
  // The job as the program draws it, its colours settled.
  Framebuffer rendered;
  DrawPicture(WithCurveColors(parsed.job), rendered);

  int differing = 0, lit = 0;
  for (int y = 0; y < Framebuffer::kHeight; ++y)
    for (int x = 0; x < Framebuffer::kWidth; ++x) {
      differing += program.At(x, y) != rendered.At(x, y);
      lit += rendered.At(x, y) != 15;
    }
  EXPECT_EQ(differing, 0);
  EXPECT_GT(lit, 2000);  // curves, axes, frame and captions were drawn
}

}  // namespace
}  // namespace curvana
