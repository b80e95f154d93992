/*
 * Manages child views through two pointer lists, zOrder_ for covering, painting and mouse hits and
 * tabOrder_ for focus steps, broadcasts and data records, while owned_ holds the lifetimes.
 * Drawing climbs: a child's row enters WriteFromChild, is cut by the siblings in front in
 * WriteSegment, and goes on to the owner until a group without one hands it to WriteCells. Events
 * and state changes travel down to the children. Lock and Unlock must be paired around steps that
 * would otherwise draw several times. ExecView builds a nested modal run on all this and undoes it
 * afterwards.
 */
#include "ui/group.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace curvana {

namespace {

constexpr std::uint8_t kShadowAttr = 0x08;

bool Selectable(const TView* p) {
  return (p->options & ofSelectable) && p->GetState(sfVisible) && !p->GetState(sfDisabled);
}

}  // namespace

TGroup::TGroup(const TRect& bounds) : TView(bounds) {
  options |= ofSelectable | ofBuffered;
  eventMask = 0xFFFF;
}

TGroup::~TGroup() {
  current = nullptr;
  // Unlinks all children before the first is destroyed, so no child's destructor finds an owner to
  // call back into.
  for (TView* p : tabOrder_) p->owner = nullptr;
  tabOrder_.clear();
  zOrder_.clear();
  // Children go in reverse creation order, so none outlives what it was built on.
  while (!owned_.empty()) owned_.pop_back();
}

// --- Children ---

void TGroup::InsertView(std::unique_ptr<TView> p, TView* target, bool before) {
  if (!p) return;
  TView* raw = p.get();
  owned_.push_back(std::move(p));
  Attach(raw, target, before);
  // Runs after Attach, because the new current view must already be linked to its owner. Once
  // there is a current child, only one with ofTopSelect takes over from it.
  if (Selectable(raw) && (!current || (raw->options & ofTopSelect)))
    SetCurrent(raw, SelectMode::kNormalSelect);
}

void TGroup::Attach(TView* p, TView* target, bool before) {
  p->owner = this;
  if (before) {
    // A target that is not a child is not found, so p then goes to the back, as with nullptr.
    zOrder_.insert(target ? std::find(zOrder_.begin(), zOrder_.end(), target) : zOrder_.end(), p);
    tabOrder_.insert(
        target ? std::find(tabOrder_.begin(), tabOrder_.end(), target) : tabOrder_.end(), p);
  } else {
    zOrder_.insert(zOrder_.begin(), p);
    tabOrder_.push_back(p);
  }
  // A centred view larger than the group keeps its top left corner in it:
  // what the group cannot hold is cut at the right and at the bottom.
  if (p->options & ofCenterX) p->origin.x = std::max(0, (size.x - p->size.x) / 2);
  // In a group of 25 rows a view of 10 starts at row 7; one of 30 would start at -2 and is held at
  // 0.
  if (p->options & ofCenterY) p->origin.y = std::max(0, (size.y - p->size.y) / 2);
  if (GetState(sfExposed) && p->GetState(sfVisible)) p->SetState(sfExposed, true);
  if (p->GetState(sfVisible)) {
    // A shadow falls outside p's own bounds, so the views under it must be painted again too.
    if (p->GetState(sfShadow))
      DrawView();
    else
      p->DrawView();
  }
}

void TGroup::Forget(TView* p) {
  // Set directly, not through SetCurrent, which would call SetState on a view that is being
  // destroyed.
  if (current == p) current = nullptr;
  zOrder_.erase(std::remove(zOrder_.begin(), zOrder_.end(), p), zOrder_.end());
  tabOrder_.erase(std::remove(tabOrder_.begin(), tabOrder_.end(), p), tabOrder_.end());
}

void TGroup::Detach(TView* p) {
  // The focus and the exposed state go while p still has its owner; the unlinking comes after.
  // owned_ is left alone, so Detach by itself destroys nothing.
  if (current == p) SetCurrent(nullptr, SelectMode::kNormalSelect);
  p->SetState(sfExposed, false);
  zOrder_.erase(std::remove(zOrder_.begin(), zOrder_.end(), p), zOrder_.end());
  tabOrder_.erase(std::remove(tabOrder_.begin(), tabOrder_.end(), p), tabOrder_.end());
  p->owner = nullptr;
}

