// The options /G and /R: how the parameters are read, and the start-up
// errors, each of which ends the program after its box without a file.
#include <sys/stat.h>

#include <filesystem>

#include "recorder/recorder_options.h"
#include "recorder/recorder_panel.h"
#include "recorder_fixture.h"

namespace curvana {
namespace {

using RecorderStartTest = RecorderFixture;

// The flags add up over the parameters, while the name is replaced by each option that matches,
// even by an empty one.
TEST(RecorderOptionsTest, OptionLettersAnyCaseNameKeepsItsCaseLastWins) {
  struct Case {
    std::vector<std::string> parameters;
    bool recording, playing;
    std::string name;
  };
  // "/Ga.rec" then "/Rb.rec" sets both flags and leaves "b.rec"; "/Ra.rec" then "/G" ends with no
  // name at all. A name given as a parameter of its own is not taken, and neither are "-G", a bare
  // "G" or a lone "/".
  const Case cases[] = {
      {{}, false, false, ""},
      {{"/gDemo.rec"}, true, false, "Demo.rec"},
      {{"/RDEMO.REC"}, false, true, "DEMO.REC"},
      {{"/G"}, true, false, ""},
      {{"/G", "demo.rec"}, true, false, ""},
      {{"/Ga.rec", "/gb.rec"}, true, false, "b.rec"},
      {{"/Ga.rec", "/Rb.rec"}, true, true, "b.rec"},
      {{"/Ra.rec", "/G"}, true, true, ""},
      {{"-Ga.rec", "/X", "G", "/"}, false, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.parameters));
    const RecorderOptions o = ParseRecorderOptions(c.parameters);
    EXPECT_EQ(o.recording, c.recording);
    EXPECT_EQ(o.playing, c.playing);
    EXPECT_EQ(o.fileName, c.name);
  }
}

TEST_F(RecorderStartTest, WrongOptionsShowTheirBoxEndTheProgramAndCreateNoFile) {
  // playbackRefused is true in each case that has /R, even beside /G, and false where only a
  // recording was asked for.
  struct Case {
    const char* name;
    std::vector<std::string> parameters;
    std::string box;
    bool playbackRefused;
  };
  const std::string missing = PathOf("missing.rec");
  // The folder in this path is never made, so creating the file fails.
  const std::string unwritable = PathOf("no-such-folder/x.rec");
  // Neither would end: the opening of a FIFO waits for a writer, and
  // /dev/zero holds endless entries of nothing.
  const std::string fifo = PathOf("fifo.rec");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string readError = "Error: Se produjo un error al leer la grabación";
  const Case cases[] = {
      {"both",
       {"/G" + PathOf("a.rec"), "/R" + PathOf("b.rec")},
       "Error: No puedes elegir las opciones /G y /R al mismo tiempo",
       true},
      {"/G alone",
       {"/G"},
       "Error: Con las opciones /R ó /G has de indicar un nombre de fichero",
       false},
      {"/G then a name",
       {"/G", PathOf("a.rec")},
       "Error: Con las opciones /R ó /G has de indicar un nombre de fichero",
       false},
      {"/R alone",
       {"/R"},
       "Error: Con las opciones /R ó /G has de indicar un nombre de fichero",
       true},
      {"cannot create",
       {"/G" + unwritable},
       "Error: No pudo crearse el fichero " + unwritable,
       false},
      {"does not exist", {"/r" + missing}, "Error: El fichero " + missing + " no existe", true},
      {"a FIFO", {"/R" + fifo}, readError, true},
      {"a device", {"/R/dev/zero"}, readError, true},
      {"a folder", {"/R" + folder}, readError, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The answer is queued before the app is built because the constructor itself shows the box;
    // boxes is emptied so that its size counts this case alone.
    boxes.clear();
    AnswerBox(kbEnter);
    LoggingApp app(driver, driver, {}, c.parameters);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], c.box);
    EXPECT_EQ(app.RecorderPanel, nullptr);
    EXPECT_EQ(app.PlaybackRefused(), c.playbackRefused);
    // The first fetch of the main loop ends it.
    app.Run();
    // The quit command is all that the main loop hands out: no key or other event comes before it.
    EXPECT_EQ(app.log, std::vector<std::string>{"command 1"});
    // The FIFO made above is the one entry the folder may hold, so a file left by any case, such
    // as a.rec, fails here.
    EXPECT_EQ(std::vector<std::filesystem::path>(std::filesystem::directory_iterator(folder), {}),
              std::vector<std::filesystem::path>{fifo});
  }
}

TEST_F(RecorderStartTest, ThePanelSaysWhatRunsAtTheRightOfTheLastRow) {
  // An empty recording is enough: the file has to exist for the playback to start, and the main
  // loop is never run here.
  WriteFile("play.rec", {});
  struct Case {
    std::string parameter;
    std::string row;  // columns 59 to 79
    // Cells within the panel, counted from column 59, both ends included. They take in one blank
    // on each side of the word: "Grabando" fills cells 11 to 18, so its caption runs from 10 to
    // 19.
    int captionFrom, captionTo;
  };
  const Case cases[] = {
      {"/g" + PathOf("new.rec"), "           Grabando  ", 10, 19},
      {"/R" + PathOf("play.rec"), "      Reproduciendo  ", 5, 19},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.parameter);
    LoggingApp app(driver, driver, {}, {c.parameter});
    ASSERT_NE(app.RecorderPanel, nullptr);
    // Without Run the view has to be drawn by hand before the driver's cells are read.
    app.DrawView();
    EXPECT_EQ(driver.Text(59, 24, 21), c.row);
    const TPalette& palette = app.GetPalette();
    for (int cell = 0; cell < TRecorderPanel::kWidth; ++cell) {
      SCOPED_TRACE(cell);
      const bool caption = cell >= c.captionFrom && cell <= c.captionTo;
      // The caption's cells and the blank rest of the panel differ in palette entry, which the
      // text compared above cannot show.
      EXPECT_EQ(driver.Attr(59 + cell, 24), palette[caption ? 5 : 2]);
    }
  }
  // The recording file is created at the start, with the name as given.
  EXPECT_TRUE(std::filesystem::exists(PathOf("new.rec")));
}

}  // namespace
}  // namespace curvana
