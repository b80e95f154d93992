/*
 * Converts between letters and PC key codes through one table of scan codes indexed by letter,
 * which GetAltChar searches in reverse to undo GetAltCode.
 */
#include "ui/driver/keys.h"

#include <array>

namespace curvana {
namespace {

// Scan codes of A..Z on the PC keyboard.
constexpr std::array<std::uint8_t, 26> kLetterScan = {
    0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32,
    0x31, 0x18, 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C,
};

int LetterIndex(char letter) {
  if (letter >= 'a' && letter <= 'z') return letter - 'a';
  if (letter >= 'A' && letter <= 'Z') return letter - 'A';
  return -1;
}

}  // namespace

std::uint8_t LetterScanCode(char letter) {
  const int i = LetterIndex(letter);
  return i < 0 ? 0 : kLetterScan[i];
}

std::uint16_t GetAltCode(char letter) { return static_cast<std::uint16_t>(LetterScanCode(letter) << 8); }

char GetAltChar(std::uint16_t keyCode) {
  // A code that carries a character is refused even if its scan code matches: 0x2D18 (Ctrl-X)
  // gives 0, 0x2D00 gives 'X'.
  if ((keyCode & 0xFF) != 0) return 0;
  for (int i = 0; i < 26; ++i) {
    if (kLetterScan[i] == keyCode >> 8) return static_cast<char>('A' + i);
  }
  return 0;
}

std::uint16_t GetCtrlCode(char letter) {
  const int i = LetterIndex(letter);
  if (i < 0) return 0;
  // 'X' has index 23, so the low byte is 24 and the code 0x2D18.
  return static_cast<std::uint16_t>((kLetterScan[i] << 8) | (i + 1));
}

}  // namespace curvana
