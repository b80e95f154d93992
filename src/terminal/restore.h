// Giving the terminal back as it was found, on every way out: a normal end,
// exit(), every signal whose default action ends the process, a crash, and
// the end of input. Process-wide, because signals are: there is one terminal.
// The handlers use only async-signal-safe calls: the emergency hooks
// (emergency_hooks.h), then the reset bytes, the original termios, and the
// signal's own action.
#pragma once

#include <termios.h>

#include <string_view>

namespace curvana {

// Arms the restore: from now on a fatal signal restores the terminal on
// inFd/outFd (termios `original`) before it acts; `raw` is set again after a
// stop (SIGTSTP) and continue. wakeFd (a pipe's write end, or -1) gets a
// byte when the window size changes or the program continues.
void ArmRestore(int inFd, int outFd, const termios& original, const termios& raw, int wakeFd);
// The bytes written before the termios goes back, and those that take the
// screen again after a continue (at most 255 bytes each; copied).
void SetRestoreBytes(std::string_view reset, std::string_view enter);
// Restores the terminal now (once; later calls do nothing until re-armed)
// and gives the signals back their earlier actions.
void RestoreTerminal();

// The terminal's replies to device-attributes requests (DA1) still to come,
// changed by `change` (never below 0). While some are, giving the terminal
// back (at the end, at a signal, at a stop) first reads the input until they
// have come or kReplyWaitMs have passed, then discards it: a reply in flight
// would reach the shell as typed text.
inline constexpr int kReplyWaitMs = 150;
void OweReplies(int change);
int RepliesOwed();

// The terminal went away or its input ended: ends the process as SIGHUP
// does (hooks, restore, then death by SIGHUP, even where it was ignored).
[[noreturn]] void EndAsHangup();

// True once after each size change (SIGWINCH).
bool TakeResized();
// True once after the program continued from a stop (SIGCONT).
bool TakeContinued();
// How many times the program has continued (SIGCONT) since it was armed.
int ContinueCount();

}  // namespace curvana
