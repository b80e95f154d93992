/*
 * Runs GraphicsMode against a pretend terminal and checks the order of its side effects. HooksFor
 * feeds it fixed capabilities from Caps and sends both the hook calls and the terminal output into
 * one Journal, so a single event list shows how they interleave. A test probes first, then starts,
 * draws through Device(), presents and stops, and compares the journal or the pixels of Frame().
 * Folded evens out repeated events where their number does not matter.
 */
#include "plot/screen/graphics_mode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plot/screen/kitty_presenter.h"

namespace curvana {
namespace {

// Keeps the order of everything that happens: hook calls and terminal writes.
struct Journal : TerminalOutput {
  // Sorts a write by its opening bytes alone. The delete command has to be tested before the
  // general one, because \x1b_Ga=d also begins with \x1b_G and would otherwise be noted as a
  // picture.
  void Write(std::string_view bytes) override {
    if (bytes.starts_with("\x1bPtmux;")) {
      events.push_back("tmux picture");
    } else if (bytes.starts_with("\x1b_Ga=d")) {
      events.push_back("delete picture");
    } else if (bytes.starts_with("\x1b_G")) {
      events.push_back("kitty picture");
    } else {
      events.push_back("write");
    }
  }
  std::vector<std::string> events;
};

// The hooks hold a reference and a pointer to journal, so it must outlive the GraphicsMode that
// receives them; the tests declare it first, which destroys it last. caps is copied into the probe
// hook.
GraphicsHooks HooksFor(Journal& journal, TerminalCaps caps) {
  GraphicsHooks hooks;
  hooks.probe = [caps] { return caps; };
  hooks.suspendText = [&journal] { journal.events.push_back("suspend text"); };
  hooks.resumeEvents = [&journal] { journal.events.push_back("resume events"); };
  hooks.suspendEvents = [&journal] { journal.events.push_back("suspend events"); };
  hooks.resumeText = [&journal] { journal.events.push_back("resume text"); };
  hooks.area = [] { return PictureArea{80, 24, 8, 16, 0, 0}; };
  hooks.output = &journal;
  return hooks;
}

TerminalCaps Caps(PictureProtocol protocol, ColorDepth colors, bool tmux = false) {
  TerminalCaps caps;
  caps.protocol = protocol;
  caps.colors = colors;
  caps.inTmux = tmux;
  return caps;
}

// The events with runs of plain writes folded into one.
std::vector<std::string> Folded(const std::vector<std::string>& events) {
  std::vector<std::string> out;
  for (const std::string& e : events) {
    // Equal neighbours of any kind fold, not just writes: write, write, kitty picture, kitty
    // picture, write becomes write, kitty picture, write. A repeat that is not adjacent stays, so
    // the order is still checked.
    if (out.empty() || out.back() != e) out.push_back(e);
  }
  return out;
}

TEST(GraphicsModeTest, ProbeFindsTheVgaModeWhenTheTerminalHasColors) {
  Journal journal;
  GraphicsMode graphics(HooksFor(journal, Caps(PictureProtocol::kCells, ColorDepth::k16)));
  ASSERT_TRUE(graphics.ProbeGraphics());
  // The highest coordinates are one less than the 640 x 480 size, and they are known after the
  // probe, before any StartGraphics.
  EXPECT_EQ(graphics.MaxX(), 639);
  EXPECT_EQ(graphics.MaxY(), 479);
  EXPECT_EQ(graphics.GraphDriver(), kVga);
  EXPECT_EQ(graphics.GraphMode(), kVgaHi);
  EXPECT_TRUE(journal.events.empty()) << "the test itself shows nothing";
}

TEST(GraphicsModeTest, ShowingAGraphKeepsTheOrderOfEffects) {
  struct Case {
    PictureProtocol protocol;
    bool tmux;
    std::vector<std::string> events;
  };
  // The text services go down first and come back last, with the event hooks nested inside them.
  // Of the three cases only Kitty expects a delete, sent once the events are suspended.
  const Case cases[] = {
      {PictureProtocol::kCells,
       false,
       {"suspend text", "resume events", "write", "suspend events", "write", "resume text"}},
      {PictureProtocol::kKitty,
       false,
       {"suspend text", "resume events", "write", "kitty picture", "suspend events",
        "delete picture", "write", "resume text"}},
      {PictureProtocol::kSixel,
       true,
       {"suspend text", "resume events", "write", "tmux picture", "suspend events", "write",
        "resume text"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.protocol));
    Journal journal;
    GraphicsMode graphics(HooksFor(journal, Caps(c.protocol, ColorDepth::kTrueColor, c.tmux)));
    ASSERT_TRUE(graphics.ProbeGraphics());
    ASSERT_TRUE(graphics.StartGraphics());
    EXPECT_EQ(graphics.GraphResult(), grOk);
    graphics.Device().SetColor(14);
    graphics.Device().Line(0, 0, 639, 479);
    graphics.Present({14});
    graphics.StopGraphics();
    EXPECT_EQ(Folded(journal.events), c.events);
  }
}

// After a resize the picture is shown again at the new size; with no
// picture up there is nothing to show.
TEST(GraphicsModeTest, ShowAgainRedrawsOnlyAPictureThatIsUp) {
  Journal journal;
  PictureArea area{80, 24, 8, 16, 0, 0};
  GraphicsHooks hooks = HooksFor(journal, Caps(PictureProtocol::kKitty, ColorDepth::kTrueColor));
  // Replaces the fixed area by one read through a reference, so that assigning area later acts
  // like a resize of the terminal.
  hooks.area = [&area] { return area; };
  GraphicsMode graphics(std::move(hooks));
  ASSERT_TRUE(graphics.ProbeGraphics());
  graphics.ShowAgain();
  ASSERT_TRUE(graphics.StartGraphics());
  graphics.ShowAgain();
  graphics.Present();
  // Drops what starting and presenting noted, leaving the list to the redraw after the resize.
  // That redraw must bring no hook calls.
  journal.events.clear();
  area = PictureArea{40, 12, 8, 16, 0, 0};
  graphics.ShowAgain();
  EXPECT_EQ(Folded(journal.events), (std::vector<std::string>{"write", "kitty picture"}));
  graphics.StopGraphics();
  journal.events.clear();
  graphics.ShowAgain();
  EXPECT_TRUE(journal.events.empty());
}

TEST(GraphicsModeTest, EveryShowingStartsFromTheDefaultState) {
  Journal journal;
  GraphicsMode graphics(HooksFor(journal, Caps(PictureProtocol::kCells, ColorDepth::k16)));
  ASSERT_TRUE(graphics.ProbeGraphics());
  ASSERT_TRUE(graphics.StartGraphics());
  // Moves three settings away from their defaults. If the second showing inherited them, size 2
  // text would measure 16 instead of 8, and a thick line at row 20 would cover row 21 too.
  graphics.Device().SetLineStyle(kSolidLn, 0, kThickWidth);
  graphics.Device().SetTextStyle(kDefaultFont, kHorizDir, 2);
  graphics.Device().SetColor(4);
  graphics.Device().Line(0, 10, 100, 10);
  graphics.StopGraphics();
  ASSERT_TRUE(graphics.StartGraphics());
  EXPECT_EQ(graphics.Frame().At(50, 10), 0) << "the screen starts empty";
  EXPECT_EQ(graphics.Device().TextHeight("M"), 8);
  graphics.Device().Line(0, 20, 100, 20);
  // SetColor has not been called since the restart, so the line takes the default colour 15 and
  // not the 4 of the first showing.
  EXPECT_EQ(graphics.Frame().At(50, 20), 15);
  EXPECT_EQ(graphics.Frame().At(50, 21), 0) << "thin again";
  graphics.StopGraphics();
}

TEST(GraphicsModeTest, TerminalWithoutColorsHasNoGraphics) {
  Journal journal;
  GraphicsMode graphics(HooksFor(journal, Caps(PictureProtocol::kCells, ColorDepth::kNone)));
  EXPECT_FALSE(graphics.ProbeGraphics());
  EXPECT_EQ(graphics.MaxX(), 0);
  EXPECT_EQ(graphics.MaxY(), 0);
  EXPECT_FALSE(graphics.StartGraphics());
  EXPECT_EQ(graphics.GraphResult(), grNotDetected);
  EXPECT_EQ(graphics.GraphResult(), grNotDetected) << "reading does not reset it";
  EXPECT_EQ(graphics.Device().GraphErrorMsg(graphics.GraphResult()),
            "Graphics hardware not detected");
  // The failed start still pairs its two text hooks, but it calls neither event hook and writes
  // nothing.
  EXPECT_EQ(journal.events, (std::vector<std::string>{"suspend text", "resume text"}))
      << "the text services run again before the error box";
  graphics.Present();
  graphics.StopGraphics();
  EXPECT_EQ(journal.events.size(), 2u) << "nothing to show or stop";
}

}  // namespace
}  // namespace curvana
