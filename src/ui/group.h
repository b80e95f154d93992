// TGroup: a view made of child views. Children have two orders: the order in
// which they were inserted (the tab order, and the order of the fields of the
// data record) and the Z-order (front to back) in which they cover each other.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "ui/view.h"

namespace curvana {

class TGroup : public TView {
 public:
  explicit TGroup(const TRect& bounds);
  ~TGroup() override;

  // Inserts p in front of all children and at the end of the tab order; a
  // selectable child becomes current when it is the first. Returns p.
  template <class T>
  T* Insert(std::unique_ptr<T> p) {
    T* raw = p.get();
    InsertView(std::move(p), nullptr);
    return raw;
  }
  // Inserts p just in front of target in the Z-order and just before it in
  // the tab order (target nullptr: behind all, last in the tab order).
  template <class T>
  T* InsertBefore(std::unique_ptr<T> p, TView* target) {
    T* raw = p.get();
    InsertView(std::move(p), target, true);
    return raw;
  }
  // Takes p out of the group and hands it back (empty when the group did not
  // own it: a view inserted for a modal run only).
  std::unique_ptr<TView> Remove(TView* p);
  // Removes and destroys p.
  void Delete(TView* p);

  // Children in the tab order.
  void ForEach(const std::function<void(TView*)>& action);
  TView* FirstThat(const std::function<bool(TView*)>& test);
  const std::vector<TView*>& Children() const { return tabOrder_; }
  // Front to back.
  const std::vector<TView*>& ZOrder() const { return zOrder_; }
  // The frontmost child, nullptr when empty.
  TView* First() const { return zOrder_.empty() ? nullptr : zOrder_.front(); }
  // The child just behind p, or just in front of it; nullptr when there is
  // none or p is not a child.
  TView* Behind(const TView* p) const;
  TView* InFrontOf(const TView* p) const;
  // Puts child p just in front of target (a child), or at the back when
  // target is nullptr; false when p is not a child. Draws nothing.
  bool MoveInFrontOf(TView* p, TView* target);

  // Moves the current place to the next (forwards) or previous selectable,
  // visible, enabled child in the tab order, wrapping around; the old
  // current view's ofValidate check applies. False when nothing moved.
  bool SelectNext(bool forwards);
  // The same, taking the focus (used for Tab and Shift-Tab).
  bool FocusNext(bool forwards);
  // Makes p the current child (nullptr: none), moving sfSelected and
  // sfFocused without any validity check.
  void SetCurrent(TView* p, SelectMode mode);

  // While locked, drawing of the group and its children is held back; the
  // last Unlock draws the group once if anything asked to be drawn.
  void Lock();
  void Unlock();
  // Draws all children back to front (no background of its own).
  void Redraw();

  // Runs p modally inside this group: p is inserted for the run when it has
  // no owner, becomes current (the focused chain loses the focus without a
  // validity check), gets sfModal, and p->Execute() runs; then the previous
  // current view gets the focus back. Returns the command that ended the run.
  // A view that belongs to another group runs in that group.
  std::uint16_t ExecView(TView* p);
  // The event loop of a modal group: fetch, handle, until EndModal with a
  // command that Valid accepts.
  std::uint16_t Execute() override;
  void EndModal(std::uint16_t command) override;

  // Positional events go to the frontmost child under the mouse; focused
  // events to ofPreProcess children, the current child, ofPostProcess
  // children; broadcasts to all; each child only within its eventMask.
  void HandleEvent(TEvent& event) override;
  void SetState(std::uint16_t aState, bool enable) override;
  // Valid when every child agrees.
  bool Valid(std::uint16_t command) override;
  // The current child's context when it has one, else the group's own.
  std::uint16_t GetHelpCtx() const override;
  // The children's records one after the other, in tab order.
  std::size_t DataSize() const override;
  void GetData(void* record) override;
  void SetData(const void* record) override;
  void Draw() override;
  void ChangeBounds(const TRect& bounds) override;

  // Makes the first selectable, visible, enabled child current when the
  // current one is gone, hidden or disabled.
  void ResetCurrent();
  // An event that nobody handled; the default passes it to the owner.
  virtual void EventError(TEvent& event);

  // Whether any cell of a row of child `from` at (x, y) of this group would
  // reach the screen (not clipped away, not covered).
  bool ReachesScreen(const TView* from, int x, int y, int count) const;

  TView* current = nullptr;
  Phase phase = Phase::kFocused;

 protected:
  // The command of a pending EndModal (0: the run goes on).
  std::uint16_t endState = 0;

 private:
  friend class TView;
  void InsertView(std::unique_ptr<TView> p, TView* target, bool before = false);
  // Links p into both orders (and exposes and draws it) without owning it.
  void Attach(TView* p, TView* target, bool before);
  void Detach(TView* p);
  // Drops p from both orders without telling anyone (p is being destroyed).
  void Forget(TView* p);
  // While locked: notes that the group is to be drawn at the last Unlock,
  // and returns true (the drawing asked for is held back).
  bool HoldsDrawing();
  // A row of cells from child `from` at (x, y) of this group, clipped to
  // the group, cut where children in front of `from` cover it, darkened
  // under their shadows, and passed on up to the screen.
  void WriteFromChild(const TView* from, int x, int y, int count, const TScreenCell* cells);
  void WriteSegment(std::size_t zIndex, std::size_t fromIndex, int x, int y, int count,
                    TScreenCell* cells);
  bool SegmentReaches(std::size_t zIndex, std::size_t fromIndex, int x, int y, int count) const;
  std::size_t ZIndexOf(const TView* p) const;

 protected:
  // The end of the chain of screen writes: a group without an owner draws
  // nowhere; the application writes to its display.
  virtual void WriteCells(int x, int y, int count, const TScreenCell* cells);
  virtual bool ScreenWritable() const;
  // The focused view's caret may have changed; the application shows it.
  virtual void CaretChanged();

 private:
  std::vector<TView*> tabOrder_;
  std::vector<TView*> zOrder_;
  std::vector<std::unique_ptr<TView>> owned_;
  int lockCount_ = 0;
  bool drawPending_ = false;
};

}  // namespace curvana
