/*
 * Turns a context into a topic and updates the ring before reading the file, so a pushed context
 * stays in the history even when its topic is missing. The back command is set last, from the
 * resulting depth.
 */
#include "help/help_history.h"

#include "help/help_commands.h"
#include "help/missing_topic.h"
#include "ui/view.h"

namespace curvana {

std::unique_ptr<TTopic> FetchTopic(TTopicFile& file, THelpHistory& history,
                                   std::uint16_t context) {
  THelpHistory& h = history;
  if (context == BackContext) {
    if (h.HistoryDepth == 0) {
      context = 0;
    } else {
      if (file.TopicShown) {
        // Going back from slot 0 wraps to slot 16.
        h.HistoryTop = h.HistoryTop == 0 ? THelpHistory::kRingSize - 1 : h.HistoryTop - 1;
        --h.HistoryDepth;
      }
      // Stepping back from the only entry empties the history; context 0 is then fetched without
      // being pushed.
      context = file.TopicShown && h.HistoryDepth == 0 ? std::uint16_t{0}
                                                        : h.TopicHistory[h.HistoryTop];
    }
  } else if (h.HistoryDepth == 0 ||
             (context != h.TopicHistory[h.HistoryTop] && static_cast<std::int16_t>(context) >= 0)) {
    h.HistoryTop = (h.HistoryTop + 1) % THelpHistory::kRingSize;
    h.TopicHistory[h.HistoryTop] = context;
    if (h.HistoryDepth < THelpHistory::kMaxDepth) ++h.HistoryDepth;
  }
  file.TopicShown = true;
  std::unique_ptr<TTopic> topic;
  const std::int32_t position = file.TopicPosition(context);
  if (position > 0) topic = file.ReadTopicAt(position);
  if (!topic) topic = MissingTopic();
  if (h.HistoryDepth == 0)
    TView::DisableCommand(cmHelpBack);
  else
    TView::EnableCommand(cmHelpBack);
  return topic;
}

}  // namespace curvana
