/*
 * Feeds canned terminal replies to the probe and checks which picture protocol, graphics size and
 * colour depth come out. ParseProbeReplies turns bytes into ProbeReplies, ProbeComplete tells
 * whether waiting may end, and ChooseProtocol decides from the same replies. RunProbe joins these
 * steps: it writes the queries to a CollectingOutput and reads from a CannedSource until the
 * replies are complete or a read brings nothing.
 */
#include "plot/screen/terminal_probe.h"

#include <gtest/gtest.h>

#include <deque>

#include "plot/screen/terminal_io.h"

namespace curvana {
namespace {

struct ReplyCase {
  const char* name;
  std::string bytes;
  bool inTmux;
  bool complete;
  PictureProtocol protocol;
};

TEST(TerminalProbeTest, RepliesChooseTheProtocol) {
  // In a device attributes reply the first number is the terminal's class and a later 4 means
  // sixel, so ?63;1;2;4 chooses sixel but ?4;6 does not. Inside tmux the first such reply is
  // tmux's own, and the outer terminal's must follow before the probe is complete. A kitty OK
  // counts even when the attributes lack a 4.
  const ReplyCase cases[] = {
      {"kitty", "\x1b_Gi=31;OK\x1b\\\x1b[?62;c", false, true, PictureProtocol::kKitty},
      {"kitty refusing", "\x1b_Gi=31;ENOTSUPPORTED:no\x1b\\\x1b[?62;c", false, true,
       PictureProtocol::kCells},
      {"xterm as VT340", "\x1b[?2;0;800;500S\x1b[?63;1;2;4;6;9;15;16;22;28c", false, true,
       PictureProtocol::kSixel},
      {"xterm default", "\x1b[?64;1;2;6;9;15;16;17;18;21;22;28c", false, true,
       PictureProtocol::kCells},
      {"mlterm", "\x1b[?63;1;2;3;4;7;29c", false, true, PictureProtocol::kSixel},
      {"class 4 is not sixel", "\x1b[?4;6c", false, true, PictureProtocol::kCells},
      {"no reply", "", false, false, PictureProtocol::kCells},
      {"half a reply", "\x1b[?63;1;2;4", false, false, PictureProtocol::kCells},
      {"tmux alone", "\x1b[?1;2c", true, false, PictureProtocol::kCells},
      {"tmux, outer sixel", "\x1b[?1;2c\x1b[?63;1;2;4;6c", true, true, PictureProtocol::kSixel},
      {"tmux, outer kitty", "\x1b[?1;2c\x1b_Gi=31;OK\x1b\\\x1b[?62;c", true, true,
       PictureProtocol::kKitty},
      {"tmux, outer plain", "\x1b[?1;2c\x1b[?64;1;2;6c", true, true, PictureProtocol::kCells},
      {"typed keys around", "ab\x1b[A\x1b[?62;4c", false, true, PictureProtocol::kSixel},
  };
  for (const ReplyCase& c : cases) {
    SCOPED_TRACE(c.name);
    const ProbeReplies replies = ParseProbeReplies(c.bytes);
    EXPECT_EQ(ProbeComplete(replies, c.inTmux), c.complete);
    EXPECT_EQ(ChooseProtocol(replies, c.inTmux), c.protocol);
  }
  const ProbeReplies geometry = ParseProbeReplies("\x1b[?2;0;800;500S\x1b[?63;4c");
  EXPECT_EQ(geometry.graphicsWidth, 800);
  EXPECT_EQ(geometry.graphicsHeight, 500);
  // The second number is the status, and only 0 means success; here it is 3, so no size may be
  // taken from the reply.
  EXPECT_EQ(ParseProbeReplies("\x1b[?2;3;0S").graphicsWidth, 0) << "a failure status";
}

class CollectingOutput : public TerminalOutput {
 public:
  void Write(std::string_view bytes) override { text += bytes; }
  std::string text;
};

// Hands out canned replies; counts the reads.
struct CannedSource {
  std::deque<std::string> chunks;
  int reads = 0;
  std::string operator()(int) {
    // Counted before the queue is examined, so a read that returns nothing counts as well. An
    // empty string stands for a wait that ran out.
    ++reads;
    if (chunks.empty()) return {};
    std::string next = chunks.front();
    chunks.pop_front();
    return next;
  }
};

TEST(TerminalProbeTest, WaitEndsAtTheDeviceAttributesReply) {
  CannedSource source{{"\x1b[?63;1;", "2;4c", "\x1b_Gi=31;OK\x1b\\"}};
  CollectingOutput out;
  // std::ref keeps RunProbe working on this source; with a copy, reads would stay 0 here. The
  // first reply is split over two chunks, so the parts must be joined before they are parsed.
  const ProbeReplies replies = RunProbe(out, std::ref(source), false, 100);
  EXPECT_EQ(ChooseProtocol(replies, false), PictureProtocol::kSixel);
  EXPECT_EQ(source.reads, 2) << "nothing is read after the DA1 reply";
  EXPECT_TRUE(out.text.starts_with("\x1b_Gi=31,s=1,v=1,a=q,t=d,f=24;AAAA\x1b\\"));
  // Terminals answer in order, so once the reply to this last query is in, an answer to the kitty
  // query has either come before it or will not come.
  EXPECT_TRUE(out.text.ends_with("\x1b[c")) << "DA1 is the sentinel";
}

TEST(TerminalProbeTest, SilenceEndsTheWaitWithTextCells) {
  CannedSource source;
  CollectingOutput out;
  const ProbeReplies replies = RunProbe(out, std::ref(source), false, 100);
  EXPECT_TRUE(replies.attributes.empty());
  EXPECT_EQ(ChooseProtocol(replies, false), PictureProtocol::kCells);
  EXPECT_EQ(source.reads, 1);
}

TEST(TerminalProbeTest, InsideTmuxTheOuterTerminalIsAskedThroughPassthrough) {
  CannedSource source{{"\x1b[?1;2c", "\x1b[?63;1;2;4c", "\x1b[?9c"}};
  CollectingOutput out;
  const ProbeReplies replies = RunProbe(out, std::ref(source), true, 100);
  EXPECT_EQ(source.reads, 2) << "tmux's own reply does not end the wait";
  EXPECT_EQ(ChooseProtocol(replies, true), PictureProtocol::kSixel);
  EXPECT_TRUE(out.text.starts_with("\x1b[c\x1bPtmux;\x1b\x1b_G"));
  // The first kitty introducer found is the second half of a doubled ESC, one byte after the pair
  // begins. An unwrapped one earlier in the text would break this equality.
  EXPECT_EQ(out.text.find("\x1b_G"), out.text.find("\x1b\x1b_G") + 1) << "kitty query only wrapped";
}

TEST(TerminalProbeTest, ColorDepthFromTerminfoAndColorterm) {
  struct Case {
    const char* term;
    const char* colorterm;
    ColorDepth depth;
  };
  for (const Case& c : {
           Case{"vt100", "", ColorDepth::kNone},
           Case{"vt100", "truecolor", ColorDepth::kNone},  // terminfo knows it has none
           Case{"xterm", "", ColorDepth::k16},
           Case{"xterm-256color", "", ColorDepth::k256},
           Case{"xterm", "truecolor", ColorDepth::kTrueColor},
           Case{"xterm-256color", "24bit", ColorDepth::kTrueColor},
           Case{"xterm-256color", "yes", ColorDepth::k256},
           Case{"no-such-terminal-type", "", ColorDepth::kNone},
           Case{"no-such-terminal-type", "truecolor", ColorDepth::kTrueColor},
           Case{"", "", ColorDepth::kNone},
       }) {
    // COLORTERM raises the depth for truecolor and 24bit but not for other words such as yes. It
    // also decides for a type terminfo does not know, but cannot give colours to one known to have
    // none.
    EXPECT_EQ(ColorDepthFor(c.term, c.colorterm), c.depth) << c.term << ' ' << c.colorterm;
  }
  TerminalCaps caps;
  caps.colors = ColorDepthFor("vt100", "");
  EXPECT_FALSE(caps.CanShowColors()) << "a VT100 cannot show the graphs";
}

}  // namespace
}  // namespace curvana
