// The object types of a help file for the framework's stream registry.
#pragma once

#include <cstdint>

namespace curvana {

enum : std::uint16_t {
  otTopic = 10000,
  otTopicIndex = 10001,
};

// Registers TTopic and TTopicIndex with their readers and writers in the
// program's stream registry. Called once while the application is built,
// before any help is opened; calling it again changes nothing.
void RegisterTopicTypes();

}  // namespace curvana
