#include "ui/driver/input_decoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "ui/driver/keys.h"

namespace curvana {
namespace {

// What the decoder gave, one line an event: "key 3B00", "paste 61",
// "down 1 4,2", "up 0 4,2", "move 1 5,2", "wheel-up 0 4,2".
std::string Describe(const TEvent& e) {
  char text[40];
  if (e.what == evKeyDown) {
    std::snprintf(text, sizeof text, "key %04X", e.keyDown.keyCode);
  } else if (e.what == evPaste) {
    std::snprintf(text, sizeof text, "paste %02X", e.keyDown.keyCode);
  } else {
    const char* kind = e.what == evMouseDown     ? "down"
                       : e.what == evMouseUp     ? "up"
                       : e.what == evMouseMove   ? "move"
                       : e.what != evMouseWheel  ? "?"
                       : e.mouse.wheel == mwUp   ? "wheel-up"
                       : e.mouse.wheel == mwDown ? "wheel-down"
                                                 : "wheel-?";
    std::snprintf(text, sizeof text, "%s %d %d,%d", kind, e.mouse.buttons, e.mouse.where.x,
                  e.mouse.where.y);
  }
  return text;
}

std::string Key(std::uint16_t code) {
  return Describe(TEvent{evKeyDown, {}, {code}, {}});
}

// The paste events of a CP437 text.
std::vector<std::string> Pasted(std::string_view cp437) {
  std::vector<std::string> events;
  for (const char c : cp437) {
    TEvent e{evPaste, {}, {static_cast<std::uint8_t>(c)}, {}};
    events.push_back(Describe(e));
  }
  return events;
}

template <class... Parts>
std::vector<std::string> Then(std::vector<std::string> first, Parts... rest) {
  (first.insert(first.end(), rest.begin(), rest.end()), ...);
  return first;
}

// One case: chunks of bytes, each arriving at its time; after the last chunk
// the decoder is asked to settle at settleMs.
struct Chunk {
  std::string bytes;
  std::uint64_t atMs;
};
struct Case {
  const char* name;
  std::vector<Chunk> chunks;
  std::uint64_t settleMs;
  std::vector<std::string> expected;
};

std::vector<std::string> Decode(const Case& c) {
  InputDecoder decoder;
  std::vector<std::string> got;
  TEvent e;
  for (const Chunk& chunk : c.chunks) {
    decoder.Expire(chunk.atMs);
    decoder.Feed(chunk.bytes, chunk.atMs);
    while (decoder.Next(e)) got.push_back(Describe(e));
  }
  decoder.Expire(c.settleMs);
  while (decoder.Next(e)) got.push_back(Describe(e));
  return got;
}

// Bytes arriving in one chunk at time 0, settled long after.
Case One(const char* name, std::string bytes, std::vector<std::string> expected) {
  return {name, {{std::move(bytes), 0}}, 1000, std::move(expected)};
}

TEST(InputDecoderTest, TerminalBytesGivePcKeysAndMouseEvents) {
  const std::vector<Case> cases = {
      // Function keys: xterm/tmux SS3 and CSI forms, the VT220 ~ forms, the Linux console.
      One("F1 ss3", "\x1bOP", {Key(kbF1)}),
      One("F2 ss3", "\x1bOQ", {Key(kbF2)}),
      One("F3 ss3", "\x1bOR", {Key(kbF3)}),
      One("F4 ss3", "\x1bOS", {Key(kbF4)}),
      One("F1..F4 tilde", "\x1b[11~\x1b[12~\x1b[13~\x1b[14~",
          {Key(kbF1), Key(kbF2), Key(kbF3), Key(kbF4)}),
      One("F5..F10", "\x1b[15~\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~",
          {Key(kbF5), Key(kbF6), Key(kbF7), Key(kbF8), Key(kbF9), Key(kbF10)}),
      One("F1..F5 linux console", "\x1b[[A\x1b[[B\x1b[[C\x1b[[D\x1b[[E",
          {Key(kbF1), Key(kbF2), Key(kbF3), Key(kbF4), Key(kbF5)}),
      One("Alt-F1 Alt-F2 xterm", "\x1b[1;3P\x1b[1;3Q", {Key(kbAltF1), Key(kbAltF2)}),
      One("Alt-F1 tilde form", "\x1b[11;3~", {Key(kbAltF1)}),
      One("Alt-F10", "\x1b[21;3~", {Key(0x7100)}),
      One("Shift-F1 Ctrl-F2", "\x1b[1;2P\x1b[1;5Q", {Key(0x5400), Key(0x5F00)}),
      // Alt with letters in either case, digits; Shift-Tab.
      One("Alt-x", "\x1bx", {Key(kbAltX)}),
      One("Alt-X", "\x1bX", {Key(kbAltX)}),
      One("Alt-a Alt-Z",
          "\x1b"
          "a\x1bZ",
          {Key(GetAltCode('A')), Key(GetAltCode('Z'))}),
      One("Alt-P is not a DCS", "\x1bP", {Key(GetAltCode('P'))}),
      One("Alt-1 Alt-0",
          "\x1b"
          "1\x1b"
          "0",
          {Key(0x7800), Key(0x8100)}),
      One("Shift-Tab", "\x1b[Z", {Key(kbShiftTab)}),
      // Editing and cursor keys in all their forms.
      One("Del Ins", "\x1b[3~\x1b[2~", {Key(kbDel), Key(kbIns)}),
      One("Home forms", "\x1b[H\x1bOH\x1b[1~\x1b[7~",
          {Key(kbHome), Key(kbHome), Key(kbHome), Key(kbHome)}),
      One("End forms", "\x1b[F\x1bOF\x1b[4~\x1b[8~",
          {Key(kbEnd), Key(kbEnd), Key(kbEnd), Key(kbEnd)}),
      One("PgUp PgDn", "\x1b[5~\x1b[6~", {Key(kbPgUp), Key(kbPgDn)}),
      One("arrows csi", "\x1b[A\x1b[B\x1b[C\x1b[D",
          {Key(kbUp), Key(kbDown), Key(kbRight), Key(kbLeft)}),
      One("arrows ss3", "\x1bOA\x1bOB\x1bOC\x1bOD",
          {Key(kbUp), Key(kbDown), Key(kbRight), Key(kbLeft)}),
      One("Ctrl-Left Ctrl-Right", "\x1b[1;5D\x1b[1;5C", {Key(0x7300), Key(0x7400)}),
      One("Shift-Up is Up", "\x1b[1;2A", {Key(kbUp)}),
      // Control characters.
      One("Ctrl-A Ctrl-E Ctrl-Z", "\x01\x05\x1a",
          {Key(GetCtrlCode('A')), Key(kbCtrlE), Key(GetCtrlCode('Z'))}),
      One("Ctrl-S Ctrl-D Ctrl-X", "\x13\x04\x18", {Key(kbCtrlS), Key(kbCtrlD), Key(kbCtrlX)}),
      One("Tab", "\t", {Key(kbTab)}),
      One("Enter CR and LF", "\r\n", {Key(kbEnter), Key(kbEnter)}),
      One("Backspace DEL and Ctrl-H", "\x7f\x08", {Key(kbBack), Key(kbBack)}),
      One("NUL and 0x1C..0x1F ignored", std::string("\0\x1c\x1f", 3), {}),
      // Typed characters: ASCII letters carry their scan code, UTF-8 maps to CP437.
      One("letters", "aZ", {Key(0x1E61), Key(0x2C5A)}),
      One("space digit symbol", " 7+", {Key(kbSpace), Key(0x0037), Key(0x002B)}),
      One("n tilde", "\xc3\xb1", {Key(0x00A4)}),
      One("accented capital and box char", "\xc3\x89\xe2\x95\x90", {Key(0x0090), Key(0x00CD)}),
      One("no CP437 form ignored",
          "\xe2\x82\xac"
          "a",
          {Key(0x1E61)}),
      One("invalid UTF-8 dropped", "\xff\x80\xc3(", {Key(0x0028)}),
      // Esc alone, decided by the time-out.
      {"Esc after time-out", {{"\x1b", 0}}, 25, {Key(kbEsc)}},
      {"Esc not yet", {{"\x1b", 0}}, 24, {}},
      // CSI 27 u (the kitty keyboard protocol's Esc, which the page's
      // terminal sends) is the key at once.
      {"Esc as CSI 27 u without a time-out", {{"\x1b[27u", 0}}, 0, {Key(kbEsc)}},
      {"Esc then a late letter", {{"\x1b", 0}, {"x", 30}}, 1000, {Key(kbEsc), Key(0x2D78)}},
      One("Esc Esc", "\x1b\x1b", {Key(kbEsc), Key(kbEsc)}),
      One("Esc before a key sequence", "\x1b\x1b[A", {Key(kbEsc), Key(kbUp)}),
      One("ESC O alone is Alt-O", "\x1bO", {Key(GetAltCode('O'))}),
      // Sequences split between reads.
      {"F10 split", {{"\x1b[2", 0}, {"1~", 5}}, 1000, {Key(kbF10)}},
      {"ESC then [A split", {{"\x1b", 0}, {"[A", 10}}, 1000, {Key(kbUp)}},
      {"n tilde split", {{"\xc3", 0}, {"\xb1", 3}}, 1000, {Key(0x00A4)}},
      {"mouse split", {{"\x1b[<0;1", 0}, {"0;5M", 2}}, 1000, {"down 1 9,4"}},
      {"half sequence given up", {{"\x1b[1;", 0}}, 1000, {}},
      // SGR mouse: 1-based cells in, 0-based cells and buttons held out.
      One("left click", "\x1b[<0;5;3M\x1b[<0;5;3m", {"down 1 4,2", "up 0 4,2"}),
      One("right click", "\x1b[<2;1;1M\x1b[<2;1;1m", {"down 2 0,0", "up 0 0,0"}),
      One("left drag", "\x1b[<0;10;10M\x1b[<32;11;10M\x1b[<32;12;11M\x1b[<0;12;11m",
          {"down 1 9,9", "move 1 10,9", "move 1 11,10", "up 0 11,10"}),
      One("both buttons", "\x1b[<0;2;2M\x1b[<2;2;2M\x1b[<0;2;2m\x1b[<2;2;2m",
          {"down 1 1,1", "down 3 1,1", "up 2 1,1", "up 0 1,1"}),
      One("modifiers ignored", "\x1b[<16;3;4M", {"down 1 2,3"}),
      // The wheel: a press of button 64 (up) or 65 (down), with modifiers
      // too; sideways (66, 67) and anything but a press mean nothing here.
      One("wheel up and down", "\x1b[<64;5;3M\x1b[<65;5;3M",
          {"wheel-up 0 4,2", "wheel-down 0 4,2"}),
      One("wheel with Shift and Ctrl", "\x1b[<68;1;1M\x1b[<81;80;25M",
          {"wheel-up 0 0,0", "wheel-down 0 79,24"}),
      One("wheel while a button is held", "\x1b[<0;2;2M\x1b[<65;2;2M\x1b[<0;2;2m",
          {"down 1 1,1", "wheel-down 1 1,1", "up 0 1,1"}),
      One("sideways wheel, wheel release and wheel motion dropped",
          "\x1b[<66;5;5M\x1b[<67;5;5M\x1b[<64;5;5m\x1b[<96;5;5M", {}),
      One("middle ignored", "\x1b[<1;5;5M\x1b[<1;5;5m", {}),
      // Without SGR (no 1006): ESC [ M and three bytes of 32 + value; a
      // release names no button.
      One("X10 click", "\x1b[M !!\x1b[M#!!", {"down 1 0,0", "up 0 0,0"}),
      One("X10 right press, drag, release", "\x1b[M\x22%(\x1b[M\x42&(\x1b[M#&(",
          {"down 2 4,7", "move 2 5,7", "up 0 5,7"}),
      {"X10 split", {{"\x1b[M ", 0}, {"!!x", 5}}, 1000, {"down 1 0,0", Key(0x2D78)}},
      One("X10 wheel up and down", "\x1b[M`%#\x1b[Ma%#", {"wheel-up 0 4,2", "wheel-down 0 4,2"}),
      One("X10 sideways wheel dropped", "\x1b[Mb%#\x1b[Mc%#", {}),
      // Bracketed paste: the text's characters as pasted ones, never keys.
      One("paste", "\x1b[200~X^2 + 1\x1b[201~", Pasted("X^2 + 1")),
      One("paste of three lines with tabs", "\x1b[200~SEN(X)\r\n\t*2\n+1\r\x1b[201~x",
          Then(Pasted("SEN(X)*2+1"), std::vector{Key(0x2D78)})),
      One("ESC-led bytes inside a paste are text without their ESC",
          "\x1b[200~a\x1b[Ab\x1bOP\x1b\x1b[20~\x1b[201~\x1b[A",
          Then(Pasted("a[AbOP[20~"), std::vector{Key(kbUp)})),
      One("other control bytes dropped",
          std::string("\x1b[200~\x01"
                      "a\x7f\b\0"
                      "b\x1b[201~",
                      18),
          Pasted("ab")),
      One("UTF-8 in a paste as CP437, no form and control glyphs dropped",
          "\x1b[200~\xc3\xb1\xe2\x82\xac\xc3\xa9\xe2\x98\xba\xe2\x95\x90\x1b[201~",
          Pasted("\xA4\x82\xCD")),
      One("an empty paste", "\x1b[200~\x1b[201~q", {Key(0x1071)}),
      One("a paste's end alone is nothing", "\x1b[201~q", {Key(0x1071)}),
      {"paste split everywhere",
       {{"\x1b[20", 0},
        {"0~a\xc3", 2},
        {"\xb1\r", 4},
        {"\n\x1b", 6},
        {"[20", 8},
        {"1~", 10},
        {"q", 12}},
       1000,
       Then(Pasted("a\xA4"), std::vector{Key(0x1071)})},
      {"a paste goes on past the Esc time-out",
       {{"\x1b[200~ab\x1b[2", 0}, {"01~", 600}, {"\r", 700}},
       2000,
       Then(Pasted("ab"), std::vector{Key(kbEnter)})},
      {"an unterminated paste ends a second after its last byte",
       {{"\x1b[200~ab", 0}, {"c\r", 900}, {"\r", 1900}, {"\x1b", 1950}},
       3000,
       Then(Pasted("abc"), std::vector{Key(kbEnter), Key(kbEsc)})},
      One("malformed mouse dropped",
          "\x1b[<0;5M\x1b[<0;0;3M\x1b[<;;M"
          "a",
          {Key(0x1E61)}),
      // Terminal replies are not input.
      One("DA1 reply",
          "\x1b[?64;1;2;6;9;15;16;17;18;21;22;28c"
          "a",
          {Key(0x1E61)}),
      One("DA2 reply", "\x1b[>41;379;0c", {}),
      One("XTVERSION reply", "\x1bP>|XTerm(379)\x1b\\a", {Key(0x1E61)}),
      One("mode report", "\x1b[?1036;2$y", {}),
      One("Alt-P is no reply", "\x1bPx", {Key(GetAltCode('P')), Key(0x2D78)}),
      {"Alt-P alone", {{"\x1bP", 0}}, 1000, {Key(GetAltCode('P'))}},
      // A reply cut by the probe's deadline: its rest comes later, and is
      // not typed as keys ("4;22c").
      {"reply split across reads", {{"\x1b[?64;1;2;", 0}, {"4;22c", 300}}, 2000, {}},
      One("cursor position report", "\x1b[12;40R", {}),
      One("kitty graphics reply", "\x1b_Gi=31;OK\x1b\\\x1b[?62;c", {}),
      One("XTSMGRAPHICS reply", "\x1b[?2;0;800;500S", {}),
      One("OSC reply with BEL",
          "\x1b]11;rgb:0000/0000/0000\a"
          "b",
          {Key(0x3062)}),
      // Unknown or broken sequences are dropped and decoding goes on.
      One("unknown csi", "\x1b[99~\x1b[5x\x1b[A", {Key(kbUp)}),
      One("csi broken by a control byte", "\x1b[1\x01", {Key(GetCtrlCode('A'))}),
      One("kitty string broken by ESC", "\x1b_Gi=1\x1b[B", {Key(kbDown)}),
      // Read whole by ECMA-48's byte classes, whatever they hold: a parameter
      // byte after an intermediate means nothing, and none of it is typed.
      One("parameter after an intermediate", "\x1b[<-1;5;5M\x1b[3+2ya", {Key(0x1E61)}),
      One("ss3 with more than digits", "\x1bO1;5P\x1bO 2Qa", {Key(0x1E61)}),
      One("strings ended by BEL", "\x1b_Gi=31;OK\a\x1bP1$r0m\aa", {Key(0x1E61)}),
      One("huge parameter", "\x1b[99999999999999999999~\x1b[<0;99999999999;3M", {"down 1 99998,2"}),
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Decode(c), c.expected) << c.name;
  }
}

// A terminal that does not read UTF-8 sends one byte a character, in its
// codeset (an ASCII one sends Latin-1 beyond ASCII); C1 controls and what
// CP437 has not give nothing, Alt with such a character neither.
TEST(InputDecoderTest, TypedCharactersOfASingleByteTerminalAreInItsCodeset) {
  struct SingleByteCase {
    Codeset codeset;
    std::string bytes;
    std::vector<std::string> expected;
  };
  const SingleByteCase cases[] = {
      {Codeset::kLatin1, "\xf1\xe9\xc9", {Key(0x00A4), Key(0x0082), Key(0x0090)}},
      {Codeset::kLatin1, "\xbd\xb0", {Key(0x00AB), Key(0x00F8)}},  // ½ and °
      {Codeset::kLatin1,
       "a\x9b\x85"
       "b",
       {Key(0x1E61), Key(0x3062)}},
      {Codeset::kLatin1, "\x1b\xe9x", {Key(0x2D78)}},
      {Codeset::kLatin1, "\xc3\xb1", {Key(0x00F1)}},  // UTF-8 read as Latin-1: "Ã" has no CP437
      {Codeset::kLatin9, "\xa4\xbd\xe9", {Key(0x0082)}},  // € and œ have no CP437
      {Codeset::kAscii, "\xf1", {Key(0x00A4)}},
      {Codeset::kLatin1, "\x1b[200~a\xf1\x9b\xe9\x1b[201~", Pasted("a\xA4\x82")},  // a paste too
  };
  for (const SingleByteCase& c : cases) {
    SCOPED_TRACE(c.bytes);
    InputDecoder decoder;
    decoder.SetCodeset(c.codeset);
    decoder.Feed(c.bytes, 0);
    decoder.Expire(1000);
    std::vector<std::string> got;
    TEvent e;
    while (decoder.Next(e)) got.push_back(Describe(e));
    EXPECT_EQ(got, c.expected);
  }
}

TEST(InputDecoderTest, RepliesAreConsumedWhole) {
  // Each reply gives no key, and the key right after each comes through.
  InputDecoder decoder;
  decoder.Feed("\x1b_Gi=31;OK\x1b\\x\x1b[?62;4cx", 0);
  TEvent e;
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(decoder.Next(e));
    EXPECT_EQ(Describe(e), Key(0x2D78));
  }
  EXPECT_FALSE(decoder.Next(e));
}

