/*
 * Drives TColorSelector through simulated keys, mouse input and broadcasts, then checks the chosen
 * colour, the change broadcasts and the cells drawn. A swatch is three cells wide and one row
 * high, four to a row, so colour c starts at column (c % 4) * 3 and row c / 4 of the grid. The
 * fixture provides a focused foreground grid of 16 colours, and one test adds a background grid of
 * eight. Assigning the color field directly sets a starting point without a broadcast, so the
 * counts in the log come from the input that follows.
 */
#include "ui/color_selector.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>

#include "control_fixture.h"
#include "ui/driver/keys.h"

namespace curvana {
namespace {

// A foreground grid at (3, 3)-(15, 7) of the panel.
class ColorSelectorTest : public ControlFixture {
 protected:
  ColorSelectorTest() {
    grid = Add(std::make_unique<TColorSelector>(TRect(3, 3, 15, 7),
                                                TColorSelector::ColorSel::kForeground));
    grid->Select();
    // Whatever inserting and selecting the grid broadcast is dropped, so the tests count from
    // zero.
    log->entries.clear();
  }
  static constexpr int kLeft = 3;
  // Row 3 of the panel is row 4 of the screen.
  static constexpr int kTopRow = 3 + kTop;

  TColorSelector* grid;
};

TEST_F(ColorSelectorTest, FourRowsOfFourSwatchesInTheirColorsOnBlack) {
  grid->color = 6;
  grid->DrawView();
  for (int c = 0; c < 16; ++c) {
    // Colour 6, for example, has column 6 % 4 = 2 and row 6 / 4 = 1, so it starts at x = 3 + 2 * 3
    // = 9, y = 4 + 1 = 5.
    const int x = kLeft + (c % 4) * 3;
    const int y = kTopRow + c / 4;
    for (int cell = 0; cell < 3; ++cell) {
      const TScreenCell shown = driver.Cell(x + cell, y);
      EXPECT_EQ(shown.attr, c) << c;
      // The mark takes the middle cell of the chosen swatch; the cells on both sides stay filled.
      const bool mark = c == 6 && cell == 1;
      EXPECT_EQ(shown.ch, mark ? 9 : 219) << c << " " << cell;
    }
  }
}

TEST_F(ColorSelectorTest, BlacksMarkIsBlackOnLightGrey) {
  grid->color = 0;
  grid->DrawView();
  // A black mark on black would be invisible, so the marked cell alone changes its attribute while
  // its left neighbour keeps 0x00.
  EXPECT_EQ(driver.Cell(kLeft + 1, kTopRow), (TScreenCell{9, 0x70}));
  EXPECT_EQ(driver.Cell(kLeft, kTopRow), (TScreenCell{219, 0x00}));
}

struct KeyCase {
  std::uint16_t key;
  int from;
  int to;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
  *os << "key " << std::hex << c.key << std::dec << " from " << c.from;
}

class ColorSelectorKeys : public ColorSelectorTest,
                          public ::testing::WithParamInterface<KeyCase> {};

TEST_P(ColorSelectorKeys, StepThroughTheGridAroundTheEnds) {
  grid->color = static_cast<std::uint8_t>(GetParam().from);
  Key(GetParam().key);
  EXPECT_EQ(grid->color, GetParam().to);
  ASSERT_EQ(log->CountOf(cmColorForegroundChanged), 1);
  // infoPtr carries the colour number itself, not an address, so it is compared as an integer and
  // must not be dereferenced.
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(log->entries.back().infoPtr),
            static_cast<std::uintptr_t>(GetParam().to));
  // The mark moved with the colour.
  EXPECT_EQ(driver.Cell(kLeft + (GetParam().to % 4) * 3 + 1, kTopRow + GetParam().to / 4).ch, 9);
}

// Left and right step by one and wrap between 0 and 15. Up and down step by four, and crossing the
// top or bottom edge also shifts one column: up from 1 goes to 12, the foot of the column before,
// and down from 12 comes back to 1. At the corners, up from 0 gives 15 and down from 15 gives 0.
INSTANTIATE_TEST_SUITE_P(
    Keys, ColorSelectorKeys,
    ::testing::Values(KeyCase{kbRight, 15, 0}, KeyCase{kbRight, 3, 4}, KeyCase{kbLeft, 0, 15},
                      KeyCase{kbLeft, 4, 3}, KeyCase{kbUp, 0, 15}, KeyCase{kbUp, 1, 12},
                      KeyCase{kbUp, 2, 13}, KeyCase{kbUp, 3, 14}, KeyCase{kbUp, 9, 5},
                      KeyCase{kbDown, 15, 0}, KeyCase{kbDown, 12, 1}, KeyCase{kbDown, 13, 2},
                      KeyCase{kbDown, 14, 3}, KeyCase{kbDown, 6, 10}, KeyCase{kbCtrlD, 15, 0},
                      KeyCase{kbCtrlS, 0, 15}, KeyCase{kbCtrlE, 1, 12}, KeyCase{kbCtrlX, 12, 1}));

TEST_F(ColorSelectorTest, OtherKeysAreLeftAlone) {
  grid->color = 5;
  for (std::uint16_t key :
       {std::uint16_t{kbHome}, std::uint16_t{kbEnd}, std::uint16_t{kbPgDn}, std::uint16_t{'a'}})
    Key(key);
  EXPECT_EQ(grid->color, 5);
  EXPECT_EQ(log->CountOf(cmColorForegroundChanged), 0);
}

TEST_F(ColorSelectorTest, AClickSelectsTheSwatchUnderThePointer) {
  Click(kLeft + 3 + 2, kTopRow + 2);  // third row, second column, its last cell
  // Counted from zero that is row 2, column 1: 2 * 4 + 1 = 9.
  EXPECT_EQ(grid->color, 9);
  EXPECT_EQ(log->CountOf(cmColorForegroundChanged), 1);
}

TEST_F(ColorSelectorTest, DraggingFollowsThePointerAndOutsideRestoresTheOldColor) {
  grid->color = 7;
  driver.PushMouseDown(kLeft, kTopRow);
  driver.PushMouseMove(kLeft + 9, kTopRow + 3, mbLeftButton);
  driver.PushMouseUp(kLeft + 9, kTopRow + 3);
  Run();
  EXPECT_EQ(grid->color, 15);
  driver.PushMouseDown(kLeft, kTopRow + 1, mbLeftButton, 5000);
  // The press is on swatch 4 and the pointer then leaves the 12-cell grid. A result of 15 shows
  // that the colour held before the press came back, not the one under it.
  driver.PushMouseMove(kLeft + 20, kTopRow + 1, mbLeftButton);
  driver.PushMouseUp(kLeft + 20, kTopRow + 1);
  Run();
  EXPECT_EQ(grid->color, 15);  // released outside: the colour of the press time
}

TEST_F(ColorSelectorTest, AClickOnAnUnfocusedGridFocusesAndSelects) {
  auto* other = Add(std::make_unique<TView>(TRect(30, 3, 40, 4)));
  other->options |= ofSelectable;
  other->Select();
  Click(kLeft + 6, kTopRow);
  EXPECT_TRUE(grid->GetState(sfFocused));
  // Offset 6 is column 2 of the top row, so the click that brings the focus also picks colour 2.
  EXPECT_EQ(grid->color, 2);
}

TEST_F(ColorSelectorTest, TheBackgroundKindHasEightColorsInTwoRows) {
  auto* back = Add(std::make_unique<TColorSelector>(TRect(30, 3, 42, 7),
                                                    TColorSelector::ColorSel::kBackground));
  back->Select();
  back->color = 7;
  // With eight colours the wrap is between 7 and 0, and each of the three keys sends one
  // broadcast.
  Key(kbRight);
  EXPECT_EQ(back->color, 0);
  Key(kbUp);
  EXPECT_EQ(back->color, 7);
  Key(kbDown);
  EXPECT_EQ(back->color, 0);
  EXPECT_EQ(log->CountOf(cmColorBackgroundChanged), 3);
  EXPECT_EQ(driver.Cell(30, kTopRow + 2).ch, ' ');  // no third row
  Click(30 + 3, kTopRow + 3);                       // below the swatches: the old colour stays
  EXPECT_EQ(back->color, 0);
}

TEST_F(ColorSelectorTest, ColorSetBroadcastTakesTheColorFromAnAttribute) {
  // The attribute travels as a value inside infoPtr. A foreground grid keeps its low four bits, so
  // 0x4E gives 0x0E.
  Message(panel, evBroadcast, cmColorSet, reinterpret_cast<void*>(std::uintptr_t{0x4E}));
  EXPECT_EQ(grid->color, 0x0E);
}

TEST_F(ColorSelectorTest, SelectableFirstClickAndFramedByDefault) {
  EXPECT_TRUE(grid->options & ofSelectable);
  EXPECT_TRUE(grid->options & ofFirstClick);
  EXPECT_TRUE(grid->options & ofFramed);
}

}  // namespace
}  // namespace curvana
