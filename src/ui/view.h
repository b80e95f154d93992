// TView: the base of everything on the text screen. A view is a rectangle of
// cells inside its owner (a TGroup); it draws itself, takes events, and can
// be selected, focused and run modally.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "ui/command_set.h"
#include "ui/commands.h"
#include "ui/draw_buffer.h"
#include "ui/driver/event.h"
#include "ui/palette.h"
#include "ui/rect.h"

namespace curvana {

class TGroup;

class TView {
 public:
  explicit TView(const TRect& bounds);
  virtual ~TView();
  TView(const TView&) = delete;
  TView& operator=(const TView&) = delete;

  // --- Geometry (origin is relative to the owner) ---
  TRect GetBounds() const;
  // The view's own rectangle in its coordinates: (0, 0) to size.
  TRect GetExtent() const;
  // The part of the extent that the owners do not clip away.
  TRect GetClipRect() const;
  // Moves and resizes to bounds, kept within SizeLimits, and redraws.
  void Locate(TRect bounds);
  // Takes bounds as they are (no limits) and redraws; groups resize children.
  virtual void ChangeBounds(const TRect& bounds);
  // The new bounds after the owner's size changed by delta, by growMode.
  virtual void CalcBounds(TRect& bounds, TPoint delta);
  // The smallest and largest size; default: 0 x 0 up to the owner's size.
  virtual void SizeLimits(TPoint& min, TPoint& max);
  void SetBounds(const TRect& bounds);
  void MoveTo(int x, int y);
  void GrowTo(int x, int y);
  TPoint MakeGlobal(TPoint local) const;
  TPoint MakeLocal(TPoint global) const;
  // Whether the screen cell `mouse` lies in the view.
  bool MouseInView(TPoint mouse) const;
  // Moves (dmDragMove) or resizes (dmDragGrow) the view following the mouse
  // from a press in event, or following the arrow keys when event is a key
  // (Enter ends, Esc restores), within limits and the size limits.
  void DragView(TEvent& event, std::uint8_t mode, TRect limits, TPoint minSize, TPoint maxSize);

  // --- Drawing ---
  virtual void Draw();
  // Draws the view when it is visible and its owners let it (not while an
  // owner is locked: the group draws once when unlocked).
  void DrawView();
  // Whether any cell of the view can be seen on the screen.
  bool Exposed() const;
  // The view's palette; an empty one (the default) maps nothing.
  virtual const TPalette& GetPalette() const;
  // The attribute of colour index `color` through the palettes of the view
  // and its owners up to the application.
  std::uint8_t MapColor(std::uint8_t color) const;
  // Two colour indexes at once (low byte, high byte) mapped to two
  // attributes, for MoveCStr.
  std::uint16_t GetColor(std::uint16_t color) const;
  // Writes cells to the screen in view coordinates, clipped to the view and
  // its owners, and hidden where views in front cover them.
  void WriteBuf(int x, int y, int w, int h, const TScreenCell* buf);
  void WriteBuf(int x, int y, int w, int h, const TDrawBuffer& buf);
  // Writes the same row of the buffer on each of h lines.
  void WriteLine(int x, int y, int w, int h, const TDrawBuffer& buf);
  // count copies of c; color is a colour index of this view.
  void WriteChar(int x, int y, char c, std::uint8_t color, int count);
  // The text at (x, y); color is a colour index of this view.
  void WriteStr(int x, int y, std::string_view str, std::uint8_t color);

  // --- The text cursor (shown while the view has the focus) ---
  void SetCursor(int x, int y);
  void ShowCursor();
  void HideCursor();
  // Underline shape (insert mode) and block shape (overwrite mode).
  void NormalCursor();
  void BlockCursor();

  // --- Events ---
  // Base handling: a mouse press on a selectable view selects it; without
  // ofFirstClick the press is then consumed.
  virtual void HandleEvent(TEvent& event);
  // Marks the event handled (what = evNothing, infoPtr = this view).
  void ClearEvent(TEvent& event);
  // The next event, through the owners up to the application's GetEvent.
  virtual void GetEvent(TEvent& event);
  // Posts an event to be fetched next, through the owners to the application.
  virtual void PutEvent(const TEvent& event);
  // Fetches events until one in mask or a mouse release comes; false for
  // the release (the end of a mouse drag).
  bool MouseEvent(TEvent& event, std::uint16_t mask);

  // --- State ---
  virtual void SetState(std::uint16_t aState, bool enable);
  bool GetState(std::uint16_t aState) const { return (state & aState) == aState; }
  void Show();
  void Hide();

  // --- Focus and order ---
  // Makes the view its owner's current view. Refused (false) when it is not
  // selectable, or when the owner's current view has ofValidate and refuses
  // Valid(cmReleasedFocus).
  bool Select();
  // Selects the view and its owners up to the top, so that it gets the focus;
  // false when some level refuses.
  bool Focus();
  // Brings the view in front of its siblings.
  void MakeFirst();
  // Places the view just in front of target (nullptr: behind all siblings).
  void PutInFrontOf(TView* target);
  // The sibling just behind this view, nullptr for the last.
  TView* NextView() const;
  // The sibling just in front, nullptr for the first.
  TView* PrevView() const;

  // --- Modal runs ---
  // A view's own modal run (groups loop over events); the default returns cmCancel.
  virtual std::uint16_t Execute();
  // Ends the innermost modal run that holds this view with command.
  virtual void EndModal(std::uint16_t command);
  // The innermost view run modally that holds this view (or the topmost owner).
  TView* TopView();
  // Whether the view agrees to command (cmQuit, cmReleasedFocus, cmOK...).
  virtual bool Valid(std::uint16_t command);
  // The help context of the view; hcDragging while it is dragged.
  virtual std::uint16_t GetHelpCtx() const;

  // --- Data records (byte records copied with memcpy) ---
  virtual std::size_t DataSize() const;
  virtual void GetData(void* record);
  virtual void SetData(const void* record);

  // --- The process-wide set of enabled commands ---
  static bool CommandEnabled(std::uint16_t command);
  static void EnableCommand(std::uint16_t command);
  static void DisableCommand(std::uint16_t command);
  static void EnableCommands(const TCommandSet& commands);
  static void DisableCommands(const TCommandSet& commands);
  static TCommandSet GetCommands();
  static void SetCommands(const TCommandSet& commands);
  // Set when the enabled commands change; the application's Idle broadcasts
  // cmCommandSetChanged and clears it.
  static bool commandSetChanged;
  // The view that the innermost TGroup::ExecView runs; nullptr outside every
  // modal run. The status line takes its help context from it, so that a
  // window run from inside a menu chooses the status line, not the menu.
  static TView* modalView;

  TGroup* owner = nullptr;
  TPoint origin;
  TPoint size;
  TPoint cursor;
  std::uint8_t growMode = 0;
  std::uint8_t dragMode = dmLimitLoY;
  std::uint16_t helpCtx = hcNoContext;
  std::uint16_t state = sfVisible;
  std::uint16_t options = 0;
  std::uint16_t eventMask = evMouseDown | evKeyDown | evCommand;

 protected:
  // Reports a change of the caret to the application (cursor position, shape
  // or visibility of the focused view).
  void ResetCursor();

 private:
  static TCommandSet curCommandSet;
};

// Sends an event to receiver (nullptr: nobody) and returns the view that
// handled it (the event's infoPtr after ClearEvent), or nullptr.
TView* Message(TView* receiver, std::uint16_t what, std::uint16_t command, void* infoPtr);

}  // namespace curvana
