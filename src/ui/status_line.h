// TStatusLine: the bottom row of key texts. Its definitions are chosen by the
// current help context (the first whose range holds it); the items of the
// chosen one are shown and their keys and clicks turn into commands. An item
// without text only binds its key. Items whose command is disabled show
// dimmed and do nothing.
// Palette: 1 normal, 2 disabled, 3 hot text, 4 selected, 5 selected
// disabled, 6 selected hot text (application entries 2..7).
#pragma once

#include <string>
#include <vector>

#include "ui/view.h"

namespace curvana {

struct TStatusItem {
  std::string text;  // CP437, ~hot~ part highlighted; empty: not shown
  std::uint16_t keyCode = 0;
  std::uint16_t command = 0;
};

struct TStatusDef {
  std::uint16_t min = 0;
  std::uint16_t max = 0xFFFF;
  std::vector<TStatusItem> items;
};

class TStatusLine : public TView {
 public:
  TStatusLine(const TRect& bounds, std::vector<TStatusDef> defs);

  void Draw() override;
  // Keys of the shown items and clicks on them become command events in
  // place (the application passes input here before anyone else).
  void HandleEvent(TEvent& event) override;
  const TPalette& GetPalette() const override;
  // Chooses the definition for the application's current help context and
  // redraws when it changed.
  void Update();
  // The items shown now (nullptr when no definition matches).
  const std::vector<TStatusItem>* Items() const { return items_; }

  std::vector<TStatusDef> defs;

 private:
  void Choose(std::uint16_t helpContext);
  // The shown item at column x, or nullptr.
  const TStatusItem* ItemAt(int x) const;

  const std::vector<TStatusItem>* items_ = nullptr;
  std::uint16_t shownContext_ = 0;
  const TStatusItem* pressed_ = nullptr;
};

}  // namespace curvana
