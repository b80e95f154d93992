/*
 * Runs a list box over a collection that belongs to the test and checks that its focused item, top
 * item, scroll bar and drawn rows agree. Build fills the collection, adds the bar, the list and an
 * input line that can take the focus away, and hands the collection over in a packed TListBoxRec.
 * Keys and clicks on the bar move the focus, and the view scrolls to keep it visible; the wheel
 * over the list moves the top item alone. The tests with several columns build their own list
 * without a bar.
 */
#include "ui/list_box.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "control_fixture.h"
#include "ui/collection.h"
#include "ui/driver/keys.h"
#include "ui/input_line.h"
#include "ui/scroll_bar.h"
#include "ui/string_item.h"

namespace curvana {
namespace {

// Counts the calls of FocusItem, the hook a program replaces.
class CountingListBox : public TListBox {
 public:
  using TListBox::TListBox;
  // The call is noted and then passed on, because the base class does the actual move of focus,
  // view and bar.
  void FocusItem(int item) override {
    focusCalls.push_back(item);
    TListBox::FocusItem(item);
  }
  std::vector<int> focusCalls;
};

// A five-row list at (3, 2)-(45, 7) with its bar at (45, 2)-(46, 7), over
// `count` items named "item 0", "item 1"...
class ListBoxTest : public ControlFixture {
 protected:
  // The items go in before the record is set, so the list finds them all when it takes its range,
  // and the bar comes before the list, whose constructor needs it.
  void Build(int count) {
    for (int i = 0; i < count; ++i)
      items.Insert(std::make_unique<TStringItem>("item " + std::to_string(i)));
    bar = Add(std::make_unique<TScrollBar>(TRect(45, 2, 46, 7)));
    list = Add(std::make_unique<CountingListBox>(TRect(3, 2, 45, 7), 1, bar));
    line = Add(std::make_unique<TInputLine>(TRect(3, 10, 20, 11), 10));
    TListBoxRec rec;
    rec.items = &items;
    rec.selection = 0;
    std::vector<unsigned char> bytes(TListBoxRec::kSize);
    rec.Store(bytes.data());
    list->SetData(bytes.data());
    list->Select();
    // Setting the data and selecting may already have focused an item; clearing leaves just the
    // calls caused by the test itself.
    list->focusCalls.clear();
  }
  // 42 cells is the width of the list, from column 3 up to the bar at 45.
  std::string Row(int row) const { return driver.Text(3, 2 + row + kTop, 42); }
  // A row as the list draws it: a blank, the text and blanks up to 42 cells, so "item 0" is
  // followed by 35. The text may have at most 41 characters.
  static std::string Padded(const std::string& text) {
    return " " + text + std::string(41 - text.size(), ' ');
  }

