/*
 * Chooses a list of items by help context, draws it as a row and turns a press or key into the
 * item's command. Update changes the list when the context does; Draw and ItemAt lay it out with
 * the same widths. HandleEvent overwrites the event it was given with the command, so the caller
 * carries on with that in place of the key or press.
 */
#include "ui/status_line.h"

#include "ui/draw_buffer.h"
#include "ui/group.h"

namespace curvana {

TStatusLine::TStatusLine(const TRect& bounds, std::vector<TStatusDef> aDefs)
    : TView(bounds), defs(std::move(aDefs)) {
  eventMask |= evBroadcast;
  growMode = gfGrowLoY | gfGrowHiX | gfGrowHiY;
  Choose(hcNoContext);
}

const TPalette& TStatusLine::GetPalette() const {
  static const TPalette kPalette("\x02\x03\x04\x05\x06\x07");
  return kPalette;
}

void TStatusLine::Choose(std::uint16_t helpContext) {
  shownContext_ = helpContext;
  items_ = nullptr;
  // The first matching range wins, so a narrow range has to stand before a wider one that covers
  // it. items_ points into defs and is valid only while defs stays unchanged; it is null when
  // nothing matches.
  for (const TStatusDef& def : defs)
    if (helpContext >= def.min && helpContext <= def.max) {
      items_ = &def.items;
      break;
    }
}

void TStatusLine::Update() {
  TView* top = modalView ? modalView : TopView();
  const std::uint16_t h = top ? top->GetHelpCtx() : std::uint16_t{hcNoContext};
  if (h == shownContext_) return;
  const auto* before = items_;
  Choose(h);
  // Different contexts can fall within one definition, and then the row looks the same.
  if (items_ != before) DrawView();
}

const TStatusItem* TStatusLine::ItemAt(int x) const {
  if (!items_) return nullptr;
  int col = 0;
  for (const TStatusItem& item : *items_) {
    // Items without text take no room here or in Draw, but their keys still work.
    if (item.text.empty()) continue;
    const int width = CStrLen(item.text) + 2;
    if (x >= col && x < col + width) return &item;
    col += width;
  }
  return nullptr;
}

void TStatusLine::Draw() {
  const std::uint16_t normal = GetColor(0x0301), disabled = GetColor(0x0202);
  const std::uint16_t selected = GetColor(0x0604), selectedDisabled = GetColor(0x0505);
  TDrawBuffer b;
  b.MoveChar(0, ' ', static_cast<std::uint8_t>(normal), size.x);
  int col = 0;
  if (items_) {
    for (const TStatusItem& item : *items_) {
      if (item.text.empty()) continue;
      const int width = CStrLen(item.text) + 2;
      // An item that would be cut off is left out whole, along with those after it.
      if (col + width > size.x) break;
      const bool enabled = CommandEnabled(item.command);
      const std::uint16_t attrs = &item == pressed_ ? (enabled ? selected : selectedDisabled)
                                                    : (enabled ? normal : disabled);
      b.MoveChar(col, ' ', static_cast<std::uint8_t>(attrs), width);
      b.MoveCStr(col + 1, item.text, attrs);
      col += width;
    }
  }
  WriteLine(0, 0, size.x, 1, b);
}

void TStatusLine::HandleEvent(TEvent& event) {
  switch (event.what) {
    case evMouseDown: {
      // Track the press; releasing over the same item sends its command.
      const TStatusItem* item = ItemAt(MakeLocal(event.mouse.where).x);
      TEvent track = event;
      do {
        const TStatusItem* over =
            MouseInView(track.mouse.where) ? ItemAt(MakeLocal(track.mouse.where).x) : nullptr;
        if (over != pressed_) {
          pressed_ = over;
          DrawView();
        }
      } while (MouseEvent(track, evMouseMove));
      // Saved before pressed_ is reset, which has to happen first so that the redraw removes the
      // highlight.
      const TStatusItem* released = pressed_;
      pressed_ = nullptr;
      DrawView();
      // Sliding to another item or off the line before releasing sends nothing. A disabled item is
      // highlighted while held but sends no command.
      if (item && released == item && CommandEnabled(item->command)) {
        event = CommandEvent(item->command);
      } else {
        ClearEvent(event);
      }
      break;
    }
    case evKeyDown:
      if (!items_) break;
      for (const TStatusItem& item : *items_) {
        if (item.keyCode != event.keyDown.keyCode) continue;
        if (CommandEnabled(item.command)) {
          event = CommandEvent(item.command);
        } else {
          // The key of a disabled item is used up here and does not go on as an ordinary key.
          ClearEvent(event);
        }
        break;
      }
      break;
    case evBroadcast:
      // Enabled and disabled items differ in colour, so the row is redrawn when the command set
      // changes.
      if (event.message.command == cmCommandSetChanged) DrawView();
      break;
    default:
      break;
  }
}

}  // namespace curvana
