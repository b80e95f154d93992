// Graphs inside tmux with passthrough, in real terminal windows on a virtual
// X server (xterm as a VT340 with sixel, and kitty): a window split in two,
// the program in one pane and text in the other. The picture keeps to the
// program's pane: the other pane's pixels stay as they were while it shows,
// and after it; choosing the other pane or another window takes it off, and
// coming back shows it again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "program_steps.h"
#include "tmux_session.h"
#include "x_display.h"

namespace curvana::e2e {
namespace {

enum class Term { kXterm, kKitty };
enum class Layout { kSideBySide, kAboveAndBelow };

struct PanesCase {
  Term term;
  Layout layout;
  bool twoPrograms = false;  // the program in the other pane too
};

std::string NameOf(const PanesCase& c) {
  return std::string(c.term == Term::kXterm ? "Xterm" : "Kitty") +
         (c.layout == Layout::kSideBySide ? "SideBySide" : "AboveAndBelow") +
         (c.twoPrograms ? "TwoPrograms" : "");
}

void PrintTo(const PanesCase& c, std::ostream* out) {
  *out << NameOf(c);
}

// A pane's box in pixels of the screen.
struct Box {
  int x0, y0, x1, y1;
};

// The light red of the curves, as either terminal shows it (xterm's sixel
// colours are in percent: 85 comes back as 84).
bool LightRed(std::uint32_t rgb) {
  const int r = rgb >> 16, g = rgb >> 8 & 0xFF, b = rgb & 0xFF;
  return r >= 0xF0 && g >= 0x50 && g <= 0x58 && b >= 0x50 && b <= 0x58;
}

int LightRedIn(const Picture& p, const Box& box) {
  int count = 0;
  for (int y = std::max(box.y0, 0); y < std::min(box.y1, p.height); ++y)
    for (int x = std::max(box.x0, 0); x < std::min(box.x1, p.width); ++x)
      count += LightRed(p.At(x, y));
  return count;
}

bool Same(const Picture& a, const Picture& b, const Box& box) {
  return a.SameIn(b, box.x0, box.y0, box.x1, box.y1);
}

// Alike but for the edges of letters: xterm blends a letter's edge with
// what its cell showed before (here the picture), a few steps of colour apart.
bool Alike(const Picture& a, const Picture& b, const Box& box) {
  if (a.width != b.width || a.height != b.height) return false;
  for (int y = std::max(box.y0, 0); y < std::min(box.y1, a.height); ++y)
    for (int x = std::max(box.x0, 0); x < std::min(box.x1, a.width); ++x)
      for (int shift = 0; shift < 24; shift += 8)
        if (std::abs(static_cast<int>(a.At(x, y) >> shift & 0xFF) -
                     static_cast<int>(b.At(x, y) >> shift & 0xFF)) > 64)
          return false;
  return true;
}

// Where the text of the other pane comes from: lines that fill it, and nothing red.
constexpr const char* kFiller =
    "yes 'texto de la otra ventana, que el dibujo no debe tapar' | head -n 30; exec sleep 600";

// The tmux window that holds both panes: 80 x 24 cells each, and between
// them a border (and above them, for one layout, a status line).
TmuxOptions WindowOf(Layout layout) {
  TmuxOptions options;
  options.width = layout == Layout::kSideBySide ? 161 : 80;
  options.height = layout == Layout::kSideBySide ? 24 : 49;
  return options;
}

class TmuxPanesTest : public ::testing::TestWithParam<PanesCase> {
 protected:
  void SetUp() override {
    if (!HaveXPrograms({"Xvfb", "xterm", "kitty", "xdotool", "xwd", "tmux"}))
      GTEST_SKIP() << "no X programs";
    ASSERT_TRUE(x_.Started()) << x_.Error();
    ASSERT_TRUE(tmux_.Started()) << tmux_.Error();
    ASSERT_TRUE(tmux_.WaitForText("Alt-X Salir"));
    const bool sideBySide = GetParam().layout == Layout::kSideBySide;
    tmux_.Tmux({"set", "-g", "allow-passthrough", "on"});
    if (!sideBySide) {
      // A status line at the top moves every pane down on the outer terminal.
      tmux_.Tmux({"set", "-g", "status", "on"});
      tmux_.Tmux({"set", "-g", "status-position", "top"});
      tmux_.Tmux({"set", "-g", "status-left", ""});
      tmux_.Tmux({"set", "-g", "status-right", ""});
    }
    // The other pane before (left of, above) the program's, which stays active.
    tmux_.Tmux({"split-window", sideBySide ? "-h" : "-v", "-b", "-d", "-l",
                sideBySide ? "80" : "24", "-t", "e2e",
                GetParam().twoPrograms ? CURVANA_PROGRAM : kFiller});
    const bool kitty = GetParam().term == Term::kKitty;
    const std::vector<std::string> attach = {"tmux", "-S", tmux_.Socket(), "attach", "-t", "e2e"};
    const int columns = WindowOf(GetParam().layout).width;
    const int rows = WindowOf(GetParam().layout).height + (sideBySide ? 0 : 1);
    x_.Start(kitty ? KittyCommand(columns, rows, attach)
                   : XtermCommand(columns, rows, attach, {"-ti", "vt340"}));
    ASSERT_TRUE(x_.WaitForWindow(700, 400));
    ASSERT_TRUE(WaitForClient());
    // A client attached to a session made without one is drawn as tmux
    // assumed the terminal to be until it learnt what it is, and some cells
    // changed meanwhile stay wrong on it (tmux 3.3a): drawn anew, it shows
    // the panes as they are.
    tmux_.Tmux({"refresh-client"});
    if (GetParam().twoPrograms) {
      ChooseOtherPane(true);
      AddFormula(tmux_, "SEN(X)");
      if (HasFatalFailure()) return;
      ChooseOtherPane(false);
    }
    AddFormula(tmux_, "SEN(X)");
    if (HasFatalFailure()) return;
    // The boxes of both panes, from the cell size the client has and the
    // window's border (xterm's is 2 pixels, kitty's none here).
    const int border = kitty ? 0 : 2;
    const int cw = std::atoi(tmux_.Format("#{client_cell_width}").c_str());
    const int ch = std::atoi(tmux_.Format("#{client_cell_height}").c_str());
    ASSERT_GT(cw, 0);
    ASSERT_GT(ch, 0);
    const auto box = [&](const std::string& pane) {
      const std::vector<int> v = Numbers(tmux_.Tmux(
          {"display", "-p", "-t", pane, "#{pane_left} #{pane_top} #{pane_width} #{pane_height}"}));
      if (v.size() != 4) return Box{};
      const int top = v[1] + (sideBySide ? 0 : 1);
      return Box{border + v[0] * cw, border + top * ch, border + (v[0] + v[2]) * cw,
                 border + (top + v[3]) * ch};
    };
    program_ = box(tmux_.Format("#{pane_id}"));
    other_ = box(sideBySide ? "{left-of}" : "{up-of}");
    ASSERT_GT(program_.x1, program_.x0);
    ASSERT_GT(other_.x1, other_.x0);
    before_ = Settled();
  }

