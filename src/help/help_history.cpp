/*
 * Settles the history first, then looks up the topic for the resulting context, and sets the back
 * command last because it depends on the final depth. TopicShown belongs to the file, not the
 * history, so the first back request on a new file leaves top and depth alone.
 */
#include "help/help_history.h"

#include "help/help_commands.h"
#include "help/missing_topic.h"
#include "ui/view.h"

namespace curvana {

std::unique_ptr<TTopic> FetchTopic(TTopicFile& file, THelpHistory& history, std::uint16_t context) {
  if (context == BackContext) {
    if (history.HistoryDepth == 0) {
      context = 0;
    } else {
      if (file.TopicShown) {
        history.HistoryTop =
            history.HistoryTop == 0 ? THelpHistory::kRingSize - 1 : history.HistoryTop - 1;
        --history.HistoryDepth;
      }
      // Stepping off the last counted entry gives context 0, which is not pushed: with 5 and 9
      // stored, one step shows 5 at depth 1, the next shows 0 at depth 0.
      context = file.TopicShown && history.HistoryDepth == 0
                    ? std::uint16_t{0}
                    : history.TopicHistory[history.HistoryTop];
    }
  } else if (history.HistoryDepth == 0 || (context != history.TopicHistory[history.HistoryTop] &&
                                           static_cast<std::int16_t>(context) >= 0)) {
    history.HistoryTop = (history.HistoryTop + 1) % THelpHistory::kRingSize;
    history.TopicHistory[history.HistoryTop] = context;
    if (history.HistoryDepth < THelpHistory::kMaxDepth) ++history.HistoryDepth;
  }
  file.TopicShown = true;
  std::unique_ptr<TTopic> topic;
  const std::int32_t position = file.TopicPosition(context);
  if (position > 0) topic = file.ReadTopicAt(position);
  if (!topic) topic = MissingTopic();
  if (history.HistoryDepth == 0)
    TView::DisableCommand(cmHelpBack);
  else
    TView::EnableCommand(cmHelpBack);
  return topic;
}

}  // namespace curvana
