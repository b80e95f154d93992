// Leaving the terminal as it was on every way out: a normal end, exit(),
// the signals that end the program and a crash. The handlers only use
// async-signal-safe calls: write the fixed reset string, restore the saved
// termios, then let the signal take the action it had before.
#pragma once

#include <termios.h>

#include <string_view>

namespace curvana {

// Puts the terminal back: ends a half-written picture, mouse reporting off,
// cursor keys and keypad normal, colours reset, default caret shown, main
// screen back, metaSendsEscape off.
inline constexpr std::string_view kTerminalReset =
    "\x1b\\\x1b[?1006l\x1b[?1002l\x1b[?1000l\x1b[?1l\x1b>\x1b[0m\x1b[0 "
    "q\x1b[?25h\x1b[?1049l\x1b[?1036l";
// Takes the terminal over: alternate screen, normal cursor keys and keypad,
// mouse press, release and drag in SGR form, Alt sent as ESC.
inline constexpr std::string_view kTerminalEnter =
    "\x1b[?1049h\x1b[?1l\x1b>\x1b[?1000h\x1b[?1002h\x1b[?1006h\x1b[?1036h";

// Arms the restore for the terminal: the reset string goes to outFd and the
// original mode back to inFd on the way out; raw is set again after a stop
// (SIGTSTP) and continue. wakeFd (a pipe's write end, or -1) gets a byte
// when the window size changes or the program continues after a stop.
void ArmTerminalRestore(int inFd, int outFd, const termios& original, const termios& raw,
                        int wakeFd);
// Restores the terminal now (once; later calls do nothing until re-armed)
// and gives the signals back their earlier handlers.
void RestoreTerminal();

// Work that must still be done when a signal or a crash ends the program
// (writing out a buffer that would be lost). A hook runs inside the signal
// handler, before the terminal is restored: only async-signal-safe calls.
// At most kEmergencyHooksMax at a time; not run on a normal end.
using EmergencyHook = void (*)();
inline constexpr int kEmergencyHooksMax = 4;
// False when all places are taken (or hook is nullptr).
bool AddEmergencyHook(EmergencyHook hook);
void RemoveEmergencyHook(EmergencyHook hook);
// Runs every hook now (the end-signal handler does).
void RunEmergencyHooks();

// True once after each size change (SIGWINCH).
bool TakeTerminalResized();
// True once after the program continued from a stop (SIGCONT).
bool TakeTerminalContinued();

}  // namespace curvana
