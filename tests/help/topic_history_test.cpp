// Fetching topics by context and the history that the fetches keep.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/cp437.h"
#include "help/help_commands.h"
#include "help/help_history.h"
#include "help/missing_topic.h"
#include "help/topic_types.h"
#include "viewer_fixture.h"
#include "ui/memory_stream.h"
#include "ui/view.h"

namespace curvana {
namespace {

// Topics 101..118, each saying its number, and one note, -2.
std::vector<FixtureTopic> NumberedTopics() {
  std::vector<FixtureTopic> topics;
  for (std::uint16_t c = 101; c <= 118; ++c)
    topics.push_back({{c}, {{false, "Tema " + std::to_string(c)}}});
  topics.push_back({{static_cast<std::uint16_t>(-2)}, {{false, "Nota"}}});
  return topics;
}

class TopicHistoryTest : public testing::Test {
 protected:
  TopicHistoryTest() {
    RegisterTopicTypes();
    TView::EnableCommand(cmHelpBack);
  }
  ~TopicHistoryTest() override { TView::EnableCommand(cmHelpBack); }

  // A help file as a help window opens it: no topic shown yet.
  std::unique_ptr<TTopicFile> Open() {
    return OpenTopicFile(std::make_unique<TMemoryStream>(HelpFileBytes(NumberedTopics())));
  }
  // The text of the topic that fetching context gives (UTF-8).
  std::string Fetch(TTopicFile& file, std::uint16_t context) {
    std::unique_ptr<TTopic> topic = FetchTopic(file, history, context);
    std::string text;
    for (int n = 1; n <= topic->LineCount(); ++n) text += topic->LineText(n);
    return Cp437ToUtf8(text);
  }

  THelpHistory history;
  const std::string missing = " La información que debía mostrarse aquí no está disponible.";
};

TEST(MissingTopic, IsAnEmptyLineAndTheSentenceIn61Bytes) {
  std::unique_ptr<TTopic> topic = MissingTopic();
  ASSERT_TRUE(topic->ParagraphList);
  EXPECT_EQ(topic->ParagraphList->Size(), 61);
  EXPECT_EQ(topic->ParagraphList->Reflow, 0);
  EXPECT_EQ(topic->RefCount(), 0);
  topic->SetWrapWidth(76);
  EXPECT_EQ(topic->LineCount(), 2);
  EXPECT_EQ(topic->LineText(1), "");
  EXPECT_EQ(Cp437ToUtf8(topic->LineText(2)),
            " La información que debía mostrarse aquí no está disponible.");
}

TEST_F(TopicHistoryTest, SeventeenTopicsKeepTheLastSixteen) {
  auto file = Open();
  for (std::uint16_t c = 101; c <= 117; ++c) EXPECT_EQ(Fetch(*file, c), "Tema " + std::to_string(c));
  EXPECT_EQ(history.HistoryDepth, 16);
  for (std::uint16_t c = 116; c >= 102; --c) {
    EXPECT_EQ(Fetch(*file, BackContext), "Tema " + std::to_string(c));
    EXPECT_TRUE(TView::CommandEnabled(cmHelpBack)) << c;
  }
  // Past the oldest entry: the missing topic, and nothing to go back to.
  EXPECT_EQ(Fetch(*file, BackContext), missing);
  EXPECT_EQ(history.HistoryDepth, 0);
  EXPECT_FALSE(TView::CommandEnabled(cmHelpBack));
  EXPECT_EQ(Fetch(*file, BackContext), missing);
  EXPECT_EQ(Fetch(*file, 118), "Tema 118");
  EXPECT_TRUE(TView::CommandEnabled(cmHelpBack));
}

TEST_F(TopicHistoryTest, WhatIsPushedAndWhatIsNot) {
  auto file = Open();
  Fetch(*file, 101);
  Fetch(*file, 101);  // already the newest
  EXPECT_EQ(history.HistoryDepth, 1);
  EXPECT_EQ(Fetch(*file, static_cast<std::uint16_t>(-2)), "Nota");  // a note is not pushed
  EXPECT_EQ(history.HistoryDepth, 1);
  EXPECT_EQ(Fetch(*file, 5), missing);  // a context without a topic is
  EXPECT_EQ(history.HistoryDepth, 2);
  EXPECT_EQ(history.TopicHistory[history.HistoryTop], 5);
  // With one entry, going back leaves the history empty.
  THelpHistory fresh;
  history = fresh;
  Fetch(*file, 102);
  EXPECT_EQ(Fetch(*file, BackContext), missing);
  EXPECT_FALSE(TView::CommandEnabled(cmHelpBack));
  // An empty history takes even a note.
  Fetch(*file, static_cast<std::uint16_t>(-2));
  EXPECT_EQ(history.HistoryDepth, 1);
}

TEST_F(TopicHistoryTest, AFreshFileGoingBackShowsTheNewestAgain) {
  auto first = Open();
  Fetch(*first, 101);
  Fetch(*first, 102);
  // The next help window opens with BackContext: no step back.
  auto second = Open();
  EXPECT_EQ(Fetch(*second, BackContext), "Tema 102");
  EXPECT_EQ(history.HistoryDepth, 2);
  EXPECT_EQ(Fetch(*second, BackContext), "Tema 101");
  EXPECT_EQ(history.HistoryDepth, 1);
}

}  // namespace
}  // namespace curvana