std::unique_ptr<TView> TGroup::Remove(TView* p) {
  if (!p || p->owner != this) return nullptr;
  const bool wasVisible = p->GetState(sfVisible);
  Detach(p);
  std::unique_ptr<TView> result;
  auto it = std::find_if(owned_.begin(), owned_.end(), [p](const auto& o) { return o.get() == p; });
  if (it != owned_.end()) {
    result = std::move(*it);
    owned_.erase(it);
  }
  // Comes after the unlinking, so that p cannot be chosen again.
  if (!current) ResetCurrent();
  if (wasVisible) DrawView();
  return result;
}

void TGroup::Delete(TView* p) {
  Remove(p).reset();
}

void TGroup::ForEach(const std::function<void(TView*)>& action) {
  // Walks a copy, so the action may insert or take out children: a new one is not visited in this
  // walk, and one that has left the group but still lives is passed over.
  const std::vector<TView*> children = tabOrder_;
  for (TView* p : children)
    if (p->owner == this) action(p);
}

TView* TGroup::FirstThat(const std::function<bool(TView*)>& test) {
  const std::vector<TView*> children = tabOrder_;
  for (TView* p : children)
    if (p->owner == this && test(p)) return p;
  return nullptr;
}

std::size_t TGroup::ZIndexOf(const TView* p) const {
  // Gives zOrder_.size() for a view that is not a child, which the segment walks take as lying
  // behind all children.
  return static_cast<std::size_t>(std::find(zOrder_.begin(), zOrder_.end(), p) - zOrder_.begin());
}

// --- Focus ---

void TGroup::SetCurrent(TView* p, SelectMode mode) {
  if (current == p) return;
  Lock();
  TView* old = current;
  if (old) {
    old->SetState(sfFocused, false);
    // kEnterSelect leaves the old view selected beneath a modal one, and kLeaveSelect counts on
    // that when it returns to it without selecting it again.
    if (mode != SelectMode::kEnterSelect) old->SetState(sfSelected, false);
  }
  current = p;
  if (p) {
    if (mode != SelectMode::kLeaveSelect) p->SetState(sfSelected, true);
    // A group without the focus only notes its current child; SetState passes the focus on when
    // the group gets it.
    if (GetState(sfFocused)) p->SetState(sfFocused, true);
  }
  Unlock();
}

void TGroup::ResetCurrent() {
  if (current && Selectable(current)) return;
  TView* next = nullptr;
  // Views with ofTopSelect are chosen by Z-order, frontmost first; the others are tried only if
  // there is none, and then in tab order. With no candidate at all, current becomes nullptr.
  for (TView* p : zOrder_)
    if ((p->options & ofTopSelect) && Selectable(p)) {
      next = p;
      break;
    }
  if (!next)
    for (TView* p : tabOrder_)
      if (Selectable(p)) {
        next = p;
        break;
      }
  SetCurrent(next, SelectMode::kNormalSelect);
}

namespace {

// The next selectable child after `from` in the tab order, wrapping around;
// nullptr when there is none other than `from`.
TView* NextSelectable(const std::vector<TView*>& order, TView* from, bool forwards) {
  const int n = static_cast<int>(order.size());
  if (n == 0) return nullptr;
  int start = static_cast<int>(std::find(order.begin(), order.end(), from) - order.begin());
  // When `from` is not in the list, the first step must land on an end: index 0 going forwards, n
  // - 1 going backwards.
  if (start == n) start = forwards ? n - 1 : 0;
  for (int step = 1; step <= n; ++step) {
    // The second modulo lifts negative remainders: with n = 4, one step back from 0 gives -1, then
    // 3.
    int i = ((start + (forwards ? step : -step)) % n + n) % n;
    if (order[i] != from && Selectable(order[i])) return order[i];
  }
  return nullptr;
}

}  // namespace

bool TGroup::SelectNext(bool forwards) {
  TView* next = NextSelectable(tabOrder_, current, forwards);
  return next && next->Select();
}

