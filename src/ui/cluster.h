// TCluster: a group of items with ~hot~ letters laid out in columns of the
// view's height, one of which (sel) has the cursor. Items can be disabled one
// by one. The value is exchanged as a 16-bit record. Descendants decide what
// pressing an item does and how a marked item looks.
//
// Palette: 1 normal text, 2 selected text (the item under the cursor while
// focused), 3 normal hot letter, 4 selected hot letter, 5 disabled item.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/view.h"

namespace curvana {

class TCluster : public TView {
 public:
  TCluster(const TRect& bounds, std::vector<std::string> aStrings);

  const TPalette& GetPalette() const override;
  // Mouse: a press and release on an item moves the cursor there and
  // presses it. Keys: Up, Down, Left, Right move the cursor (through the
  // columns, wrapping around); Space presses the item under the cursor;
  // Alt and the hot letter (or the plain letter when the cluster is focused
  // or the focused view did not take it) moves there and presses.
  void HandleEvent(TEvent& event) override;
  void SetState(std::uint16_t aState, bool enable) override;
  // helpCtx + the item under the cursor, or hcNoContext when the cluster has
  // no context of its own.
  std::uint16_t GetHelpCtx() const override;

  std::size_t DataSize() const override { return sizeof(std::uint16_t); }
  void GetData(void* record) override;
  void SetData(const void* record) override;

  // Whether item shows as marked.
  virtual bool Mark(int /*item*/) const { return false; }
  // What choosing item does.
  virtual void Press(int /*item*/) {}
  // The cursor moved to item.
  virtual void MovedTo(int /*item*/) {}
  // Enables or disables the items of mask (bit n: item n). A cluster with
  // no enabled item cannot be selected.
  void SetButtonState(std::uint32_t mask, bool enable);
  bool ButtonState(int item) const;

  int Count() const { return static_cast<int>(strings_.size()); }

  std::uint32_t value = 0;
  int sel = 0;
  std::uint32_t enableMask = 0xFFFFFFFFu;

 protected:
  // Draws each item as icon (with marker[Mark(item)] on its third cell)
  // followed by the item's text.
  void DrawMultiBox(std::string_view icon, std::string_view marker);
  // The first cell of the column that holds item, and its row.
  int Column(int item) const;
  int Row(int item) const { return size.y > 0 ? item % size.y : 0; }

 private:
  // The item under a point in view coordinates; -1 for none.
  int FindSel(TPoint local) const;
  void MoveSel(int to);
  bool HandleKey(TEvent& event);

  std::vector<std::string> strings_;
};

}  // namespace curvana
