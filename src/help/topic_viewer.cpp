/*
 * Shows one topic at a time in a scroller and lets the user follow its references by key or mouse.
 * Keys, clicks and the cmShowTopic message all lead to ShowTopic, which opens a note window for a
 * negative target and otherwise replaces CurrentTopic. Selected is a 1-based index into the
 * topic's references, and history_ keeps it per HistoryDepth so that going back can restore it.
 * Text width follows size.x, so a change of size means new line breaks and a new scroll limit.
 */
#include "help/topic_viewer.h"

#include <algorithm>
#include <string>

#include "help/help_commands.h"
#include "help/note_window.h"
#include "ui/desktop.h"
#include "ui/draw_buffer.h"
#include "ui/driver/keys.h"
#include "ui/group.h"
#include "ui/program.h"

namespace curvana {

TTopicViewer::TTopicViewer(const TRect& bounds, TScrollBar* aHScrollBar, TScrollBar* aVScrollBar,
                           TTopicFile& file, THelpHistory& history)
    : TScroller(bounds, aHScrollBar, aVScrollBar), HelpSource(&file), history_(history) {
  options |= ofSelectable;
  growMode = gfGrowHiX | gfGrowHiY;
}

TTopicViewer::TTopicViewer(const TRect& bounds, TScrollBar* aHScrollBar, TScrollBar* aVScrollBar,
                           std::unique_ptr<TTopicFile> file, THelpHistory& history,
                           std::uint16_t context)
    : TTopicViewer(bounds, aHScrollBar, aVScrollBar, *file, history) {
  // Moving the pointer leaves the file where it is, so HelpSource, set from *file above, stays
  // valid.
  ownedSource_ = std::move(file);
  // Set before the first topic is shown, because ShowTopic hands ScrollLimit.x back to SetLimit.
  ScrollLimit.x = kScrollWidth;
  TEvent show = CommandEvent(cmShowTopic);
  show.message.SetInfoWord(context);
  HandleEvent(show);
}

const TPalette& TTopicViewer::GetPalette() const {
  static const TPalette kPalette("\x06\x07\x08\x09\x0A");
  return kPalette;
}

void TTopicViewer::ShowTopic(std::uint16_t context) {
  // Contexts from 32768 up are negative as signed numbers: 65534 is note target -2. The current
  // topic and its selection stay as they are under the note.
  if (static_cast<std::int16_t>(context) < 0) {
    ShowNote(context);
    return;
  }
  // Stored before the fetch, since FetchAndSelect overwrites Selected. Before the first topic
  // there is no selection to keep.
  if (HelpSource->TopicShown) history_.SavedSelection[history_.HistoryDepth] = Selected;
  if (owner) owner->Lock();
  FetchAndSelect(context);
  ScrollTo(0, 0);
  SetLimit(ScrollLimit.x, CurrentTopic->LineCount());
  const int saved = history_.SavedSelection[history_.HistoryDepth];
  // Only a step back restores a stored selection; otherwise the one chosen by FetchAndSelect
  // stands.
  if (context == BackContext && saved != 0) {
    Selected = saved;
    DrawView();
    if (Selected <= CurrentTopic->RefCount()) ScrollToSelection();
  } else {
    DrawView();
  }
  if (owner) owner->Unlock();
}

void TTopicViewer::FetchAndSelect(std::uint16_t context) {
  CurrentTopic = FetchTopic(*HelpSource, history_, context);
  // The width has to be set before anyone asks for LineCount, which depends on it.
  CurrentTopic->SetWrapWidth(size.x);
  // From 0 the search finds the first reference with a target of 0 or more: targets -1, 5, 7
  // select number 2.
  Selected = 0;
  CurrentTopic->SelectNextReference(Selected);
}

void TTopicViewer::ScrollToSelection() {
  if (!CurrentTopic || Selected < 1 || Selected > CurrentTopic->RefCount()) return;
  const TReferencePlace place = CurrentTopic->LocateReference(Selected);
  TPoint d = ScrollOffset;
  // Scrolling right leaves one column free behind the span: column 50, length 10 and a width of 40
  // give an offset of 21, which shows columns 21 to 60.
  if (place.column < d.x)
    d.x = place.column;
  else if (place.column + place.length > d.x + size.x)
    d.x = place.column + place.length - size.x + 1;
  if (place.line <= d.y) d.y = place.line - 1;
  if (place.line > d.y + size.y) d.y = place.line - size.y;
  if (d != ScrollOffset) ScrollTo(d.x, d.y);
}

void TTopicViewer::Draw() {
  DrawRows(true);
}

void TTopicViewer::DrawRows(bool withReferences) {
  std::uint8_t color[6] = {};
  // Entry 1 is text, 2 a link, 3 the selected link, 4 a highlight and 5 a note link.
  for (std::uint8_t i = 1; i <= 5; ++i) color[i] = MapColor(i);
  TDrawBuffer blank;
  blank.MoveChar(0, ' ', color[1], size.x);
  if (!CurrentTopic) {
    WriteLine(0, 0, size.x, size.y, blank);
    return;
  }
  TTopic& topic = *CurrentTopic;
  topic.SetWrapWidth(size.x);
  // A count of 0 switches off all reference colours, as TNoteViewer::Draw wants.
  const int refCount = withReferences ? topic.RefCount() : 0;
  // The first reference at or below the first line shown.
  int keyRef = 0;
  TReferencePlace key;
  if (refCount > 0) {
    // One forward pass is enough because Refs ascend by TextOffset. If every reference lies above
    // the view, key ends on the last one, whose line matches no row below.
    do {
      key = topic.LocateReference(++keyRef);
    } while (keyRef < refCount && key.line <= ScrollOffset.y);
  }
  for (int r = 1; r <= size.y; ++r) {
    const int lineNumber = r + ScrollOffset.y;
    TDrawBuffer b = blank;
    const std::string line = topic.LineText(lineNumber);
    if (static_cast<int>(line.size()) > ScrollOffset.x) {
      std::string shown = line.substr(ScrollOffset.x, size.x);
      std::replace(shown.begin(), shown.end(), kSpanBlank, ' ');
      b.MoveStr(0, shown, color[1]);
    }
    // A loop, since several references can share a line.
    while (refCount > 0 && lineNumber == key.line) {
      int length = key.length;
      int column = key.column;
      // Cuts off the part scrolled out on the left: column 5, length 10 and offset 8 leave 7 cells
      // from column 8. A span wholly to the left ends with no length and paints nothing.
      if (column < ScrollOffset.x) {
        length -= ScrollOffset.x - column;
        column = ScrollOffset.x;
      }
      std::uint8_t attr = color[2];
      if (key.target == -1)
        attr = color[4];
      else if (key.target < 0)
        attr = color[5];
      else if (keyRef == Selected)
        attr = color[3];
      for (int x = column - ScrollOffset.x; length > 0; ++x, --length)
        if (x >= 0 && x < size.x) b.PutAttribute(x, attr);
      if (++keyRef <= refCount)
        key = topic.LocateReference(keyRef);
      else
        key.line = 0;
    }
    WriteLine(0, r - 1, size.x, 1, b);
  }
}

void TTopicViewer::ChangeBounds(const TRect& bounds) {
  TScroller::ChangeBounds(bounds);
  if (!CurrentTopic) return;
  // Selected needs no change: it counts references, not lines.
  CurrentTopic->SetWrapWidth(size.x);
  SetLimit(ScrollLimit.x, CurrentTopic->LineCount());
}

void TTopicViewer::HandleEvent(TEvent& event) {
  TScroller::HandleEvent(event);
  switch (event.what) {
    case evKeyDown:
      HandleKey(event);
      break;
    case evMouseDown:
      HandleMouse(event);
      break;
    case evCommand:
      // Outside a modal run cmClose is not cleared here and stays for other views.
      if (event.message.command == cmClose && owner && owner->GetState(sfModal)) {
        history_.SavedSelection[history_.HistoryDepth] = Selected;
        EndModal(cmClose);
        ClearEvent(event);
        break;
      }
      [[fallthrough]];
    case evBroadcast:
      if (event.message.command == cmShowTopic) {
        ShowTopic(static_cast<std::uint16_t>(event.message.InfoWord() & 0xFFFF));
        ClearEvent(event);
      }
      break;
    default:
      break;
  }
}

void TTopicViewer::HandleKey(TEvent& event) {
  const int refCount = CurrentTopic ? CurrentTopic->RefCount() : 0;
  switch (event.keyDown.keyCode) {
    case kbTab:
      if (refCount > 0) {
        CurrentTopic->SelectNextReference(Selected);
        ScrollToSelection();
      }
      break;
    case kbShiftTab:
      if (refCount > 0) {
        CurrentTopic->SelectPreviousReference(Selected);
        ScrollToSelection();
      }
      break;
    case kbEnter:
      if (Selected >= 1 && Selected <= refCount) {
        const std::int16_t target = CurrentTopic->Refs[Selected - 1].Target;
        if (target >= 0) ShowTopic(static_cast<std::uint16_t>(target));
      }
      break;
    case kbEsc:
      // The key becomes a cmClose command that goes back into the queue and arrives through normal
      // event handling; ClearEvent below then empties only this copy.
      event = CommandEvent(cmClose);
      PutEvent(event);
      break;
    default:
      // Other keys leave uncleared, so that other views can still use them.
      return;
  }
  DrawView();
  ClearEvent(event);
}

void TTopicViewer::HandleMouse(TEvent& event) {
  if (!CurrentTopic) return;
  // Kept in screen coordinates, because TNoteWindow places itself by them.
  lastMouse_ = event.mouse.where;
  const TPoint local = MakeLocal(event.mouse.where);
  const TPoint m{local.x + ScrollOffset.x, local.y + ScrollOffset.y};
  for (int i = 1; i <= CurrentTopic->RefCount(); ++i) {
    const TReferencePlace place = CurrentTopic->LocateReference(i);
    // m.y counts from 0 and place.line from 1. A span at column 5 with length 3 takes clicks on
    // columns 5 to 7; plain highlights take none.
    if (place.line == m.y + 1 && place.column <= m.x && m.x < place.column + place.length &&
        place.target != -1) {
      Selected = i;
      DrawView();
      // A single click only selects a link, but opens a note at once. ShowTopic may replace
      // CurrentTopic, so the loop must not go on after it.
      if (event.mouse.doubleClick || place.target < -1)
        ShowTopic(static_cast<std::uint16_t>(place.target));
      ClearEvent(event);
      return;
    }
  }
}

void TTopicViewer::ShowNote(std::uint16_t target) {
  TProgram* app = TProgram::application;
  if (!app || !app->deskTop) return;
  // The note borrows this viewer's file and history; ExecView returns once the note has closed,
  // and the window is released after that.
  auto note = std::make_unique<TNoteWindow>(lastMouse_, *HelpSource, history_, target);
  app->deskTop->ExecView(note.get());
}

}  // namespace curvana
