/*
 * Works a vertical and a horizontal scroll bar through calls, clicks, drags, held buttons and
 * keys, and checks their values, their drawn cells and the broadcasts in the log. The constructor
 * gives both bars their ranges and then empties the log, so counts start at zero. Mouse rows are
 * counted from the vertical bar's top: 0 is the up arrow, 1 to 5 the track, 6 the down arrow.
 */
#include "ui/scroll_bar.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>

#include "control_fixture.h"
#include "ui/driver/keys.h"

namespace curvana {
namespace {

// A vertical bar at (40, 2)-(41, 9) (7 cells: 5 between the arrows) and a
// horizontal one at (10, 12)-(20, 13).
class ScrollBarTest : public ControlFixture {
 protected:
  ScrollBarTest() {
    vbar = Add(std::make_unique<TScrollBar>(TRect(40, 2, 41, 9)));
    hbar = Add(std::make_unique<TScrollBar>(TRect(10, 12, 20, 13)));
    // Value, minimum, maximum, page step, arrow step.
    vbar->SetParams(0, 0, 8, 3, 1);
    hbar->SetParams(0, 0, 100, 10, 1);
    log->entries.clear();
  }
  std::string Column() const {
    std::string cells;
    for (int y = 2; y < 9; ++y) cells += driver.Text(40, y + kTop, 1);
    return cells;
  }
  int Changes() const { return log->CountOf(cmScrollBarChanged); }

  TScrollBar* vbar;
  TScrollBar* hbar;
};

TEST_F(ScrollBarTest, TheThumbShowsTheValueBetweenTheArrows) {
  EXPECT_EQ(Column(), "\u25b2\u25a0\u2592\u2592\u2592\u2592\u25bc");
  // Nine values share five cells: 0 gives the first, 4 the middle one and 8 the last.
  vbar->SetValue(4);
  EXPECT_EQ(Column(), "\u25b2\u2592\u2592\u25a0\u2592\u2592\u25bc");
  vbar->SetValue(8);
  EXPECT_EQ(Column(), "\u25b2\u2592\u2592\u2592\u2592\u25a0\u25bc");
  EXPECT_EQ(driver.Text(10, 12 + kTop, 10),
            "\u25c4\u25a0\u2592\u2592\u2592\u2592\u2592\u2592\u2592\u25ba");
  // Grey dialog: cyan on blue.
  EXPECT_EQ(driver.Attr(40, 2 + kTop), 0x13);
}

TEST_F(ScrollBarTest, ValuesAreKeptInRangeAndOnlyRealChangesAreBroadcast) {
  vbar->SetValue(20);
  EXPECT_EQ(vbar->value, 8);
  EXPECT_EQ(Changes(), 1);
  EXPECT_EQ(log->entries.back().infoPtr, vbar);
  // The same value again and a new step leave the value alone, so neither adds a broadcast.
  vbar->SetValue(8);
  vbar->SetStep(2, 1);
  EXPECT_EQ(Changes(), 1);
  vbar->SetRange(0, 5);  // a smaller range moves the value
  EXPECT_EQ(vbar->value, 5);
  EXPECT_EQ(Changes(), 2);
  vbar->SetParams(3, 4, 2, 1, 1);  // a maximum below the minimum counts as the minimum
  EXPECT_EQ(vbar->minVal, 4);
  EXPECT_EQ(vbar->maxVal, 4);
  EXPECT_EQ(vbar->value, 4);
}

struct ClickCase {
  const char* name;
  int start;
  int y;  // row of the bar clicked
  int value;
};

void PrintTo(const ClickCase& c, std::ostream* os) {
  *os << c.name;
}

class ScrollBarClick : public ScrollBarTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ScrollBarClick, ArrowsStepAndPageAreasPage) {
  vbar->SetValue(GetParam().start);
  // Setting the start value can broadcast a change; without this the first entry would not be the
  // click's.
  log->entries.clear();
  Click(40, 2 + GetParam().y + kTop);
  EXPECT_EQ(vbar->value, GetParam().value);
  ASSERT_FALSE(log->entries.empty());
  // Comes before any change, and also when the value stays, as for a click on the thumb.
  EXPECT_EQ(log->entries.front().command, cmScrollBarClicked);
}

// With a page step of 3, a click below the thumb gives 0 + 3 = 3 and one above it 8 - 3 = 5. Value
// 4 puts the thumb on row 3, so a click there hits it and changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Parts, ScrollBarClick,
    ::testing::Values(ClickCase{"DownArrow", 0, 6, 1}, ClickCase{"UpArrow", 4, 0, 3},
                      ClickCase{"UpArrowAtMinimum", 0, 0, 0}, ClickCase{"PageBelowThumb", 0, 4, 3},
                      ClickCase{"PageAboveThumb", 8, 2, 5}, ClickCase{"OnTheThumb", 4, 3, 4}),
    [](const ::testing::TestParamInfo<ClickCase>& info) { return std::string(info.param.name); });

