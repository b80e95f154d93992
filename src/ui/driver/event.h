// The event record that flows from the drivers through the framework, and its
// 8-byte serialised form (the body of a recording file entry).
#pragma once

#include <array>
#include <cstdint>

namespace curvana {

struct TPoint {
  int x = 0;
  int y = 0;
  bool operator==(const TPoint&) const = default;
};

// Event classes (TEvent::what).
enum : std::uint16_t {
  evNothing = 0x0000,
  evMouseDown = 0x0001,
  evMouseUp = 0x0002,
  evMouseMove = 0x0004,
  evMouseAuto = 0x0008,
  evKeyDown = 0x0010,
  // A notch of the mouse wheel over a cell, a mouse event of its own class.
  evMouseWheel = 0x0020,
  // One character of a text pasted into the terminal, carried as a key's
  // character without a scan code: only input lines take it, as typed text,
  // so that no pasted text acts as a key (a newline as Enter, a letter as a
  // hot key).
  evPaste = 0x0040,
  evCommand = 0x0100,
  evBroadcast = 0x0200,
  // masks
  evMouse = 0x002F,
  evKeyboard = 0x0050,  // keys and pasted text: both go to the focused view
  evMessage = 0xFF00,
};

// Mouse buttons (MouseEventType::buttons).
enum : std::uint8_t { mbLeftButton = 0x01, mbRightButton = 0x02 };

// Wheel directions (MouseEventType::wheel).
enum : std::uint8_t { mwUp = 0x01, mwDown = 0x02 };

struct MouseEventType {
  std::uint8_t buttons = 0;  // buttons held (for evMouseUp: those still held)
  bool doubleClick = false;  // this press completes a double click
  TPoint where;              // screen cell, 0-based, of the 80 x 25 screen
  std::uint8_t wheel = 0;    // evMouseWheel: mwUp or mwDown
};

// evKeyDown, and evPaste with the character alone.
struct KeyDownEvent {
  std::uint16_t keyCode = 0;  // character in the low byte, PC scan code in the high byte
  std::uint8_t CharCode() const { return keyCode & 0xFF; }
  std::uint8_t ScanCode() const { return keyCode >> 8; }
};

struct MessageEvent {
  std::uint16_t command = 0;
  void* infoPtr = nullptr;
  // Commands that carry a number (a help context, a colour) keep it in the pointer's bits.
  std::uint32_t InfoWord() const { return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(infoPtr)); }
  void SetInfoWord(std::uint32_t w) { infoPtr = reinterpret_cast<void*>(static_cast<std::uintptr_t>(w)); }
};

// Only the member that matches `what` has meaning.
struct TEvent {
  std::uint16_t what = evNothing;
  MouseEventType mouse;
  KeyDownEvent keyDown;
  MessageEvent message;
};

// A command or a broadcast with its information.
inline TEvent MessageEventOf(std::uint16_t what, std::uint16_t command, void* infoPtr = nullptr) {
  TEvent event;
  event.what = what;
  event.message.command = command;
  event.message.infoPtr = infoPtr;
  return event;
}
inline TEvent CommandEvent(std::uint16_t command, void* infoPtr = nullptr) {
  return MessageEventOf(evCommand, command, infoPtr);
}

// `what` (2 bytes) then the body (6 bytes), little-endian:
//   mouse:   buttons, doubleClick, where.x (16-bit signed), where.y (16-bit signed);
//            for evMouseWheel the wheel's direction in place of doubleClick
//   key and paste: keyCode, then 4 bytes of 0
//   message: command, then the low 32 bits of infoPtr
std::array<std::uint8_t, 8> SerializeEvent(const TEvent& event);
TEvent DeserializeEvent(const std::array<std::uint8_t, 8>& bytes);

}  // namespace curvana
