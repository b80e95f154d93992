// Any bytes taken as a help file: opening it, fetching the topic of every
// context and laying every topic out at the widths the help uses (and the
// extremes) must stay inside its buffers, end, and keep the layout's own
// promises.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "help/topic_file.h"
#include "help/topic_types.h"
#include "ui/memory_stream.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

void LayOut(curvana::TTopic& topic, int width) {
  topic.SetWrapWidth(width);
  const int lines = topic.LineCount();
  for (int n = 1; n <= lines; ++n) topic.LineText(n);
  Require(topic.LineText(lines + 1).empty());
  for (int i = 1; i <= topic.RefCount(); ++i) {
    const curvana::TReferencePlace place = topic.LocateReference(i);
    Require(place.line >= 0 && place.line <= lines);
  }
  int selection = 0;
  topic.SelectNextReference(selection);
  Require(selection >= 0 && selection <= topic.RefCount());
  topic.SelectPreviousReference(selection);
  Require(selection >= 0 && selection <= topic.RefCount());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace curvana;
  static const bool kRegistered = (RegisterTopicTypes(), true);
  (void)kRegistered;
  auto stream = std::make_unique<TMemoryStream>(std::vector<std::uint8_t>(data, data + size));
  std::unique_ptr<TTopicFile> file = OpenTopicFile(std::move(stream));
  if (file->Source->Status() != stOk || file->Unsaved) return 0;
  const TTopicIndex& index = *file->TopicIndex;
  Require(index.UsedCount <= index.Capacity());
  for (int i = 0; i < index.UsedCount; ++i) {
    const std::uint16_t context = index.ContextTable[static_cast<std::size_t>(i)];
    std::unique_ptr<TTopic> topic = file->ReadTopicAt(file->TopicPosition(context));
    if (!topic) continue;
    for (const int width : {1, 56, 76, 200}) LayOut(*topic, width);
  }
  CloseTopicFile(*file);
  return 0;
}
