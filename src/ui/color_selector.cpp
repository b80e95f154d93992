/*
 * Shows a grid of colours and keeps one of them current. Mouse and key choices go through
 * SetColor, which stores, redraws and then broadcasts to the owner, whereas a cmColorSet broadcast
 * sets the colour without an answering one.
 */
#include "ui/color_selector.h"

#include <cstdint>

#include "ui/driver/keys.h"
#include "ui/group.h"

namespace curvana {

namespace {

constexpr char kSwatch = '\xDB';
constexpr char kMark = '\x09';
constexpr std::uint8_t kBlackMarkAttr = 0x70;
constexpr int kSwatchWidth = 3;
constexpr int kPerRow = 4;

}  // namespace

TColorSelector::TColorSelector(const TRect& bounds, ColorSel aSelType)
    : TView(bounds), selType(aSelType) {
  options |= ofSelectable | ofFirstClick | ofFramed;
  eventMask |= evBroadcast;
}

void TColorSelector::Draw() {
  const int rows = (MaxColor() + 1) / kPerRow;
  for (int row = 0; row < size.y; ++row) {
    TDrawBuffer b;
    b.MoveChar(0, ' ', kBlackMarkAttr, size.x);
    // Rows below the grid stay blank when the view is taller than it.
    if (row < rows) {
      for (int col = 0; col < kPerRow; ++col) {
        const int c = row * kPerRow + col;
        for (int cell = col * kSwatchWidth; cell < (col + 1) * kSwatchWidth; ++cell) {
          b.PutChar(cell, kSwatch);
          // Set directly because MoveChar takes attribute 0 as "keep", which would leave colour 0
          // with the light grey fill.
          b.PutAttribute(cell, static_cast<std::uint8_t>(c));  // black on black too
        }
        if (c == color) {
          b.PutChar(col * kSwatchWidth + 1, kMark);
          if (c == 0) b.PutAttribute(col * kSwatchWidth + 1, kBlackMarkAttr);
        }
      }
    }
    WriteLine(0, row, size.x, 1, b);
  }
}

void TColorSelector::ColorChanged() {
  const std::uint16_t command =
      selType == ColorSel::kForeground ? cmColorForegroundChanged : cmColorBackgroundChanged;
  // The pointer argument carries the colour number itself, so receivers must not dereference it.
  Message(owner, evBroadcast, command, reinterpret_cast<void*>(static_cast<std::uintptr_t>(color)));
}

void TColorSelector::SetColor(int aColor) {
  color = static_cast<std::uint8_t>(aColor);
  DrawView();
  ColorChanged();
}

int TColorSelector::ColorAt(TPoint local) const {
  if (!GetExtent().Contains(local)) return -1;
  // In the foreground grid, x = 7 and y = 2 give 2 * 4 + 7 / 3 = 10.
  const int c = local.y * kPerRow + local.x / kSwatchWidth;
  return c <= MaxColor() ? c : -1;
}

void TColorSelector::TrackMouse(TEvent& event) {
  const std::uint8_t oldColor = color;
  // The body runs before the first wait, so a press without any movement selects too.
  do {
    const int c = ColorAt(MakeLocal(event.mouse.where));
    SetColor(c >= 0 ? c : oldColor);
  } while (MouseEvent(event, evMouseMove));
}

void TColorSelector::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  const int maxCol = MaxColor();
  switch (event.what) {
    case evMouseDown:
      TrackMouse(event);
      ClearEvent(event);
      break;
    case evKeyDown: {
      const std::uint16_t key = event.keyDown.keyCode;
      // Up and Down undo each other at the edges: with 16 colours, Up from 2 gives 2 + 15 - 4 =
      // 13, and Down from 13 gives 13 - 11 = 2.
      int c = color;
      if (key == kbLeft || key == kbCtrlS) {
        c = c > 0 ? c - 1 : maxCol;
      } else if (key == kbRight || key == kbCtrlD) {
        c = c < maxCol ? c + 1 : 0;
      } else if (key == kbUp || key == kbCtrlE) {
        // From the first row to the last, one column to the left.
        c = c >= kPerRow ? c - kPerRow : c == 0 ? maxCol : c + maxCol - kPerRow;
      } else if (key == kbDown || key == kbCtrlX) {
        // From the last row to the first, one column to the right.
        c = c <= maxCol - kPerRow ? c + kPerRow : c == maxCol ? 0 : c - (maxCol - kPerRow);
      } else {
        // Returns with the event uncleared, so other views can still use the key.
        return;
      }
      SetColor(c);
      ClearEvent(event);
      break;
    }
    case evBroadcast:
      if (event.message.command == cmColorSet) {
        const auto attr = static_cast<std::uint8_t>(event.message.InfoWord());
        // Attribute 0x9E gives foreground 14 and background 1, since masking 9 with 7 drops the
        // top bit.
        color = selType == ColorSel::kBackground ? (attr >> 4) & maxCol : attr & 0x0F;
        DrawView();
      }
      break;
    default:
      break;
  }
}

}  // namespace curvana
