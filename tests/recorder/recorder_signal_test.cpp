// A recording ended by a signal or a crash keeps what was recorded: the
// emergency hook writes out the buffer before the program dies. One killed
// outright (SIGKILL, no hook runs) keeps all but its last second.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <functional>

#include "app/app_commands.h"
#include "app/graph_app.h"
#include "app/graphics_found.h"
#include "plot/screen/graphics_mode.h"
#include "recorder_fixture.h"
#include "terminal/memory_terminal.h"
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

// Runs the recording in a child process, which kills itself outright at
// the first wait for input after the queued input; the file's bytes. The
// help comes from the real program when withHelp is set.
Bytes RecordKilled(const std::string& path, const std::function<void(MemoryDriver&)>& type,
                   bool withGraphs, bool withHelp) {
  const pid_t child = fork();
  if (child == 0) {
    MemoryDriver input;
    type(input);
    input.WhenIdle([] { raise(SIGKILL); });
    MemoryTerminal terminal;
    terminal.facts.colors = ColorDepth::kTrueColor;
    const GraphicsFound found =
        withGraphs ? FoundFrom(ProbeGraphics(terminal.facts)) : GraphicsFound{};
    TGraphApp app(input, input, found, withGraphs ? &terminal : nullptr, {"/G" + path});
    if (withHelp) app.ProgramPath = CURVANA_PROGRAM;
    app.Run();
    _exit(3);  // not reached
  }
  int status = 0;
  EXPECT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(RecorderSignalTest, ARecordingKilledOutrightKeepsWhatCameBeforeItsLastSecond) {
  struct Case {
    const char* name;
    std::function<void(MemoryDriver&)> type;
    bool withGraphs, withHelp;
    Bytes lastKept;  // the last entry the file must hold, its ticks left out
  };
  const Case cases[] = {
      // Killed 1.4 s on: 'a' and 'b' are over a second old, 'c' may be lost.
      {"keys over a second old",
       [](MemoryDriver& in) {
         in.PushKey('a', 0);
         in.PushKey('b', 300);
         in.PushKey('c', 1400);
       },
       false, false, KeyEntry(0, 'b')},
      // Within the first second: Varios│Calculadora's dialog waits for its
      // first event.
      {"a dialog opens",
       [](MemoryDriver& in) {
         in.PushKeys({GetAltCode('V'), 'a'});
       },
       false, false, CommandEntry(0, cmCalculator)},
      // Within the first second: the help window waits for its first event.
      {"the help opens", [](MemoryDriver& in) { in.PushKey(kbF1); }, false, true,
       CommandEntry(0, cmHelpRequest)},
      // Within a second of the formula's dialog: the graph is drawn next.
      {"a graph is shown",
       [](MemoryDriver& in) {
         in.PushKeys({GetAltCode('F'), 'a', 'X', kbEnter});
         in.PushKey(kbF2, 200);
       },
       true, false, CommandEntry(0, cmShowAll)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = PathOf("killed.rec");
    const Bytes file = RecordKilled(path, c.type, c.withGraphs, c.withHelp);
    ASSERT_GE(file.size(), 12u);
    ASSERT_EQ(file.size() % 12, 0u);
    // The file holds what was written, in order: with this entry, all before it.
    bool kept = false;
    for (std::size_t at = 0; at < file.size(); at += 12)
      kept =
          kept || std::equal(file.begin() + at + 4, file.begin() + at + 12, c.lastKept.begin() + 4);
    EXPECT_TRUE(kept) << file.size() / 12 << " entries";
  }
}

}  // namespace
}  // namespace curvana
