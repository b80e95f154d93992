// The 8-byte form of the event record, as a recording file holds it.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "ui/driver/event.h"

namespace curvana {
namespace {

using Bytes = std::array<std::uint8_t, 8>;

// Leaves the wheel field at its default, so a press, release or move that is read back must show
// that same default.
TEvent Mouse(std::uint16_t what, std::uint8_t buttons, bool twice, int x, int y) {
  TEvent e;
  e.what = what;
  e.mouse.buttons = buttons;
  e.mouse.doubleClick = twice;
  e.mouse.where = {x, y};
  return e;
}

// Goes through Mouse with no double click, because byte 3 of the record holds the direction here
// and the double-click flag in the other mouse events.
TEvent Wheel(std::uint8_t direction, std::uint8_t buttons, int x, int y) {
  TEvent e = Mouse(evMouseWheel, buttons, false, x, y);
  e.mouse.wheel = direction;
  return e;
}

// Also serves pasted characters: evPaste keeps its character in keyCode, as a key press does.
TEvent Key(std::uint16_t code, std::uint16_t what = evKeyDown) {
  TEvent e;
  e.what = what;
  e.keyDown.keyCode = code;
  return e;
}

// The info goes in as one 32-bit word, which fills bytes 4 to 7 of the record.
TEvent Message(std::uint16_t what, std::uint16_t command, std::uint32_t info) {
  TEvent e;
  e.what = what;
  e.message.command = command;
  e.message.SetInfoWord(info);
  return e;
}

TEST(EventRecordTest, EachClassHasItsLittleEndianLayoutAndReadsBack) {
  struct Case {
    const char* name;
    TEvent event;
    Bytes bytes;
  };
  // Bytes 0 and 1 hold what, low byte first. Mouse coordinates are 16-bit two's complement: x =
  // 300 is 0x012C, written 0x2C, 1, and y = -2 is written 0xFE, 0xFF.
  const Case cases[] = {
      {"nothing", TEvent{}, {0, 0, 0, 0, 0, 0, 0, 0}},
      {"double press", Mouse(evMouseDown, mbLeftButton, true, 12, 7), {1, 0, 1, 1, 12, 0, 7, 0}},
      {"release", Mouse(evMouseUp, 0, false, 79, 24), {2, 0, 0, 0, 79, 0, 24, 0}},
      {"right drag", Mouse(evMouseMove, mbRightButton, false, 300, 2), {4, 0, 2, 0, 0x2C, 1, 2, 0}},
      {"auto off screen",
       Mouse(evMouseAuto, 1, false, -1, -2),
       {8, 0, 1, 0, 0xFF, 0xFF, 0xFE, 0xFF}},
      {"wheel up", Wheel(mwUp, 0, 3, 24), {0x20, 0, 0, 1, 3, 0, 24, 0}},
      {"wheel down, left held", Wheel(mwDown, 1, 79, 0), {0x20, 0, 1, 2, 79, 0, 0, 0}},
      {"F2", Key(0x3C00), {0x10, 0, 0x00, 0x3C, 0, 0, 0, 0}},
      {"pasted n tilde", Key(0xA4, evPaste), {0x40, 0, 0xA4, 0, 0, 0, 0, 0}},
      {"Esc", Key(0x011B), {0x10, 0, 0x1B, 0x01, 0, 0, 0, 0}},
      {"cmQuit", Message(evCommand, 1, 0), {0, 1, 1, 0, 0, 0, 0, 0}},
      {"help topic", Message(evCommand, 124, 0x7FFF), {0, 1, 124, 0, 0xFF, 0x7F, 0, 0}},
      {"broadcast", Message(evBroadcast, 71, 0x12345678), {0, 2, 71, 0, 0x78, 0x56, 0x34, 0x12}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SerializeEvent(c.event), c.bytes);
    const TEvent back = DeserializeEvent(c.bytes);
    EXPECT_EQ(back.what, c.event.what);
    // Only the fields of the event's own class are compared; the empty event has no class bit, so
    // its what is all that is checked.
    if (c.event.what & evMouse) {
      EXPECT_EQ(back.mouse.buttons, c.event.mouse.buttons);
      // A wheel-up record has 1 in byte 3, yet must read back with no double click; likewise a
      // double press must not read back as a wheel turn.
      EXPECT_EQ(back.mouse.doubleClick, c.event.mouse.doubleClick);
      EXPECT_EQ(back.mouse.where, c.event.mouse.where);
      EXPECT_EQ(back.mouse.wheel, c.event.mouse.wheel);
    } else if (c.event.what & evKeyboard) {
      EXPECT_EQ(back.keyDown.keyCode, c.event.keyDown.keyCode);
    } else if (c.event.what & evMessage) {
      EXPECT_EQ(back.message.command, c.event.message.command);
      EXPECT_EQ(back.message.InfoWord(), c.event.message.InfoWord());
    }
  }
}

// Bytes without meaning for the class are ignored when read, and any
// non-zero double-click byte counts.
TEST(EventRecordTest, ReadingIgnoresTheUnusedBytes) {
  const TEvent key = DeserializeEvent({0x10, 0, 0x0D, 0x1C, 0xAA, 0xBB, 0xCC, 0xDD});
  EXPECT_EQ(key.what, evKeyDown);
  EXPECT_EQ(key.keyDown.keyCode, 0x1C0D);
  // Writing the event again gives zeros in bytes 4 to 7, not the 0xAA to 0xDD that were read.
  EXPECT_EQ(SerializeEvent(key), (Bytes{0x10, 0, 0x0D, 0x1C, 0, 0, 0, 0}));
  const TEvent press = DeserializeEvent({1, 0, 1, 0xFF, 3, 0, 4, 0});
  EXPECT_TRUE(press.mouse.doubleClick);
  // The flag is written as 1 whatever non-zero byte it was read from, so 0xFF does not survive the
  // round trip.
  EXPECT_EQ(SerializeEvent(press)[3], 1);
}

}  // namespace
}  // namespace curvana
