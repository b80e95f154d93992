#include "help/missing_topic.h"

#include "base/cp437.h"

namespace curvana {

std::unique_ptr<TTopic> MissingTopic() {
  // A CR first: the sentence comes after an empty line.
  static const std::string kText =
      kCr + Cp437(" La información que debía mostrarse aquí no está disponible.");
  auto topic = std::make_unique<TTopic>();
  topic->AppendParagraph(std::make_unique<TTopicParagraph>(0, kText));
  return topic;
}

}  // namespace curvana