  // Makes the other pane the active one, or the program's again.
  void ChooseOtherPane(bool other) {
    const bool sideBySide = GetParam().layout == Layout::kSideBySide;
    tmux_.Tmux(
        {"select-pane", "-t", "e2e", sideBySide ? (other ? "-L" : "-R") : (other ? "-U" : "-D")});
  }

  // The numbers of a line of tmux's output.
  static std::vector<int> Numbers(const std::string& line) {
    std::vector<int> numbers;
    const char* at = line.c_str();
    for (char* end = nullptr;; at = end) {
      const long n = std::strtol(at, &end, 10);
      if (end == at) break;
      numbers.push_back(static_cast<int>(n));
    }
    return numbers;
  }

  // The terminal's client is attached, and tmux knows its cell size and has
  // learnt what the terminal is.
  bool WaitForClient() {
    for (int i = 0; i < 100; ++i) {
      if (std::atoi(tmux_.Format("#{client_cell_width}").c_str()) > 0 &&
          !tmux_.Format("#{client_termtype}").empty())
        return true;
      tmux_.Pause(100);
    }
    return false;
  }

  // The screen once three shots in a row are alike.
  Picture Settled() {
    Picture last = x_.Screenshot();
    int alike = 1;
    x_.WaitFor(
        [&](const Picture& p) {
          alike = p.rgb == last.rgb ? alike + 1 : 1;
          last = p;
          return alike == 3;
        },
        nullptr);
    return last;
  }

  // Waits until the screen satisfies pred; on failure the last screen is
  // written to a PNG file named after the test and the step.
  template <typename Pred>
  ::testing::AssertionResult WaitForScreen(const std::string& step, Pred pred) {
    Picture shot;
    if (x_.WaitFor(pred, &shot)) return ::testing::AssertionSuccess();
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    const std::string file =
        ::testing::TempDir() + name + "_" + std::to_string(++failures_) + ".png";
    shot.WritePng(file);
    before_.WritePng(file + ".before.png");
    return ::testing::AssertionFailure()
           << step << ": curve pixels in the program's pane " << LightRedIn(shot, program_)
           << ", in the other pane " << LightRedIn(shot, other_) << ", the other pane unchanged "
           << Same(shot, before_, other_) << "; the screen in " << file << ", before the graph in "
           << file << ".before.png";
  }

