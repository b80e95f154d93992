// The plain terminal before the application exists: a line of text and a
// wait for one key, as a start-up message needs.
#pragma once

#include <string_view>

namespace curvana {

// Writes a CP437 line (shown as UTF-8) and a line end to outFd, which is in
// its normal (cooked) mode.
void PlainConsoleWriteLine(std::string_view cp437, int outFd = 1);

// Waits for one key on inFd in raw mode and puts the terminal mode back;
// a key's escape sequence is read whole so none of it is left over. Returns
// at once when inFd is not a terminal.
void PlainConsoleWaitKey(int inFd = 0);

}  // namespace curvana