TEST(InputDecoderTest, ExpiryDelayFollowsTheLastByte) {
  InputDecoder decoder;
  EXPECT_EQ(decoder.MsUntilExpiry(0), -1);
  decoder.Feed("\x1b", 100);
  EXPECT_EQ(decoder.MsUntilExpiry(110), 15);
  EXPECT_EQ(decoder.MsUntilExpiry(200), 0);
  decoder.Feed("[", 120);  // still unfinished: the wait starts again
  EXPECT_EQ(decoder.MsUntilExpiry(130), 15);
  decoder.Feed("B", 131);
  EXPECT_EQ(decoder.MsUntilExpiry(131), -1);
}

// A long paste arrives over many reads: each read's characters come out at
// once, the paste waits a reply's time for its end, and only as many
// characters as a line can hold are given.
TEST(InputDecoderTest, ALongPasteIsGivenAsItComesAndCutAtTheLongestLine) {
  InputDecoder decoder;
  const std::string text = "\x1b[200~" + std::string(1000, 'x') + "\x1b[201~q";
  std::size_t pasted = 0;
  std::vector<std::string> after;
  TEvent e;
  for (std::size_t at = 0; at < text.size(); at += 7) {
    const std::uint64_t now = at;
    decoder.Feed(text.substr(at, 7), now);
    while (decoder.Next(e)) {
      if (e.what == evPaste) {
        EXPECT_TRUE(after.empty()) << "a paste's character after its end";
        ++pasted;
      } else {
        after.push_back(Describe(e));
      }
    }
    if (at == 14) {
      EXPECT_EQ(pasted, 15u);  // 21 bytes in: the paste's start and 15 characters
      EXPECT_EQ(decoder.MsUntilExpiry(now), static_cast<int>(InputDecoder::kReplyTimeoutMs));
    }
  }
  EXPECT_EQ(pasted, InputDecoder::kMaxPaste);
  EXPECT_EQ(after, std::vector<std::string>{Key(0x1071)});
}

