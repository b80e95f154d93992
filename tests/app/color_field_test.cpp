/*
 * Checks that a colour grid placed in a panel exchanges its choice as a single byte, alone and as
 * part of the panel's record. The fixture selects the field so that keys reach it; the tests load
 * a colour, optionally press a key, and read the byte back.
 */
#include "app/color_field.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "screens_fixture.h"

namespace curvana {
namespace {

class ColorFieldTest : public ScreensFixture {
 protected:
  ColorFieldTest() {
    panel = AddPanel();
    field = panel->Insert(std::make_unique<TColorField>(TRect(2, 2, 14, 6)));
    field->Select();
  }
  std::uint8_t Data() {
    // 0xFF is no colour used here, so a GetData that wrote nothing would show up.
    std::uint8_t color = 0xFF;
    field->GetData(&color);
    return color;
  }

  TGroup* panel = nullptr;
  TColorField* field = nullptr;
};

TEST_F(ColorFieldTest, ExchangesOneColorByte) {
  EXPECT_EQ(field->DataSize(), 1u);
  EXPECT_EQ(field->selType, TColorSelector::ColorSel::kForeground);
  for (std::uint8_t color : {0, 9, 15}) {
    field->SetData(&color);
    EXPECT_EQ(Data(), color);
  }
}

struct KeyCase {
  std::uint8_t from;
  std::uint16_t key;
  std::uint8_t to;
};

// The record follows what the user chose on the grid.
TEST_F(ColorFieldTest, TheRecordFollowsTheKeys) {
  // Up and Down run through columns of four: Up from 1 leaves the top of column 1 for the bottom
  // of column 0, which is 12, and Down from 12 returns to 1. The corners 0 and 15 lead to each
  // other.
  const KeyCase cases[] = {{15, kbRight, 0}, {0, kbLeft, 15}, {0, kbUp, 15},
                           {1, kbUp, 12},    {15, kbDown, 0}, {12, kbDown, 1}};
  for (const KeyCase& c : cases) {
    field->SetData(&c.from);
    Key(c.key);
    EXPECT_EQ(Data(), c.to) << int(c.from) << " key " << c.key;
  }
}

// In a group's record the field takes exactly one byte, between its
// neighbours' bytes.
TEST_F(ColorFieldTest, TakesOneByteOfItsOwnersRecord) {
  panel->Insert(std::make_unique<TColorField>(TRect(20, 2, 32, 6)));
  const std::uint8_t in[2] = {4, 11};
  panel->SetData(in);
  EXPECT_EQ(panel->DataSize(), 2u);
  EXPECT_EQ(Data(), 4);
  std::uint8_t out[2] = {};
  panel->GetData(out);
  EXPECT_EQ(out[1], 11);
}

}  // namespace
}  // namespace curvana
