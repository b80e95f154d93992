#include "ui/driver/plain_console.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "base/cp437.h"

namespace curvana {

void PlainConsoleWriteLine(std::string_view cp437, int outFd) {
  const std::string text = Cp437ToUtf8(cp437) + "\n";  // the terminal adds the CR
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = write(outFd, text.data() + done, text.size() - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
    } else if (errno != EINTR) {
      return;
    }
  }
}

void PlainConsoleWaitKey(int inFd) {
  termios original;
  if (!isatty(inFd) || tcgetattr(inFd, &original) != 0) return;
  termios raw = original;
  // Every key ends the wait: Ctrl-C and its kind are not signals here, which
  // would end the program with echo still off.
  raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ISIG | IEXTEN);
  raw.c_iflag &= ~static_cast<tcflag_t>(IXON);
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  tcsetattr(inFd, TCSANOW, &raw);
  char bytes[64];
  ssize_t n;
  do {
    n = read(inFd, bytes, sizeof bytes);
  } while (n < 0 && errno == EINTR);
  // The rest of a key's sequence comes right behind its first byte.
  pollfd more = {inFd, POLLIN, 0};
  while (n > 0 && poll(&more, 1, 30) > 0 && (more.revents & POLLIN)) {
    n = read(inFd, bytes, sizeof bytes);
  }
  tcsetattr(inFd, TCSANOW, &original);
}

}  // namespace curvana
