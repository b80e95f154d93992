/*
 * Supplies a list viewer with texts from a borrowed collection, and exchanges the collection
 * pointer and focused index as one packed record. The collection must outlive its use here, since
 * drawing reads from it.
 */
#include "ui/list_box.h"

#include <cstring>

#include "ui/string_item.h"

namespace curvana {

void TListBoxRec::Store(void* record) const {
  auto* bytes = static_cast<unsigned char*>(record);
  // Copied bytewise because the packed record need not be aligned; the selection follows directly
  // after the pointer.
  std::memcpy(bytes, &items, sizeof items);
  std::memcpy(bytes + sizeof items, &selection, sizeof selection);
}

TListBoxRec TListBoxRec::Load(const void* record) {
  const auto* bytes = static_cast<const unsigned char*>(record);
  TListBoxRec rec;
  std::memcpy(&rec.items, bytes, sizeof rec.items);
  std::memcpy(&rec.selection, bytes + sizeof rec.items, sizeof rec.selection);
  return rec;
}

TListBox::TListBox(const TRect& bounds, int aNumCols, TScrollBar* aVScrollBar)
    : TListViewer(bounds, aNumCols, nullptr, aVScrollBar) {
  SetRange(0);
}

void TListBox::NewList(TCollection* list) {
  list_ = list;
  SetRange(list_ != nullptr ? list_->Count() : 0);
  // FocusItem does not check its argument, so an empty list must be kept away from it.
  if (Range > 0) FocusItem(0);
  DrawView();
}

void TListBox::GetData(void* record) {
  TListBoxRec rec;
  rec.items = list_;
  rec.selection = static_cast<std::uint16_t>(Focused);
  rec.Store(record);
}

void TListBox::SetData(const void* record) {
  const TListBoxRec rec = TListBoxRec::Load(record);
  list_ = rec.items;
  // The range must be set first, because FocusItemNum clamps to it: selection 9 in a list of 5
  // focuses item 4.
  SetRange(list_ != nullptr ? list_->Count() : 0);
  FocusItemNum(rec.selection);
  DrawView();
}

std::string TListBox::GetText(int item, int maxLen) {
  if (list_ == nullptr) return {};
  const auto* entry = list_->AtAs<TStringItem>(item);
  if (entry == nullptr) return {};
  return entry->text.substr(0, static_cast<std::size_t>(maxLen < 0 ? 0 : maxLen));
}

}  // namespace curvana