  // The picture is up in the program's pane, and the other pane is as it was.
  ::testing::AssertionResult WaitForPictureInItsPane(const std::string& step) {
    return WaitForScreen(step, [&](const Picture& p) {
      return LightRedIn(p, program_) > 300 && !Same(p, before_, program_) &&
             Same(p, before_, other_);
    });
  }

  // A picture in the one box and nothing of one in the other.
  ::testing::AssertionResult WaitForPictureIn(const std::string& step, const Box& shown,
                                              const Box& hidden) {
    return WaitForScreen(step, [&](const Picture& p) {
      return LightRedIn(p, shown) > 300 && LightRedIn(p, hidden) == 0;
    });
  }

  // Nothing of the picture anywhere on the screen.
  ::testing::AssertionResult WaitForNoPicture(const std::string& step) {
    return WaitForScreen(step, [&](const Picture& p) {
      return LightRedIn(p, {0, 0, p.width, p.height}) == 0;
    });
  }

  XDisplay x_{1700, 1100};
  TmuxSession tmux_{{CURVANA_PROGRAM}, WindowOf(GetParam().layout)};
  Box program_{}, other_{};
  Picture before_;
  int failures_ = 0;
};

TEST_P(TmuxPanesTest, ThePictureKeepsToItsPane) {
  tmux_.SendKeys({"F2"});
  ASSERT_TRUE(WaitForPictureInItsPane("shown"));

  // The other pane chosen: the picture goes; chosen back, it comes again.
  ChooseOtherPane(true);
  EXPECT_TRUE(WaitForNoPicture("the other pane chosen"));
  ChooseOtherPane(false);
  EXPECT_TRUE(WaitForPictureInItsPane("its pane chosen again"));

  // A new window while it shows has no picture over it. The user stays
  // there a moment (the program looks at its pane five times a second; a
  // switch there and back in between goes unseen).
  tmux_.Tmux({"new-window", "-t", "e2e", "echo ventana nueva; exec sleep 600"});
  EXPECT_TRUE(tmux_.WaitForText("ventana nueva"));
  EXPECT_TRUE(WaitForNoPicture("a new window"));
  tmux_.Pause(1000);
  tmux_.Tmux({"select-window", "-t", "e2e:0"});
  EXPECT_TRUE(WaitForPictureInItsPane("its window chosen again"));

  // Esc ends the graph: both panes as they were before it, with nothing of
  // the picture left.
  tmux_.SendKeys({"Escape"});
  EXPECT_TRUE(WaitForScreen("the text screen back", [&](const Picture& p) {
    return Alike(p, before_, program_) && Same(p, before_, other_);
  }));
}

// The program in both panes, each showing its graph (in kitty, where both
// pictures live on one screen under ids of their own): whichever pane is
// chosen shows its own picture, the other pane none, switch after switch.
using TwoProgramsTest = TmuxPanesTest;

TEST_P(TwoProgramsTest, EachPaneShowsItsOwnPicture) {
  tmux_.SendKeys({"F2"});
  ASSERT_TRUE(WaitForPictureIn("the program's graph", program_, other_));
  ChooseOtherPane(true);
  tmux_.SendKeys({"F2"});
  ASSERT_TRUE(WaitForPictureIn("the other program's graph", other_, program_));
  for (int i = 1; i <= 3; ++i) {
    SCOPED_TRACE(i);
    ChooseOtherPane(false);
    EXPECT_TRUE(WaitForPictureIn("the program's pane chosen", program_, other_));
    ChooseOtherPane(true);
    EXPECT_TRUE(WaitForPictureIn("the other pane chosen", other_, program_));
  }
}

INSTANTIATE_TEST_SUITE_P(Kitty, TwoProgramsTest,
                         ::testing::Values(PanesCase{Term::kKitty, Layout::kSideBySide, true}),
                         [](const ::testing::TestParamInfo<PanesCase>& info) {
                           return NameOf(info.param);
                         });

INSTANTIATE_TEST_SUITE_P(Terminals, TmuxPanesTest,
                         ::testing::Values(PanesCase{Term::kXterm, Layout::kSideBySide},
                                           PanesCase{Term::kXterm, Layout::kAboveAndBelow},
                                           PanesCase{Term::kKitty, Layout::kSideBySide},
                                           PanesCase{Term::kKitty, Layout::kAboveAndBelow}),
                         [](const ::testing::TestParamInfo<PanesCase>& info) {
                           return NameOf(info.param);
                         });

}  // namespace
}  // namespace curvana::e2e
