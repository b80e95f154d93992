// A session recorded with the real program in tmux, replayed headless by
// curvana-render: the graph it showed as a PNG, the help it opened, and the
// session as a cast whose last frame is the screen the program ended on,
// with the terminal as the program leaves it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "ansi_screen.h"
#include "program_steps.h"
#include "shell_run.h"
#include "temp_folder.h"
#include "tmux_session.h"

namespace curvana {
namespace {

// The time from the start of a recording to its last entry.
double RecordedSeconds(const std::string& recording) {
  std::uint64_t ticks = 0;
  for (std::size_t at = 0; at + 12 <= recording.size(); at += 12)
    for (int b = 0; b < 4; ++b)
      ticks += static_cast<std::uint64_t>(static_cast<unsigned char>(recording[at + b])) << (8 * b);
  return static_cast<double>(ticks) / 18.2;
}

std::string TrimRight(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// Records a session of the real program in tmux into recording: steps
// between its first screen and Alt-X, each held apart from the one before,
// so that they come at different recorded times (steps taken within one
// 55 ms tick share one time, and so one piece of the cast).
void Record(const std::string& recording, const std::function<void(e2e::TmuxSession&)>& steps) {
  e2e::TmuxSession session({CURVANA, "/G" + recording});
  ASSERT_TRUE(session.Started()) << session.Error();
  ASSERT_TRUE(session.WaitForText("Grabando"));
  session.Settle();
  steps(session);
  session.SendKeys({"M-x"});
  ASSERT_TRUE(session.WaitForExit());
}

class ReplayE2eTest : public testing::Test {
 protected:
  const e2e::TempFolder folder_;
  const std::filesystem::path& dir_ = folder_.Path();
};

TEST_F(ReplayE2eTest, GraphsAndCastOfARecordedSession) {
  const std::string recording = (dir_ / "s.rec").string();
  std::vector<std::string> finalRows;
  Record(recording, [&](e2e::TmuxSession& session) {
    e2e::AddFormula(session, "SEN(X)");
    session.Settle();
    session.SendKeys({"F2"});
    ASSERT_TRUE(session.WaitForTextGone("Funciones"));
    session.SendKeys({"Escape"});
    ASSERT_TRUE(session.WaitForText("Funciones"));
    finalRows = session.Rows();
  });

  const std::string cast = (dir_ / "s.cast").string();
  const Outcome replay = Shell(std::string(CURVANA_RENDER) + " --replay " + recording +
                               " --output-dir " + (dir_ / "out").string() + " --cast " + cast);
  EXPECT_EQ(replay.status, 0);
  EXPECT_EQ(replay.out, "1 gráfica\n");
  // The graph is the one the command line draws for the same formula
  // without the numbers, which the program does not write.
  const Outcome png = Shell(std::string(CURVANA_RENDER) + " --sin-numeros 'SEN(X)' -o -");
  EXPECT_EQ(png.status, 0);
  EXPECT_EQ(ReadFile(dir_ / "out" / "grafica-1.png"), png.out);
  EXPECT_FALSE(std::filesystem::exists(dir_ / "out" / "grafica-2.png"));

  // Every line is JSON: the header, then [time, "o", data] in time order.
  std::istringstream lines(ReadFile(cast));
  std::string line;
  ASSERT_TRUE(std::getline(lines, line));
  const nlohmann::json header = nlohmann::json::parse(line);
  EXPECT_EQ(header["version"], 2);
  EXPECT_EQ(header["width"], 80);
  EXPECT_EQ(header["height"], 25);
  AnsiScreen terminal(80, 25);
  double last = 0;
  int events = 0;
  while (std::getline(lines, line)) {
    const nlohmann::json event = nlohmann::json::parse(line);
    ASSERT_EQ(event.size(), 3u);
    EXPECT_GE(event[0].get<double>(), last);
    last = event[0].get<double>();
    EXPECT_EQ(event[1], "o");
    terminal.Play(event[2].get<std::string>());
    ++events;
  }
  EXPECT_GE(events, 3);
  // The recorded pace is kept: the last output comes when the recorded
  // session had reached its last event.
  EXPECT_NEAR(last, RecordedSeconds(ReadFile(recording)), 0.2);
  // The final screen, but for the panel, which says what the replay does.
  ASSERT_EQ(finalRows.size(), 25u);
  for (int row = 0; row < 24; ++row)
    EXPECT_EQ(TrimRight(terminal.RowText(row)), TrimRight(finalRows[row])) << "row " << row;
  const std::string panelRow = TrimRight(terminal.RowText(24));
  EXPECT_EQ(panelRow.substr(0, panelRow.size() - 13),
            finalRows[24].substr(0, panelRow.size() - 13));
  EXPECT_EQ(panelRow.substr(panelRow.size() - 13), "Reproduciendo");
  // The cast ends as the program leaves the terminal: default colours and
  // caret, the caret shown.
  EXPECT_TRUE(terminal.CaretVisible());
  EXPECT_EQ(terminal.CaretShape(), 0);
}

// The rows of each frame of a cast, in order.
std::vector<std::vector<std::string>> CastFrames(const std::string& cast) {
  std::istringstream lines(cast);
  std::string line;
  std::getline(lines, line);
  AnsiScreen terminal(80, 25);
  std::vector<std::vector<std::string>> frames;
  while (std::getline(lines, line)) {
    terminal.Play(nlohmann::json::parse(line)[2].get<std::string>());
    std::vector<std::string> rows;
    for (int row = 0; row < 25; ++row) rows.push_back(TrimRight(terminal.RowText(row)));
    frames.push_back(std::move(rows));
  }
  return frames;
}

// F1 in the recorded session opened the help: the replay opens the same
// help, which curvana-render carries as curvana does, also without /proc (a
// mount namespace with an empty one over it), where the program is found
// by the name it was started by, through PATH.
TEST_F(ReplayE2eTest, TheHelpOpensAsItDidWhenRecorded) {
  const std::string recording = (dir_ / "help.rec").string();
  std::vector<std::string> helpRows;
  Record(recording, [&](e2e::TmuxSession& session) {
    session.SendKeys({"F1"});
    ASSERT_TRUE(session.WaitForText("La lista de funciones"));
    session.Settle();
    for (const std::string& row : session.Rows()) helpRows.push_back(TrimRight(row));
    session.SendKeys({"Escape"});
    ASSERT_TRUE(session.WaitForTextGone("La lista de funciones"));
  });
  ASSERT_EQ(helpRows.size(), 25u);
  const std::string arguments =
      " --replay " + recording + " --output-dir " + (dir_ / "out").string() + " --cast -";
  const std::filesystem::path program(CURVANA_RENDER);
  struct Way {
    std::string how, command;
    bool withProc;
  };
  std::vector<Way> ways = {{"as it is", program.string() + arguments, true}};
  if (std::system("unshare -rm sh -c 'mount -t tmpfs none /proc' >/dev/null 2>&1") == 0) {
    ways.push_back(
        {"without /proc",
         "unshare -rm sh -c 'mount -t tmpfs none /proc && PATH=" + program.parent_path().string() +
             " exec " + program.filename().string() + arguments + "'",
         false});
  }
  for (const Way& way : ways) {
    SCOPED_TRACE(way.how);
    const Outcome replay = Shell(way.command);
    // Without /proc LeakSanitizer, in the test build, fails the program's
    // end with messages of its own, after the cast is written.
    if (way.withProc) {
      EXPECT_EQ(replay.status, 0) << replay.err;
      // With the cast on standard output, the count goes to standard error.
      EXPECT_EQ(replay.err, "0 gráficas\n");
    }
    const std::vector<std::vector<std::string>> frames = CastFrames(replay.out);
    // A frame shows the help window as the session showed it (the bottom
    // row, which says that it records or replays, aside).
    const auto sameAbove = [&](const std::vector<std::string>& frame) {
      return std::equal(frame.begin(), frame.begin() + 24, helpRows.begin());
    };
    EXPECT_TRUE(std::any_of(frames.begin(), frames.end(), sameAbove))
        << "no frame of the cast shows the help window";
  }
}

// Twelve bytes of a recording: the ticks since the entry before, then the
// event (a key: class 0x0010, the key code).
std::string KeyEntry(std::uint32_t ticks, std::uint16_t key) {
  std::string entry(12, '\0');
  for (int b = 0; b < 4; ++b) entry[b] = static_cast<char>(ticks >> (8 * b));
  entry[4] = 0x10;
  entry[6] = static_cast<char>(key & 0xFF);
  entry[7] = static_cast<char>(key >> 8);
  return entry;
}

// A pause of hours in the recording (here Alt-F, then Esc two hours later,
// then Alt-X) takes a second of the cast, as its title says.
TEST_F(ReplayE2eTest, LongPausesAreCutInTheCast) {
  const std::string recording = (dir_ / "pause.rec").string();
  const std::uint32_t twoHours = 2 * 3600 * 182 / 10;
  std::ofstream(recording, std::ios::binary)
      << KeyEntry(0, 0x2100) + KeyEntry(twoHours, 0x011B) + KeyEntry(5, 0x2D00);
  const std::string cast = (dir_ / "pause.cast").string();
  const Outcome replay =
      Shell(std::string(CURVANA_RENDER) + " --replay " + recording + " --cast " + cast);
  EXPECT_EQ(replay.status, 0) << replay.err;
  std::istringstream lines(ReadFile(cast));
  std::string line;
  ASSERT_TRUE(std::getline(lines, line));
  EXPECT_EQ(nlohmann::json::parse(line)["title"],
            "Curvana (las pausas de más de un minuto, acortadas a un segundo)");
  double last = 0;
  while (std::getline(lines, line)) last = nlohmann::json::parse(line)[0].get<double>();
  EXPECT_GT(last, 1.0);
  EXPECT_LT(last, 2.0);
}

// The numbered pictures never take the place of a file without --forzar.
TEST_F(ReplayE2eTest, NumberedPicturesKeepTheFilesThatAreThere) {
  // F2 with an empty list shows nothing: a formula first (Alt-F, a, X,
  // Enter), then F2, Esc and Alt-X.
  const std::string recording = (dir_ / "graph.rec").string();
  std::ofstream(recording, std::ios::binary)
      << KeyEntry(0, 0x2100) + KeyEntry(2, 0x1E61) + KeyEntry(2, 0x2D58) + KeyEntry(2, 0x1C0D) +
             KeyEntry(2, 0x3C00) + KeyEntry(2, 0x011B) + KeyEntry(2, 0x2D00);
  const std::filesystem::path graph = dir_ / "out" / "grafica-1.png";
  std::filesystem::create_directories(dir_ / "out");
  std::ofstream(graph) << "a file of the user's";
  const std::string replay =
      std::string(CURVANA_RENDER) + " --replay " + recording + " -d " + (dir_ / "out").string();
  const Outcome kept = Shell(replay);
  EXPECT_EQ(kept.status, 1);
  EXPECT_EQ(kept.out, "1 gráfica\n");
  EXPECT_EQ(kept.err,
            "curvana-render: " + graph.string() + " ya existe (con --forzar se sustituye)\n");
  EXPECT_EQ(ReadFile(graph), "a file of the user's");
  const Outcome replaced = Shell(replay + " --force");
  EXPECT_EQ(replaced.status, 0) << replaced.err;
  EXPECT_EQ(ReadFile(graph).substr(1, 3), "PNG");
}

TEST_F(ReplayE2eTest, ARecordingCutShortIsReportedAndWhatWasShownKept) {
  // Alt-F (a menu opens) and a half entry.
  const std::string recording = (dir_ / "cut.rec").string();
  std::ofstream(recording, std::ios::binary)
      .write("\x00\x00\x00\x00\x10\x00\x00\x21\x00\x00\x00\x00\x05\x00", 14);
  const Outcome cut = Shell(std::string(CURVANA_RENDER) + " --replay " + recording + " -d " +
                            (dir_ / "out").string());
  EXPECT_EQ(cut.status, 1);
  EXPECT_EQ(cut.out, "0 gráficas\n");
  // An event class no recording holds, then Alt-X as the status line makes
  // it (the command cmQuit): played to its end, and reported.
  const std::string strange = (dir_ / "strange.rec").string();
  std::ofstream(strange, std::ios::binary)
      .write(
          "\x00\x00\x00\x00\x00\x04\x01\x00\x00\x00\x00\x00"
          "\x01\x00\x00\x00\x00\x01\x01\x00\x00\x00\x00\x00",
          24);
  const Outcome played = Shell(std::string(CURVANA_RENDER) + " --replay " + strange + " -d " +
                               (dir_ / "out").string());
  EXPECT_EQ(played.status, 1);
  EXPECT_EQ(played.out, "0 gráficas\n");
  // A file that is no recording at all (the same entry, then its end): one
  // message, for what is wrong with it, not for the end it leads to.
  const std::string noise = (dir_ / "noise.rec").string();
  std::ofstream(noise, std::ios::binary)
      .write("\x00\x00\x00\x00\x00\x04\x01\x00\x00\x00\x00\x00", 12);
  const Outcome notARecording =
      Shell(std::string(CURVANA_RENDER) + " --replay " + noise + " -d " + (dir_ / "out").string());
  EXPECT_EQ(notARecording.status, 1);
  EXPECT_EQ(notARecording.err, "curvana-render: " + noise +
                                   ": Se produjo un error al leer la grabación (la entrada 1 no es "
                                   "un suceso del programa)\n");
  const Outcome missing =
      Shell(std::string(CURVANA_RENDER) + " --replay " + (dir_ / "none.rec").string());
  EXPECT_EQ(missing.status, 1);
  // No regular file: a FIFO would hold the replay in its opening, /dev/zero
  // would be read forever (the time-out ends a replay that hangs).
  const std::string fifo = (dir_ / "fifo.rec").string();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& file : {fifo, std::string("/dev/zero")}) {
    SCOPED_TRACE(file);
    const Outcome refused = Shell("timeout 20 " + std::string(CURVANA_RENDER) + " --replay " +
                                  file + " -d " + (dir_ / "out").string());
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(refused.err,
              "curvana-render: " + file + ": Se produjo un error al leer la grabación\n");
  }
}

}  // namespace
}  // namespace curvana
