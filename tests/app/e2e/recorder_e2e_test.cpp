// Recording and playback with the real program in tmux: a session recorded
// with /G plays back with /R to the same screen at the same pace; a double
// click on the panel, or anywhere on a graph, stops a playback; a recording
// cut off by a signal plays up to where it ends, and says so where it can be
// seen.
#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "program_test.h"
#include "temp_folder.h"

namespace curvana::e2e {
namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Rows 0 to 23 and the status line left of the recorder's panel (its 59
// first characters): what a recording and its playback show alike.
std::string WithoutPanel(const std::vector<std::string>& rows) {
  std::string all;
  for (std::size_t y = 0; y < rows.size() && y < 24; ++y) all += rows[y] + "\n";
  if (rows.size() < 25) return all;
  return all + Cells(rows[24], 0, 59);
}

// Polls until the terminal's row holds text, at most timeoutMs.
bool RowShows(TmuxSession& tmux, std::size_t row, const std::string& text, int timeoutMs) {
  const Clock::time_point end = Clock::now() + std::chrono::milliseconds(timeoutMs);
  do {
    const std::vector<std::string> rows = tmux.Rows();
    if (rows.size() > row && rows[row].find(text) != std::string::npos) return true;
    tmux.Pause(50);
  } while (Clock::now() < end);
  return false;
}

class Recorder : public testing::Test {
 protected:
  std::string PathOf(const std::string& name) const { return (folder_.Path() / name).string(); }