bool TGroup::FocusNext(bool forwards) {
  TView* next = NextSelectable(tabOrder_, current, forwards);
  return next && next->Focus();
}

// --- Drawing ---

void TGroup::Lock() {
  ++lockCount_;
}

void TGroup::Unlock() {
  // Only the outermost Unlock draws, and an Unlock without a Lock does nothing. The pending flag
  // is cleared first, so a request made during this drawing is not wiped out.
  if (lockCount_ > 0 && --lockCount_ == 0 && drawPending_) {
    drawPending_ = false;
    DrawView();
  }
}

bool TGroup::HoldsDrawing() {
  if (lockCount_ > 0) drawPending_ = true;
  return lockCount_ > 0;
}

void TGroup::Redraw() {
  for (auto it = zOrder_.rbegin(); it != zOrder_.rend(); ++it) (*it)->DrawView();
}

void TGroup::Draw() {
  Redraw();
}

void TGroup::WriteFromChild(const TView* from, int x, int y, int count, const TScreenCell* cells) {
  if (HoldsDrawing()) return;
  if (!GetState(sfVisible) || y < 0 || y >= size.y) return;
  // A row of 10 cells at x = -3 becomes lo = 0, hi = 7, and the copy below skips its first 3
  // cells.
  int lo = std::max(x, 0), hi = std::min(x + count, size.x);
  if (lo >= hi) return;
  // A copy is needed because shadows recolour the cells in place, and the child's own row must
  // stay as it was.
  std::array<TScreenCell, TDrawBuffer::kMaxWidth> buf;
  const int n = std::min(hi - lo, TDrawBuffer::kMaxWidth);
  std::copy(cells + (lo - x), cells + (lo - x) + n, buf.begin());
  WriteSegment(0, ZIndexOf(from), lo, y, n, buf.data());
}

void TGroup::WriteSegment(std::size_t z, std::size_t fromIndex, int x, int y, int count,
                          TScreenCell* cells) {
  // Takes the siblings in front of the writer one by one, from the front. Each may darken the row
  // or cut it; what is left after the last one is visible in this group.
  for (; z < fromIndex && z < zOrder_.size(); ++z) {
    const TView* s = zOrder_[z];
    if (!s->GetState(sfVisible)) continue;
    const TRect r = s->GetBounds();
    // The shadow first: the parts left and right of s still lie under it.
    if (s->GetState(sfShadow)) {
      // Bounds from (10, 5) to (30, 10), the end excluded, cast a shadow on columns 12 to 31 of
      // row 10 and on columns 30 and 31 of rows 6 to 9.
      int from = 0, to = 0;
      if (y == r.b.y) {
        from = r.a.x + 2;
        to = r.b.x + 2;
      } else if (y > r.a.y && y < r.b.y) {
        from = r.b.x;
        to = r.b.x + 2;
      }
      for (int cx = std::max(from, x); cx < std::min(to, x + count); ++cx)
        cells[cx - x].attr = kShadowAttr;
    }
    if (y >= r.a.y && y < r.b.y && x < r.b.x && x + count > r.a.x) {
      // The covered middle is dropped, and the parts beside it go on with the next sibling. For a
      // row over columns 5 to 39 and a cover over 10 to 29, these are 5 to 9 and 30 to 39, the
      // right one starting at cells + 25.
      if (x < r.a.x) WriteSegment(z + 1, fromIndex, x, y, r.a.x - x, cells);
      if (x + count > r.b.x)
        WriteSegment(z + 1, fromIndex, r.b.x, y, x + count - r.b.x, cells + (r.b.x - x));
      return;
    }
  }
  // Adding the origin turns the position into the owner's coordinates, where the same clipping is
  // done against this group's own siblings.
  if (owner)
    owner->WriteFromChild(this, x + origin.x, y + origin.y, count, cells);
  else
    WriteCells(x, y, count, cells);
}

