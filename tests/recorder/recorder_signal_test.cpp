// A recording ended by a signal or a crash keeps what was recorded: the
// emergency hook writes out the buffer before the program dies.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include "recorder_fixture.h"
#include "terminal/restore.h"

namespace curvana {
namespace {

using RecorderSignalTest = RecorderFixture;

TEST_F(RecorderSignalTest, TheBufferReachesTheFileWhenASignalEndsTheProgram) {
  for (const int sig : {SIGTERM, SIGHUP, SIGINT, SIGSEGV}) {
    SCOPED_TRACE(strsignal(sig));
    const std::string path = PathOf("cut.rec");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The restore's handlers, armed as the terminal driver arms them (there
      // is no terminal here, so the reset goes nowhere).
      ArmRestore(-1, -1, termios{}, termios{}, -1);
      // The sanitizer's report of the SEGV is expected; keep it off the log.
      if (sig == SIGSEGV) dup2(open("/dev/null", O_WRONLY), 2);
      MemoryDriver input;
      input.PushKeys({'a', 'b', 'c'});
      input.WhenIdle([sig] { raise(sig); });
      LoggingApp app(input, input, {}, {"/G" + path});
      app.Run();
      _exit(3);  // not reached: the signal ends the program
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // The sanitizer reports a SEGV itself and exits; the others end it as
    // signals do.
    if (sig != SIGSEGV) {
      ASSERT_TRUE(WIFSIGNALED(status)) << status;
      EXPECT_EQ(WTERMSIG(status), sig);
    }
    const std::vector<std::uint8_t> bytes = ReadFile("cut.rec");
    ASSERT_EQ(bytes.size(), 36u);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(bytes[12 * i + 4], 0x10);  // evKeyDown
      EXPECT_EQ(bytes[12 * i + 6], 'a' + i);
    }
  }
}

}  // namespace
}  // namespace curvana
