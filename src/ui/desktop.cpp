/*
 * Fills itself with a background and cycles the windows above it on cmNext and cmPrev, after the
 * group has had the event.
 */
#include "ui/desktop.h"

#include <memory>

namespace curvana {

TDeskTop::TDeskTop(const TRect& bounds) : TGroup(bounds) {
  growMode = gfGrowHiX | gfGrowHiY;
  background = Insert(std::make_unique<TBackground>(GetExtent(), kDefaultPattern));
}

void TDeskTop::HandleEvent(TEvent& event) {
  TGroup::HandleEvent(event);
  if (event.what != evCommand) return;
  switch (event.message.command) {
    case cmNext:
      // The front window goes to the back; the next one comes forward.
      if (current) {
        // Saved because SelectNext changes current; the old window moves back only if another was
        // selected.
        TView* old = current;
        if (SelectNext(false)) old->PutInFrontOf(background);
      }
      ClearEvent(event);
      break;
    case cmPrev:
      if (current) {
        // Ends as the last visible, selectable view in ZOrder().
        TView* back = nullptr;
        for (TView* p : ZOrder())
          if (p != background && (p->options & ofSelectable) && p->GetState(sfVisible)) back = p;
        if (back) back->Select();
      }
      ClearEvent(event);
      break;
    default:
      break;
  }
}

}  // namespace curvana
