/*
 * Turns the compact markup into topics and complete help files. BuildTopic stores the text as
 * CP437 and collects the references, with offsets that run on through all paragraphs.
 * WriteHelpContainer builds the topics and passes them to the help compiler's writer;
 * HelpFileBytes reads the file back and deletes it, while a direct caller of WriteHelpContainer
 * keeps the file.
 */
#include "viewer_fixture.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "base/cp437.h"
#include "help_output.h"

namespace curvana {

namespace {

// Plain UTF-8 text with "\n" for CR, as CP437 bytes.
std::string PlainText(std::string_view utf8) {
  std::string out;
  std::size_t from = 0;
  for (std::size_t at; (at = utf8.find('\n', from)) != std::string_view::npos; from = at + 1)
    out += Cp437(utf8.substr(from, at - from)) + '\r';
  return out + Cp437(utf8.substr(from));
}

}  // namespace

std::unique_ptr<TTopic> BuildTopic(const std::vector<FixtureParagraph>& paragraphs) {
  auto topic = std::make_unique<TTopic>();
  std::size_t before = 0;  // bytes of the paragraphs already built
  for (const FixtureParagraph& p : paragraphs) {
    std::string text;
    std::string_view rest = p.markup;
    for (std::size_t open; (open = rest.find('{')) != std::string_view::npos;) {
      text += PlainText(rest.substr(0, open));
      const std::size_t close = rest.find('}', open);
      std::string_view span = rest.substr(open + 1, close - open - 1);
      TTopicReference ref;
      // Without a bar the target keeps its default, which makes the span a highlight.
      if (const std::size_t bar = span.find('|'); bar != std::string_view::npos) {
        ref.Target =
            static_cast<std::int16_t>(std::atoi(std::string(span.substr(bar + 1)).c_str()));
        span = span.substr(0, bar);
      }
      std::string shown = Cp437(span);
      // Byte 255 keeps a span of several words on one line when the topic is wrapped.
      std::replace(shown.begin(), shown.end(), ' ', '\xFF');
      // Offsets count from 1: after a first paragraph of 6 bytes, the span in "a {b}" gets 6 + 2 +
      // 1 = 9.
      ref.TextOffset = static_cast<std::int16_t>(before + text.size() + 1);
      ref.SpanLength = static_cast<std::uint8_t>(shown.size());
      topic->Refs.push_back(ref);
      text += shown;
      rest = rest.substr(close + 1);
    }
    text += PlainText(rest);
    // Counted before the text is moved into the paragraph.
    before += text.size();
    topic->AppendParagraph(std::make_unique<TTopicParagraph>(p.reflow ? 1 : 0, std::move(text)));
  }
  return topic;
}

std::vector<std::uint8_t> HelpFileBytes(const std::vector<FixtureTopic>& topics) {
  const std::string path = WriteHelpContainer(topics, "");
  std::ifstream in(path, std::ios::binary);
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
  std::remove(path.c_str());
  return bytes;
}

std::string WriteHelpContainer(const std::vector<FixtureTopic>& topics, const std::string& title) {
  static int serial = 0;
  // Process id and serial number keep test programs running side by side from sharing a file.
  const std::string path = testing::TempDir() + "help_fixture_" + std::to_string(getpid()) + "_" +
                           std::to_string(++serial);
  CompiledHelp help;
  help.title = Cp437(title);
  for (const FixtureTopic& t : topics) {
    help.topics.push_back({t.contexts, BuildTopic(t.paragraphs), BuildTopic(t.paragraphs)});
    // The index needs one entry per context, not per topic.
    help.capacity += static_cast<int>(t.contexts.size());
  }
  std::string error;
  EXPECT_TRUE(WriteHelpFile(help, path, error)) << error;
  return path;
}

}  // namespace curvana
