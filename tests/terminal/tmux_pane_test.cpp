/*
 * Checks the way from tmux's environment variables to a pane's place on the outer terminal. The
 * first tests feed fixed strings to the two parsers, ParseTmuxPane and
 * TmuxServer::FromEnvironment, and need no tmux. The last starts a private server and compares
 * what AskTmuxPane finds with tmux's own list of panes. Whatever can't be parsed or asked gives an
 * empty optional.
 */
#include "terminal/tmux_pane.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "terminal/program_output.h"

namespace curvana {
namespace {

TEST(TmuxPaneTest, AnswersGiveThePanesPlaceOnTheOuterTerminal) {
  struct Case {
    const char* answer;
    int top, left, columns, rows;
    bool shown;
  };
  // The answer starts with left, then top, the reverse of the fields here. Status lines at the top
  // push the pane down: 25 with "on" gives 26, 3 with "3" gives 6, while "off" or a status at the
  // bottom adds nothing. Shown() needs the next two flags and the client count to be non-zero (2
  // will do) and the mode flag to be 0.
  const Case cases[] = {
      {"81 0 80 24 1 1 1 0 on bottom 10 20 /dev/pts/2\n", 0, 81, 80, 24, true},
      {"0 25 80 24 1 1 1 0 on top 10 20 /dev/pts/2", 26, 0, 80, 24, true},  // the status line above
      {"0 3 80 24 1 1 2 0 3 top 9 18 /dev/pts/9", 6, 0, 80, 24, true},      // three status lines
      {"0 3 80 24 1 1 1 0 off top 9 18 /dev/pts/9", 3, 0, 80, 24, true},
      {"0 3 80 24 1 1 1 0 4 bottom 9 18 /dev/pts/9", 3, 0, 80, 24, true},
      {"40 0 39 23 0 1 1 0 on bottom 10 20 /dev/pts/2", 0, 40, 39, 23,
       false},                                                                // another pane active
      {"0 0 80 23 1 0 1 0 on bottom 10 20 /dev/pts/2", 0, 0, 80, 23, false},  // another window
      {"0 0 80 23 1 1 0 0 on bottom   ", 0, 0, 80, 23, false},                // no client
      {"0 0 80 23 1 1 1 1 on bottom 10 20 /dev/pts/2", 0, 0, 80, 23, false},  // copy mode
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    const std::optional<TmuxPane> pane = ParseTmuxPane(c.answer);
    ASSERT_TRUE(pane);
    EXPECT_EQ(pane->top, c.top);
    EXPECT_EQ(pane->left, c.left);
    EXPECT_EQ(pane->columns, c.columns);
    EXPECT_EQ(pane->rows, c.rows);
    EXPECT_EQ(pane->Shown(), c.shown);
  }
  const std::optional<TmuxPane> pane = ParseTmuxPane("0 0 80 23 1 1 1 0 on bottom 9 18 /dev/pts/2");
  EXPECT_EQ(pane->clientTty, "/dev/pts/2");
  EXPECT_EQ(pane->cellWidth, 9);
  EXPECT_EQ(pane->cellHeight, 18);
  // The three words about the client are empty here but still count as words; an empty size reads
  // as 0.
  EXPECT_EQ(ParseTmuxPane("0 0 80 23 1 1 0 0 on bottom   ")->cellWidth, 0) << "no client";
}

TEST(TmuxPaneTest, AnythingElseIsNoAnswer) {
  // One odd word refuses the whole answer. Words are parted by single spaces, so the doubled space
  // below makes an empty word and one too many.
  const char* const answers[] = {
      "",
      "0 0 80 23 1 1 1 0 on bottom 10 20",               // a word short
      "0 0 80 23 1 1 1 0 on bottom 10 20 /dev/pts/2 x",  // a word more
      "0 0 80 23 1 1 1 0 on bottom -1 20 /dev/pts/2",
      "0 -1 80 23 1 1 1 0 on bottom 10 20 /dev/pts/2",  // negative
      "0 0 80x 23 1 1 1 0 on bottom 10 20 /dev/pts/2",
      "0 0 99999 23 1 1 1 0 on bottom 10 20 /dev/pts/2",
      "0 0 80 23 1 1 1 0 6 bottom 10 20 /dev/pts/2",  // no such status
      "0 0 80 23 1 1 1 0 on left 10 20 /dev/pts/2",
      "0  0 80 23 1 1 1 0 on bottom 10 20 /dev/pts/2",
      "no server running on /tmp/tmux-0/default",
  };
  for (const char* answer : answers) {
    SCOPED_TRACE(answer);
    EXPECT_FALSE(ParseTmuxPane(answer));
  }
}

TEST(TmuxPaneTest, TheServerFromTheEnvironment) {
  const std::optional<TmuxServer> server =
      TmuxServer::FromEnvironment("/tmp/tmux-1000/a,b,12345,3", "%17");
  ASSERT_TRUE(server);
  // Only the last two commas part the value: 3 comes off the end, 12345 is the pid, and the rest
  // is the path.
  EXPECT_EQ(server->socket, "/tmp/tmux-1000/a,b") << "a comma in the socket's path";
  EXPECT_EQ(server->pid, 12345);
  EXPECT_EQ(server->pane, "%17");
  const std::pair<const char*, const char*> refused[] = {
      {"/tmp/tmux-1000/default,12345,3", nullptr},
      {nullptr, "%1"},
      {"/tmp/tmux-1000/default,12345,3", "17"},
      {"/tmp/tmux-1000/default,12345,3", "%"},
      {"/tmp/tmux-1000/default,12345,3", "%1 -x"},
      {"/tmp/tmux-1000/default,x,3", "%1"},
      {"/tmp/tmux-1000/default,-4,3", "%1"},
      {"/tmp/tmux-1000/default", "%1"},
      {",12345,3", "%1"},
      {"", "%1"},
  };
  for (const auto& [tmux, pane] : refused) {
    // A null pointer can't be made into a std::string, so an unset variable is named by a word.
    SCOPED_TRACE(std::string(tmux ? tmux : "(unset)") + " " + (pane ? pane : "(unset)"));
    EXPECT_FALSE(TmuxServer::FromEnvironment(tmux, pane));
  }
}

// A tmux server of the test's own, with a window split in two side by side,
// asked as the program asks it.
class TmuxServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the name over the X's, so this must be an array of its own, not a literal.
    char folder[] = "/tmp/curvana-tmux-pane-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    folder_ = folder;
    socket_ = folder_ + "/socket";
    // The empty configuration keeps the user's settings, which could move or resize panes, out of
    // the test. The session is detached, so it has no client, and its size has to be given.
    ASSERT_TRUE(
        Tmux({"-f", "/dev/null", "new-session", "-d", "-x", "101", "-y", "30", "sleep 60"}));
    // Side by side, both panes have top 0 and differ in left; -d leaves the first one active.
    ASSERT_TRUE(Tmux({"split-window", "-h", "-d", "sleep 60"}));
  }
  void TearDown() override {
    // The server is reached through the socket in the folder, so it has to end before the folder
    // goes.
    Tmux({"kill-server"});
    std::filesystem::remove_all(folder_);
  }
  std::optional<std::string> Tmux(std::vector<std::string> args) {
    // The socket goes before the command, which keeps every call away from a tmux the user is
    // running.
    args.insert(args.begin(), {"tmux", "-S", socket_});
    return ProgramOutput(args, 5000);
  }
  std::string folder_, socket_;
};

