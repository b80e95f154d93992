/*
 * Keeps owned objects in a vector and enforces a capacity of its own on top of it. AtInsert alone
 * adds items, growing through SetLimit, while lookups hand out plain pointers that stay owned by
 * the collection.
 */
#include "ui/collection.h"

#include <algorithm>

namespace curvana {

TCollection::TCollection(int limit, int delta) {
  SetDelta(delta);
  SetLimit(limit);
}

void TCollection::SetLimit(int limit) {
  // The clamp needs Count() to be at most kMaxCollectionSize, which AtInsert guarantees by
  // refusing to grow past it.
  limit_ = std::clamp(limit, Count(), kMaxCollectionSize);
  items_.reserve(static_cast<std::size_t>(limit_));
}

TObject* TCollection::At(int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return items_[static_cast<std::size_t>(index)].get();
}

int TCollection::IndexOf(const TObject* item) const {
  if (item == nullptr) return -1;
  for (int i = 0; i < Count(); ++i) {
    if (items_[static_cast<std::size_t>(i)].get() == item) return i;
  }
  return -1;
}

bool TCollection::AtInsert(int index, std::unique_ptr<TObject>&& item) {
  if (item == nullptr || index < 0 || index > Count()) return false;
  // With limit 4 and delta 2, the fifth insertion raises the limit to 6. All refusals come before
  // the move, so a rejected item stays with the caller.
  if (Count() == limit_) {
    if (delta_ == 0 || limit_ >= kMaxCollectionSize) return false;
    SetLimit(limit_ + delta_);
  }
  items_.insert(items_.begin() + index, std::move(item));
  return true;
}

bool TCollection::AtPut(int index, std::unique_ptr<TObject>&& item) {
  if (item == nullptr || index < 0 || index >= Count()) return false;
  items_[static_cast<std::size_t>(index)] = std::move(item);
  return true;
}

std::unique_ptr<TObject> TCollection::AtDelete(int index) {
  if (index < 0 || index >= Count()) return nullptr;
  auto position = items_.begin() + index;
  // Moved out first, so that erase destroys only an empty pointer and the object survives for the
  // caller.
  std::unique_ptr<TObject> item = std::move(*position);
  items_.erase(position);
  return item;
}

void TCollection::Free(const TObject* item) {
  const int index = IndexOf(item);
  if (index >= 0) AtFree(index);
}

void TCollection::ForEach(const std::function<void(TObject&)>& action) const {
  // action must not insert or remove items, as that would invalidate the running iteration.
  for (const auto& item : items_) action(*item);
}

TObject* TCollection::FirstThat(const std::function<bool(const TObject&)>& test) const {
  auto found =
      std::find_if(items_.begin(), items_.end(), [&](const auto& item) { return test(*item); });
  return found == items_.end() ? nullptr : found->get();
}

TObject* TCollection::LastThat(const std::function<bool(const TObject&)>& test) const {
  auto found =
      std::find_if(items_.rbegin(), items_.rend(), [&](const auto& item) { return test(*item); });
  return found == items_.rend() ? nullptr : found->get();
}

}  // namespace curvana
