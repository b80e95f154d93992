// curvana-render's own messages and its usage text, as UTF-8: the program
// writes them to the terminal's standard streams, and some of them (the
// usage's OPCIÓN, FÓRMULA) have no CP437 form. A "{}" in a text stands for a
// value that RenderMessage puts in.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace curvana {

enum class RenderTextId {
  kUsage,                // --help
  kStdoutNotWritten,     // the picture could not be written to standard output
  kFileNotWritten,       // {} the file
  kGraphsShownOne,       // {} the number of graphs a replay showed, when it is 1
  kGraphsShown,          // {} the number, otherwise
  kEntryNotAnEvent,      // {} the recorder's read error, {} the entry's number
  kRecordingEndsEarly,   // {} the recorder's read error
  kRecordingUnfinished,  // the program was still running when the recording ended
  kScaleRange,           // {} the largest factor
  kShapeExpected,        // {} the numbers' shape (X1,X2,Y1,Y2), {} the value given
  kValueRefused,         // {} the value, {} the data pane's message about it
  kNotAColor,            // {} the value
  kFormulaTooLong,       // {} the formula, {} the longest length
  kUnknownOption,        // {} the option as typed
  kValueMissing,         // after the option
  kTakesNoValue,         // after the option
  kReplayTakesNoFormulas,
  kCastOnlyWithReplay,
  kFormulaMissing,
  kNoFormulaFollows,  // after the last data option
  kNoColors,          // the terminal shows no colours, so no picture there
  kGraphicsNotStarted,
  kSizeWithScale,      // --tamano and --scale together
  kSizeExpected,       // {} the smallest, {} the largest size, {} the value given
  kFormatUnknown,      // {} the value of --formato
  kExtensionUnknown,   // {} the output file
  kFontUnreadable,     // {} the font file, {} FreeType's error number
  kLibraryMissing,     // {} the library, {} the loader's reason
  kCount,  // the number of texts
};

// The text as UTF-8, its "{}" left in.
std::string_view RenderText(RenderTextId id);

// The text with each "{}" replaced by the next of values, in order; the
// values are put in as they are.
std::string RenderMessage(RenderTextId id, std::initializer_list<std::string_view> values = {});

}  // namespace curvana