 private:
  const TempFolder folder_;
};

TEST_F(Recorder, AWrongOptionEndsTheProgramAfterItsBox) {
  const std::string file = PathOf("missing/x.rec");
  TmuxSession tmux({CURVANA_PROGRAM, "/g" + file});
  ASSERT_TRUE(tmux.Started()) << tmux.Error();
  ASSERT_TRUE(tmux.WaitForText("No pudo crearse el fichero"));
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(tmux.WaitForExit());
  EXPECT_EQ(tmux.ExitStatus(), 0);
  EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(Recorder, APlaybackThatCannotStartEndsWithStatus1) {
  {
    TmuxSession tmux({CURVANA_PROGRAM, "/R" + PathOf("none.rec")});
    ASSERT_TRUE(tmux.Started()) << tmux.Error();
    ASSERT_TRUE(tmux.WaitForText("El fichero"));
    tmux.SendKeys({"Enter"});
    ASSERT_TRUE(tmux.WaitForExit());
    EXPECT_EQ(tmux.ExitStatus(), 1);
  }
  // No regular file: refused on the plain terminal, before the screen is
  // taken (a FIFO would hold the program in its opening, /dev/zero would
  // play forever).
  const std::string fifo = PathOf("fifo.rec");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& file : {fifo, std::string("/dev/zero")}) {
    SCOPED_TRACE(file);
    TmuxOptions wide;  // for the message on one line
    wide.width = 200;
    TmuxSession tmux({CURVANA_PROGRAM, "/R" + file}, wide);
    ASSERT_TRUE(tmux.Started()) << tmux.Error();
    ASSERT_TRUE(tmux.WaitForExit());
    EXPECT_EQ(tmux.ExitStatus(), 1);
    // The notice of the ended program may scroll the line into the history.
    const std::string shown = tmux.Tmux({"capture-pane", "-p", "-S", "-25"});
    EXPECT_NE(shown.find("curvana: " + file + ": Se produjo un error al leer la grabación"),
              std::string::npos)
        << shown;
  }
}

TEST_F(Recorder, APlaybackShowsWhatTheRecordingShowedAtItsPace) {
  const std::string file = PathOf("session.rec");
  std::string recorded;
  double recordSeconds = 0;
  {
    const Clock::time_point start = Clock::now();
    TmuxSession tmux({CURVANA_PROGRAM, "/G" + file});
    ASSERT_TRUE(tmux.Started()) << tmux.Error();
    ASSERT_TRUE(tmux.WaitForText("Grabando"));
    ASSERT_TRUE(tmux.WaitForText("Alt-X Salir"));
    AddFormula(tmux, "SEN(X)");
    AddFormula(tmux, "X^2");
    tmux.SendKeys({"Tab", "Space"});  // the first option of the data pane
    tmux.Pause(300);
    tmux.SendKeys({"F2"});
    ASSERT_TRUE(tmux.WaitForTextGone("Alt-X Salir"));
    ASSERT_TRUE(tmux.WaitForText("▄▄▄▄▄▄▄▄▄▄"));
    tmux.SendKeys({"Escape"});
    ASSERT_TRUE(tmux.WaitForText("Alt-X Salir"));
    tmux.SendKeys({"M-v"});
    ASSERT_TRUE(tmux.WaitForText("Calculadora"));
    tmux.SendKeys({"a"});
    ASSERT_TRUE(tmux.WaitForText("Resultado"));
    tmux.SendText("2*3");
    tmux.SendKeys({"Enter"});
    tmux.Pause(500);
    tmux.SendKeys({"Escape"});
    ASSERT_TRUE(tmux.WaitForTextGone("Resultado"));
    // A second and a half on the final screen, so that the playback shows
    // it long enough to be read.
    tmux.Pause(1500);
    recorded = WithoutPanel(tmux.Rows());
    tmux.SendKeys({"M-x"});
    ASSERT_TRUE(tmux.WaitForExit());
    recordSeconds = SecondsSince(start);
    EXPECT_EQ(tmux.ExitStatus(), 0);
  }
  ASSERT_GT(std::filesystem::file_size(file), 0u);
  EXPECT_EQ(std::filesystem::file_size(file) % 12, 0u);

  const Clock::time_point start = Clock::now();
  TmuxSession tmux({CURVANA_PROGRAM, "/R" + file});
  ASSERT_TRUE(tmux.Started()) << tmux.Error();
  ASSERT_TRUE(tmux.WaitForText("Reproduciendo"));
  // The final screen comes, then the recorded Alt-X ends the program.
  bool seen = false;
  while (!tmux.Ended() && !seen && SecondsSince(start) < 3 * recordSeconds) {
    seen = WithoutPanel(tmux.Rows()) == recorded;
    if (!seen) tmux.Pause(50);
  }
  EXPECT_TRUE(seen) << "recorded:\n" << recorded << "\nplayed:\n" << tmux.Screen();
  ASSERT_TRUE(tmux.WaitForExit(static_cast<int>(3000 * recordSeconds)));
  const double playSeconds = SecondsSince(start);
  RecordProperty("recorded_ms", static_cast<int>(1000 * recordSeconds));
  RecordProperty("played_ms", static_cast<int>(1000 * playSeconds));
  EXPECT_EQ(tmux.ExitStatus(), 0);
  EXPECT_NEAR(playSeconds, recordSeconds, 0.1 * recordSeconds)
      << "recorded in " << recordSeconds << " s, played in " << playSeconds << " s";
}

// Alt-F and Esc, a few times with pauses between, then Alt-X.
void RecordMenuVisits(const std::string& file, int visits, int pauseMs) {
  TmuxSession tmux({CURVANA_PROGRAM, "/G" + file});
  EXPECT_TRUE(tmux.Started()) << tmux.Error();
  EXPECT_TRUE(tmux.WaitForText("Grabando"));
  for (int i = 0; i < visits; ++i) {
    tmux.SendKeys({"M-f"});
    EXPECT_TRUE(tmux.WaitForText("Agregar..."));
    // The menu stays open a while, so that the playback's watcher, polling
    // the pane, cannot miss it.
    tmux.Pause(500);
    tmux.SendKeys({"Escape"});
    EXPECT_TRUE(tmux.WaitForTextGone("Agregar..."));
    tmux.Pause(pauseMs);
  }
  tmux.SendKeys({"M-x"});
  EXPECT_TRUE(tmux.WaitForExit());
}

TEST_F(Recorder, ADoubleClickOnThePanelStopsThePlaybackAndTheKeysWorkAgain) {
  const std::string file = PathOf("menus.rec");
  RecordMenuVisits(file, 3, 3000);
  TmuxSession tmux({CURVANA_PROGRAM, "/R" + file});
  ASSERT_TRUE(tmux.Started()) << tmux.Error();
  ASSERT_TRUE(tmux.WaitForText("Reproduciendo"));
  // The first visit played: half-way.
  ASSERT_TRUE(tmux.WaitForText("Agregar..."));
  ASSERT_TRUE(tmux.WaitForTextGone("Agregar..."));
  // A resize while it waits is shown at once: the screen centred, one row
  // down.
  tmux.Resize(90, 27);
  EXPECT_TRUE(RowShows(tmux, 25, "Reproduciendo", 1000)) << tmux.Screen();
  tmux.Resize(80, 25);
  EXPECT_TRUE(RowShows(tmux, 24, "Reproduciendo", 1000)) << tmux.Screen();
  // A key typed meanwhile is not taken, now or later (it would open the
  // Varios menu).
  tmux.SendKeys({"M-v"});
  tmux.Click(70, 24);
  tmux.Click(70, 24);
  ASSERT_TRUE(tmux.WaitForText("¿Desea terminar la", 5000));
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(tmux.WaitForTextGone("Reproduciendo"));
  // Under the user's control now. The playback may have stopped inside the
  // menu of the second visit: Esc leaves it.
  tmux.SendKeys({"Escape"});
  ASSERT_TRUE(tmux.WaitForTextGone("Agregar..."));
  // Nothing more is played (the recorded Alt-X does not come), and the key
  // typed during the playback is not delivered.
  EXPECT_FALSE(tmux.WaitForText("Calculadora", 5000)) << tmux.Screen();
  EXPECT_FALSE(tmux.Ended());
  tmux.SendKeys({"M-f"});
  EXPECT_TRUE(tmux.WaitForText("Agregar..."));
  tmux.SendKeys({"Escape"});
  EXPECT_TRUE(tmux.WaitForTextGone("Agregar..."));
  tmux.SendKeys({"M-x"});
  EXPECT_TRUE(tmux.WaitForExit());
}

constexpr const char* kGraph = "▄▄▄▄▄▄▄▄▄▄";

// A formula and its graph (F2); the recording then goes on in `then`.
template <typename Then>
void RecordAGraph(const std::string& file, Then then) {
  TmuxSession tmux({CURVANA_PROGRAM, "/G" + file});
  ASSERT_TRUE(tmux.Started()) << tmux.Error();
  ASSERT_TRUE(tmux.WaitForText("Grabando"));
  AddFormula(tmux, "SEN(X)");
  tmux.SendKeys({"F2"});
  ASSERT_TRUE(tmux.WaitForText(kGraph));
  then(tmux);
}

TEST_F(Recorder, ADoubleClickOnAGraphAsksWhetherToStopThePlayback) {
  const std::string file = PathOf("graph.rec");
  // The graph is looked at for four seconds.
  RecordAGraph(file, [](TmuxSession& tmux) {
    tmux.Pause(4000);
    tmux.SendKeys({"Escape"});
    ASSERT_TRUE(tmux.WaitForText("Alt-X Salir"));
    tmux.SendKeys({"M-x"});
    ASSERT_TRUE(tmux.WaitForExit());
  });
  for (const char* answer : {"n", "Enter"}) {
    SCOPED_TRACE(answer);
    TmuxSession tmux({CURVANA_PROGRAM, "/R" + file});
    ASSERT_TRUE(tmux.Started()) << tmux.Error();
    ASSERT_TRUE(tmux.WaitForText(kGraph));
    tmux.Click(40, 12);
    tmux.Click(40, 12);
    // Over the text screen, which the picture gives way to.
    ASSERT_TRUE(tmux.WaitForText("¿Desea terminar la"));
    EXPECT_TRUE(tmux.WaitForText("Lista de funciones"));
    tmux.SendKeys({answer});
    if (std::string(answer) == "n") {
      // The graph comes back, and the recorded Esc and Alt-X end it all.
      EXPECT_TRUE(tmux.WaitForTextGone("¿Desea terminar la"));
      EXPECT_TRUE(tmux.WaitForText(kGraph));
      EXPECT_TRUE(tmux.WaitForExit(8000));
      EXPECT_EQ(tmux.ExitStatus(), 0);
    } else {
      // Under the user's control: nothing more is played.
      EXPECT_TRUE(tmux.WaitForTextGone("Reproduciendo"));
      EXPECT_FALSE(tmux.WaitForText(kGraph, 5000)) << tmux.Screen();
      EXPECT_FALSE(tmux.Ended());
      tmux.SendKeys({"M-x"});
      EXPECT_TRUE(tmux.WaitForExit());
    }
  }
}

TEST_F(Recorder, APlaybackThatEndsUnderAGraphSaysSoOnceTheTextScreenIsBack) {
  const std::string file = PathOf("cut.rec");
  RecordAGraph(file, [](TmuxSession& tmux) {
    tmux.Signal(SIGTERM);
    ASSERT_TRUE(tmux.WaitForExit());
  });
  TmuxSession tmux({CURVANA_PROGRAM, "/R" + file});
  ASSERT_TRUE(tmux.Started()) << tmux.Error();
  ASSERT_TRUE(tmux.WaitForText(kGraph));
  // The graph stays as the recording left it, until the user's key.
  EXPECT_FALSE(tmux.WaitForTextGone(kGraph, 1000));
  tmux.SendKeys({"Space"});
  ASSERT_TRUE(tmux.WaitForText("Se produjo un error al leer"));
  EXPECT_EQ(tmux.Row(24).find("Reproduciendo"), std::string::npos) << tmux.Screen();
  tmux.SendKeys({"Enter"});
  EXPECT_TRUE(tmux.WaitForExit());
}

TEST_F(Recorder, ARecordingCutOffBySignalPlaysUpToItsEndThenSaysSo) {
  // SIGKILL leaves no time to write anything out: the recording holds what
  // is over a second old.
  for (const int sig : {SIGTERM, SIGHUP, SIGKILL}) {
    SCOPED_TRACE(strsignal(sig));
    const std::string file = PathOf("cut.rec");
    {
      TmuxSession tmux({CURVANA_PROGRAM, "/G" + file});
      ASSERT_TRUE(tmux.Started()) << tmux.Error();
      ASSERT_TRUE(tmux.WaitForText("Grabando"));
      tmux.SendKeys({"M-f"});
      ASSERT_TRUE(tmux.WaitForText("Agregar..."));
      if (sig == SIGKILL) tmux.Pause(1500);
      tmux.Signal(sig);
      ASSERT_TRUE(tmux.WaitForExit());
    }
    // Alt-F, and whatever else the program took, is in the file.
    ASSERT_GE(std::filesystem::file_size(file), 12u);
    TmuxSession tmux({CURVANA_PROGRAM, "/R" + file});
    ASSERT_TRUE(tmux.Started()) << tmux.Error();
    ASSERT_TRUE(tmux.WaitForText("Agregar..."));
    ASSERT_TRUE(tmux.WaitForText("Se produjo un error al leer"));
    tmux.SendKeys({"Enter"});
    EXPECT_TRUE(tmux.WaitForExit());
  }
}

}  // namespace
}  // namespace curvana::e2e
