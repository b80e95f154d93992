// The about box and the missing-help box, as they appear in the running
// application.
#include "app/about_box.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/app_commands.h"
#include "app/graph_app.h"
#include "ui/driver/keys.h"
#include "ui/driver/memory_driver.h"

namespace curvana {
namespace {

constexpr GraphicsFound kVga{639, 479, 9, 2, {}};

// Row y from column x on, `length` cells, as UTF-8.
std::string Cells(const MemoryDriver& driver, int x, int y, int length) {
  return driver.Text(x, y, length);
}

TEST(AboutBox, HasItsSizeTextAndButton) {
  std::unique_ptr<TDialog> box = MakeAboutBox();
  EXPECT_EQ(box->size, (TPoint{45, 11}));
  // Comparing with the whole mask makes the check fail if just part of ofCentered is set.
  EXPECT_TRUE((box->options & ofCentered) == ofCentered);
  EXPECT_EQ(box->helpCtx, hcNoContext);
}

// Runs the application on an in-memory screen and records help requests instead of opening help.
// The driver is declared before app so that it outlives the application built on it.
class AboutRun : public testing::Test {
 protected:
  void SetUp() override {
    app = std::make_unique<TGraphApp>(driver, driver, kVga);
    app->showHelp = [this](std::uint16_t context) { helpCalls.push_back(context); };
  }
  MemoryDriver driver;
  std::unique_ptr<TGraphApp> app;
  std::vector<std::uint16_t> helpCalls;
};

TEST_F(AboutRun, AyudaAcercaShowsTheBoxCentredUntilContinuar) {
  driver.PushKeys({GetAltCode('A'), 'a'});
  // Idle callbacks run inside Run, once the queued keys are used up. The outer one inspects the
  // open box and queues the keys that close it; the inner one checks that it is gone and queues
  // Alt-X, without which Run would not return.
  driver.WhenIdle([this] {
    // The desktop spans rows 1..23: the box's top left is (17, 1 + 6).
    EXPECT_EQ(Cells(driver, 17, 7, 1), "╔") << driver.Screen();
    // The box is 45 x 11, so its last cell is at column 17 + 45 - 1 = 61 and row 7 + 11 - 1 = 17.
    EXPECT_EQ(Cells(driver, 61, 17, 1), "╝") << driver.Screen();
    // Inside the border there are 43 columns; the 11-character text is centred after (43 - 11) / 2
    // = 16 blanks.
    EXPECT_EQ(Cells(driver, 18, 8, 43).find("Curvana 1.2"), 16u) << driver.Screen();
    EXPECT_NE(Cells(driver, 18, 10, 43).find("Trazador de funciones"), std::string::npos);
    EXPECT_NE(Cells(driver, 18, 12, 43).find("del equipo de Curvana"), std::string::npos);
    EXPECT_NE(Cells(driver, 32, 15, 13).find("Continuar"), std::string::npos);
    driver.PushKey(kbF1);  // asks at the application's own context
    driver.PushKey(kbEnter);
    driver.WhenIdle([this] {
      EXPECT_EQ(driver.Screen().find("Continuar"), std::string::npos) << driver.Screen();
      driver.PushKey(kbAltX);
    });
  });
  app->Run();
  EXPECT_EQ(helpCalls, std::vector<std::uint16_t>{hcNoContext});
}

TEST_F(AboutRun, F1InTheBoxAsksForTheApplicationsOwnContextOnceSet) {
  // Ayuda|General first: the application's context becomes 1.
  std::int64_t at = 0;
  // Alt-A and Enter choose General, Alt-A and 'a' open the box, F1 asks for help there, Enter
  // closes it and Alt-X quits.
  const std::uint16_t keys[] = {GetAltCode('A'), kbEnter, GetAltCode('A'), 'a', kbF1,
                                kbEnter,         kbAltX};
  // The keys arrive at 100, 200 and so on up to 700 ms, leaving the program idle time between
  // them.
  for (std::uint16_t key : keys) driver.PushKey(key, at += 100);
  app->Run();
  // The first entry comes from General itself, the second from F1 in the box.
  EXPECT_EQ(helpCalls, (std::vector<std::uint16_t>{hcContents, hcContents}));
}

TEST(ShowHelp, WithoutAHelpFileAnErrorBoxSaysSo) {
  MemoryDriver driver;
  TGraphApp app(driver, driver, kVga);  // the real ShowHelp
  driver.PushKey(kbF1);
  // Set inside the callback and checked after Run, so the test also fails if the callback never
  // ran.
  bool seen = false;
  driver.WhenIdle([&] {
    const std::string screen = driver.Screen();
    seen = screen.find("No pudo abrirse el fichero de ayuda") != std::string::npos;
    EXPECT_NE(screen.find("Error"), std::string::npos) << screen;
    EXPECT_NE(screen.find("Aceptar"), std::string::npos) << screen;
    driver.PushKey(kbEnter);
    driver.WhenIdle([&] {
      EXPECT_EQ(driver.Screen().find("No pudo abrirse"), std::string::npos);
      driver.PushKey(kbAltX);
    });
  });
  app.Run();
  EXPECT_TRUE(seen);
}

}  // namespace
}  // namespace curvana
