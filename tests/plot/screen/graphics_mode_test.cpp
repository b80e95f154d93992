#include "plot/screen/graphics_mode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "plot/screen/kitty_presenter.h"
#include "plot/screen/sixel_encoder.h"
#include "plot/screen/sixel_presenter.h"
#include "terminal/memory_terminal.h"

namespace curvana {
namespace {

// Inside tmux: a pane on the screen, of columns x rows cells at (top, left)
// of the outer terminal, in cells of 8 x 16 pixels.
TmuxPane ShownPane(int top, int left, int columns, int rows) {
  TmuxPane pane;
  pane.top = top;
  pane.left = left;
  pane.columns = columns;
  pane.rows = rows;
  pane.cellWidth = 8;
  pane.cellHeight = 16;
  pane.active = pane.windowShown = true;
  pane.clientTty = "/dev/pts/7";
  return pane;
}

// Keeps the order of everything that happens: the text screen's switches and
// the terminal writes, by kind.
struct Journal : TextScreen, TerminalPort {
  void Suspend() override { events.push_back("suspend text"); }
  void Resume() override { events.push_back("resume text"); }
  void Write(std::string_view bytes) override {
    if (bytes.starts_with("\x1bPtmux;")) {
      events.push_back(bytes.find("\x1b_G") != std::string_view::npos ? "tmux kitty picture"
                                                                      : "tmux picture");
    } else if (bytes.starts_with("\x1b_Ga=d")) {
      events.push_back("delete picture");
    } else if (bytes.starts_with("\x1b_G")) {
      events.push_back("kitty picture");
    } else {
      events.push_back("write");
    }
  }
  TerminalSize Size() const override { return size; }
  TerminalAnswers Ask(std::string_view) override {
    events.push_back("ask");
    return answers;
  }
  const TerminalFacts& Facts() const override { return facts; }
  std::optional<TmuxPane> Pane() const override { return pane; }
  void ShowPixels(const PixelPicture&) override { events.push_back("pixel picture"); }
  void RemovePixels() override { events.push_back("remove pixels"); }

