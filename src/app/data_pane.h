// TDataPane: the plotting data of the focused formula, edited in place in the
// main window: the window in the real plane, the frame on the screen, the
// interval and step, the graduation, seven options and three colours. It is
// a window without frame, title or palette of its own, so that Tab and
// Shift-Tab go round its controls; its check (ValidateData) must pass before
// the focus may leave it.
#pragma once

#include <cstdint>

#include "data/function_data.h"
#include "ui/window.h"

namespace curvana {

class TCheckBoxes;
class TCollection;
class TColorField;

class TDataPane : public TWindow {
 public:
  // Bounds in the main window; maxX and maxY: the graphics extent (0 and 0
  // when graphs cannot be shown).
  TDataPane(const TRect& bounds, int maxX, int maxY);

  // No palette: the controls take the main window's colours.
  const TPalette& GetPalette() const override;
  bool Valid(std::uint16_t command) override { return ValidateData(command); }

  // For cmReleasedFocus: the coordinate check on the fields' values (texts
  // that do not convert read as 0), with its message when it fails; when it
  // passes, the frame limited to the graphics extent and shown at once.
  // Without graphics only the window is checked and the frame is left as
  // typed: nothing can be plotted then, and the frame 0,0,0,0 of the default
  // data must not keep the user inside the pane. Other commands ask every
  // control, from the last created back to the first (the number rules).
  bool ValidateData(std::uint16_t command);

  // The fields' values, read as the record.
  TFunctionData Values();
  // Loads the fields and redraws the pane.
  void SetValues(const TFunctionData& data);

  // The data side of the default-data commands.
  void SaveDefaults(TFunctionData& defaults);
  void RecoverDefaults(const TFunctionData& defaults);
  // Copies the pane's values into every formula of list (TFunctionListItem).
  void SpreadDefaults(TCollection* list);

  // True while ValidateData runs: its message boxes take the focus from the
  // pane, and that must neither store the data it refuses nor reload the
  // fields over what the user typed.
  bool Checking() const { return checking_; }

  TCheckBoxes* OptionBoxes;
  TColorField* FrameColorField;

 private:
  bool checking_ = false;
  int maxX_;
  int maxY_;
};

}  // namespace curvana
