#include "ui/input_line.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "ui/driver/keys.h"

namespace curvana {

namespace {

constexpr char kLeftArrow = '\x11';
constexpr char kRightArrow = '\x10';

// The WordStar control keys that the line understands, as the keys they
// stand for.
std::uint16_t CtrlToKey(std::uint16_t keyCode) {
  if (keyCode == kbCtrlS) return kbLeft;
  if (keyCode == kbCtrlD) return kbRight;
  if (keyCode == GetCtrlCode('A')) return kbCtrlLeft;
  if (keyCode == GetCtrlCode('F')) return kbCtrlRight;
  if (keyCode == GetCtrlCode('G')) return kbDel;
  if (keyCode == GetCtrlCode('V')) return kbIns;
  return keyCode;
}

}  // namespace

TInputLine::TInputLine(const TRect& bounds, int aMaxLen, std::unique_ptr<TValidator> aValidator)
    : TView(bounds), maxLen(std::clamp(aMaxLen, 0, kMaxLength)), validator_(std::move(aValidator)) {
  state |= sfCursorVis;
  options |= ofSelectable | ofFirstClick;
  eventMask |= evPaste;
}

const TPalette& TInputLine::GetPalette() const {
  static const TPalette kPalette("\x13\x13\x14\x15");
  return kPalette;
}

bool TInputLine::CanScroll(int delta) const {
  if (delta < 0) return firstPos > 0;
  // Two columns belong to the arrows. In a view 10 wide, 8 characters from firstPos fit (8 + 2 >
  // 10 is false), while 9 make the right arrow appear.
  if (delta > 0) return Length() - firstPos + 2 > size.x;
  return false;
}

void TInputLine::Draw() {
  const std::uint8_t color = MapColor(GetState(sfFocused) ? 2 : 1);
  const int shown = std::max(size.x - 2, 0);
  TDrawBuffer b;
  b.MoveChar(0, ' ', color, size.x);
  if (firstPos < Length()) {
    b.MoveStr(1,
              std::string_view(data_).substr(static_cast<std::size_t>(firstPos),
                                             static_cast<std::size_t>(shown)),
              color);
  }
  if (CanScroll(1)) b.MoveChar(size.x - 1, kRightArrow, MapColor(4), 1);
  if (CanScroll(-1)) b.MoveChar(0, kLeftArrow, MapColor(4), 1);
  if (GetState(sfSelected)) {
    // The selection is shifted to screen positions and clipped to the text area. Selection 2..12
    // with firstPos 5 and shown 8 gives left 0 and right 7, so columns 1 to 7 are coloured.
    const int left = std::max(selStart - firstPos, 0);
    const int right = std::min(selEnd - firstPos, shown);
    if (left < right) b.MoveChar(left + 1, 0, MapColor(3), right - left);
  }
  WriteLine(0, 0, size.x, size.y, b);
  // Column 0 belongs to the left arrow, so firstPos is drawn in column 1.
  SetCursor(curPos - firstPos + 1, 0);
}

void TInputLine::ScrollToCursor() {
  // No blank space on the right while text is hidden on the left.
  firstPos = std::min(firstPos, std::max(Length() - (size.x - 2), 0));
  if (firstPos > curPos) firstPos = curPos;
  // With size.x 10 and curPos 20, firstPos becomes at least 12, which puts the cursor in column 20
  // - 12 + 1 = 9, the last one.
  firstPos = std::max(firstPos, curPos - size.x + 2);
  firstPos = std::max(firstPos, 0);
}

void TInputLine::Restore(const EditState& s) {
  data_ = s.data;
  curPos = s.curPos;
  firstPos = s.firstPos;
  selStart = s.selStart;
  selEnd = s.selEnd;
}

void TInputLine::CheckEdit(const EditState& before, bool suppressFill) {
  if (!validator_) return;
  // The validator gets a copy because it may change the text it checks; data_ stays as edited
  // until the answer is known.
  std::string text = data_;
  if (!validator_->IsValidInput(text, suppressFill)) {
    Restore(before);
    return;
  }
  if (text != data_) {
    // The validator completed the text: a cursor at the end stays there.
    const bool atEnd = curPos == Length();
    // A completed text can be longer than the line allows, so it is cut before the cursor is
    // placed by the new length.
    data_ = text.substr(0, static_cast<std::size_t>(maxLen));
    curPos = atEnd ? Length() : std::min(curPos, Length());
  }
}

void TInputLine::DeleteSelection() {
  // The program may have set a selection that reaches past the text (the
  // cell after the end, to point at a missing character).
  const int start = std::clamp(selStart, 0, Length());
  const int end = std::clamp(selEnd, 0, Length());
  // Tests the unclamped bounds on purpose: with 5 characters and selection 5..6 nothing is erased,
  // but the cursor still moves to 5.
  if (selStart < selEnd) curPos = start;
  if (start < end)
    data_.erase(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
  selStart = selEnd = 0;
}

// Returns false for a key the line does not use, which leaves the event uncleared in HandleEvent.
// Handled keys drop the selection, except Ins, which only switches the mode.
bool TInputLine::HandleKey(std::uint16_t keyCode) {
  KeepCursorInText();
  // Taken after the cursor has been brought into the text, so undoing an edit restores a usable
  // position.
  const EditState before = Save();
  const std::uint16_t key = CtrlToKey(keyCode);
  const bool selection = selStart < selEnd;
  bool edited = false;
  bool keepSelection = false;
  switch (key) {
    case kbLeft:
      if (curPos > 0) --curPos;
      break;
    case kbRight:
      if (curPos < Length()) ++curPos;
      break;
    case kbHome:
      curPos = 0;
      break;
    case kbEnd:
      curPos = Length();
      break;
    // Skips blanks first, then the word before them. In "ab cd" followed by two blanks, the cursor
    // goes from 7 to 5 and then to 3, the start of "cd".
    case kbCtrlLeft:
      while (curPos > 0 && data_[static_cast<std::size_t>(curPos - 1)] == ' ') --curPos;
      while (curPos > 0 && data_[static_cast<std::size_t>(curPos - 1)] != ' ') --curPos;
      break;
    case kbCtrlRight:
      while (curPos < Length() && data_[static_cast<std::size_t>(curPos)] != ' ') ++curPos;
      while (curPos < Length() && data_[static_cast<std::size_t>(curPos)] == ' ') ++curPos;
      break;
    case kbBack:
      if (selection) {
        DeleteSelection();
      } else if (curPos > 0) {
        data_.erase(static_cast<std::size_t>(--curPos), 1);
      }
      edited = true;
      break;
    case kbDel:
      if (selection) {
        DeleteSelection();
      } else if (curPos < Length()) {
        data_.erase(static_cast<std::size_t>(curPos), 1);
      }
      edited = true;
      break;
    case kbIns:
      SetState(sfCursorIns, !GetState(sfCursorIns));
      keepSelection = true;
      break;
    default: {
      if (key == GetCtrlCode('Y')) {
        data_.clear();
        curPos = 0;
        edited = true;
        break;
      }
      const auto ch = static_cast<unsigned char>(key & 0xFF);
      // Must come before DeleteSelection, or an unused key would erase the selected text.
      if (ch < ' ') return false;
      DeleteSelection();
      // Overwriting removes the old character first, which also makes room in a full line. With
      // maxLen 3, typing x at position 1 of "abc" gives "ac" and then "axc". Inserting into a full
      // line adds nothing.
      if (GetState(sfCursorIns) && curPos < Length())
        data_.erase(static_cast<std::size_t>(curPos), 1);
      if (Length() < maxLen) {
        data_.insert(static_cast<std::size_t>(curPos), 1, static_cast<char>(ch));
        ++curPos;
      }
      edited = true;
      break;
    }
  }
  // Done before CheckEdit, so a refused edit gets its old selection back from the saved state.
  if (!keepSelection) selStart = selEnd = 0;
  // Fill is suppressed after a deletion, so that the validator does not put back what was just
  // removed. The translated key is compared, so Ctrl-G counts as Del.
  if (edited) CheckEdit(before, key == kbBack || key == kbDel);
  ScrollToCursor();
  DrawView();
  return true;
}

int TInputLine::MousePos(TPoint where) const {
  // Column 1 shows firstPos, so column 4 with firstPos 10 is position 13. Anything further left
  // counts as column 1.
  const int x = std::max(MakeLocal(where).x, 1);
  return std::clamp(x + firstPos - 1, 0, Length());
}

void TInputLine::TrackMouse(TEvent& event) {
  if (event.mouse.doubleClick) {
    SelectAll(true);
    return;
  }
  // Gives -1 on or beyond the left arrow column, 1 on or beyond the right one, and 0 between them.
  auto edgeDelta = [this](const TEvent& e) {
    const int x = MakeLocal(e.mouse.where).x;
    return x <= 0 ? -1 : x >= size.x - 1 ? 1 : 0;
  };
  const int startDelta = edgeDelta(event);
  if (startDelta != 0 && CanScroll(startDelta)) {
    // A press on an arrow scrolls while the button is held.
    do {
      // Worked out afresh for each event: moving off the arrow pauses the scrolling, and moving to
      // the other arrow reverses it. The cursor and selection stay as they were.
      const int delta = edgeDelta(event);
      if (CanScroll(delta)) {
        firstPos += delta;
        DrawView();
      }
    } while (MouseEvent(event, evMouseAuto));
    return;
  }
  // The anchor is a text position, not a column, so it stays on its character while the drag
  // scrolls the line.
  const int anchor = MousePos(event.mouse.where);
  do {
    if (event.what == evMouseAuto) {
      const int delta = edgeDelta(event);
      // Scrolls before the position is read, so the selection grows to include the character that
      // has just come into view.
      if (CanScroll(delta)) firstPos += delta;
    }
    curPos = MousePos(event.mouse.where);
    selStart = std::min(anchor, curPos);
    selEnd = std::max(anchor, curPos);
    DrawView();
  } while (MouseEvent(event, evMouseMove | evMouseAuto));
}

void TInputLine::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (!GetState(sfSelected)) return;
  if (event.what == evMouseDown) {
    TrackMouse(event);
    ClearEvent(event);
  } else if (event.what & evKeyboard) {
    // A pasted character is the key code of its character alone, which
    // names no editing key.
    if (HandleKey(event.keyDown.keyCode)) ClearEvent(event);
  }
}

void TInputLine::SetState(std::uint16_t aState, bool enable) {
  TView::SetState(aState, enable);
  // Activating or deactivating the owner's window matters only to the selected line; it selects or
  // clears the text in the same way as a change of selection.
  if (aState == sfSelected || (aState == sfActive && GetState(sfSelected))) {
    SelectAll(enable);
  } else if (aState == sfFocused) {
    DrawView();
  }
}

bool TInputLine::Valid(std::uint16_t command) {
  if (!TView::Valid(command)) return false;
  // A disabled line accepts whatever text it holds; only the base class can still refuse.
  if (!validator_ || GetState(sfDisabled)) return true;
  if (command == cmValid) return validator_->status == vsOk;
  if (command == cmCancel || command == cmReleasedFocus || command == cmReceivedFocus) return true;
  if (validator_->Valid(data_)) return true;
  Select();
  return false;
}

std::size_t TInputLine::DataSize() const {
  if (validator_ && (validator_->options & voTransfer)) {
    // Transfer can write to its text argument, so this const method hands it a copy. A result of 0
    // means that the plain record format applies.
    std::string text = data_;
    const std::uint16_t n = validator_->Transfer(text, nullptr, TVTransfer::kDataSize);
    if (n != 0) return n;
  }
  return static_cast<std::size_t>(maxLen) + 1;
}

void TInputLine::GetData(void* record) {
  if (validator_ && (validator_->options & voTransfer) &&
      validator_->Transfer(data_, record, TVTransfer::kGetData) != 0) {
    return;
  }
  auto* bytes = static_cast<unsigned char*>(record);
  // Clears the whole record, so no old bytes remain after a short text. With maxLen 20 and "abc",
  // byte 0 is 3, bytes 1 to 3 hold the text and bytes 4 to 20 are zero.
  std::memset(bytes, 0, static_cast<std::size_t>(maxLen) + 1);
  bytes[0] = static_cast<unsigned char>(Length());
  std::memcpy(bytes + 1, data_.data(), data_.size());
}

void TInputLine::SetData(const void* record) {
  std::string text;
  std::vector<unsigned char> copy;
  if (validator_ && (validator_->options & voTransfer)) {
    // The validator reads the record through a copy: it may not write.
    copy.assign(static_cast<const unsigned char*>(record),
                static_cast<const unsigned char*>(record) + DataSize());
  }
  if (!copy.empty() && validator_->Transfer(text, copy.data(), TVTransfer::kSetData) != 0) {
    data_ = text.substr(0, static_cast<std::size_t>(maxLen));
  } else {
    const auto* bytes = static_cast<const unsigned char*>(record);
    // The length byte is not taken at its word: 200 in a record for maxLen 20 reads only 20
    // characters.
    const std::size_t length = std::min<std::size_t>(bytes[0], static_cast<std::size_t>(maxLen));
    data_.assign(reinterpret_cast<const char*>(bytes + 1), length);
  }
  SelectAll(true);
}

void TInputLine::SetText(std::string_view text) {
  // The new string is built before data_ is replaced, so text may be a view into the current text.
  data_ = std::string(text.substr(0, static_cast<std::size_t>(maxLen)));
  curPos = std::min(curPos, Length());
  selStart = std::min(selStart, Length());
  selEnd = std::min(selEnd, Length());
  ScrollToCursor();
  DrawView();
}

void TInputLine::KeepCursorInText() {
  // Erasing, inserting or taking a substring beyond the end would throw std::out_of_range.
  curPos = std::clamp(curPos, 0, Length());
  firstPos = std::clamp(firstPos, 0, Length());
}

void TInputLine::InsertText(std::string_view text) {
  KeepCursorInText();
  std::string combined = data_.substr(0, static_cast<std::size_t>(curPos));
  combined += text;
  combined += data_.substr(static_cast<std::size_t>(curPos));
  // The cut falls on the tail. With maxLen 5, inserting "xyz" at 2 in "abcd" makes "abxyzcd", cut
  // to "abxyz", and the cursor ends at 5.
  combined.resize(std::min(combined.size(), static_cast<std::size_t>(maxLen)));
  data_ = std::move(combined);
  curPos = std::min(curPos + static_cast<int>(text.size()), Length());
  selStart = std::min(selStart, Length());
  selEnd = std::min(selEnd, Length());
  ScrollToCursor();
  DrawView();
}

void TInputLine::SelectAll(bool enable) {
  selStart = 0;
  curPos = selEnd = enable ? Length() : 0;
  // For 30 characters in a view 10 wide, firstPos is 22 and the last 8 characters show.
  firstPos = std::max(0, curPos - size.x + 2);
  DrawView();
}

void TInputLine::SetCursorPos(int pos) {
  curPos = std::clamp(pos, 0, Length());
  ScrollToCursor();
  DrawView();
}

void TInputLine::SetSelection(int start, int end) {
  start = std::clamp(start, 0, Length());
  end = std::clamp(end, 0, Length());
  // The bounds may come in either order. Neither the cursor nor the scroll position moves, so the
  // selection can lie out of sight.
  selStart = std::min(start, end);
  selEnd = std::max(start, end);
  DrawView();
}

}  // namespace curvana
