// An ordered list of owned objects that grows in steps. Its capacity (Limit)
// starts at the size given at construction and grows by Delta whenever an
// insertion finds it full; a collection with Delta 0 refuses to grow. The
// collection frees the items it holds when it is destroyed.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "ui/object.h"

namespace curvana {

class TCollection : public TObject {
 public:
  // The largest number of items any collection can hold.
  static constexpr int kMaxCollectionSize = 16380;

  TCollection(int limit, int delta);

  int Count() const { return static_cast<int>(items_.size()); }
  int Limit() const { return limit_; }
  int Delta() const { return delta_; }
  void SetDelta(int delta) { delta_ = delta < 0 ? 0 : delta; }
  // Changes the capacity; it never drops below Count() nor rises above
  // kMaxCollectionSize.
  void SetLimit(int limit);

  // The item at index, or nullptr for an index outside 0..Count()-1.
  TObject* At(int index) const;
  // At(index) as a T, or nullptr when it is none.
  template <class T>
  T* AtAs(int index) const {
    return dynamic_cast<T*>(At(index));
  }
  // The index of item, or -1 when the collection does not hold it.
  int IndexOf(const TObject* item) const;

  // Inserts item before the one at index (index == Count() appends). Returns
  // false, leaving item with the caller, when index is outside 0..Count(),
  // item is null, or the collection is full and cannot grow.
  bool AtInsert(int index, std::unique_ptr<TObject>&& item);
  // Appends item (the same rules as AtInsert).
  bool Insert(std::unique_ptr<TObject>&& item) { return AtInsert(Count(), std::move(item)); }
  // Replaces the item at index, freeing the old one. False for a bad index.
  bool AtPut(int index, std::unique_ptr<TObject>&& item);

  // Takes the item at index out and hands it to the caller (nullptr for a
  // bad index).
  std::unique_ptr<TObject> AtDelete(int index);
  // Takes the item at index out and frees it.
  void AtFree(int index) { AtDelete(index); }
  // Takes item out and frees it, when the collection holds it.
  void Free(const TObject* item);
  // Frees every item; the capacity stays.
  void FreeAll() { items_.clear(); }

  // Calls action for every item, first to last.
  void ForEach(const std::function<void(TObject&)>& action) const;
  // The first (or last) item for which test is true, or nullptr.
  TObject* FirstThat(const std::function<bool(const TObject&)>& test) const;
  TObject* LastThat(const std::function<bool(const TObject&)>& test) const;

 private:
  std::vector<std::unique_ptr<TObject>> items_;
  int limit_ = 0;
  int delta_ = 0;
};

}  // namespace curvana