  TCollection items{10, 5};
  TScrollBar* bar = nullptr;
  CountingListBox* list = nullptr;
  TInputLine* line = nullptr;
};

TEST_F(ListBoxTest, ShowsTheItemsFromTheTopItemWithTheFocusedOneHighlighted) {
  Build(8);
  EXPECT_EQ(Row(0), Padded("item 0"));
  EXPECT_EQ(Row(4), Padded("item 4"));
  // Grey dialog: focused white on green, others black on cyan.
  EXPECT_EQ(driver.Attr(3 + 1, 2 + kTop), 0x2F);
  EXPECT_EQ(driver.Attr(3 + 1, 3 + kTop), 0x30);
  line->Select();  // without the focus the focused item shows as selected
  EXPECT_EQ(driver.Attr(3 + 1, 2 + kTop), 0x3E);
}

// The item focused before the key, and the focused and top items expected after it.
struct KeyCase {
  const char* name;
  int start;
  std::uint16_t key;
  int focused;
  int topItem;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
  *os << c.name;
}

class ListBoxKeys : public ListBoxTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(ListBoxKeys, MoveTheFocusAndScroll) {
  const KeyCase& c = GetParam();
  Build(12);
  // Focusing the start item also scrolls to it: item 9 in five rows makes item 5 the top one. The
  // call is then cleared, so that the key's own call stands alone.
  list->FocusItem(c.start);
  list->focusCalls.clear();
  Key(c.key);
  EXPECT_EQ(list->Focused, c.focused);
  EXPECT_EQ(list->TopItem, c.topItem);
  EXPECT_EQ(bar->value, c.focused);  // the bar keeps in step
  // Exactly one call per key, even at the first or last item where the focus stays put.
  EXPECT_EQ(list->focusCalls, std::vector<int>{c.focused});
  EXPECT_EQ(Row(c.focused - c.topItem), Padded("item " + std::to_string(c.focused)));
}

// Twelve items in five rows put the last page at 12 - 5 = 7. PgDn from 0 focuses 5 and scrolls
// just far enough to show it, to 1; from 9 it would reach 14 and is held at 11. PgUp from 11 gives
// 6, above the top item 7, so 6 becomes the top. Home and End stay within the visible page.
INSTANTIATE_TEST_SUITE_P(
    Keys, ListBoxKeys,
    ::testing::Values(KeyCase{"Down", 0, kbDown, 1, 0}, KeyCase{"DownScrolls", 4, kbDown, 5, 1},
                      KeyCase{"DownAtLast", 11, kbDown, 11, 7}, KeyCase{"UpAtFirst", 0, kbUp, 0, 0},
                      KeyCase{"UpScrolls", 7, kbUp, 6, 3}, KeyCase{"PgDn", 0, kbPgDn, 5, 1},
                      KeyCase{"PgDnClamped", 9, kbPgDn, 11, 7}, KeyCase{"PgUp", 11, kbPgUp, 6, 6},
                      KeyCase{"HomeIsTopOfPage", 9, kbHome, 5, 5},
                      KeyCase{"EndIsBottomOfPage", 1, kbEnd, 4, 0},
                      KeyCase{"CtrlPgDnIsLast", 0, kbCtrlPgDn, 11, 7},
                      KeyCase{"CtrlPgUpIsFirst", 9, kbCtrlPgUp, 0, 0}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

TEST_F(ListBoxTest, SpaceAndDoubleClickSelectTheItemWithABroadcast) {
  Build(5);
  Key(kbDown);
  // Moving the focus is not a selection and sends no broadcast.
  EXPECT_EQ(log->CountOf(cmListItemSelected), 0);
  Key(kbSpace);
  ASSERT_EQ(log->CountOf(cmListItemSelected), 1);
  // The broadcast carries the list itself, so a receiver can tell which list was used.
  EXPECT_EQ(log->entries.back().infoPtr, list);
  Click(3 + 5, 2 + 3 + kTop);  // one click focuses only
  EXPECT_EQ(list->Focused, 3);
  EXPECT_EQ(log->CountOf(cmListItemSelected), 1);
  // The double click first moves the focus from 3 to 2 and then sends a single broadcast for that
  // item.
  driver.PushDoubleClick(3 + 5, 2 + 2 + kTop, 5000);
  Run();
  EXPECT_EQ(list->Focused, 2);
  EXPECT_EQ(log->CountOf(cmListItemSelected), 2);
}

TEST_F(ListBoxTest, AClickBelowTheLastItemChangesNothing) {
  Build(2);
  // The fifth row is inside the view but past its two items, so neither the focus nor the log may
  // change.
  driver.PushDoubleClick(3 + 5, 2 + 4 + kTop);
  Run();
  EXPECT_EQ(list->Focused, 0);
  EXPECT_EQ(log->CountOf(cmListItemSelected), 0);
}

TEST_F(ListBoxTest, TheScrollBarMovesTheFocus) {
  Build(12);
  // The focus has to be elsewhere first, or the check that the click brings it to the list would
  // prove nothing.
  line->Select();
  Click(45, 2 + 4 + kTop);  // the bar's down arrow
  EXPECT_EQ(bar->value, 1);
  EXPECT_EQ(list->Focused, 1);
  EXPECT_TRUE(list->GetState(sfFocused));  // a click on the bar selects the list
  // The bar's values are item indexes, so 12 items end at 11.
  EXPECT_EQ(bar->maxVal, 11);
}

TEST_F(ListBoxTest, TheRecordCarriesTheCollectionAndTheFocusedItem) {
  Build(6);
  Key(kbDown);
  Key(kbDown);
  std::vector<unsigned char> bytes(list->DataSize());
  // The packed record is a pointer followed by two bytes for the selection, with no padding.
  ASSERT_EQ(bytes.size(), sizeof(TCollection*) + 2);
  list->GetData(bytes.data());
  const TListBoxRec rec = TListBoxRec::Load(bytes.data());
  EXPECT_EQ(rec.items, &items);
  EXPECT_EQ(rec.selection, 2);

  TCollection other(4, 4);
  other.Insert(std::make_unique<TStringItem>("alpha"));
  other.Insert(std::make_unique<TStringItem>("beta"));
  TListBoxRec next{&other, 7};  // a selection beyond the end is kept inside
  next.Store(bytes.data());
  list->SetData(bytes.data());
  // The list now refers to the other collection itself, not to a copy, and takes its range from
  // it. Selection 7 becomes 1, the last of two items.
  EXPECT_EQ(list->List(), &other);
  EXPECT_EQ(list->Range, 2);
  EXPECT_EQ(list->Focused, 1);
  EXPECT_EQ(Row(0), Padded("alpha"));
  EXPECT_EQ(Row(2), Padded(""));
}

TEST_F(ListBoxTest, AnEmptyListDrawsNothingAndIgnoresSelection) {
  Build(0);
  for (int row = 0; row < 5; ++row) EXPECT_EQ(Row(row), Padded("")) << row;
  Key(kbSpace);
  Key(kbDown);
  EXPECT_EQ(log->CountOf(cmListItemSelected), 0);
  // With no items there is nothing to focus, so neither key may reach FocusItem.
  EXPECT_TRUE(list->focusCalls.empty());
}

TEST_F(ListBoxTest, ShrinkingTheRangeKeepsTheFocusInside) {
  Build(6);
  list->FocusItem(5);
  // Removed from the back, so the second index still means the item intended.
  items.AtFree(5);
  items.AtFree(4);
  // The list learns of the removals through this call. Four items are left, so the focus moves
  // from 5 to 3, and the bar's maximum and value follow.
  list->SetRange(items.Count());
  EXPECT_EQ(list->Focused, 3);
  EXPECT_EQ(bar->maxVal, 3);
  EXPECT_EQ(bar->value, 3);
}

TEST_F(ListBoxTest, LongTextsAreCutAtTheViewsEdge) {
  // Inserted ahead of Build(0), which adds none, so this is item 0. Of its 60 characters 41 fit
  // after the leading blank.
  items.Insert(std::make_unique<TStringItem>(std::string(60, 'x')));
  Build(0);
  list->SetRange(1);
  EXPECT_EQ(Row(0), " " + std::string(41, 'x'));
  EXPECT_EQ(driver.Text(45, 2 + kTop, 1), "\u25b2");  // the bar is untouched
}

// Two columns of 3 rows in 20 cells: each column 11 wide with a divider.
TEST_F(ListBoxTest, ColumnsFillTopToBottomWithDividers) {
  for (int i = 0; i < 8; ++i) items.Insert(std::make_unique<TStringItem>("i" + std::to_string(i)));
  auto* twoCols = Add(std::make_unique<TListBox>(TRect(50, 2, 70, 5), 2, nullptr));
  twoCols->NewList(&items);
  twoCols->Select();
  // Items run down the first column and go on in the second, so the top row pairs item 0 with item
  // 3. The second column gets the 9 cells left after the first one and its divider.
  EXPECT_EQ(driver.Text(50, 2 + kTop, 20), " i0       \u2502 i3      ");
  EXPECT_EQ(driver.Text(50, 4 + kTop, 20), " i2       \u2502 i5      ");
  // Right moves by a whole column, which is three items.
  Key(kbRight);
  EXPECT_EQ(twoCols->Focused, 3);
  Key(kbRight);
  Key(kbDown);  // to item 7: a new page
  EXPECT_EQ(twoCols->Focused, 7);
  EXPECT_EQ(twoCols->TopItem, 3);
  EXPECT_EQ(driver.Text(50, 2 + kTop, 20), " i3       \u2502 i6      ");
  // The click falls in the second column, second row: top item 3, plus 3 for the column, plus 1
  // for the row, is 7.
  Click(50 + 14, 3 + kTop);
  EXPECT_EQ(twoCols->Focused, 7);
}

// A notch of the wheel over the list scrolls its items three rows and leaves
// the focus (and the bar, which follows the focus) where it is, even when
// another view has the focus; over the bar it is three clicks on an arrow.
TEST_F(ListBoxTest, TheWheelScrollsTheItemsThreeRowsANotch) {
  struct Case {
    const char* name;
    int x;  // the column turned over: the list's, or its bar's
    std::vector<std::uint8_t> notches;
    int topItem;
    int focused;
    bool listFocused;
  };
  // The last page starts at 7, so three notches of three rows stop there instead of at 9. Over the
  // bar, two notches are six clicks: the focus goes to 6, the view scrolls to 6 - 4 = 2 to show
  // it, and the list gains the focus as with any click on its bar.
  const Case cases[] = {
      {"down", 10, {mwDown}, 3, 0, false},
      {"down to the last page", 10, {mwDown, mwDown, mwDown}, 7, 0, false},
      {"down and up", 10, {mwDown, mwDown, mwUp}, 3, 0, false},
      {"up at the top", 10, {mwUp}, 0, 0, false},
      {"over the bar", 45, {mwDown, mwDown}, 2, 6, true},
  };
  Build(12);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Focusing item 0 also scrolls back to the top, so each case starts from the same view; the
    // input line then takes the focus away again.
    list->FocusItem(0);
    line->Select();
    for (const std::uint8_t notch : c.notches) Wheel(c.x, 2 + 2 + kTop, notch);
    EXPECT_EQ(list->TopItem, c.topItem);
    EXPECT_EQ(list->Focused, c.focused);
    EXPECT_EQ(bar->value, c.focused);
    EXPECT_EQ(list->GetState(sfFocused), c.listFocused);
    EXPECT_EQ(Row(0), Padded("item " + std::to_string(c.topItem)));
  }
}

TEST_F(ListBoxTest, SeveralColumnsScrollAColumnANotch) {
  for (int i = 0; i < 8; ++i) items.Insert(std::make_unique<TStringItem>("i" + std::to_string(i)));
  auto* twoCols = Add(std::make_unique<TListBox>(TRect(50, 2, 70, 5), 2, nullptr));
  twoCols->NewList(&items);
  Wheel(55, 3 + kTop, mwDown, 2);
  // A step is one column, three items. From item 3 the two columns already show everything up to
  // the last item, 7, so the view goes no further.
  EXPECT_EQ(twoCols->TopItem, 3);
  EXPECT_EQ(driver.Text(50, 2 + kTop, 20), " i3       \u2502 i6      ");
  Wheel(55, 3 + kTop, mwUp);
  EXPECT_EQ(twoCols->TopItem, 0);
}

// A list whose items all show has nothing to scroll: the wheel goes back to
// its owner, as every event a view leaves does.
TEST_F(ListBoxTest, AListThatShowsAllItsItemsLeavesTheWheelToItsOwner) {
  auto* owner = Add(std::make_unique<WheelOwner>(TRect(50, 2, 70, 12)));
  // Both lists have five rows: two items fit entirely, twelve do not.
  TCollection few(2, 2), many(12, 2);
  for (int i = 0; i < 12; ++i) {
    if (i < 2) few.Insert(std::make_unique<TStringItem>("f" + std::to_string(i)));
    many.Insert(std::make_unique<TStringItem>("m" + std::to_string(i)));
  }
  auto* fits = owner->Insert(std::make_unique<TListBox>(TRect(0, 0, 20, 5), 1, nullptr));
  auto* scrolls = owner->Insert(std::make_unique<TListBox>(TRect(0, 5, 20, 10), 1, nullptr));
  fits->NewList(&few);
  scrolls->NewList(&many);
  // The first turn is over the short list, in the owner's upper five rows, and reaches the owner.
  // The second is over the long one below, which uses it to scroll three rows, so the owner's
  // count stays at 1.
  Wheel(55, 2 + 1 + kTop, mwDown);
  EXPECT_EQ(owner->left, 1);
  EXPECT_EQ(fits->TopItem, 0);
  Wheel(55, 7 + 1 + kTop, mwDown);
  EXPECT_EQ(owner->left, 1);
  EXPECT_EQ(scrolls->TopItem, 3);
}

}  // namespace
}  // namespace curvana
