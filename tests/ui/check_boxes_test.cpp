#include "ui/check_boxes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "control_fixture.h"
#include "ui/driver/keys.h"
#include "ui/input_line.h"

namespace curvana {
namespace {

class CheckBoxesTest : public ControlFixture {
 protected:
  // Boxes at (10, 2) of the panel, `rows` rows high, with an input line
  // elsewhere to take the focus from them.
  TCheckBoxes* AddBoxes(std::vector<std::string> items, int rows, int width = 30) {
    boxes =
        Add(std::make_unique<TCheckBoxes>(TRect(10, 2, 10 + width, 2 + rows), std::move(items)));
    line = Add(std::make_unique<TInputLine>(TRect(10, 20, 30, 21), 10));
    boxes->Select();
    return boxes;
  }
  std::string Row(int row, int length = 30) const {
    return driver.Text(10, 2 + row + kTop, length);
  }
  std::uint16_t Bits() {
    std::uint16_t bits = 0xEEEE;
    boxes->GetData(&bits);
    return bits;
  }

  TCheckBoxes* boxes = nullptr;
  TInputLine* line = nullptr;
};

const std::vector<std::string> kSeven = {"~D~egrees", "~B~roken", "~A~xes", "Mark ~X~",
                                         "Mark ~Y~",  "~F~rame",  "~T~hick"};

TEST_F(CheckBoxesTest, DrawsABoxPerItemWithTheMarkOfItsBit) {
  AddBoxes(kSeven, 13);
  const std::uint16_t bits = 0b0100101;
  boxes->SetData(&bits);
  EXPECT_EQ(Row(0, 16), " [X] Degrees    ");
  EXPECT_EQ(Row(1, 16), " [ ] Broken     ");
  EXPECT_EQ(Row(2, 16), " [X] Axes       ");
  EXPECT_EQ(Row(5, 16), " [X] Frame      ");
  EXPECT_EQ(Row(6, 16), " [ ] Thick      ");
  EXPECT_EQ(Row(7, 16), std::string(16, ' '));
}

TEST_F(CheckBoxesTest, SpaceAndClicksToggleBitsOfTheSixteenBitRecord) {
  AddBoxes(kSeven, 13);
  ASSERT_EQ(boxes->DataSize(), 2u);
  EXPECT_EQ(Bits(), 0);
  Key(kbSpace);
  EXPECT_EQ(Bits(), 0b1);
  Click(10 + 6, 2 + 3 + kTop);  // on the text of the fourth box
  EXPECT_EQ(boxes->sel, 3);
  EXPECT_EQ(Bits(), 0b1001);
  Click(10 + 1, 2 + 3 + kTop);
  EXPECT_EQ(Bits(), 0b1);
  Key(kbSpace);  // the cursor stayed on the fourth box
  EXPECT_EQ(Bits(), 0b1001);
  Click(10 + 6, 2 + 9 + kTop);  // below the last box: nothing
  EXPECT_EQ(Bits(), 0b1001);
  EXPECT_EQ(boxes->sel, 3);
}

TEST_F(CheckBoxesTest, APressReleasedOutsideTheItemDoesNotToggle) {
  AddBoxes(kSeven, 13);
  driver.PushMouseDown(10 + 2, 2 + 1 + kTop);
  driver.PushMouseMove(10 + 2, 2 + 4 + kTop, mbLeftButton);
  driver.PushMouseUp(10 + 2, 2 + 4 + kTop);
  Run();
  EXPECT_EQ(boxes->sel, 1);
  EXPECT_EQ(Bits(), 0);
}

TEST_F(CheckBoxesTest, HelpContextIsTheBasePlusTheItemUnderTheCursor) {
  AddBoxes(kSeven, 13);
  boxes->helpCtx = 23;
  for (int item = 0; item < 7; ++item) {
    EXPECT_EQ(boxes->GetHelpCtx(), 23 + item);
    EXPECT_EQ(app.GetHelpCtx(), 23 + item);  // through the focused chain
    Key(kbDown);
  }
  EXPECT_EQ(boxes->GetHelpCtx(), 23);  // Down on the last went round
  boxes->helpCtx = hcNoContext;
  Key(kbDown);
  EXPECT_EQ(boxes->GetHelpCtx(), hcNoContext);
}

struct MoveCase {
  std::uint16_t key;
  int from;
  int to;
};

void PrintTo(const MoveCase& c, std::ostream* os) {
  *os << "key " << std::hex << c.key << std::dec << " from " << c.from;
}

class CheckBoxesMove : public CheckBoxesTest, public ::testing::WithParamInterface<MoveCase> {};

// Seven boxes in columns of three: 0 3 6 / 1 4 / 2 5.
TEST_P(CheckBoxesMove, ArrowsMoveThroughTheColumns) {
  AddBoxes(kSeven, 3, 60);
  boxes->sel = GetParam().from;
  Key(GetParam().key);
  EXPECT_EQ(boxes->sel, GetParam().to);
  EXPECT_EQ(Bits(), 0);  // moving never toggles
}

INSTANTIATE_TEST_SUITE_P(
    Keys, CheckBoxesMove,
    ::testing::Values(MoveCase{kbDown, 0, 1}, MoveCase{kbDown, 2, 3}, MoveCase{kbDown, 6, 0},
                      MoveCase{kbUp, 0, 6}, MoveCase{kbUp, 3, 2}, MoveCase{kbRight, 0, 3},
                      MoveCase{kbRight, 3, 6}, MoveCase{kbRight, 6, 1},
                      MoveCase{kbRight, 4, 2},  // no third box in the second row
                      MoveCase{kbRight, 5, 0}, MoveCase{kbLeft, 3, 0},
                      MoveCase{kbLeft, 0, 5},  // the last box of the row above
                      MoveCase{kbLeft, 1, 6}));

TEST_F(CheckBoxesTest, ColumnsStartAfterTheWidestTextOfTheColumnBefore) {
  AddBoxes({"~A~", "~L~onger", "~C~"}, 2, 40);
  EXPECT_EQ(Row(0, 20), " [ ] A       [ ] C  ");
  EXPECT_EQ(Row(1, 20), " [ ] Longer         ");
  Click(10 + 13, 2 + kTop);
  EXPECT_EQ(Bits(), 0b100);
}

TEST_F(CheckBoxesTest, HotLettersMoveThereAndToggle) {
  AddBoxes(kSeven, 13);
  line->Select();
  Type("a");  // the input line takes plain letters
  EXPECT_EQ(Bits(), 0);
  EXPECT_EQ(line->Text(), "a");
  Key(GetAltCode('F'));
  EXPECT_TRUE(boxes->GetState(sfFocused));
  EXPECT_EQ(boxes->sel, 5);
  EXPECT_EQ(Bits(), 0b100000);
  Type("x");  // plain letters work while the boxes have the focus
  EXPECT_EQ(boxes->sel, 3);
  EXPECT_EQ(Bits(), 0b101000);
}

TEST_F(CheckBoxesTest, DisabledItemsAreSkippedAndDimmed) {
  AddBoxes(kSeven, 13);
  boxes->SetButtonState(0b10, false);
  Key(kbDown);
  EXPECT_EQ(boxes->sel, 2);
  Key(GetAltCode('B'));
  EXPECT_EQ(Bits(), 0);
  EXPECT_EQ(driver.Attr(10 + 5, 2 + 1 + kTop), 0x38);
  boxes->SetButtonState(0x7F, false);
  EXPECT_FALSE(boxes->options & ofSelectable);
}

// In a grey dialog: black on cyan, white on cyan under the cursor while
// focused, yellow hot letters.
TEST_F(CheckBoxesTest, ColorsOfNormalFocusedAndHotLetters) {
  AddBoxes(kSeven, 13);
  const int y0 = 2 + kTop;
  EXPECT_EQ(driver.Attr(10 + 6, y0), 0x3F);      // "e" of Degrees, under the cursor
  EXPECT_EQ(driver.Attr(10 + 5, y0), 0x3E);      // hot letter D
  EXPECT_EQ(driver.Attr(10 + 6, y0 + 1), 0x30);  // "r" of Broken
  EXPECT_EQ(driver.Attr(10 + 5, y0 + 1), 0x3E);
  line->Select();
  EXPECT_EQ(driver.Attr(10 + 6, y0), 0x30);
}

}  // namespace
}  // namespace curvana
