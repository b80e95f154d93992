#include "ui/scroller.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "control_fixture.h"
#include "ui/driver/keys.h"

namespace curvana {
namespace {

// Shows a grid whose cell (x, y) holds the letter 'a' + (x + y) % 26, from
// the scroll offset on.
class GridScroller : public TScroller {
 public:
  using TScroller::TScroller;
  // Neighbouring cells differ by one letter, so a shift by one shows at once. Only the sum of the
  // coordinates counts, so offsets (0, 1) and (1, 0) look the same and the tests compare
  // ScrollOffset too.
  void Draw() override {
    for (int y = 0; y < size.y; ++y) {
      TDrawBuffer b;
      for (int x = 0; x < size.x; ++x) {
        b.MoveChar(x, static_cast<char>('a' + (x + ScrollOffset.x + y + ScrollOffset.y) % 26),
                   MapColor(1), 1);
      }
      WriteLine(0, y, size.x, 1, b);
    }
  }
};

// A 10 x 5 scroller at (5, 3) with a horizontal bar under it and a vertical
// bar on its right, over an area of 30 x 20.
class ScrollerTest : public ControlFixture {
 protected:
  ScrollerTest() {
    // The bars come first because the scroller is constructed with pointers to them.
    hbar = Add(std::make_unique<TScrollBar>(TRect(5, 8, 15, 9)));
    vbar = Add(std::make_unique<TScrollBar>(TRect(15, 3, 16, 8)));
    scroller = Add(std::make_unique<GridScroller>(TRect(5, 3, 15, 8), hbar, vbar));
    scroller->SetLimit(30, 20);
    scroller->Select();
  }
  std::string FirstRow() const { return driver.Text(5, 3 + kTop, 10); }