TEST_F(TmuxServerTest, TheServerTellsWhereEachPaneIs) {
  const std::optional<std::string> pid = Tmux({"display-message", "-p", "#{pid}"});
  ASSERT_TRUE(pid);
  // The expected values come from tmux itself, so the test doesn't depend on how it shares out the
  // columns.
  const std::optional<std::string> panes = Tmux(
      {"list-panes", "-F", "#{pane_id} #{pane_left} #{pane_width} #{pane_height} #{pane_active}"});
  ASSERT_TRUE(panes);
  std::istringstream lines(*panes);
  int count = 0;
  for (std::string id; lines >> id; ++count) {
    int left = 0, width = 0, height = 0, active = 0;
    lines >> left >> width >> height >> active;
    SCOPED_TRACE(id);
    // Through the server's own program, and through the tmux on PATH where
    // the pid is no tmux's.
    for (const int serverPid : {std::atoi(pid->c_str()), static_cast<int>(getpid())}) {
      const std::optional<TmuxPane> pane = AskTmuxPane({socket_, serverPid, id});
      ASSERT_TRUE(pane);
      EXPECT_EQ(pane->left, left);
      EXPECT_EQ(pane->top, 0);
      EXPECT_EQ(pane->columns, width);
      // The border takes one of the 101 columns, which leaves about 50 for each pane.
      EXPECT_GT(width, 40);
      EXPECT_EQ(pane->rows, height);
      EXPECT_EQ(pane->active, active == 1);
      EXPECT_FALSE(pane->windowShown) << "no client shows the session";
    }
  }
  EXPECT_EQ(count, 2);
  EXPECT_FALSE(AskTmuxPane({folder_ + "/no-socket", 1, "%0"})) << "no server there";
  EXPECT_FALSE(AskTmuxPane({socket_, 1, "%99"})) << "no such pane";
}

}  // namespace
}  // namespace curvana
