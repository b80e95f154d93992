// Breaking a topic's paragraphs into display lines, placing references on
// them, and moving the reference selection.
#include <gtest/gtest.h>

#include <string>

#include "help/topic.h"
#include "help_fixtures.h"

namespace curvana {
namespace {

using Lines = std::vector<std::string>;

// One paragraph and the display lines expected from it. Reflow 1 breaks the text at blanks to fit
// width, 0 keeps the stored lines; the CR that ends a line is not part of the expected text.
struct BreakCase {
  const char* name;
  int reflow;
  std::string text;
  int width;
  Lines lines;
};

TEST(TopicLayoutTest, BreaksParagraphsIntoLines) {
  const std::string letters80(80, 'x');
  const std::string letters300(300, 'y');
  // A line ends after the last blank within the width and keeps that blank. In "abcd efgh" at 6
  // the first six bytes are "abcd e", so the line is "abcd ". In "abcdef ghi" they hold no blank,
  // so the line runs on through the next one and is 7 bytes long, one more than the width.
  const BreakCase cases[] = {
      {"an unbreakable run longer than the width stays whole", 1, letters80 + " ab", 76,
       {letters80 + " ", "ab"}},
      {"broken after the last blank within the width", 1, "abcd efgh", 6, {"abcd ", "efgh"}},
      {"W-1 characters and CR stay one line", 1, "abcde\rxyz", 6, {"abcde", "xyz"}},
      {"the last W characters without CR stay one line", 1, "ab cdefgh", 6, {"ab ", "cdefgh"}},
      {"kept: cut only at CR", 0, "\rab\r", 6, {"", "ab"}},
      {"kept: a long run is not re-broken", 0, "abcd efgh ijkl", 6, {"abcd efgh ijkl"}},
      {"byte 255 joins a span", 1, "ab cd\xFF" "ef", 6, {"ab ", "cd\xFF" "ef"}},
      {"a blank at the edge stays on the line", 1, "abcdef ghi", 6, {"abcdef ", "ghi"}},
      {"width 0 gives a word a line", 1, "ab cd", 0, {"ab ", "cd"}},
      {"width 1 gives a word a line", 1, "ab cd", 1, {"ab ", "cd"}},
      {"LF is a blank", 1, "ab\ncd ef", 4, {"ab\n", "cd ", "ef"}},
      {"a kept run without CR looks 256 bytes ahead", 0, letters300,
       76, {letters300.substr(0, 256), letters300.substr(256)}},
  };
  for (const BreakCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<TTopic> topic = MakeTopic({{c.reflow, c.text}});
    EXPECT_EQ(AllLines(*topic, c.width), c.lines);
  }
}

TEST(TopicLayoutTest, EveryParagraphStartsALineAndEmptyOnesShowNone) {
  std::unique_ptr<TTopic> topic = MakeTopic({{0, "ab"}, {1, ""}, {1, "cd\r"}, {0, "\ref"}});
  // "ab" has no CR, yet "cd" starts a new line. The CR that ends "cd" adds no empty line after it,
  // while the CR that begins the last paragraph does give one.
  EXPECT_EQ(AllLines(*topic, 76), (Lines{"ab", "cd", "", "ef"}));
  // Line numbers run from 1 to LineCount; outside that range the text is empty.
  EXPECT_EQ(topic->LineText(5), "");
  EXPECT_EQ(topic->LineText(0), "");
  EXPECT_EQ(MakeTopic({})->LineCount(), 0);
}

TEST(TopicLayoutTest, LinesAskedInAnyOrderAreTheSame) {
  std::unique_ptr<TTopic> topic =
      MakeTopic({{1, "\runo dos tres cuatro cinco seis siete ocho\r"}, {0, "a\rb\rc"}});
  const Lines lines = AllLines(*topic, 9);
  ASSERT_EQ(lines.size(), 11u);
  for (const int n : {7, 3, 4, 11, 13, 2, 1, 8, 8, 5}) {
    SCOPED_TRACE(n);
    EXPECT_EQ(topic->LineText(n), n <= 11 ? lines[static_cast<std::size_t>(n - 1)] : "");
  }
  // A new width drops the place cached at the old one: line 2 ends before
  // "tres" at width 9, and at width 20 line 3 comes after "cuatro".
  EXPECT_EQ(topic->LineText(2), "uno dos ");
  topic->SetWrapWidth(20);
  EXPECT_EQ(topic->LineText(3), "cinco seis siete ");
  EXPECT_EQ(topic->LineText(4), "ocho");
}

TEST(TopicLayoutTest, LocatesReferences) {
  // "\r {span}" + paragraph 2 "uno dos {tres}" reflowed at 8.
  std::unique_ptr<TTopic> topic = MakeTopic(
      {{0, "\r span"}, {1, "\runo dos tres"}},
      {{5, 3, 4}, {-1, 8, 3}, {-2, 16, 4}, {1, 0, 1}, {2, 300, 1}});
  topic->SetWrapWidth(8);
  ASSERT_EQ(AllLines(*topic, 8), (Lines{"", " span", "", "uno dos ", "tres"}));
  const struct {
    int i;
    int column, line, length, target;
  } cases[] = {
      {1, 1, 2, 4, 5},      // behind CR and a blank: line 2, column 1
      {2, 0, 4, 3, -1},     // a span that starts a line
      {3, 0, 5, 4, -2},     // moved to the next line whole
      {4, -1, 0, 1, 1},     // an offset before the text: no line shows it
      {5, 300 - 15 - 1, 5, 1, 2},  // beyond the text: past the end of the last line
      {0, 0, 0, 0, -1},     // no such reference
      {6, 0, 0, 0, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.i);
    const TReferencePlace place = topic->LocateReference(c.i);
    EXPECT_EQ(place.column, c.column);
    EXPECT_EQ(place.line, c.line);
    EXPECT_EQ(place.length, c.length);
    EXPECT_EQ(place.target, c.target);
  }
  // Empty paragraphs show no line, so they count none before a span.
  std::unique_ptr<TTopic> gaps = MakeTopic({{1, ""}, {0, "ab"}, {1, ""}, {0, "\rcd ef"}}, {{3, 7, 2}});
  gaps->SetWrapWidth(8);
  ASSERT_EQ(AllLines(*gaps, 8), (Lines{"ab", "", "cd ef"}));
  const TReferencePlace place = gaps->LocateReference(1);
  EXPECT_EQ(place.line, 3);
  EXPECT_EQ(place.column, 3);
}

// Selections count from 1, and 0 means none yet. With no link to find, the search still ends and
// leaves the selection on a highlight or note: the last going forward, the first going backward
// from 0.
TEST(TopicLayoutTest, SelectionSkipsNegativeTargetsAndWraps) {
  const struct {
    const char* name;
    std::vector<std::int16_t> targets;
    bool forward;
    int from;
    int to;
  } cases[] = {
      {"forward from 0 to the first link", {-1, 4, -2, 7}, true, 0, 2},
      {"forward skips highlights and notes", {-1, 4, -2, 7}, true, 2, 4},
      {"forward wraps from the last link", {-1, 4, -2, 7}, true, 4, 2},
      {"forward from 0 over highlights only ends on the last", {-1, -1, -3}, true, 0, 3},
      {"backward from 0 to the last link", {-1, 4, -2, 7}, false, 0, 4},
      {"backward wraps from the first link", {-1, 4, -2, 7}, false, 2, 4},
      {"backward from 1 with only 1 a link comes back to 1", {3, -1, -1}, false, 1, 1},
      {"backward from 0 over highlights only ends on the first", {-1, -1}, false, 0, 1},
      {"a selection beyond the references all highlights", {-1, -1}, true, 9, 2},
      {"no references", {}, true, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<TTopicReference> refs;
    // Offsets and lengths are mere filler, one byte per reference; the targets decide the outcome.
    for (std::size_t i = 0; i < c.targets.size(); ++i)
      refs.push_back({c.targets[i], static_cast<std::int16_t>(i + 1), 1});
    std::unique_ptr<TTopic> topic = MakeTopic({{1, "abcdefgh"}}, refs);
    int selection = c.from;
    if (c.forward) {
      topic->SelectNextReference(selection);
    } else {
      topic->SelectPreviousReference(selection);
    }
    EXPECT_EQ(selection, c.to);
  }
}

}  // namespace
}  // namespace curvana