TEST_F(ScrollBarTest, DraggingTheThumbSetsTheValue) {
  driver.PushMouseDown(40, 2 + 1 + kTop);
  // Row 3 is two of the four steps down the track: 2 * 8 / 4 = 4.
  driver.PushMouseMove(40, 2 + 3 + kTop, mbLeftButton);
  driver.PushMouseMove(40, 2 + 9 + kTop, mbLeftButton);  // beyond the end
  driver.PushMouseUp(40, 2 + 9 + kTop);
  Run();
  EXPECT_EQ(vbar->value, 8);
  EXPECT_EQ(Changes(), 2);  // 4 on the way, then 8
}

TEST_F(ScrollBarTest, AHeldArrowRepeats) {
  driver.PushMouseDown(40, 2 + 6 + kTop, mbLeftButton, 0);
  driver.PushMouseUp(40, 2 + 6 + kTop, 300);  // released before the first repeat
  Run();
  EXPECT_EQ(vbar->value, 1);
  driver.PushMouseDown(40, 2 + 6 + kTop, mbLeftButton, 10000);
  driver.PushMouseUp(40, 2 + 6 + kTop, 11000);
  Run();
  // A lower bound keeps the test free of the exact repeat rate.
  EXPECT_GE(vbar->value, 1 + 5);
}

TEST_F(ScrollBarTest, AHeldPageAreaStopsWhenTheThumbReachesThePointer) {
  vbar->SetParams(0, 0, 100, 10, 1);
  driver.PushMouseDown(40, 2 + 3 + kTop, mbLeftButton, 0);
  // Held long enough for pages of 10 to run to the far end, so a thumb on row 3 shows that the
  // pointer's row stopped it.
  driver.PushMouseUp(40, 2 + 3 + kTop, 5000);
  Run();
  EXPECT_EQ(vbar->GetPos(), 3);
}

struct KeyCase {
  bool vertical;
  std::uint16_t key;
  int value;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
  *os << (c.vertical ? "vertical" : "horizontal") << " key " << std::hex << c.key;
}

class ScrollBarKeys : public ScrollBarTest, public ::testing::WithParamInterface<KeyCase> {};

// The bars get the keys that the focused view leaves, in the post-process
// phase.
TEST_P(ScrollBarKeys, KeysStepTheBarThatTakesTheKeyboard) {
  TScrollBar* bar = GetParam().vertical ? vbar : hbar;
  bar->options |= ofPostProcess;
  bar->SetValue(GetParam().vertical ? 4 : 50);
  // A plain view that takes the focus and uses no keys, so they go on to the bar.
  auto* focused = Add(std::make_unique<TView>(TRect(2, 20, 20, 21)));
  focused->options |= ofSelectable;
  focused->Select();
  Key(GetParam().key);
  EXPECT_EQ(bar->value, GetParam().value);
}

// Vertical cases start at 4 with pages of 3, horizontal ones at 50 with pages of 10. In the last
// case Up means nothing to a horizontal bar, so 50 stays.
INSTANTIATE_TEST_SUITE_P(
    Keys, ScrollBarKeys,
    ::testing::Values(KeyCase{true, kbUp, 3}, KeyCase{true, kbDown, 5}, KeyCase{true, kbPgUp, 1},
                      KeyCase{true, kbPgDn, 7}, KeyCase{true, kbCtrlPgUp, 0},
                      KeyCase{true, kbCtrlPgDn, 8}, KeyCase{false, kbLeft, 49},
                      KeyCase{false, kbRight, 51}, KeyCase{false, kbCtrlLeft, 40},
                      KeyCase{false, kbCtrlRight, 60}, KeyCase{false, kbHome, 0},
                      KeyCase{false, kbEnd, 100}, KeyCase{false, kbUp, 50}));

TEST_F(ScrollBarTest, WithoutTheKeyboardOptionKeysPassBy) {
  vbar->SetValue(4);
  Key(kbDown);
  EXPECT_EQ(vbar->value, 4);
}

}  // namespace
}  // namespace curvana
