/*
 * Places views inside their owners, maps their colors, passes cells and events along the owner
 * chain and keeps the state flags. Origins are relative to the owner, so coordinates, clipping and
 * palettes are worked out by walking from a view up to the root. Moves and resizes run through
 * Locate to ChangeBounds and a redraw; drawing runs from DrawView through Draw and the Write
 * methods to the owner's WriteFromChild. Focus climbs to the owners before Select makes a view
 * current. The set of enabled commands is static, shared by all views.
 */
#include "ui/view.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "ui/driver/keys.h"
#include "ui/group.h"

namespace curvana {

TCommandSet TView::curCommandSet = [] {
  TCommandSet all;
  all.EnableAll();
  return all;
}();
bool TView::commandSetChanged = false;
TView* TView::modalView = nullptr;

TView::TView(const TRect& bounds) {
  SetBounds(bounds);
}

TView::~TView() {
  // A view destroyed while still in a group leaves no dangling entry there.
  if (owner) owner->Forget(this);
}

// --- Geometry ---

TRect TView::GetBounds() const {
  return TRect(origin, TPoint{origin.x + size.x, origin.y + size.y});
}

TRect TView::GetExtent() const {
  return TRect(0, 0, size.x, size.y);
}

// Intersects in global coordinates and moves the result back to the view's own: a view 10 wide at
// column 5 of an owner 12 wide gets columns 0..7, the right end exclusive.
TRect TView::GetClipRect() const {
  TPoint g = MakeGlobal({0, 0});
  TRect clip(g.x, g.y, g.x + size.x, g.y + size.y);
  for (const TGroup* o = owner; o; o = o->owner) {
    TPoint og = o->MakeGlobal({0, 0});
    clip.Intersect(TRect(og.x, og.y, og.x + o->size.x, og.y + o->size.y));
  }
  return clip.Move(-g.x, -g.y);
}

void TView::SetBounds(const TRect& bounds) {
  origin = bounds.a;
  size = {bounds.b.x - bounds.a.x, bounds.b.y - bounds.a.y};
}

void TView::Locate(TRect bounds) {
  TPoint min, max;
  SizeLimits(min, max);
  // The top left corner stays and the size gives way. The max keeps the upper bound from falling
  // below the lower one, which std::clamp does not allow.
  bounds.b.x = bounds.a.x + std::clamp(bounds.Width(), min.x, std::max(min.x, max.x));
  bounds.b.y = bounds.a.y + std::clamp(bounds.Height(), min.y, std::max(min.y, max.y));
  if (bounds == GetBounds()) return;
  ChangeBounds(bounds);
  // The cells the view left show what lies beneath.
  if (owner && GetState(sfVisible)) owner->DrawView();
}

void TView::ChangeBounds(const TRect& bounds) {
  SetBounds(bounds);
  DrawView();
}

// delta is the change in the owner's size, and owner->size must already be the new one. bounds
// receives the result; the view itself is not changed.
void TView::CalcBounds(TRect& bounds, TPoint delta) {
  bounds = GetBounds();
  // A view that follows no edge keeps its place and its size, even where
  // the owner has become smaller: what it cannot show is cut off.
  if ((growMode & gfGrowAll) == 0) return;
  const TPoint s = owner ? owner->size : TPoint{0, 0};
  // An absolute edge moves by d. A relative one is scaled and rounded: 20 in an owner grown from
  // 40 to 80 gives (20 * 80 + 20) / 40 = 40. An old size of 0 leaves a relative edge alone.
  auto grow = [&](int& value, int ownerSize, int d) {
    if (growMode & gfGrowRel) {
      int old = ownerSize - d;
      if (old != 0) value = (value * ownerSize + old / 2) / old;
    } else {
      value += d;
    }
  };
  if (growMode & gfGrowLoX) grow(bounds.a.x, s.x, delta.x);
  if (growMode & gfGrowHiX) grow(bounds.b.x, s.x, delta.x);
  if (growMode & gfGrowLoY) grow(bounds.a.y, s.y, delta.y);
  if (growMode & gfGrowHiY) grow(bounds.b.y, s.y, delta.y);
  TPoint min, max;
  SizeLimits(min, max);
  bounds.b.x = bounds.a.x + std::clamp(bounds.Width(), min.x, std::max(min.x, max.x));
  bounds.b.y = bounds.a.y + std::clamp(bounds.Height(), min.y, std::max(min.y, max.y));
}

void TView::SizeLimits(TPoint& min, TPoint& max) {
  min = {0, 0};
  max = owner ? owner->size : TPoint{INT_MAX, INT_MAX};
}

void TView::MoveTo(int x, int y) {
  Locate(TRect(x, y, x + size.x, y + size.y));
}

void TView::GrowTo(int x, int y) {
  Locate(TRect(origin.x, origin.y, origin.x + x, origin.y + y));
}

TPoint TView::MakeGlobal(TPoint local) const {
  for (const TView* v = this; v; v = v->owner) {
    local.x += v->origin.x;
    local.y += v->origin.y;
  }
  return local;
}

TPoint TView::MakeLocal(TPoint global) const {
  for (const TView* v = this; v; v = v->owner) {
    global.x -= v->origin.x;
    global.y -= v->origin.y;
  }
  return global;
}

bool TView::MouseInView(TPoint mouse) const {
  return GetExtent().Contains(MakeLocal(mouse));
}

namespace {

// Keeps a dragged view's bounds inside the limits: with a dmLimit bit the
// side stays inside, without it at least one cell of the view does.
TRect Confine(TRect r, std::uint8_t mode, const TRect& limits) {
  int w = r.Width(), h = r.Height();
  auto fit = [](int pos, int length, int lo, int hi, bool limitLo, bool limitHi) {
    // For a length of 10 and limits 0..80 the position may run 0..70 with both bits set, -9..79
    // with neither. With both set, a view longer than the limits stays at the low side.
    int minPos = limitLo ? lo : lo - length + 1;
    int maxPos = limitHi ? hi - length : hi - 1;
    return std::clamp(pos, minPos, std::max(minPos, maxPos));
  };
  r.a.x = fit(r.a.x, w, limits.a.x, limits.b.x, mode & dmLimitLoX, mode & dmLimitHiX);
  r.a.y = fit(r.a.y, h, limits.a.y, limits.b.y, mode & dmLimitLoY, mode & dmLimitHiY);
  r.b = {r.a.x + w, r.a.y + h};
  return r;
}

TRect Resized(TRect r, TPoint newSize, TPoint minSize, TPoint maxSize) {
  r.b.x = r.a.x + std::clamp(newSize.x, minSize.x, std::max(minSize.x, maxSize.x));
  r.b.y = r.a.y + std::clamp(newSize.y, minSize.y, std::max(minSize.y, maxSize.y));
  return r;
}

}  // namespace

// Runs its own event loop until the drag ends: a mouse press follows the mouse until the button is
// released, and any other event starts a drag by keys, ended by Enter or undone by Esc. While
// sfDragging is set, GetHelpCtx answers hcDragging.
void TView::DragView(TEvent& event, std::uint8_t mode, TRect limits, TPoint minSize,
                     TPoint maxSize) {
  SetState(sfDragging, true);
  const TRect saved = GetBounds();
  if (event.what == evMouseDown) {
    if (mode & dmDragMove) {
      // The point of the view under the mouse stays under it. The mouse is taken in the owner's
      // coordinates, since the view's own shift with each move.
      TPoint grip = MakeLocal(event.mouse.where);
      do {
        TPoint m = owner ? owner->MakeLocal(event.mouse.where) : event.mouse.where;
        TRect r(m.x - grip.x, m.y - grip.y, m.x - grip.x + size.x, m.y - grip.y + size.y);
        Locate(Confine(r, mode, limits));
      } while (MouseEvent(event, evMouseMove));
    } else {
      // The distance from the press to the lower right corner is kept, so the size does not jump:
      // pressed at column 19 of 20, corner.x is 1, and column 24 then gives width 25.
      TPoint corner{size.x - MakeLocal(event.mouse.where).x,
                    size.y - MakeLocal(event.mouse.where).y};
      do {
        TPoint m = MakeLocal(event.mouse.where);
        Locate(Resized(GetBounds(), {m.x + corner.x, m.y + corner.y}, minSize, maxSize));
      } while (MouseEvent(event, evMouseMove));
    }
  } else {
    for (;;) {
      TEvent key;
      GetEvent(key);
      if (key.what != evKeyDown) continue;
      TRect r = GetBounds();
      int dx = 0, dy = 0;
      switch (key.keyDown.keyCode) {
        case kbLeft:
          dx = -1;
          break;
        case kbRight:
          dx = 1;
          break;
        case kbUp:
          dy = -1;
          break;
        case kbDown:
          dy = 1;
          break;
        case kbEnter:
          SetState(sfDragging, false);
          return;
        case kbEsc:
          Locate(saved);
          SetState(sfDragging, false);
          return;
        default:
          break;
      }
      if (mode & dmDragMove)
        Locate(Confine(r.Move(dx, dy), mode, limits));
      else
        Locate(Resized(r, {size.x + dx, size.y + dy}, minSize, maxSize));
    }
  }
  SetState(sfDragging, false);
}

// --- Drawing ---

void TView::Draw() {
  TDrawBuffer b;
  b.MoveChar(0, ' ', MapColor(1), size.x);
  WriteLine(0, 0, size.x, size.y, b);
}

void TView::DrawView() {
  if (!GetState(sfVisible) || !GetState(sfExposed)) return;
  // A locked owner would drop every cell; it draws itself when unlocked.
  for (TGroup* g = owner; g; g = g->owner)
    if (g->HoldsDrawing()) return;
  Draw();
  ResetCursor();
}

bool TView::Exposed() const {
  if (!GetState(sfVisible) || !GetState(sfExposed) || !owner) return false;
  for (int y = 0; y < size.y; ++y)
    if (owner->ReachesScreen(this, origin.x, origin.y + y, size.x)) return true;
  return false;
}

const TPalette& TView::GetPalette() const {
  static const TPalette kNone;
  return kNone;
}

// Each palette on the way up translates the index for the next: an entry 1 that holds 6 makes
// entry 6 of the owner's palette the next lookup. Views with an empty palette are passed over. An
// index of 0 or past a palette's end gives kErrorAttr; what is left after the root is the
// attribute.
std::uint8_t TView::MapColor(std::uint8_t color) const {
  if (color == 0) return kErrorAttr;
  for (const TView* v = this; v; v = v->owner) {
    const TPalette& p = v->GetPalette();
    if (p.Empty()) continue;
    if (color > p.Size()) return kErrorAttr;
    color = p[color];
    if (color == 0) return kErrorAttr;
  }
  return color;
}

// Maps two colors packed in one word. A high byte of 0 means no second color and stays 0, while a
// low byte of 0 becomes kErrorAttr.
std::uint16_t TView::GetColor(std::uint16_t color) const {
  std::uint16_t low = MapColor(color & 0xFF);
  std::uint16_t high = (color >> 8) ? MapColor(color >> 8) : 0;
  return static_cast<std::uint16_t>(low | (high << 8));
}

void TView::WriteBuf(int x, int y, int w, int h, const TScreenCell* buf) {
  if (!owner || !GetState(sfVisible)) return;
  for (int row = 0; row < h; ++row) {
    int ly = y + row;
    if (ly < 0 || ly >= size.y) continue;
    // Cells outside the view are cut and the source pointer skips with them: x = -2, w = 10 in a
    // view 5 wide writes columns 0..4, the first row from buf + 2.
    int from = std::max(x, 0), to = std::min(x + w, size.x);
    if (from >= to) continue;
    owner->WriteFromChild(this, origin.x + from, origin.y + ly, to - from,
                          buf + row * w + (from - x));
  }
}

// h is cut to the whole lines of w cells that the buffer holds, so a w above kMaxWidth draws
// nothing; the inner max prevents a division by 0.
void TView::WriteBuf(int x, int y, int w, int h, const TDrawBuffer& buf) {
  // A draw buffer is one row: each line takes the next w cells of it.
  WriteBuf(x, y, w, std::min(h, TDrawBuffer::kMaxWidth / std::max(w, 1)), buf.Data());
}

void TView::WriteLine(int x, int y, int w, int h, const TDrawBuffer& buf) {
  for (int row = 0; row < h; ++row) WriteBuf(x, y + row, w, 1, buf.Data());
}

void TView::WriteChar(int x, int y, char c, std::uint8_t color, int count) {
  if (count <= 0) return;
  TDrawBuffer b;
  b.MoveChar(0, c, MapColor(color), std::min(count, TDrawBuffer::kMaxWidth));
  WriteBuf(x, y, std::min(count, TDrawBuffer::kMaxWidth), 1, b.Data());
}

void TView::WriteStr(int x, int y, std::string_view str, std::uint8_t color) {
  TDrawBuffer b;
  int n = b.MoveStr(0, str, MapColor(color));
  WriteBuf(x, y, std::min(n, TDrawBuffer::kMaxWidth), 1, b.Data());
}

// --- Cursor ---

void TView::SetCursor(int x, int y) {
  cursor = {x, y};
  ResetCursor();
}

void TView::ShowCursor() {
  SetState(sfCursorVis, true);
}
void TView::HideCursor() {
  SetState(sfCursorVis, false);
}
void TView::NormalCursor() {
  SetState(sfCursorIns, false);
}
void TView::BlockCursor() {
  SetState(sfCursorIns, true);
}

void TView::ResetCursor() {
  TView* root = this;
  while (root->owner) root = root->owner;
  if (auto* group = dynamic_cast<TGroup*>(root)) group->CaretChanged();
}

// --- Events ---

void TView::HandleEvent(TEvent& event) {
  if (event.what == evMouseDown && !(state & (sfSelected | sfDisabled)) &&
      (options & ofSelectable)) {
    // The press that selects a view is used up, unless focus was gained and ofFirstClick lets it
    // act as a click too.
    if (!Focus() || !(options & ofFirstClick)) ClearEvent(event);
  }
}

void TView::ClearEvent(TEvent& event) {
  event.what = evNothing;
  event.message.infoPtr = this;
}

void TView::GetEvent(TEvent& event) {
  if (owner)
    owner->GetEvent(event);
  else
    event.what = evNothing;
}

void TView::PutEvent(const TEvent& event) {
  if (owner) owner->PutEvent(event);
}

// Waits for an event in mask or a release, dropping the rest, and returns false on the release,
// which ends loops such as those in DragView.
bool TView::MouseEvent(TEvent& event, std::uint16_t mask) {
  do {
    GetEvent(event);
  } while (!(event.what & (mask | evMouseUp)));
  return event.what != evMouseUp;
}

// --- State ---

void TView::SetState(std::uint16_t aState, bool enable) {
  const std::uint16_t old = state;
  if (enable)
    state |= aState;
  else
    state &= ~aState;
  if (!owner || old == state) return;
  // aState is compared as a whole: the follow-up work is done for a single flag, and a call with
  // several flags at once changes the bits alone.
  switch (aState) {
    case sfVisible:
      // sfExposed follows first, because DrawView draws nothing without it.
      if (owner->GetState(sfExposed)) SetState(sfExposed, enable);
      if (options & ofSelectable) owner->ResetCurrent();
      // Showing or hiding changes what the siblings and the shadow cover.
      owner->DrawView();
      break;
    case sfCursorVis:
    case sfCursorIns:
      ResetCursor();
      break;
    case sfShadow:
      owner->DrawView();
      break;
    case sfFocused:
      ResetCursor();
      Message(owner, evBroadcast, enable ? cmReceivedFocus : cmReleasedFocus, this);
      break;
    default:
      break;
  }
}

void TView::Show() {
  if (!GetState(sfVisible)) SetState(sfVisible, true);
}

void TView::Hide() {
  if (GetState(sfVisible)) SetState(sfVisible, false);
}

// --- Focus and order ---

bool TView::Select() {
  if (!(options & ofSelectable)) return false;
  if (!owner) return true;
  TView* cur = owner->current;
  // The current view may refuse to give up its place; at this point nothing has been changed yet.
  if (cur != this && cur && (cur->options & ofValidate) && !cur->Valid(cmReleasedFocus))
    return false;
  if (options & ofTopSelect) MakeFirst();
  owner->SetCurrent(this, SelectMode::kNormalSelect);
  return true;
}

bool TView::Focus() {
  if (state & (sfSelected | sfModal)) {
    if (!owner || GetState(sfFocused)) return true;
    return owner->Focus();
  }
  if (!owner) return true;
  // The owners come first, and a refusal from one of them leaves this view unselected.
  return owner->Focus() && Select();
}

void TView::MakeFirst() {
  if (owner) PutInFrontOf(owner->First());
}

void TView::PutInFrontOf(TView* target) {
  if (!owner || target == this) return;
  if (owner->MoveInFrontOf(this, target) && GetState(sfVisible)) owner->DrawView();
}

TView* TView::NextView() const {
  return owner ? owner->Behind(this) : nullptr;
}

TView* TView::PrevView() const {
  return owner ? owner->InFrontOf(this) : nullptr;
}

// --- Modal runs ---

std::uint16_t TView::Execute() {
  return cmCancel;
}

// Hands the command to the nearest modal view upwards. When that is this view nothing happens
// here, so a view that runs modally has to override this method; the test also stops endless
// recursion.
void TView::EndModal(std::uint16_t command) {
  TView* top = TopView();
  if (top && top != this) top->EndModal(command);
}

TView* TView::TopView() {
  for (TView* v = this; v; v = v->owner)
    if (v->GetState(sfModal)) return v;
  return nullptr;
}

bool TView::Valid(std::uint16_t) {
  return true;
}

std::uint16_t TView::GetHelpCtx() const {
  return GetState(sfDragging) ? std::uint16_t{hcDragging} : helpCtx;
}

// --- Data ---

std::size_t TView::DataSize() const {
  return 0;
}
void TView::GetData(void*) {}
void TView::SetData(const void*) {}

// --- Commands ---

bool TView::CommandEnabled(std::uint16_t command) {
  return curCommandSet.Has(command);
}

void TView::EnableCommand(std::uint16_t command) {
  if (!curCommandSet.Has(command)) {
    curCommandSet.EnableCmd(command);
    commandSetChanged = true;
  }
}

void TView::DisableCommand(std::uint16_t command) {
  if (command <= 255 && curCommandSet.Has(command)) {
    curCommandSet.DisableCmd(command);
    commandSetChanged = true;
  }
}

// Works on a copy and goes through SetCommands, so commandSetChanged stays as it was when nothing
// differs.
void TView::EnableCommands(const TCommandSet& commands) {
  SetCommands([&] {
    TCommandSet s = curCommandSet;
    s.EnableCmd(commands);
    return s;
  }());
}

void TView::DisableCommands(const TCommandSet& commands) {
  SetCommands([&] {
    TCommandSet s = curCommandSet;
    s.DisableCmd(commands);
    return s;
  }());
}

TCommandSet TView::GetCommands() {
  return curCommandSet;
}

void TView::SetCommands(const TCommandSet& commands) {
  if (commands == curCommandSet) return;
  curCommandSet = commands;
  commandSetChanged = true;
}

// Sends an event straight to receiver and returns the view that cleared it, or nullptr when it was
// not cleared. This relies on ClearEvent storing its own view in infoPtr.
TView* Message(TView* receiver, std::uint16_t what, std::uint16_t command, void* infoPtr) {
  if (!receiver) return nullptr;
  TEvent event = MessageEventOf(what, command, infoPtr);
  receiver->HandleEvent(event);
  return event.what == evNothing ? static_cast<TView*>(event.message.infoPtr) : nullptr;
}

}  // namespace curvana
