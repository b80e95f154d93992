/*
 * Runs the modal background colour dialog on an in-memory screen and checks what it draws, what it
 * returns and what it leaves in the caller's colour byte. RunBackgroundDialog returns only once
 * the dialog closes, so each test queues its keys, clicks or idle callback beforehand, ending with
 * Enter or Esc.
 */
#include "app/background_dialog.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "app/app_commands.h"
#include "screens_fixture.h"

namespace curvana {
namespace {

// The dialog is 40 x 10, centred on the desktop: its top-left corner is at
// screen cell (20, 7); the grid's first swatch at (23, 10).
constexpr int kGridX = 23;
constexpr int kGridY = 10;

class BackgroundDialogTest : public ScreensFixture {};

TEST_F(BackgroundDialogTest, OpensWithTheColorMarkedAndContext12) {
  std::string screen;
  std::uint16_t context = 0;
  TScreenCell mark{};
  driver.WhenIdle([&] {
    screen = driver.Screen();
    context = app.GetHelpCtx();
    // A swatch is three cells wide and carries its mark in the middle one, hence the + 1.
    mark = driver.Cell(kGridX + 1, kGridY);
    driver.PushKey(kbEsc);
  });
  std::uint8_t color = 0;
  EXPECT_EQ(RunBackgroundDialog(color), cmCancel);
  EXPECT_NE(screen.find("Color de fondo"), std::string::npos) << screen;
  EXPECT_EQ(context, hcBackgroundDialog);
  EXPECT_EQ(mark.ch, 9);  // black's mark, black on light grey
  EXPECT_EQ(mark.attr, 0x70);
  driver.WhenIdle([&] {
    EXPECT_EQ(driver.Text(kGridX, kGridY - 1, 6), " Fondo");
    EXPECT_NE(driver.Text(kGridX + 21, kGridY, 13).find("Aceptar"), std::string::npos);
    EXPECT_NE(driver.Text(kGridX + 21, kGridY + 2, 13).find("Cancelar"), std::string::npos);
    driver.PushKey(kbEsc);
  });
  RunBackgroundDialog(color);
}

struct Choice {
  std::uint8_t before;
  std::uint16_t key;
  std::uint16_t close;
  std::uint8_t after;
};

TEST_F(BackgroundDialogTest, StoresTheColorOnlyWhenAccepted) {
  // The grid has four swatches a row, so Down from 7 gives 7 + 4 = 11. Right from 15 and Left from
  // 0 wrap around. Esc drops the move from 4 to 5.
  const Choice cases[] = {{15, kbRight, kbEnter, 0},
                          {0, kbLeft, kbEnter, 15},
                          {4, kbRight, kbEsc, 4},
                          {7, kbDown, kbEnter, 11}};
  for (const Choice& c : cases) {
    std::uint8_t color = c.before;
    driver.PushKeys({c.key, c.close});
    RunBackgroundDialog(color);
    EXPECT_EQ(color, c.after) << int(c.before);
  }
}

TEST_F(BackgroundDialogTest, ClickingASwatchChoosesIt) {
  std::uint8_t color = 0;
  // Screen cell (27, 12) belongs to colour 2 * 4 + 1 = 9.
  driver.PushClick(kGridX + 3 * 1 + 1, kGridY + 2);  // third row, second column
  driver.PushKey(kbEnter);
  RunBackgroundDialog(color);
  EXPECT_EQ(color, 9);
}

}  // namespace
}  // namespace curvana
