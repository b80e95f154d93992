/*
 * Ties each help type number to a reader returning the object as an owned TObject and a writer
 * that casts it back; the static_cast is valid only while number, reader and cast name the same
 * type.
 */
#include "help/topic_types.h"

#include "help/topic.h"
#include "help/topic_index.h"
#include "ui/stream_registry.h"

namespace curvana {

void RegisterTopicTypes() {
  TStreamRegistry& registry = TStreamRegistry::Default();
  registry.Register<TTopic>(
      otTopic, [](TStream& stream) -> std::unique_ptr<TObject> { return ReadTopic(stream); },
      [](TStream& stream, const TObject& object) {
        WriteTopic(stream, static_cast<const TTopic&>(object));
      });
  registry.Register<TTopicIndex>(
      otTopicIndex,
      [](TStream& stream) -> std::unique_ptr<TObject> { return ReadTopicIndex(stream); },
      [](TStream& stream, const TObject& object) {
        WriteTopicIndex(stream, static_cast<const TTopicIndex&>(object));
      });
}

}  // namespace curvana