TEST(InputDecoderTest, ResetForgetsHalfSequenceAndButtons) {
  InputDecoder decoder;
  decoder.Feed("\x1b[<0;3;3M\x1b[1", 0);
  decoder.Reset();
  decoder.Feed("\x1b[<35;4;3M", 1);  // a move with no button held
  TEvent e;
  ASSERT_TRUE(decoder.Next(e));
  EXPECT_EQ(e.what, evMouseDown);
  ASSERT_TRUE(decoder.Next(e));
  EXPECT_EQ(Describe(e), "move 0 3,2");
  EXPECT_FALSE(decoder.Next(e));
}

// Every control sequence, whatever bytes of its classes it holds, gives at
// most keys and mouse events that type nothing; the key after it comes
// through.
TEST(InputDecoderTest, NoControlSequenceTypesText) {
  std::mt19937 random(1);
  const auto between = [&](int low, int high) {
    return static_cast<char>(std::uniform_int_distribution<int>(low, high)(random));
  };
  const auto typesText = [](const TEvent& e) {
    return e.what == evKeyDown && (e.keyDown.keyCode & 0xFF) >= 0x20;
  };
  constexpr int kRounds = 2000;
  int leaked = 0;
  std::string examples;
  for (int round = 0; round < kRounds; ++round) {
    std::string sequence = round % 2 ? "\x1b[" : "\x1bO";
    const int length = std::uniform_int_distribution<int>(1, 8)(random);
    for (int k = 0; k < length; ++k) sequence += between(0x20, 0x3F);
    sequence += between(0x40, 0x7E);
    InputDecoder decoder;
    decoder.Feed(sequence + "a", 0);
    decoder.Expire(1000);
    std::vector<TEvent> events;
    for (TEvent e; decoder.Next(e);) events.push_back(e);
    const bool last = !events.empty() && Describe(events.back()) == Key(0x1E61);
    if (last) events.pop_back();
    if (!last || std::any_of(events.begin(), events.end(), typesText)) {
      if (++leaked <= 5) examples += " ESC" + sequence.substr(1);
    }
  }
  EXPECT_EQ(leaked, 0) << "of " << kRounds << ", such as" << examples;
}