  TScrollBar* hbar;
  TScrollBar* vbar;
  GridScroller* scroller;
};

TEST_F(ScrollerTest, TheLimitSetsTheBarsRangesAndPages) {
  // A bar's maximum is the limit less the view's size: 30 - 10 = 20 and 20 - 5 = 15. A page is one
  // less than the view, 9 and 4, so one column or row stays in sight.
  EXPECT_EQ(hbar->maxVal, 20);
  EXPECT_EQ(vbar->maxVal, 15);
  EXPECT_EQ(hbar->pgStep, 9);
  EXPECT_EQ(vbar->pgStep, 4);
  EXPECT_EQ(vbar->arStep, 1);
}

struct ScrollCase {
  int x, y;
  int offsetX, offsetY;
};

void PrintTo(const ScrollCase& c, std::ostream* os) {
  *os << "to " << c.x << "," << c.y;
}

class ScrollerClamp : public ScrollerTest, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(ScrollerClamp, TheOffsetStaysWithinTheLimitLessTheSize) {
  scroller->ScrollTo(GetParam().x, GetParam().y);
  EXPECT_EQ(scroller->ScrollOffset, (TPoint{GetParam().offsetX, GetParam().offsetY}));
  // Offset (20, 15) gives 35 % 26 = 9, the letter j.
  const char first = static_cast<char>('a' + (GetParam().offsetX + GetParam().offsetY) % 26);
  EXPECT_EQ(FirstRow().front(), first);
}

INSTANTIATE_TEST_SUITE_P(Targets, ScrollerClamp,
                         ::testing::Values(ScrollCase{3, 2, 3, 2}, ScrollCase{100, 100, 20, 15},
                                           ScrollCase{-4, -1, 0, 0}, ScrollCase{20, 15, 20, 15}));

TEST_F(ScrollerTest, ASmallerLimitPullsTheOffsetBack) {
  scroller->ScrollTo(20, 15);
  scroller->SetLimit(12, 6);
  // The new maximums are 12 - 10 = 2 and 6 - 5 = 1.
  EXPECT_EQ(scroller->ScrollOffset, (TPoint{2, 1}));
  scroller->SetLimit(4, 3);  // smaller than the view: no scrolling at all
  EXPECT_EQ(scroller->ScrollOffset, (TPoint{0, 0}));
  EXPECT_EQ(vbar->maxVal, 0);
}

TEST_F(ScrollerTest, TheBarsMoveTheViewWithMouseAndKeys) {
  Click(15, 3 + 4 + kTop);  // the vertical bar's down arrow
  EXPECT_EQ(scroller->ScrollOffset, (TPoint{0, 1}));
  EXPECT_EQ(FirstRow(), "bcdefghijk");
  vbar->options |= ofPostProcess;
  hbar->options |= ofPostProcess;
  // Each bar takes only its own keys: PgDn adds 4 to the vertical 1, End sends the horizontal bar
  // to 20 and Ctrl-PgUp returns the vertical one to 0.
  Key(kbPgDn);
  EXPECT_EQ(scroller->ScrollOffset, (TPoint{0, 5}));
  Key(kbEnd);
  EXPECT_EQ(scroller->ScrollOffset, (TPoint{20, 5}));
  Key(kbCtrlPgUp);
  EXPECT_EQ(scroller->ScrollOffset, (TPoint{20, 0}));
}

// A scroller that is set up before it is inserted (its bars' broadcasts
// cannot reach it yet) still follows them.
TEST_F(ScrollerTest, ANotYetInsertedScrollerFollowsItsBars) {
  auto* bar = Add(std::make_unique<TScrollBar>(TRect(50, 3, 51, 8)));
  auto loose = std::make_unique<GridScroller>(TRect(40, 3, 50, 8), nullptr, bar);
  loose->SetLimit(10, 40);
  loose->ScrollTo(0, 12);
  EXPECT_EQ(loose->ScrollOffset, (TPoint{0, 12}));
  loose->SetLimit(10, 8);
  // The bar's maximum falls to 8 - 5 = 3 and pulls the offset back from 12.
  EXPECT_EQ(loose->ScrollOffset, (TPoint{0, 3}));
}

TEST_F(ScrollerTest, ADirectionWithoutABarDoesNotScroll) {
  auto* only = Add(std::make_unique<GridScroller>(TRect(30, 3, 40, 8), nullptr, nullptr));
  only->SetLimit(50, 50);
  // The position is kept in the bars, so without them even a limit of 50 leaves the offset at
  // zero.
  only->ScrollTo(5, 5);
  EXPECT_EQ(only->ScrollOffset, (TPoint{0, 0}));
}

// Over the scroller a notch of the wheel scrolls three rows; over a bar it
// is three clicks on the bar's arrow, sideways for the horizontal one.
TEST_F(ScrollerTest, TheWheelScrollsThreeRowsANotch) {
  struct Case {
    const char* name;
    TPoint at;
    std::vector<std::uint8_t> notches;
    TPoint offset;
  };
  const Case cases[] = {
      {"down", {8, 5 + kTop}, {mwDown}, {0, 3}},
      {"down and up", {8, 5 + kTop}, {mwDown, mwDown, mwUp}, {0, 3}},
      {"down to the end", {8, 5 + kTop}, {mwDown, mwDown, mwDown, mwDown, mwDown, mwDown}, {0, 15}},
      {"up at the top", {8, 5 + kTop}, {mwUp}, {0, 0}},
      {"over the vertical bar", {15, 5 + kTop}, {mwDown, mwDown}, {0, 6}},
      {"over the horizontal bar", {8, 8 + kTop}, {mwDown}, {3, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    scroller->ScrollTo(0, 0);
    for (const std::uint8_t notch : c.notches) Wheel(c.at.x, c.at.y, notch);
    EXPECT_EQ(scroller->ScrollOffset, c.offset);
    EXPECT_EQ(FirstRow().front(), static_cast<char>('a' + (c.offset.x + c.offset.y) % 26));
  }
}

// Without a vertical bar, or with all of its area in view, a scroller has
// nothing to scroll: the wheel goes back to its owner. One that scrolls
// keeps it.
TEST_F(ScrollerTest, AScrollerWithNothingToScrollLeavesTheWheelToItsOwner) {
  auto group = std::make_unique<WheelOwner>(TRect(30, 3, 60, 8));
  auto* noBar = group->Insert(std::make_unique<GridScroller>(TRect(0, 0, 10, 5), nullptr, nullptr));
  auto* bar = group->Insert(std::make_unique<TScrollBar>(TRect(20, 0, 21, 5)));
  auto* fits = group->Insert(std::make_unique<GridScroller>(TRect(10, 0, 20, 5), nullptr, bar));
  fits->Select();
  auto* owner = Add(std::move(group));
  noBar->SetLimit(10, 50);
  fits->SetLimit(10, 5);
  ASSERT_TRUE(bar->GetState(sfVisible));
  Wheel(32, 4 + kTop, mwDown);
  Wheel(42, 4 + kTop, mwDown);
  Wheel(50, 4 + kTop, mwDown);  // the bar of a range of nothing
  EXPECT_EQ(owner->left, 3);
  EXPECT_EQ(noBar->ScrollOffset, (TPoint{0, 0}));
  EXPECT_EQ(fits->ScrollOffset, (TPoint{0, 0}));
  fits->SetLimit(10, 20);
  Wheel(42, 4 + kTop, mwDown);
  EXPECT_EQ(owner->left, 3);
  EXPECT_EQ(fits->ScrollOffset, (TPoint{0, 3}));
}

TEST_F(ScrollerTest, TheBarsShowOnlyWhileTheScrollerIsSelected) {
  EXPECT_TRUE(vbar->GetState(sfVisible));
  auto* other = Add(std::make_unique<TView>(TRect(30, 3, 40, 4)));
  other->options |= ofSelectable;
  other->Select();
  EXPECT_FALSE(vbar->GetState(sfVisible));
  EXPECT_FALSE(hbar->GetState(sfVisible));
  scroller->Select();
  EXPECT_TRUE(hbar->GetState(sfVisible));
}

}  // namespace
}  // namespace curvana
