// TListBox: a one-or-more-column list viewer over a collection. The
// collection is borrowed, not owned: whoever hands it over keeps it and
// frees it. Its data record is TListBoxRec.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "ui/collection.h"
#include "ui/list_viewer.h"

namespace curvana {

// The list box's data record: the collection pointer, then the focused item
// as a 16-bit number, packed one after the other.
struct TListBoxRec {
  static constexpr std::size_t kSize = sizeof(TCollection*) + sizeof(std::uint16_t);

  TCollection* items = nullptr;
  std::uint16_t selection = 0;

  // Copies the fields into (or out of) kSize bytes at record.
  void Store(void* record) const;
  static TListBoxRec Load(const void* record);
};

class TListBox : public TListViewer {
 public:
  TListBox(const TRect& bounds, int aNumCols, TScrollBar* aVScrollBar);

  std::size_t DataSize() const override { return TListBoxRec::kSize; }
  void GetData(void* record) override;
  // Takes the collection and the focused item from the record.
  void SetData(const void* record) override;
  // The text of a TStringItem; empty for other items.
  std::string GetText(int item, int maxLen) override;
  // Shows list (nullptr: none) from its first item.
  virtual void NewList(TCollection* list);
  TCollection* List() const { return list_; }

 private:
  TCollection* list_ = nullptr;
};

}  // namespace curvana
