// The program's own command codes and help contexts. Commands stay below 256
// so that the framework can enable and disable them.
#pragma once

#include <cstdint>

#include "help/help_commands.h"  // cmHelpBack, cmShowTopic, BackContext

namespace curvana {

enum : std::uint16_t {
  cmAddFunction = 101,
  cmEditFunction = 102,
  cmDeleteFunction = 103,
  cmShowOne = 104,
  cmShowAll = 105,
  // 106 is not used.
  cmSaveDefaults = 107,
  cmRecoverDefaults = 108,
  cmSpreadDefaults = 109,
  cmBackground = 110,
  cmCalculator = 111,
  cmHelpContents = 112,
  cmAbout = 113,
  cmHelpRequest = 120,  // F1: acted on when the event is fetched
};

// Help contexts of menu items, dialogs and controls (0 is no context).
enum : std::uint16_t {
  hcContents = 1,
  hcMenuTree = 2,
  hcAddFunction = 3,
  hcEditFunction = hcHelpWindow,  // the same number as the help window's and its notes'
  hcDeleteFunction = 5,
  hcQuit = 6,
  hcShowOne = 7,
  hcShowAll = 8,
  hcSaveDefaults = 9,
  hcRecoverDefaults = 10,
  hcSpreadDefaults = 11,
  hcBackgroundDialog = 12,
  hcHelpGeneral = 13,
  hcAbout = 14,
  hcMainScreen = 15,
  hcFunctionList = 16,
  hcListMouse = 17,
  hcListKeyboard = 18,
  hcWindowData = 19,
  hcFrameData = 20,
  hcIntervalData = 21,
  hcGraduation = 22,
  hcOptions = 23,  // the option boxes: hcOptions + index of the box with the cursor (23..28)
  hcColors = 29,   // the colour selectors, and the seventh option box
  hcFormulaEntry = 30,
  hcCalcEntry = 31,
  hcCalcPrevious = 32,
  hcCalculator = 33,
  hcBackground = 34,
  hcDefaultsMenu = 35,
  hcFunctionLibrary = 36,
  hcRecording = 37,
  hcStopPlayback = 38,
};

}  // namespace curvana
