/*
 * Opens, reads and completes a help file on one stream. OpenTopicFile either loads the index of an
 * existing file or prepares a new one, leaving room for the header. AppendTopic then moves
 * IndexOffset along, and CloseTopicFile puts the index there, fills in the header and appends the
 * blocks. A lookup goes from a context through the index to a position, and from there to
 * ReadTopicAt.
 */
#include "help/topic_file.h"

#include <algorithm>
#include <cstring>

#include "help/block_stream.h"
#include "help/help_texts.h"
#include "ui/stream_registry.h"

namespace curvana {

namespace {

constexpr std::uint8_t kMagic[4] = {'F', 'B', 'H', 'F'};
constexpr std::int32_t kFirstRecord = 12;  // behind magic, size and IndexOffset

void WriteTitleBlock(TStream& stream, const std::string& title) {
  const std::size_t length = std::min<std::size_t>(title.size(), 255);
  stream.WriteU16(kBlockSignature);
  stream.WriteU16(bkTitle);
  // One more than the text, for its length byte: a title of 10 characters gives 11.
  stream.WriteU32(static_cast<std::uint32_t>(length + 1));
  stream.WriteString(title);
}

void WriteStringTreeBlock(TStream& stream, const TStringNode* tree) {
  const std::int64_t start = stream.GetSize();
  stream.Seek(start);
  stream.WriteU16(kBlockSignature);
  stream.WriteU16(bkStringTree);
  stream.WriteU32(0);  // the length, known once the tree is written
  WriteStringTree(stream, tree);
  const std::int64_t length = stream.GetSize() - start - kBlockHeaderSize;
  stream.Seek(start + 4);
  stream.WriteU32(static_cast<std::uint32_t>(length));
}

}  // namespace

// The status is lost here; a caller who needs to know whether the writes worked calls
// CloseTopicFile first.
TTopicFile::~TTopicFile() {
  CloseTopicFile(*this);
}

std::int32_t TTopicFile::TopicPosition(std::uint16_t context) const {
  return TopicIndex ? TopicIndex->TopicPosition(context) : 0;
}

std::unique_ptr<TTopic> TTopicFile::ReadTopicAt(std::int32_t position) {
  // Position 0 is what TopicPosition gives for a context without a topic, so it is refused here.
  if (!Source || Source->Status() != stOk || position <= 0) return nullptr;
  Source->Seek(position);
  std::unique_ptr<TTopic> topic = TStreamRegistry::Default().Get<TTopic>(*Source);
  // A bad record does not spoil the records after it.
  if (!topic) Source->Reset();
  return topic;
}

std::int32_t TTopicFile::AppendTopic(const TTopic& topic) {
  // The record takes the place where the index would go; the index itself is written only at
  // closing.
  const std::int32_t position = IndexOffset;
  Source->Seek(position);
  TStreamRegistry::Default().Put(*Source, &topic);
  IndexOffset = static_cast<std::int32_t>(Source->GetPos());
  return position;
}

std::unique_ptr<TTopicFile> OpenTopicFile(std::unique_ptr<TStream> source) {
  auto file = std::make_unique<TTopicFile>();
  TStream& stream = *source;
  std::uint8_t magic[4] = {};
  stream.Seek(0);
  // A stream of 4 bytes or fewer leaves magic all zero and so counts as a new file.
  if (stream.GetSize() > 4) stream.Read(magic, sizeof magic);
  if (stream.Status() == stOk && std::memcmp(magic, kMagic, sizeof magic) == 0) {
    stream.Seek(8);
    file->IndexOffset = static_cast<std::int32_t>(stream.ReadU32());
    stream.Seek(file->IndexOffset);
    file->TopicIndex = TStreamRegistry::Default().Get<TTopicIndex>(stream);
    if (!file->TopicIndex && stream.Status() == stOk) {
      // Another record, or none, where the index should be.
      stream.Error(stGetError, 0);
    }
    file->Unsaved = false;
  } else {
    file->IndexOffset = kFirstRecord;
    stream.Seek(kFirstRecord);
    file->Unsaved = true;
  }
  // Also done after a failed read, so that lookups meet an empty index and not a null one.
  if (!file->TopicIndex) file->TopicIndex = std::make_unique<TTopicIndex>();
  file->Source = std::move(source);
  return file;
}

int CloseTopicFile(TTopicFile& file) {
  if (!file.Source) return stOk;
  TStream& stream = *file.Source;
  if (file.Unsaved) {
    stream.Seek(file.IndexOffset);
    TStreamRegistry::Default().Put(stream, file.TopicIndex.get());
    // The size is taken before any block is appended: it covers the help
    // file alone.
    const std::int64_t size = stream.GetSize();
    stream.Seek(0);
    stream.Write(kMagic, sizeof kMagic);
    // A help file of 500 bytes stores 492.
    stream.WriteU32(static_cast<std::uint32_t>(size - kBlockHeaderSize));
    stream.WriteU32(static_cast<std::uint32_t>(file.IndexOffset));
    // The header writes left the position at the first record, which the title block would
    // overwrite.
    stream.Seek(stream.GetSize());
    WriteTitleBlock(stream, file.Title.value_or(std::string(HelpText(HelpTextId::kUntitled))));
    file.Title.reset();
    if (file.StringTree) {
      WriteStringTreeBlock(stream, file.StringTree.get());
      file.StringTree.reset();
    }
    stream.Flush();
  }
  // Taken while the stream still exists. The reset of Source below makes a second call return at
  // once.
  const int status = stream.Status();
  file.Source.reset();
  file.TopicIndex.reset();
  return status;
}

}  // namespace curvana
