// TInputLine: a one-row editor of a text of at most maxLen characters. The
// text scrolls sideways when it is wider than the view (arrows at the edges
// show that there is more); a selection (selStart..selEnd) is replaced by
// what is typed, and pasted text (evPaste) is typed character by character;
// Ins switches between inserting and overwriting. A validator, when given, is
// asked after every edit and the edit is undone when it refuses, and its rule
// for the whole text is applied by Valid.
//
// Palette: 1 passive, 2 active (focused), 3 selected text, 4 arrows.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "ui/validator.h"
#include "ui/view.h"

namespace curvana {

class TInputLine : public TView {
 public:
  // The longest text any input line holds (its record has a length byte).
  static constexpr int kMaxLength = 255;

  TInputLine(const TRect& bounds, int aMaxLen, std::unique_ptr<TValidator> aValidator = nullptr);

  void Draw() override;
  const TPalette& GetPalette() const override;
  void HandleEvent(TEvent& event) override;
  // Gaining the selection selects the whole text; losing it clears the
  // selection.
  void SetState(std::uint16_t aState, bool enable) override;
  // For every command but cmCancel and the focus changes (cmReleasedFocus,
  // cmReceivedFocus), asks the validator about the whole text; when it
  // refuses (after showing its Error) the line selects itself and the
  // command is refused. cmValid asks whether the validator is usable.
  bool Valid(std::uint16_t command) override;

  // The record: a length byte, then maxLen bytes holding the text (the
  // validator may do the transfer itself, see voTransfer).
  std::size_t DataSize() const override;
  void GetData(void* record) override;
  // Loads the text and selects all of it.
  void SetData(const void* record) override;

  const std::string& Text() const { return data_; }
  // Replaces the text (cut to maxLen); the cursor and the selection are kept
  // where the new text allows.
  void SetText(std::string_view text);
  // Inserts text at the cursor, dropping whatever would go beyond maxLen, and
  // moves the cursor on by the length of text (not beyond the end); the
  // selection stays. No validator check is made.
  void InsertText(std::string_view text);
  // Empties the text: cursor at the start, no selection, not scrolled.
  void Clear() { SetText({}); }
  // Selects the whole text (cursor at its end) or nothing (cursor at the
  // start), and redraws.
  void SelectAll(bool enable);
  // Sets the cursor and the selection (clamped to the text) and redraws.
  void SetCursorPos(int pos);
  void SetSelection(int start, int end);
  TValidator* Validator() const { return validator_.get(); }
  void SetValidator(std::unique_ptr<TValidator> aValidator) { validator_ = std::move(aValidator); }

  int maxLen;
  int curPos = 0;    // cursor, 0-based (SetCursorPos keeps it in the text)
  int firstPos = 0;  // first character shown
  // The selection: characters selStart..selEnd-1. The program may set these
  // directly, even to the cell just past the end of the text.
  int selStart = 0;
  int selEnd = 0;

 private:
  struct EditState {
    std::string data;
    int curPos, firstPos, selStart, selEnd;
  };
  EditState Save() const { return {data_, curPos, firstPos, selStart, selEnd}; }
  void Restore(const EditState& s);
  // Asks the validator about the edited text; undoes the edit to `before`
  // when it refuses.
  void CheckEdit(const EditState& before, bool suppressFill);
  bool HandleKey(std::uint16_t keyCode);
  void DeleteSelection();
  // Keeps the cursor within the shown part.
  void ScrollToCursor();
  // Brings cursor and scroll position set from outside back into the text.
  void KeepCursorInText();
  bool CanScroll(int delta) const;
  // The text position under a screen point.
  int MousePos(TPoint where) const;
  void TrackMouse(TEvent& event);
  int Length() const { return static_cast<int>(data_.size()); }

  std::string data_;
  std::unique_ptr<TValidator> validator_;
};

}  // namespace curvana