// Follows the path of WriteFromChild without writing. Locks are not looked at, so a group whose
// drawing is held back can still answer true, and shadows are ignored because they change only the
// colour.
bool TGroup::ReachesScreen(const TView* from, int x, int y, int count) const {
  if (!GetState(sfVisible) || y < 0 || y >= size.y) return false;
  int lo = std::max(x, 0), hi = std::min(x + count, size.x);
  return lo < hi && SegmentReaches(0, ZIndexOf(from), lo, y, hi - lo);
}

bool TGroup::SegmentReaches(std::size_t z, std::size_t fromIndex, int x, int y, int count) const {
  for (; z < fromIndex && z < zOrder_.size(); ++z) {
    const TView* s = zOrder_[z];
    if (!s->GetState(sfVisible)) continue;
    const TRect r = s->GetBounds();
    if (y >= r.a.y && y < r.b.y && x < r.b.x && x + count > r.a.x) {
      return (x < r.a.x && SegmentReaches(z + 1, fromIndex, x, y, r.a.x - x)) ||
             (x + count > r.b.x && SegmentReaches(z + 1, fromIndex, r.b.x, y, x + count - r.b.x));
    }
  }
  return owner ? owner->ReachesScreen(this, x + origin.x, y + origin.y, count) : ScreenWritable();
}

void TGroup::WriteCells(int, int, int, const TScreenCell*) {}

bool TGroup::ScreenWritable() const {
  return false;
}

void TGroup::CaretChanged() {}

void TGroup::ChangeBounds(const TRect& bounds) {
  // Must be taken before SetBounds replaces the old size. Children's origins are relative to the
  // group, so a pure move leaves them as they are.
  const TPoint delta{bounds.Width() - size.x, bounds.Height() - size.y};
  SetBounds(bounds);
  if (delta.x == 0 && delta.y == 0) {
    DrawView();
    return;
  }
  Lock();
  ForEach([delta](TView* p) {
    TRect r;
    p->CalcBounds(r, delta);
    p->ChangeBounds(r);
  });
  Unlock();
  DrawView();
}

// --- Modal runs ---

std::uint16_t TGroup::ExecView(TView* p) {
  if (!p) return cmCancel;
  // A view of another group runs there.
  if (p->owner && p->owner != this) return p->owner->ExecView(p);
  // Undoes the run's changes on every way out, an exception included.
  struct Restore {
    TGroup* group;
    TView* view;
    TView* saveCurrent;
    TView* saveModal;
    bool inserted;
    ~Restore() {
      // Detach goes first: it takes selection and focus from the view, so that SetCurrent then
      // only has to give the focus back to the saved one. The redraw comes last, when the view no
      // longer covers anything.
      if (inserted) group->Detach(view);
      group->SetCurrent(saveCurrent, SelectMode::kLeaveSelect);
      view->SetState(sfModal, false);
      modalView = saveModal;
      if (inserted) group->DrawView();
    }
  };
  // Built before anything changes, as it records the present current and modal views. A missing
  // owner marks a view linked only for the run; Attach would hide that.
  Restore restore{this, p, current, modalView, p->owner == nullptr};
  modalView = p;
  p->SetState(sfModal, true);
  if (restore.inserted) Attach(p, nullptr, false);
  SetCurrent(p, SelectMode::kEnterSelect);
  return p->Execute();
}

std::uint16_t TGroup::Execute() {
  do {
    // A command that Valid refuses is cleared here and the loop goes on.
    endState = 0;
    do {
      TEvent event;
      GetEvent(event);
      HandleEvent(event);
      if (event.what != evNothing) EventError(event);
    } while (endState == 0);
  } while (!Valid(endState));
  return endState;
}

void TGroup::EndModal(std::uint16_t command) {
  if (GetState(sfModal))
    endState = command;
  else
    TView::EndModal(command);
}

void TGroup::EventError(TEvent& event) {
  if (owner) owner->EventError(event);
}

// --- Events ---

