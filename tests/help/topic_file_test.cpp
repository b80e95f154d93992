// The help file's records, its index and the help file object: reading,
// writing, lookups, and records that cannot be read.
#include "help/topic_file.h"

#include <gtest/gtest.h>

#include "base/cp437.h"
#include "help/topic_types.h"
#include "help_fixtures.h"
#include "ui/memory_stream.h"
#include "ui/stream_registry.h"

namespace curvana {
namespace {

// Puts each test on a registry that knows the topic types and opens help files from memory, so
// most tests touch no disk.
class TopicFileTest : public testing::Test {
 protected:
  // This runs before each test, so the types are registered repeatedly within one process.
  void SetUp() override { RegisterTopicTypes(); }

  static std::unique_ptr<TTopicFile> Open(const Bytes& bytes) {
    // The topic file takes ownership of the stream and holds it as Source until it is closed.
    return OpenTopicFile(std::make_unique<TMemoryStream>(bytes));
  }
};

// A lookup gives the slot of the first used entry that is not smaller than the context, counted
// from 0. For 17 that is slot 3, where 65534 lies; for 65535 it is 4, the used count. Only an
// exact match has a position.
TEST_F(TopicFileTest, LooksContextsUpInUnsignedOrderAndNeverFindsSpares) {
  TTopicIndex index;
  // The used count bounds the search. Two more entries hold 65535 as filler, and asking for 65535
  // must not find them.
  index.UsedCount = 4;
  index.ContextTable = {1, 3, 16, 65534, 65535, 65535};
  index.PositionTable = {100, 200, 300, 400, -1, -1};
  const struct {
    std::uint16_t context;
    int found;
    std::int32_t position;
  } cases[] = {
      {0, 0, 0},     {1, 0, 100},   {2, 1, 0},     {3, 1, 200},
      {16, 2, 300},  {17, 3, 0},    {65534, 3, 400}, {65535, 4, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.context);
    EXPECT_EQ(index.FindContext(c.context), c.found);
    // A position of 0 can mean "not found" because the first 12 bytes of a help file are its
    // header, so no topic starts there.
    EXPECT_EQ(index.TopicPosition(c.context), c.position);
  }
  TTopicIndex empty;
  EXPECT_EQ(empty.FindContext(7), 0);
  EXPECT_EQ(empty.TopicPosition(7), 0);
}

TEST_F(TopicFileTest, OpensAHelpFileAndReadsTopicsSharedByContexts) {
  std::unique_ptr<TTopicFile> file = Open(SmallHelpFile({2, 5}));
  ASSERT_EQ(file->Source->Status(), stOk);
  EXPECT_FALSE(file->Unsaved);
  EXPECT_FALSE(file->TopicShown);
  EXPECT_EQ(file->IndexOffset, 18);
  EXPECT_EQ(file->TopicPosition(2), 12);
  EXPECT_EQ(file->TopicPosition(5), 12);
  // Both contexts lead to the same record, and each read builds a separate topic object from it.
  for (const std::uint16_t context : {2, 5}) {
    std::unique_ptr<TTopic> topic = file->ReadTopicAt(file->TopicPosition(context));
    ASSERT_NE(topic, nullptr);
    EXPECT_EQ(topic->ParagraphList, nullptr);
    EXPECT_EQ(topic->RefCount(), 0);
    EXPECT_EQ(topic->LineCount(), 0);
  }
  EXPECT_EQ(CloseTopicFile(*file), stOk);
  // Closing releases the stream, so nothing may go through Source afterwards.
  EXPECT_EQ(file->Source, nullptr);
}

TEST_F(TopicFileTest, AnIndexThatCannotBeReadLeavesTheStreamInError) {
  const Bytes good = SmallHelpFile({1, 2});
  // Overwrites bytes 8 to 11, the index offset, in a copy of the good file, low byte first.
  auto withIndexAt = [&](std::uint32_t offset) {
    Bytes bytes = good;
    for (int i = 0; i < 4; ++i) bytes[8 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(offset >> (8 * i));
    return bytes;
  };
  Bytes cut = good;
  // The position table comes last, so this takes three of the four bytes of its final entry.
  cut.resize(cut.size() - 3);
  Bytes tooManyUsed = good;
  tooManyUsed[20] = 3;  // used count above the capacity of 2
  Bytes unknownType = good;
  // Changes the low byte of the index's type number, turning 10001 (0x2711) into 0x2742.
  unknownType[18] = 0x42;
  // Offset 12 is a readable object of the wrong type, and 0xFFFFFFF0 is -16 when taken as signed.
  const std::pair<const char*, Bytes> cases[] = {
      {"cut short", cut},
      {"used count above capacity", tooManyUsed},
      {"unknown object type", unknownType},
      {"a topic where the index should be", withIndexAt(12)},
      {"index offset beyond the file", withIndexAt(5000)},
      {"negative index offset", withIndexAt(0xFFFFFFF0u)},
  };
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    std::unique_ptr<TTopicFile> file = Open(bytes);
    EXPECT_NE(file->Source->Status(), stOk);
    // Even after a failed read there is an index object, so a lookup needs no null check and
    // simply finds nothing.
    ASSERT_NE(file->TopicIndex, nullptr);
    EXPECT_EQ(file->TopicPosition(1), 0);
  }
}

TEST_F(TopicFileTest, ATopicThatCannotBeReadGivesNoTopicAndSpoilsNothingAfter) {
  const Bytes good = SmallHelpFile({1});
  // Topic records put behind the index, each of which cannot be read.
  const std::pair<const char*, Bytes> records[] = {
      {"unknown type", {0x12, 0x27, 0, 0, 0, 0}},
      {"an index record", {0x11, 0x27, 0, 0, 0, 0}},
      {"a paragraph larger than the file", {0x10, 0x27, 1, 0, 0xFF, 0xFF, 0, 'a'}},
      {"references beyond the file", {0x10, 0x27, 0, 0, 0xFF, 0x7F, 1, 0}},
      {"cut in a paragraph", {0x10, 0x27, 2, 0, 1, 0, 0, 'a'}},
  };
  for (const auto& [name, record] : records) {
    SCOPED_TRACE(name);
    Bytes bytes = good;
    // The record goes behind the existing 30 bytes and is read by its position alone. The index
    // does not mention it, so opening the file still succeeds.
    const auto position = static_cast<std::int32_t>(bytes.size());
    bytes.insert(bytes.end(), record.begin(), record.end());
    std::unique_ptr<TTopicFile> file = Open(bytes);
    ASSERT_EQ(file->Source->Status(), stOk);
    EXPECT_EQ(file->ReadTopicAt(position), nullptr);
    // A failed topic read must not leave the stream in error, or the good topic read next would
    // fail as well.
    EXPECT_EQ(file->Source->Status(), stOk);
    EXPECT_NE(file->ReadTopicAt(file->TopicPosition(1)), nullptr);
  }
  std::unique_ptr<TTopicFile> file = Open(good);
  // 0 is what a lookup gives for an unknown context and -1 is the position of a spare entry, so
  // both can reach this call in ordinary use; the last value lies far beyond the end.
  EXPECT_EQ(file->ReadTopicAt(0), nullptr);
  EXPECT_EQ(file->ReadTopicAt(-1), nullptr);
  EXPECT_EQ(file->ReadTopicAt(1 << 30), nullptr);
}

TEST_F(TopicFileTest, WritesAndReadsATopicRecordWithAndWithoutTheHook) {
  // The literal is split after \xFF because D is a hex digit and would otherwise be taken into the
  // escape.
  std::unique_ptr<TTopic> topic =
      MakeTopic({{0, "\rAB"}, {1, "\rC\xFF" "D"}}, {{3, 2, 2}, {-1, 5, 1}, {-2, 6, 3}});
  // After the type 10000 come the paragraph count and, per paragraph, a 16-bit length, the reflow
  // byte and the text. Then follow the reference count and 5 bytes per reference: target, text
  // offset and a one-byte span length. Target -1 is stored as FF FF.
  const Bytes expected = {0x10, 0x27, 2, 0, 3, 0, 0, 13, 'A', 'B', 4, 0, 1, 13, 'C', 0xFF, 'D',
                          3, 0, 3, 0, 2, 0, 2, 0xFF, 0xFF, 5, 0, 1, 0xFE, 0xFF, 6, 0, 3};
  TMemoryStream plain;
  TStreamRegistry::Default().Put(plain, topic.get());
  EXPECT_EQ(plain.Bytes(), expected);

  // Being static, the vector can be used by the lambda without a capture. It is cleared because it
  // would keep its content if the test ran again in the same process.
  static std::vector<std::int16_t> hooked;
  hooked.clear();
  // The hook takes over the writing of the target, so it has to put out the two bytes itself;
  // otherwise each reference would be two bytes short.
  RefWriteHook = [](TStream& stream, std::int16_t target) {
    hooked.push_back(target);
    stream.WriteU16(static_cast<std::uint16_t>(target));
  };
  TMemoryStream withHook;
  TStreamRegistry::Default().Put(withHook, topic.get());
  // The hook is global state and must be reset, or later writes in other tests would still call
  // it.
  RefWriteHook = nullptr;
  EXPECT_EQ(withHook.Bytes(), expected);
  EXPECT_EQ(hooked, (std::vector<std::int16_t>{3, -1, -2}));

  // Writing left the position at the end, so the record has to be sought again before reading.
  withHook.Seek(0);
  std::unique_ptr<TObject> object = TStreamRegistry::Default().Get(withHook);
  // The cast only looks at the object; ownership stays with object, which must outlive read.
  auto* read = dynamic_cast<TTopic*>(object.get());
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(AllLines(*read, 76), (std::vector<std::string>{"", "AB", "", "C\xFF" "D"}));
  ASSERT_EQ(read->RefCount(), 3);
  EXPECT_EQ(read->Refs[2].Target, -2);
  EXPECT_EQ(read->Refs[2].TextOffset, 6);
  EXPECT_EQ(read->Refs[2].SpanLength, 3);
}

TEST_F(TopicFileTest, ClosingANewHelpFileWritesIndexHeaderTitleAndStringTree) {
  TempFile disk({});
  std::unique_ptr<TTopicFile> file =
      OpenTopicFile(std::make_unique<TBufStream>(disk.Path(), stCreate));
  EXPECT_TRUE(file->Unsaved);
  // A new file sets aside 12 bytes for the header, so the first topic goes where the index offset
  // points. Appending the 6-byte empty topic moves that offset to 18.
  EXPECT_EQ(file->IndexOffset, 12);
  const std::int32_t position = file->AppendTopic(*MakeTopic({}));
  EXPECT_EQ(position, 12);
  EXPECT_EQ(file->IndexOffset, 18);
  // The test fills the index by hand, keeping both tables as long as each other and the used count
  // within them.
  file->TopicIndex->UsedCount = 1;
  file->TopicIndex->ContextTable = {7};
  file->TopicIndex->PositionTable = {position};
  file->StringTree = std::make_unique<TStringNode>();
  file->StringTree->Tag = 5;
  file->StringTree->Text = "AB";
  ASSERT_EQ(CloseTopicFile(*file), stOk);
  EXPECT_EQ(file->StringTree, nullptr);

  // The size field covers the help file alone, not the blocks behind it.
  Bytes expected = {'F', 'B', 'H', 'F', 22, 0, 0, 0, 18, 0, 0, 0, 0x10, 0x27, 0, 0, 0, 0,
                    0x11, 0x27, 1, 0, 1, 0, 7, 0, 12, 0, 0, 0};
  // No title was set, so the default is written: 10 characters and a length byte, behind an 8-byte
  // header.
  const Bytes title = TitleBlock(Cp437("Sin título"));
  expected.insert(expected.end(), title.begin(), title.end());
  // The length 7 covers everything behind the header: a 1, the tag 5, the text length 2, the two
  // letters and two zeros.
  const Bytes tree = {'F', 'B', 2, 0x10, 7, 0, 0, 0, 1, 5, 2, 'A', 'B', 0, 0};
  expected.insert(expected.end(), tree.begin(), tree.end());
  EXPECT_EQ(ReadFileBytes(disk.Path()), expected);
  EXPECT_EQ(CloseTopicFile(*file), stOk);  // a second close does nothing
}

TEST_F(TopicFileTest, AStreamInErrorOpensAsANewFileAndClosingWritesNothing) {
  auto stream = std::make_unique<TMemoryStream>(Bytes{1, 2, 3});
  // The error is set before the stream is handed over, so opening already finds it in that state.
  stream->Error(stInitError, 0);
  // This plain pointer is valid only while the topic file holds the stream, so the bytes are
  // compared before the close.
  TMemoryStream* memory = stream.get();
  std::unique_ptr<TTopicFile> file = OpenTopicFile(std::move(stream));
  EXPECT_TRUE(file->Unsaved);
  EXPECT_EQ(memory->Bytes(), (Bytes{1, 2, 3}));
  // The close passes on the error the stream came with.
  EXPECT_EQ(CloseTopicFile(*file), stInitError);
}

}  // namespace
}  // namespace curvana