  std::vector<std::string> events;
  TerminalSize size{80, 25, 640, 400};
  TerminalAnswers answers;
  TerminalFacts facts;
  std::optional<TmuxPane> pane = ShownPane(0, 0, 80, 25);  // inside tmux
};

PictureCaps Caps(PictureProtocol protocol, ColorDepth colors, bool tmux = false) {
  PictureCaps caps;
  caps.protocol = protocol;
  caps.colors = colors;
  caps.throughTmux = tmux;
  return caps;
}

// The events with runs of plain writes folded into one.
std::vector<std::string> Folded(const std::vector<std::string>& events) {
  std::vector<std::string> out;
  for (const std::string& e : events) {
    if (out.empty() || out.back() != e) out.push_back(e);
  }
  return out;
}

TEST(GraphicsModeTest, ProbeFindsTheVgaModeWhereTheTerminalHasColors) {
  TerminalFacts facts;
  facts.colors = ColorDepth::k16;
  const GraphicsProbe probe = ProbeGraphics(facts);
  ASSERT_TRUE(probe.ok);
  EXPECT_EQ(probe.maxX, 639);
  EXPECT_EQ(probe.maxY, 479);
  EXPECT_EQ(probe.driver, kVgaDriver);
  EXPECT_EQ(probe.mode, kVgaHiMode);
  facts.colors = ColorDepth::kMonochrome;
  EXPECT_FALSE(ProbeGraphics(facts).ok);
}

TEST(GraphicsModeTest, ProtocolFromTheAnswers) {
  struct Case {
    const char* name;
    Multiplexer multiplexer;
    bool kitty;
    std::vector<std::vector<int>> attributes;
    PictureProtocol protocol;
    bool throughTmux;
  };
  const Case cases[] = {
      {"kitty", Multiplexer::kNone, true, {{62, 22}}, PictureProtocol::kKitty, false},
      {"vt340", Multiplexer::kNone, false, {{63, 1, 2, 4, 6}}, PictureProtocol::kSixel, false},
      {"xterm", Multiplexer::kNone, false, {{64, 1, 2, 6, 9}}, PictureProtocol::kCells, false},
      {"4 first is the class", Multiplexer::kNone, false, {{4}}, PictureProtocol::kCells, false},
      {"tmux to sixel", Multiplexer::kTmux, false, {{63, 4}}, PictureProtocol::kSixel, true},
      {"tmux, nothing through", Multiplexer::kTmux, false, {}, PictureProtocol::kCells, false},
      {"screen", Multiplexer::kOther, true, {{63, 4}}, PictureProtocol::kCells, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TerminalFacts facts;
    facts.colors = ColorDepth::kTrueColor;
    facts.multiplexer = c.multiplexer;
    facts.answers.kitty = c.kitty;
    facts.answers.attributes = c.attributes;
    const PictureCaps caps = ChoosePictureCaps(facts);
    EXPECT_EQ(caps.protocol, c.protocol);
    EXPECT_EQ(caps.throughTmux, c.throughTmux);
  }
}

TEST(GraphicsModeTest, ShowingAGraphKeepsTheOrderOfEffects) {
  struct Case {
    PictureProtocol protocol;
    bool tmux;
    std::vector<std::string> events;
  };
  const Case cases[] = {
      {PictureProtocol::kCells, false, {"suspend text", "write", "resume text"}},
      {PictureProtocol::kPixels,
       false,
       {"suspend text", "write", "pixel picture", "remove pixels", "write", "resume text"}},
      {PictureProtocol::kKitty,
       false,
       {"suspend text", "write", "kitty picture", "delete picture", "write", "resume text"}},
      {PictureProtocol::kSixel,
       true,
       {"suspend text", "ask", "write", "tmux picture", "write", "resume text"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.protocol));
    Journal journal;
    GraphicsMode graphics(journal, journal, Caps(c.protocol, ColorDepth::kTrueColor, c.tmux));
    ASSERT_TRUE(graphics.StartGraphics());
    EXPECT_EQ(graphics.GraphResult(), grOk);
    graphics.Device().SetColor(14);
    graphics.Device().Line(0, 0, 639, 479);
    graphics.Present({14});
    graphics.StopGraphics();
    EXPECT_EQ(Folded(journal.events), c.events);
  }
}

// A question over the picture (a playback's stop request) takes the picture
// away for the text screen, and puts the same picture back after it; the
// end of the graph then removes it once.
TEST(GraphicsModeTest, APictureMakesWayForTheTextScreenAndComesBack) {
  Journal journal;
  GraphicsMode graphics(journal, journal, Caps(PictureProtocol::kKitty, ColorDepth::kTrueColor));
  ASSERT_TRUE(graphics.StartGraphics());
  graphics.Device().SetColor(14);
  graphics.Device().Line(0, 0, 639, 479);
  graphics.Present({14});
  graphics.HidePicture();
  EXPECT_FALSE(graphics.PictureShown());
  graphics.ShowPictureAgain();
  EXPECT_TRUE(graphics.PictureShown());
  EXPECT_EQ(graphics.Frame().At(320, 240), 14);
  graphics.StopGraphics();
  EXPECT_EQ(Folded(journal.events),
            (std::vector<std::string>{"suspend text", "write", "kitty picture", "delete picture",
                                      "write", "resume text", "suspend text", "write",
                                      "kitty picture", "delete picture", "write", "resume text"}));
}

// A resize shows the picture again at the new size, asking the sixel
// terminal its limit again (xterm's grows with the window); with no
// picture up, or no change, nothing is shown.
// A real terminal's picture questions wait for the first picture: it asks
// them once, and its answers choose the presenter (here kitty, through tmux
// where the terminal is inside it).
TEST(GraphicsModeTest, TheFirstPictureAsksThePictureQuestions) {
  for (const bool tmux : {false, true}) {
    SCOPED_TRACE(tmux ? "in tmux" : "plain");
    Journal journal;
    journal.facts.colors = ColorDepth::kTrueColor;
    journal.facts.multiplexer = tmux ? Multiplexer::kTmux : Multiplexer::kNone;
    journal.facts.pictureAnswers = false;
    journal.answers.kitty = true;
    const GraphicsProbe probe = ProbeGraphics(journal.facts);
    ASSERT_TRUE(probe.ok);
    EXPECT_FALSE(probe.caps.decided);
    GraphicsMode graphics(journal, journal, probe.caps);
    EXPECT_TRUE(journal.events.empty()) << "nothing asked before the first picture";
    for (int showing = 0; showing < 2; ++showing) {
      ASSERT_TRUE(graphics.StartGraphics());
      graphics.Present();
      graphics.StopGraphics();
    }
    EXPECT_EQ(std::count(journal.events.begin(), journal.events.end(), "ask"), 1);
    const auto count = [&](const char* event) {
      return std::count(journal.events.begin(), journal.events.end(), event);
    };
    EXPECT_GT(count(tmux ? "tmux kitty picture" : "kitty picture"), 0);
    EXPECT_EQ(count(tmux ? "kitty picture" : "tmux picture"), 0) << "never a bare query in tmux";
  }
}

// A terminal that shows pictures itself is given them without a question
// (whatever it would answer), the framebuffer as it is where the area is
// larger, again at a new size, and takes them off at the end.
TEST(GraphicsModeTest, ATerminalThatShowsPicturesItselfIsGivenThemWithoutAQuestion) {
  MemoryTerminal terminal;
  terminal.facts.colors = ColorDepth::kTrueColor;
  terminal.facts.showsPixels = true;
  terminal.facts.pictureAnswers = false;
  terminal.answers.kitty = true;
  const GraphicsProbe probe = ProbeGraphics(terminal.facts);
  ASSERT_TRUE(probe.ok);
  EXPECT_TRUE(probe.caps.decided);
  EXPECT_EQ(probe.caps.protocol, PictureProtocol::kPixels);
  NoTextScreen text;
  GraphicsMode graphics(text, terminal, probe.caps);
  ASSERT_TRUE(graphics.StartGraphics());
  graphics.Device().SetColor(14);
  graphics.Device().Line(0, 0, 639, 479);
  terminal.size = {100, 30, 1000, 600};
  graphics.Present({14});
  EXPECT_EQ(terminal.asked, "");
  ASSERT_EQ(terminal.pixelShows, 1);
  ASSERT_EQ(terminal.pixelData.size(), 640u * 480u);
  EXPECT_TRUE(std::equal(terminal.pixelData.begin(), terminal.pixelData.end(),
                         graphics.Frame().Pixels()));
  EXPECT_EQ(terminal.shownPixels.shownWidth, 773);  // 1000 x 580 of the area, at 4:3
  graphics.FollowTerminal();
  EXPECT_EQ(terminal.pixelShows, 1) << "nothing changed";
  terminal.size = {120, 40, 1200, 800};
  graphics.FollowTerminal();
  EXPECT_EQ(terminal.pixelShows, 2);
  EXPECT_EQ(terminal.shownPixels.shownWidth, 1040);
  EXPECT_EQ(terminal.pixelRemoves, 0);
  graphics.StopGraphics();
  EXPECT_EQ(terminal.pixelRemoves, 1);
  EXPECT_TRUE(terminal.written.ends_with(ClearToBlack(terminal.size, ColorDepth::kTrueColor)));
}

// A resize shows the picture again at the new size; a stop and continue,
// which leaves the terminal blank, at the same size.
TEST(GraphicsModeTest, AResizeOrAContinueShowsThePictureAgain) {
  MemoryTerminal terminal;
  Journal text;
  terminal.size = {60, 21, 600, 420};
  terminal.answers.graphicsWidth = 600;
  terminal.answers.graphicsHeight = 400;
  GraphicsMode graphics(text, terminal, Caps(PictureProtocol::kSixel, ColorDepth::kTrueColor));
  graphics.FollowTerminal();
  ASSERT_TRUE(graphics.StartGraphics());
  graphics.Device().SetColor(14);
  graphics.Device().Line(0, 0, 639, 479);
  graphics.Present();
  const SixelPlacement small = PlaceSixel(graphics.Frame(), AreaOf(terminal.size, 600, 400));
  EXPECT_EQ(small.image.width, 533);  // 600 x 400 limit, 4:3
  SixelEncoder encoder;
  std::string expected;
  encoder.Encode(graphics.Frame(), small.image.pixels.empty() ? nullptr : &small.image,
                 small.factor, expected);
  terminal.written.clear();
  graphics.FollowTerminal();
  EXPECT_TRUE(terminal.written.empty()) << "same size: nothing shown";
  ++terminal.continues;
  graphics.FollowTerminal();
  EXPECT_NE(terminal.written.find(expected), std::string::npos) << "continued: shown again";
  terminal.written.clear();
  graphics.FollowTerminal();
  EXPECT_TRUE(terminal.written.empty()) << "once";
  terminal.size = {140, 51, 1400, 1020};
  terminal.answers.graphicsWidth = 1000;
  terminal.answers.graphicsHeight = 800;
  graphics.FollowTerminal();
  std::string asked;
  for (int i = 0; i < 3; ++i) asked += kGraphicsGeometryQuery;
  EXPECT_EQ(terminal.asked, asked);
  const SixelPlacement large = PlaceSixel(graphics.Frame(), AreaOf(terminal.size, 1000, 800));
  EXPECT_EQ(large.image.width * large.factor, 1000);  // 1000 x 800 limit: filled at 1000 x 750
  expected.clear();
  encoder.Encode(graphics.Frame(), large.image.pixels.empty() ? nullptr : &large.image, large.factor,
                 expected);
  EXPECT_NE(terminal.written.find(expected), std::string::npos);
  graphics.StopGraphics();
  terminal.written.clear();
  terminal.size = {80, 25, 640, 400};
  graphics.FollowTerminal();
  EXPECT_TRUE(terminal.written.empty()) << "no picture up";
}

// Whatever size a terminal reports, the picture stays within
// kMaxPictureScale times 640 x 480 at every protocol, and showing it ends.
TEST(GraphicsModeTest, ReportedSizesCannotMakeThePictureUnbounded) {
  const TerminalSize sizes[] = {
      {65535, 65535, 65535, 65535}, {65535, 2, 65535, 65535}, {1, 65535, 65535, 1},
      {32000, 20000, 0, 0},         {1, 1, 65535, 65535},     {0, 0, 0, 0}};
  for (const TerminalSize& size : sizes) {
    SCOPED_TRACE(std::to_string(size.columns) + "x" + std::to_string(size.rows) + " " +
                 std::to_string(size.pixelWidth) + "x" + std::to_string(size.pixelHeight));
    for (const PictureProtocol protocol :
         {PictureProtocol::kKitty, PictureProtocol::kSixel, PictureProtocol::kCells}) {
      MemoryTerminal terminal;
      Journal text;
      terminal.size = size;
      terminal.answers.graphicsWidth = 65535;
      terminal.answers.graphicsHeight = 65535;
      GraphicsMode graphics(text, terminal, Caps(protocol, ColorDepth::kTrueColor));
      ASSERT_TRUE(graphics.StartGraphics());
      graphics.Present();
      EXPECT_FALSE(terminal.written.empty());
      EXPECT_LT(terminal.written.size(), 8u << 20);
      graphics.StopGraphics();
    }
    const PictureArea area = AreaOf(size, 65535, 65535);
    Framebuffer frame;
    const SixelPlacement sixel = PlaceSixel(frame, area);
    EXPECT_LE(sixel.image.width * sixel.factor, 640 * kMaxPictureScale);
    EXPECT_LE(sixel.image.height * sixel.factor, 480 * kMaxPictureScale);
    const KittyPlacement kitty = PlaceKitty(frame, area);
    EXPECT_LE(kitty.image.width, 640 * kMaxPictureScale);
    EXPECT_LE(kitty.image.height, 480 * kMaxPictureScale);
  }
}

// The pane's terminal as the program sees it, with tmux's default pixel
// size (16 x 32 a cell until a client resizes the window), and the client's
// cell size as tmux tells it.
void PutInPane(MemoryTerminal& terminal, TmuxPane pane, int cellWidth, int cellHeight) {
  terminal.facts.multiplexer = Multiplexer::kTmux;
  pane.cellWidth = cellWidth;
  pane.cellHeight = cellHeight;
  terminal.pane = pane;
  terminal.size = {pane.columns, pane.rows, pane.columns * 16, pane.rows * 32};
}

// The outer terminal's cell (0-based row, column) that the first picture
// passed through tmux is placed at; -1, -1 when none was.
std::pair<int, int> OuterPlace(const std::string& written) {
  const std::string start = "\x1bPtmux;\x1b\x1b[";
  const std::size_t at = written.find(start);
  if (at == std::string::npos) return {-1, -1};
  int row = 0, col = 0;
  if (std::sscanf(written.c_str() + at + start.size(), "%d;%dH", &row, &col) != 2) return {-1, -1};
  return {row - 1, col - 1};
}

// The picture passed through tmux lands at the pane's place on the outer
// terminal, wherever the pane is (beside another, at the right edge, at the
// bottom, under a status line at the top), and all of it within the pane's
// cells, for either protocol and any cell size (the pane's last row is held
// free, but a sixel's last band of six pixel rows may reach into it).
TEST(GraphicsModeTest, APictureThroughTmuxIsPlacedInItsPane) {
  struct Case {
    const char* name;
    TmuxPane pane;
    int cellWidth, cellHeight;
  };
  const Case cases[] = {
      {"alone", ShownPane(0, 0, 80, 24), 10, 20},
      {"right of another", ShownPane(0, 81, 80, 24), 10, 20},
      {"at the right edge, narrow", ShownPane(0, 121, 39, 50), 9, 18},
      {"below another", ShownPane(25, 0, 80, 24), 10, 19},
      {"at the bottom right, large", ShownPane(31, 101, 150, 60), 7, 15},
      {"under a status line at the top", ShownPane(1, 0, 80, 24), 10, 20},
      {"small, in the middle", ShownPane(12, 40, 30, 10), 8, 16},
  };
  for (const Case& c : cases) {
    for (const PictureProtocol protocol : {PictureProtocol::kSixel, PictureProtocol::kKitty}) {
      const bool sixel = protocol == PictureProtocol::kSixel;
      SCOPED_TRACE(std::string(c.name) + (sixel ? ", sixel" : ", kitty"));
      MemoryTerminal terminal;
      Journal text;
      PutInPane(terminal, c.pane, c.cellWidth, c.cellHeight);
      GraphicsMode graphics(text, terminal, Caps(protocol, ColorDepth::kTrueColor, true));
      ASSERT_TRUE(graphics.StartGraphics());
      graphics.Device().SetColor(14);
      graphics.Device().Line(0, 0, 639, 479);
      graphics.Present();
      const Framebuffer& frame = graphics.Frame();
      const PictureArea area = AreaOf(
          {c.pane.columns, c.pane.rows, c.pane.columns * c.cellWidth, c.pane.rows * c.cellHeight});
      int row = 0, col = 0, width = 0, height = 0;
      if (sixel) {
        const SixelPlacement placement = PlaceSixel(frame, area);
        row = placement.row;
        col = placement.col;
        const bool whole = placement.image.pixels.empty();
        width = (whole ? 640 : placement.image.width) * placement.factor;
        // Sixel rows come six pixels at a time.
        height = ((whole ? 480 : placement.image.height) * placement.factor + 5) / 6 * 6;
      } else {
        const KittyPlacement placement = PlaceKitty(frame, area);
        row = placement.row;
        col = placement.col;
        width = placement.cols > 0 ? placement.cols * c.cellWidth : placement.image.width;
        height = placement.rows > 0 ? placement.rows * c.cellHeight : placement.image.height;
      }
      EXPECT_EQ(OuterPlace(terminal.written), std::make_pair(c.pane.top + row, c.pane.left + col));
      const int cols = (width + c.cellWidth - 1) / c.cellWidth;
      const int rows = (height + c.cellHeight - 1) / c.cellHeight;
      EXPECT_GE(row, 0);
      EXPECT_GE(col, 0);
      EXPECT_LE(col + cols, c.pane.columns) << "within the pane's columns";
      EXPECT_LE(row + rows, c.pane.rows) << "within the pane's rows";
      graphics.StopGraphics();
    }
  }
}

// While the picture shows, tmux is asked about the pane every
// kPanePollMs: a pane that is no longer on the screen (another pane or
// window chosen, copy mode) has its picture taken off, and back when it is
// on the screen again, at its new place if it moved. A kitty picture whose
// window is off the screen is deleted straight on the client's terminal,
// since tmux passes nothing through from there; the wait goes on meanwhile.
TEST(GraphicsModeTest, APictureFollowsItsTmuxPaneOnAndOffTheScreen) {
  MemoryTerminal terminal;
  Journal text;
  PutInPane(terminal, ShownPane(0, 81, 80, 24), 10, 20);
  std::uint64_t now = 1000;
  GraphicsMode graphics(text, terminal, Caps(PictureProtocol::kKitty, ColorDepth::kTrueColor, true),
                        [&now] { return now; });
  const std::string remove = "\x1b_Ga=d,d=I,i=" + std::to_string(OwnKittyImageId()) + ",q=2\x1b\\";
  const auto passedThrough = [&](const std::string& sequence) {
    std::string wrapped = TmuxPassthrough(sequence);
    return terminal.written.find(wrapped.substr(wrapped.find(';') + 1)) != std::string::npos;
  };
  ASSERT_TRUE(graphics.StartGraphics());
  graphics.Present();
  const std::pair<int, int> shownAt = OuterPlace(terminal.written);
  EXPECT_EQ(shownAt.second, 81 + PlaceKitty(graphics.Frame(), AreaOf({80, 24, 800, 480})).col);

  struct Step {
    const char* name;
    std::uint64_t later;  // ms since the step before
    void (*change)(TmuxPane&);
    bool asked, picture, deleted, deletedOnDevice;
  };
  const Step steps[] = {
      {"another pane chosen, too soon to ask", 50, [](TmuxPane& p) { p.active = false; }, false,
       false, false, false},
      {"asked", 150, [](TmuxPane&) {}, true, false, true, false},
      {"still off", 200, [](TmuxPane&) {}, true, false, false, false},
      {"chosen again", 200, [](TmuxPane& p) { p.active = true; }, true, true, false, false},
      {"unchanged", 200, [](TmuxPane&) {}, true, false, false, false},
      {"copy mode", 200, [](TmuxPane& p) { p.inMode = true; }, true, false, true, false},
      {"out of copy mode", 200, [](TmuxPane& p) { p.inMode = false; }, true, true, false, false},
      {"another window", 200, [](TmuxPane& p) { p.windowShown = false; }, true, false, false, true},
      {"window back, pane moved", 200,
       [](TmuxPane& p) {
         p.windowShown = true;
         p.left = 0;
       },
       true, true, false, false},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.change(*terminal.pane);
    now += step.later;
    terminal.written.clear();
    terminal.deviceWritten.clear();
    const int asks = terminal.paneAsks;
    graphics.FollowTerminal();
    EXPECT_EQ(terminal.paneAsks > asks, step.asked);
    EXPECT_EQ(terminal.written.find("f=100") != std::string::npos, step.picture);
    EXPECT_EQ(passedThrough(remove), step.deleted);
    EXPECT_EQ(terminal.deviceWritten, step.deletedOnDevice ? "/dev/pts/7: " + remove : "");
    EXPECT_TRUE(graphics.PictureShown()) << "the wait for a key goes on";
  }
  EXPECT_EQ(OuterPlace(terminal.written).second, shownAt.second - 81) << "at the pane's new place";
  terminal.written.clear();
  graphics.StopGraphics();
  EXPECT_TRUE(passedThrough(remove));
}

// A sixel picture has nothing to delete: clearing the pane, which tmux
// passes on to the outer terminal as erased cells, takes it off; the
// pane's terminal is the only one written to.
TEST(GraphicsModeTest, ASixelPictureLeavesWithThePanesCells) {
  MemoryTerminal terminal;
  Journal text;
  PutInPane(terminal, ShownPane(0, 0, 80, 24), 10, 20);
  const TmuxPane shown = *terminal.pane;
  std::uint64_t now = 1000;
  GraphicsMode graphics(text, terminal, Caps(PictureProtocol::kSixel, ColorDepth::kTrueColor, true),
                        [&now] { return now; });
  ASSERT_TRUE(graphics.StartGraphics());
  graphics.Present();
  for (const bool windowShown : {true, false}) {
    SCOPED_TRACE(windowShown ? "another pane" : "another window");
    if (windowShown) {
      terminal.pane->active = false;
    } else {
      terminal.pane->windowShown = false;
    }
    now += GraphicsMode::kPanePollMs;
    terminal.written.clear();
    graphics.FollowTerminal();
    EXPECT_EQ(terminal.written, ClearToBlack(terminal.Size(), terminal.Facts().colors));
    EXPECT_EQ(terminal.deviceWritten, "");
    *terminal.pane = shown;
    now += GraphicsMode::kPanePollMs;
    graphics.FollowTerminal();
    EXPECT_NE(OuterPlace(terminal.written).first, -1) << "back";
  }
  graphics.StopGraphics();
}

// A picture is passed through tmux only where it can be kept to the pane:
// tmux tells where the pane is, and the outer terminal's cell size.
TEST(GraphicsModeTest, WithoutThePanesPlaceThePictureIsDrawnInCells) {
  const TmuxPane known = ShownPane(0, 41, 40, 24);
  TmuxPane noCellSize = known;
  noCellSize.cellWidth = noCellSize.cellHeight = 0;
  TmuxPane offTheScreen = known;
  offTheScreen.windowShown = false;
  struct Case {
    const char* name;
    bool throughTmux;
    std::optional<TmuxPane> pane;
    bool passed;
  };
  const Case cases[] = {
      {"told", true, known, true},
      {"told, off the screen for now", true, offTheScreen, true},
      {"not told", true, std::nullopt, false},
      {"no cell size", true, noCellSize, false},
      {"not in tmux", false, std::nullopt, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PictureCaps kept =
        KeptToThePane(Caps(PictureProtocol::kSixel, ColorDepth::kTrueColor, c.throughTmux), c.pane);
    EXPECT_EQ(kept.throughTmux, c.passed);
    EXPECT_EQ(kept.protocol,
              c.passed || !c.throughTmux ? PictureProtocol::kSixel : PictureProtocol::kCells);
  }
  // The first picture decides it with the pane as tmux tells it then.
  Journal journal;
  journal.pane.reset();
  journal.facts.colors = ColorDepth::kTrueColor;
  journal.facts.multiplexer = Multiplexer::kTmux;
  journal.facts.pictureAnswers = false;
  journal.answers.kitty = true;
  GraphicsMode graphics(journal, journal, ProbeGraphics(journal.facts).caps);
  ASSERT_TRUE(graphics.StartGraphics());
  graphics.Present();
  graphics.StopGraphics();
  EXPECT_EQ(std::count(journal.events.begin(), journal.events.end(), "tmux kitty picture"), 0)
      << "tmux tells no pane";
}


// A terminal that does not read UTF-8 is shown the picture in cells of
// single bytes (blanks); one that does, in quadrant characters.
TEST(GraphicsModeTest, TheCellsPictureIsInTheTerminalsCharset) {
  for (const Codeset codeset : {Codeset::kUtf8, Codeset::kLatin1, Codeset::kAscii}) {
    SCOPED_TRACE(static_cast<int>(codeset));
    MemoryTerminal terminal;
    Journal text;
    terminal.facts.colors = ColorDepth::k16;
    terminal.facts.charset.codeset = codeset;
    GraphicsMode graphics(text, terminal, ChoosePictureCaps(terminal.facts));
    ASSERT_TRUE(graphics.StartGraphics());
    graphics.Device().SetColor(14);
    graphics.Device().Line(0, 0, 639, 479);
    graphics.Present();
    const bool eightBit = std::any_of(terminal.written.begin(), terminal.written.end(),
                                      [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    EXPECT_EQ(eightBit, codeset == Codeset::kUtf8);
    if (codeset != Codeset::kUtf8) {
      EXPECT_NE(terminal.written.find("\x1b[103m "), std::string::npos) << "the line's cells";
    }
    graphics.StopGraphics();
  }
}

TEST(GraphicsModeTest, EveryShowingStartsFromTheDefaultState) {
  MemoryTerminal terminal;
  Journal text;
  GraphicsMode graphics(text, terminal, Caps(PictureProtocol::kCells, ColorDepth::k16));
  ASSERT_TRUE(graphics.StartGraphics());
  graphics.Device().SetLineStyle(kSolidLn, 0, kThickWidth);
  graphics.Device().SetTextStyle(kDefaultFont, kHorizDir, 2);
  graphics.Device().SetColor(4);
  graphics.Device().Line(0, 10, 100, 10);
  graphics.StopGraphics();
  ASSERT_TRUE(graphics.StartGraphics());
  EXPECT_EQ(graphics.Frame().At(50, 10), 0) << "the screen starts empty";
  EXPECT_EQ(graphics.Device().TextHeight("M"), 8);
  graphics.Device().Line(0, 20, 100, 20);
  EXPECT_EQ(graphics.Frame().At(50, 20), 15);
  EXPECT_EQ(graphics.Frame().At(50, 21), 0) << "thin again";
  graphics.StopGraphics();
}

}  // namespace
}  // namespace curvana
