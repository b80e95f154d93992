/*
 * Reads and writes topic records and keeps the paragraph list they fill. ReadTopic and WriteTopic
 * mirror each other field by field: paragraph count, then size, Reflow byte and text of each
 * paragraph, reference count, then five bytes per reference. A change to one needs the same change
 * in the other.
 */
#include "help/topic.h"

namespace curvana {

TRefWriteHook RefWriteHook = nullptr;

// Each node gives up its Next before it is deleted, so its own destructor finds nothing left to
// release.
TTopicParagraph::~TTopicParagraph() {
  std::unique_ptr<TTopicParagraph> next = std::move(Next);
  while (next) next = std::move(next->Next);
}

void TTopic::AppendParagraph(std::unique_ptr<TTopicParagraph> paragraph) {
  paragraph->Next.reset();
  // link points at the pointer to fill, so an empty list needs no case of its own.
  std::unique_ptr<TTopicParagraph>* link = &ParagraphList;
  while (*link) link = &(*link)->Next;
  *link = std::move(paragraph);
}

std::unique_ptr<TTopic> ReadTopic(TStream& stream) {
  auto topic = std::make_unique<TTopic>();
  // A stored count of 32768 or more is negative here and reads as no paragraphs.
  const auto paragraphs = static_cast<std::int16_t>(stream.ReadU16());
  std::unique_ptr<TTopicParagraph>* tail = &topic->ParagraphList;
  for (int i = 0; i < paragraphs && stream.Status() == stOk; ++i) {
    const std::uint16_t size = stream.ReadU16();
    // Nothing is allocated for text that the file cannot hold.
    if (stream.Remaining() < 1 + std::int64_t{size}) {
      stream.Error(stReadError, 0);
      break;
    }
    auto paragraph = std::make_unique<TTopicParagraph>();
    paragraph->Reflow = stream.ReadU8();
    paragraph->Text.resize(size);
    if (size > 0) stream.Read(paragraph->Text.data(), size);
    *tail = std::move(paragraph);
    tail = &(*tail)->Next;
  }
  const auto references = static_cast<std::int16_t>(stream.ReadU16());
  if (references > 0 && stream.Status() == stOk) {
    // Checked before the resize: 3 references need 15 more bytes on the stream.
    if (stream.Remaining() < std::int64_t{references} * kReferenceSize) {
      stream.Error(stReadError, 0);
    } else {
      topic->Refs.resize(static_cast<std::size_t>(references));
      for (TTopicReference& reference : topic->Refs) {
        reference.Target = static_cast<std::int16_t>(stream.ReadU16());
        reference.TextOffset = static_cast<std::int16_t>(stream.ReadU16());
        reference.SpanLength = stream.ReadU8();
      }
    }
  }
  // An error in any field, even the last, gives up the whole topic.
  if (stream.Status() != stOk) return nullptr;
  return topic;
}

void WriteTopic(TStream& stream, const TTopic& topic) {
  int paragraphs = 0;
  for (const TTopicParagraph* p = topic.ParagraphList.get(); p; p = p->Next.get()) ++paragraphs;
  stream.WriteU16(static_cast<std::uint16_t>(paragraphs));
  for (const TTopicParagraph* p = topic.ParagraphList.get(); p; p = p->Next.get()) {
    stream.WriteU16(p->Size());
    stream.WriteU8(p->Reflow);
    stream.Write(p->Text.data(), p->Size());
  }
  stream.WriteU16(static_cast<std::uint16_t>(topic.RefCount()));
  for (const TTopicReference& reference : topic.Refs) {
    // The hook has to write exactly two bytes, because ReadTopic takes two for Target.
    if (RefWriteHook) {
      RefWriteHook(stream, reference.Target);
    } else {
      stream.WriteU16(static_cast<std::uint16_t>(reference.Target));
    }
    stream.WriteU16(static_cast<std::uint16_t>(reference.TextOffset));
    stream.WriteU8(reference.SpanLength);
  }
}

}  // namespace curvana
