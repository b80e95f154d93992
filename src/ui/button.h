// TButton: a push button with a ~hot~ letter and a shadow. Space (when
// focused), Alt and the hot letter, the plain hot letter (when the focused
// view has not taken it) and a click press it; the default button also
// answers cmDefault (Enter in a dialog). While a normal button has the focus
// it takes the default role over (cmGrabDefault / cmReleaseDefault). A button
// whose command is disabled shows disabled and cannot be pressed.
// Palette: 1 normal text, 2 default text, 3 focused text, 4 disabled text,
// 5 normal hot letter, 6 default hot letter, 7 focused hot letter,
// 8 shadow (dialog entries 10..15).
#pragma once

#include <string>
#include <string_view>

#include "ui/view.h"

namespace curvana {

// TButton flags
enum : std::uint8_t {
  bfNormal = 0x00,
  bfDefault = 0x01,
  bfLeftJust = 0x02,
  bfBroadcast = 0x04,  // send the command as a broadcast to the owner instead of posting it
};

class TButton : public TView {
 public:
  // title is CP437 with a ~hot~ letter; bounds are normally 2 rows high
  // (the second row is the shadow).
  TButton(const TRect& bounds, std::string_view title, std::uint16_t command, std::uint8_t flags);

  void Draw() override;
  void HandleEvent(TEvent& event) override;
  void SetState(std::uint16_t aState, bool enable) override;
  const TPalette& GetPalette() const override;
  // Takes (enable) or gives back the default role.
  void MakeDefault(bool enable);
  // Sends the button's command.
  virtual void Press();

  std::string title;
  std::uint16_t command;
  std::uint8_t flags;
  bool amDefault;

 private:
  void DrawState(bool down);
};

}  // namespace curvana
