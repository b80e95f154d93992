// The topic shown for a help context that the help file does not hold.
#pragma once

#include <memory>

#include "help/topic.h"

namespace curvana {

// Built in memory: an empty line and one sentence, no references.
std::unique_ptr<TTopic> MissingTopic();

}  // namespace curvana
