/*
 * Packs an event into eight bytes and rebuilds it, byte by byte, so the layout does not depend on
 * the host's byte order. Both directions choose the body by the same class masks, so a change to
 * one needs the same change in the other. Members outside the event's class are not stored and
 * come back with their defaults.
 */
#include "ui/driver/event.h"

namespace curvana {
namespace {

void Put16(std::array<std::uint8_t, 8>& b, int at, std::uint16_t v) {
  b[at] = v & 0xFF;
  b[at + 1] = v >> 8;
}

std::uint16_t Get16(const std::array<std::uint8_t, 8>& b, int at) {
  return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

}  // namespace

std::array<std::uint8_t, 8> SerializeEvent(const TEvent& event) {
  std::array<std::uint8_t, 8> b{};
  Put16(b, 0, event.what);
  if (event.what & evMouse) {
    b[2] = event.mouse.buttons;
    b[3] = event.what == evMouseWheel ? event.mouse.wheel : event.mouse.doubleClick ? 1 : 0;
    // Keeps the low 16 bits: -1 is stored as 0xFFFF, and the signed cast on reading makes it -1
    // again.
    Put16(b, 4, static_cast<std::uint16_t>(event.mouse.where.x));
    Put16(b, 6, static_cast<std::uint16_t>(event.mouse.where.y));
  } else if (event.what & evKeyboard) {
    Put16(b, 2, event.keyDown.keyCode);
  } else if (event.what & evMessage) {
    Put16(b, 2, event.message.command);
    const std::uint32_t info = event.message.InfoWord();
    Put16(b, 4, info & 0xFFFF);
    Put16(b, 6, info >> 16);
  }
  return b;
}

TEvent DeserializeEvent(const std::array<std::uint8_t, 8>& b) {
  TEvent event;
  event.what = Get16(b, 0);
  if (event.what & evMouse) {
    event.mouse.buttons = b[2];
    if (event.what == evMouseWheel) {
      event.mouse.wheel = b[3];
    } else {
      event.mouse.doubleClick = b[3] != 0;
    }
    event.mouse.where = {static_cast<std::int16_t>(Get16(b, 4)),
                         static_cast<std::int16_t>(Get16(b, 6))};
  } else if (event.what & evKeyboard) {
    event.keyDown.keyCode = Get16(b, 2);
  } else if (event.what & evMessage) {
    event.message.command = Get16(b, 2);
    // The high half is widened before the shift, since 0x8000 or more shifted as a promoted int
    // would reach the sign bit.
    event.message.SetInfoWord(Get16(b, 4) | (static_cast<std::uint32_t>(Get16(b, 6)) << 16));
  }
  return event;
}

}  // namespace curvana
