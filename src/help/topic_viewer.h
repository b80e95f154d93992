// TTopicViewer: the scrolling view of a help topic inside the help window.
// It lays the topic out to its width, draws the references in their
// colours, moves the selection among the links with Tab and Shift-Tab,
// follows a link with Enter or a double click, opens a note window for a
// note link, and shows the topic of every cmShowTopic it gets.
//
// Palette (help window entries 6..10): 1 text, 2 link, 3 selected link,
// 4 highlight span, 5 note link.
#pragma once

#include <cstdint>
#include <memory>

#include "help/help_history.h"
#include "help/topic.h"
#include "help/topic_file.h"
#include "ui/scroller.h"

namespace curvana {

class TTopicViewer : public TScroller {
 public:
  // The width of the text area that the horizontal bar scrolls over.
  static constexpr int kScrollWidth = 78;

  // A viewer that owns file and shows the topic of context at once.
  TTopicViewer(const TRect& bounds, TScrollBar* aHScrollBar, TScrollBar* aVScrollBar,
               std::unique_ptr<TTopicFile> file, THelpHistory& history, std::uint16_t context);

  // Fetches and shows the topic of context (a negative one opens it as a
  // note); BackContext goes back in the history and selects again the
  // reference that was selected there.
  void ShowTopic(std::uint16_t context);
  // Scrolls the selected reference into view.
  void ScrollToSelection();

  void Draw() override;
  void ChangeBounds(const TRect& bounds) override;
  void HandleEvent(TEvent& event) override;
  const TPalette& GetPalette() const override;

  TTopicFile* HelpSource;  // owned by the help window's viewer, borrowed by a note's
  std::unique_ptr<TTopic> CurrentTopic;
  int Selected = 0;  // 1-based reference; 0 for none

 protected:
  // A viewer over a borrowed file; the derived class fetches its topic.
  TTopicViewer(const TRect& bounds, TScrollBar* aHScrollBar, TScrollBar* aVScrollBar,
               TTopicFile& file, THelpHistory& history);

  // Fetches the topic of context from the file (keeping the history), lays
  // it out to the view's width and selects its first link.
  void FetchAndSelect(std::uint16_t context);
  // The rows of the view, from line ScrollOffset.y + 1 on, in colour 1;
  // with references, each reference on them in its own colour.
  void DrawRows(bool withReferences);
  // Runs a note window over the help window for the note topic target.
  void ShowNote(std::uint16_t target);

  THelpHistory& history_;

 private:
  void HandleKey(TEvent& event);
  void HandleMouse(TEvent& event);

  std::unique_ptr<TTopicFile> ownedSource_;
  // The screen cell of the last mouse press: a note opens above it.
  TPoint lastMouse_;
};

}  // namespace curvana
