/*
 * Ties an input line to the history kept under historyId. HandleEvent either opens the list
 * through OpenList or, on two broadcasts, records the line's text. OpenList records the text
 * before the window is built, runs the window modally in the owner, and copies the selection back
 * only when the run ends with cmOK.
 */
#include "ui/history.h"

#include "ui/driver/keys.h"
#include "ui/group.h"
#include "ui/history_list.h"

namespace curvana {

THistory::THistory(const TRect& bounds, TInputLine* aLink, std::uint16_t aHistoryId)
    : TView(bounds), link(aLink), historyId(aHistoryId) {
  options |= ofPostProcess;
  eventMask |= evBroadcast;
}

const TPalette& THistory::GetPalette() const {
  static const TPalette kPalette("\x16\x17");
  return kPalette;
}

void THistory::Draw() {
  TDrawBuffer b;
  b.MoveCStr(0, "\xDE~\x19~\xDD", GetColor(0x0102));
  WriteLine(0, 0, size.x, size.y, b);
}

void THistory::RecordHistory(std::string_view text) {
  HistoryAdd(historyId, text);
}

std::unique_ptr<THistoryWindow> THistory::InitHistoryWindow(const TRect& bounds) {
  auto window = std::make_unique<THistoryWindow>(bounds, historyId);
  window->helpCtx = link->helpCtx;
  return window;
}

void THistory::OpenList() {
  RecordHistory(link->Text());
  // Under the line, a little wider than it, within the owner.
  TRect r = link->GetBounds();
  // A link at (10, 5) to (30, 6) gives (9, 4) to (31, 13); in an owner large enough, the last step
  // then leaves the bottom at 12.
  r.a.x -= 1;
  r.b.x += 1;
  r.a.y -= 1;
  r.b.y += 7;
  r.Intersect(owner->GetExtent());
  r.b.y -= 1;
  std::unique_ptr<THistoryWindow> window = InitHistoryWindow(r);
  if (owner->ExecView(window.get()) == cmOK) {
    link->SetText(window->GetSelection());
    link->SelectAll(true);
    link->DrawView();
  }
}

void THistory::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (link == nullptr || owner == nullptr) return;
  const bool open = event.what == evMouseDown ||
                    (event.what == evKeyDown &&
                     (event.keyDown.keyCode == kbDown || event.keyDown.keyCode == kbCtrlX) &&
                     link->GetState(sfFocused));
  if (open) {
    // When the line does not get the focus no list opens, but the event is used up all the same.
    if (link->Focus()) OpenList();
    ClearEvent(event);
  } else if (event.what == evBroadcast) {
    const bool linkLeft = event.message.command == cmReleasedFocus && event.message.infoPtr == link;
    if (linkLeft || event.message.command == cmRecordHistory) RecordHistory(link->Text());
  }
}

}  // namespace curvana