TEST(InputDecoderTest, OverlongSequenceIsDroppedToItsEnd) {
  struct Case {
    const char* name;
    std::vector<std::string> chunks;
  };
  const std::string big(InputDecoder::kMaxSequence, 'a');
  const std::string digits(InputDecoder::kMaxSequence, '1');
  const Case cases[] = {
      {"APC ended by ST", {"\x1b_G" + big, "more bytes", "\x1b\\q"}},
      {"ST split between reads", {"\x1b_G" + big + "bbb\x1b", "\\q"}},
      {"OSC ended by BEL", {"\x1b]11;" + big, "ccc\aq"}},
      {"CSI ended by its final", {"\x1b[" + digits, "2;3", "Mq"}},
  };
  for (const Case& c : cases) {
    InputDecoder decoder;
    std::uint64_t now = 0;
    for (const std::string& chunk : c.chunks) decoder.Feed(chunk, ++now);
    TEvent e;
    std::vector<std::string> got;
    while (decoder.Next(e)) got.push_back(Describe(e));
    EXPECT_EQ(got, std::vector<std::string>{Key(0x1071)}) << c.name;
  }
  // A string whose end never comes stops being dropped after a reply's time-out.
  InputDecoder decoder;
  decoder.Feed("\x1b_G" + big + "\x1b", 0);
  EXPECT_EQ(decoder.MsUntilExpiry(0), static_cast<int>(InputDecoder::kReplyTimeoutMs));
  decoder.Expire(InputDecoder::kReplyTimeoutMs);
  decoder.Feed("q", InputDecoder::kReplyTimeoutMs + 100);
  TEvent e;
  ASSERT_TRUE(decoder.Next(e));
  EXPECT_EQ(e.keyDown.keyCode, 0x1071);
  EXPECT_FALSE(decoder.Next(e));
}

}  // namespace
}  // namespace curvana
