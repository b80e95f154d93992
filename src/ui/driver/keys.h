// PC key codes: the character in the low byte, the scan code in the high byte.
// The terminal decoder turns what a terminal sends into these codes, so that
// recordings are the same whatever terminal they were made in.
#pragma once

#include <cstdint>

namespace curvana {

enum : std::uint16_t {
  kbNoKey = 0x0000,
  kbEsc = 0x011B,
  kbBack = 0x0E08,
  kbTab = 0x0F09,
  kbShiftTab = 0x0F00,
  kbEnter = 0x1C0D,
  kbSpace = 0x3920,
  kbF1 = 0x3B00,
  kbF2 = 0x3C00,
  kbF3 = 0x3D00,
  kbF4 = 0x3E00,
  kbF5 = 0x3F00,
  kbF6 = 0x4000,
  kbF7 = 0x4100,
  kbF8 = 0x4200,
  kbF9 = 0x4300,
  kbF10 = 0x4400,
  kbHome = 0x4700,
  kbUp = 0x4800,
  kbPgUp = 0x4900,
  kbLeft = 0x4B00,
  kbRight = 0x4D00,
  kbEnd = 0x4F00,
  kbDown = 0x5000,
  kbPgDn = 0x5100,
  kbIns = 0x5200,
  kbDel = 0x5300,
  kbAltF1 = 0x6800,
  kbAltF2 = 0x6900,
  kbAltX = 0x2D00,
  // Ctrl with the cursor keys (word and page steps in the controls).
  kbCtrlLeft = 0x7300,
  kbCtrlRight = 0x7400,
  kbCtrlHome = 0x7700,
  kbCtrlEnd = 0x7500,
  kbCtrlPgUp = 0x8400,
  kbCtrlPgDn = 0x7600,
  // The control-key equivalents of the cursor keys (WordStar diamond).
  kbCtrlS = 0x1F13,  // left
  kbCtrlD = 0x2004,  // right
  kbCtrlE = 0x1205,  // up
  kbCtrlX = 0x2D18,  // down
};

// Scan code of a letter's key on the PC keyboard (A to Z, either case); 0 otherwise.
std::uint8_t LetterScanCode(char letter);

// The key code of Alt with letter (either case), for example 'X' -> 0x2D00; 0 when
// the character is not a letter.
std::uint16_t GetAltCode(char letter);

// The upper-case letter of an Alt-letter key code, or 0 when the code is not one.
char GetAltChar(std::uint16_t keyCode);

// The key code of Ctrl with letter: the control character with the letter's scan code.
std::uint16_t GetCtrlCode(char letter);

}  // namespace curvana
