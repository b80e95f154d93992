/*
 * Keeps all history lists in one deque, ordered by age and not by list number, so the lists
 * compete for the same byte budget. Adding goes to the back and eviction comes from the front,
 * while lookups walk backwards to number entries from the newest.
 */
#include "ui/history_list.h"

#include <algorithm>
#include <deque>

namespace curvana {

namespace {

struct Entry {
  std::uint16_t id;
  std::string text;
  std::size_t Cost() const { return text.size() + 2; }  // as a record: id and length bytes
};

// All entries, oldest first.
struct HistoryStore {
  std::deque<Entry> entries;
  std::size_t used = 0;
};

HistoryStore& Store() {
  static HistoryStore store;
  return store;
}

}  // namespace

void HistoryAdd(std::uint16_t id, std::string_view text) {
  if (text.empty()) return;
  HistoryStore& store = Store();
  const auto same = std::find_if(store.entries.begin(), store.entries.end(),
                                 [&](const Entry& e) { return e.id == id && e.text == text; });
  if (same != store.entries.end()) {
    // The cost is subtracted while the entry still exists; erase invalidates the iterator.
    store.used -= same->Cost();
    store.entries.erase(same);
  }
  // Cutting to 1022 characters keeps the cost within 1024, so the loop below ends before it
  // reaches the new entry.
  Entry entry{id, std::string(text.substr(0, kHistorySize - 2))};
  store.used += entry.Cost();
  store.entries.push_back(std::move(entry));
  while (store.used > kHistorySize) {
    store.used -= store.entries.front().Cost();
    store.entries.pop_front();
  }
}

int HistoryCount(std::uint16_t id) {
  const HistoryStore& store = Store();
  return static_cast<int>(std::count_if(store.entries.begin(), store.entries.end(),
                                        [id](const Entry& e) { return e.id == id; }));
}

std::string HistoryStr(std::uint16_t id, int index) {
  if (index < 0) return {};
  const HistoryStore& store = Store();
  for (auto it = store.entries.rbegin(); it != store.entries.rend(); ++it) {
    // The index counts down only on entries of this list.
    if (it->id == id && index-- == 0) return it->text;
  }
  return {};
}

void ClearHistory() {
  Store().entries.clear();
  Store().used = 0;
}

}  // namespace curvana
