// One entry of a recording file: 12 bytes, little-endian, no header or
// trailer in the file. Ticks (4 bytes) are PC timer ticks (18.2 a second)
// since the entry before; then the 8 bytes of the event record, What (2
// bytes) and its body (6 bytes):
//   0x0001 press, 0x0002 release, 0x0004 move, 0x0008 repeat while held:
//          buttons held (bit 0 left, bit 1 right), double click (1 or 0),
//          column and row (16-bit signed, cells of the 80 x 25 screen)
//   0x0020 a notch of the wheel: buttons held, direction (1 up, 2 down),
//          column and row, as a press has them
//   0x0010 key: PC key code (character low, scan code high), 4 bytes of 0
//   0x0040 pasted text: one entry for each character, in order, its CP437
//          code (0x20..0xFF) as a key code without scan code, 4 bytes of 0
//   0x0100 command, 0x0200 broadcast: command, then the information word
//          (written as 0)
// The wheel and paste classes are later than the others: no file made
// before them holds their codes, and it plays as it always did. Every
// reader and writer of recordings goes through these functions.
#pragma once

#include <array>
#include <cstdint>

#include "ui/driver/event.h"
#include "ui/stream.h"

namespace curvana {

inline constexpr std::size_t kEntrySize = 12;

using EntryBytes = std::array<std::uint8_t, kEntrySize>;

// The entry of an event taken ticks after the one before. A message's
// information word is written as 0: it may hold an address of the running
// program, which a recording must not carry (a player never reads it).
EntryBytes MakeEntry(std::uint32_t ticks, const TEvent& event);
std::uint32_t EntryTicks(const EntryBytes& entry);
// The event an entry holds, its class as written (a class no program gives
// is kept, for the reader to judge).
TEvent EntryEvent(const EntryBytes& entry);

// Reads the next entry; false when the stream ends or fails before its end.
// What is missing reads as zeros, but the ticks come first: an entry cut
// inside its event record keeps its ticks, so its pause is still waited.
bool ReadEntry(TStream& stream, EntryBytes& entry);

// The tick count at ms milliseconds on a clock that started at 0: the timer
// ticks 18.2 times a second, so a tick lasts about 54.9 ms.
std::uint64_t TicksAt(std::uint64_t ms);
// The pause that replays ticks: Round(ticks x 1000 / 18.2) ms, halves away
// from zero (1 tick: 55 ms, 18: 989 ms, 91: 5000 ms).
std::uint64_t PauseMs(std::uint32_t ticks);

}  // namespace curvana
