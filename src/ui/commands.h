// The framework's standard numbers: commands, view options, states, grow and
// drag modes, help contexts.
#pragma once

#include <cstdint>

namespace curvana {

// Standard commands. Commands 0..255 can be disabled (TCommandSet).
enum : std::uint16_t {
  cmValid = 0,
  cmQuit = 1,
  cmError = 2,
  cmMenu = 3,
  cmClose = 4,
  cmZoom = 5,
  cmResize = 6,
  cmNext = 7,
  cmPrev = 8,
  cmHelp = 9,
  cmOK = 10,
  cmCancel = 11,
  cmYes = 12,
  cmNo = 13,
  cmDefault = 14,
  // Broadcasts.
  cmReceivedFocus = 50,  // infoPtr: the view that got the focus
  cmReleasedFocus =
      51,  // infoPtr: the view that lost the focus; also the Valid() check before it goes
  cmCommandSetChanged = 52,
  cmScrollBarChanged = 53,
  cmScrollBarClicked = 54,
  cmSelectWindowNum = 55,
  cmListItemSelected = 56,
  cmRecordHistory = 60,
  cmGrabDefault = 61,     // a focused button takes over the default role
  cmReleaseDefault = 62,  // and gives it back
  cmColorForegroundChanged = 71,
  cmColorBackgroundChanged = 72,
  cmColorSet = 73,
  cmNewColorItem = 74,
  cmNewColorIndex = 75,
  cmUpdateColorsChanged = 76,
};

// TView::options
enum : std::uint16_t {
  ofSelectable = 0x0001,
  ofTopSelect = 0x0002,
  ofFirstClick = 0x0004,
  ofFramed = 0x0008,
  ofPreProcess = 0x0010,
  ofPostProcess = 0x0020,
  ofBuffered = 0x0040,
  ofTileable = 0x0080,
  ofCenterX = 0x0100,
  ofCenterY = 0x0200,
  ofCentered = 0x0300,
  ofValidate = 0x0400,
};

// TView::state
enum : std::uint16_t {
  sfVisible = 0x0001,
  sfCursorVis = 0x0002,
  sfCursorIns = 0x0004,
  sfShadow = 0x0008,
  sfActive = 0x0010,
  sfSelected = 0x0020,
  sfFocused = 0x0040,
  sfDragging = 0x0080,
  sfDisabled = 0x0100,
  sfModal = 0x0200,
  sfDefault = 0x0400,
  sfExposed = 0x0800,
};

// TView::growMode: which edges follow the owner's bottom-right corner when
// the owner changes size.
enum : std::uint8_t {
  gfGrowLoX = 0x01,
  gfGrowLoY = 0x02,
  gfGrowHiX = 0x04,
  gfGrowHiY = 0x08,
  gfGrowAll = 0x0F,
  gfGrowRel = 0x10,  // keep the position relative to the owner's size
};

// TView::dragMode and the mode argument of DragView.
enum : std::uint8_t {
  dmDragMove = 0x01,
  dmDragGrow = 0x02,
  dmLimitLoX = 0x10,
  dmLimitLoY = 0x20,
  dmLimitHiX = 0x40,
  dmLimitHiY = 0x80,
  dmLimitAll = 0xF0,
};

// Help contexts of the framework itself.
enum : std::uint16_t {
  hcNoContext = 0,
  hcDragging = 1,
};

// How TGroup::SetCurrent treats the view that loses the current place.
enum class SelectMode { kNormalSelect, kEnterSelect, kLeaveSelect };

// The phase of the focused-event routing in TGroup::HandleEvent.
enum class Phase { kFocused, kPreProcess, kPostProcess };

// The attribute shown for a colour index that no palette maps.
inline constexpr std::uint8_t kErrorAttr = 0xCF;

}  // namespace curvana
