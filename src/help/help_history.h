// The history of the help topics shown: a ring of the last contexts, with
// the reference that was selected in each, kept for the whole run of the
// program (it outlives every help window), and the fetch of a topic by
// context that keeps it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "help/topic.h"
#include "help/topic_file.h"
#include "ui/rect.h"

namespace curvana {

struct THelpHistory {
  static constexpr int kRingSize = 17;
  // At most this many entries count: a further push overwrites the oldest.
  static constexpr int kMaxDepth = 16;

  // The contexts shown, newest at HistoryTop.
  std::array<std::uint16_t, kRingSize> TopicHistory{};
  int HistoryTop = 0;    // 0..16
  int HistoryDepth = 0;  // entries that count, 0..16
  // The reference selected in the topic at each history depth.
  std::array<int, kRingSize> SavedSelection{};
  // Where every help window opens, in the desktop's coordinates.
  TRect HelpWindowBounds{0, 0, 80, 23};
};

// The topic of context from file, or the missing-topic text when the file
// has none (or it cannot be read); the history is kept on the way:
// BackContext steps back (not on a file's first fetch, which shows the
// newest entry again), another context is pushed unless it is already the
// newest or is a note (negative) with entries present. cmHelpBack is then
// enabled while the history is not empty and disabled when it is.
std::unique_ptr<TTopic> FetchTopic(TTopicFile& file, THelpHistory& history, std::uint16_t context);

}  // namespace curvana