void TGroup::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  auto deliver = [this, &event](TView* p) {
    // Checked anew for each child, since an earlier handler may have used up the event or taken
    // this child out.
    if (!p || p->owner != this || event.what == evNothing) return;
    // Disabled children still receive broadcasts.
    if (p->GetState(sfDisabled) && (event.what & (evMouse | evKeyboard | evCommand))) return;
    if (!(p->eventMask & event.what)) return;
    p->HandleEvent(event);
  };
  if (event.what & (evKeyboard | evCommand)) {
    // Tells a child which pass it is being called in. A current child that also has ofPreProcess
    // sees an unused event in both passes.
    phase = Phase::kPreProcess;
    ForEach([&](TView* p) {
      if (p->options & ofPreProcess) deliver(p);
    });
    phase = Phase::kFocused;
    deliver(current);
    phase = Phase::kPostProcess;
    ForEach([&](TView* p) {
      if (p->options & ofPostProcess) deliver(p);
    });
    phase = Phase::kFocused;
  } else if (event.what & evMouse) {
    phase = Phase::kFocused;
    const std::vector<TView*> front = zOrder_;
    for (TView* p : front)
      if (p->owner == this && p->GetState(sfVisible) && p->MouseInView(event.mouse.where)) {
        deliver(p);
        // Stops at the first view hit, even if deliver held the event back because the view is
        // disabled or masks it; nothing behind gets the click.
        break;
      }
  } else if (event.what != evNothing) {
    phase = Phase::kFocused;
    ForEach(deliver);
  }
}

void TGroup::SetState(std::uint16_t aState, bool enable) {
  const std::uint16_t old = state;
  TView::SetState(aState, enable);
  if (old == state) return;
  if (aState & (sfActive | sfDragging)) {
    Lock();
    ForEach([&](TView* p) { p->SetState(aState & (sfActive | sfDragging), enable); });
    Unlock();
  }
  // Focus goes to the current child alone, whereas the active and dragging states above go to all.
  if ((aState & sfFocused) && current) current->SetState(sfFocused, enable);
  if (aState & sfExposed) {
    ForEach([&](TView* p) {
      // Hidden children are not exposed along with the group, but when it is withdrawn all of them
      // lose the state.
      if (p->GetState(sfVisible) || !enable) p->SetState(sfExposed, enable);
    });
  }
}

bool TGroup::Valid(std::uint16_t command) {
  return FirstThat([command](TView* p) { return !p->Valid(command); }) == nullptr;
}

std::uint16_t TGroup::GetHelpCtx() const {
  std::uint16_t h = current ? current->GetHelpCtx() : std::uint16_t{hcNoContext};
  return h != hcNoContext ? h : TView::GetHelpCtx();
}

std::size_t TGroup::DataSize() const {
  std::size_t total = 0;
  for (const TView* p : tabOrder_) total += p->DataSize();
  return total;
}

// The buffer must hold DataSize() bytes. SetData steps through it in the same tab order, so
// changing that order changes the layout of the record.
void TGroup::GetData(void* record) {
  auto* bytes = static_cast<std::uint8_t*>(record);
  ForEach([&](TView* p) {
    p->GetData(bytes);
    bytes += p->DataSize();
  });
}

void TGroup::SetData(const void* record) {
  const auto* bytes = static_cast<const std::uint8_t*>(record);
  ForEach([&](TView* p) {
    p->SetData(bytes);
    bytes += p->DataSize();
  });
}

TView* TGroup::Behind(const TView* p) const {
  const auto it = std::find(zOrder_.begin(), zOrder_.end(), p);
  return it == zOrder_.end() || it + 1 == zOrder_.end() ? nullptr : *(it + 1);
}

TView* TGroup::InFrontOf(const TView* p) const {
  const auto it = std::find(zOrder_.begin(), zOrder_.end(), p);
  return it == zOrder_.end() || it == zOrder_.begin() ? nullptr : *(it - 1);
}

bool TGroup::MoveInFrontOf(TView* p, TView* target) {
  const auto self = std::find(zOrder_.begin(), zOrder_.end(), p);
  if (self == zOrder_.end()) return false;
  zOrder_.erase(self);
  // The target is looked up after the erase, which shifts the positions behind p. tabOrder_ stays
  // untouched, and with it the focus order and the data record.
  zOrder_.insert(target ? std::find(zOrder_.begin(), zOrder_.end(), target) : zOrder_.end(), p);
  return true;
}

}  // namespace curvana
