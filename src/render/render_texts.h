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
  kUsage,                  // --help
  kStdoutNotWritten,       // {} the cause
  kFileNotWritten,         // {} the file, {} the cause
  kFileExists,             // {} a numbered picture's file that is there already
  kPictureNotMade,         // cairo failed
  kGraphsShownOne,         // {} the number of graphs a replay showed, when it is 1
  kGraphsShown,            // {} the number, otherwise
  kEntryNotAnEvent,        // {} the recorder's read error, {} the entry's number
  kRecordingEndsEarly,     // {} the recorder's read error
  kRecordingUnfinished,    // the program was still running when the recording ended
  kCastTitle,              // the asciicast's title
  kCastTitleCut,           // the same, when long pauses were cut
  kScaleRange,             // {} the largest factor
  kShapeExpected,          // {} the numbers' shape (X1,X2,Y1,Y2), {} the value given
  kValueRefused,           // {} the value, {} the data pane's message about it
  kNotAColor,              // {} the value
  kFormulaTooLong,         // {} the formula, {} the longest length
  kDidYouMean,             // {} what the language writes for a name it lacks
  kNotInLanguage,          // {} a constant's name, {} how to write it
  kUnknownOption,          // {} the option as typed
  kAmbiguousOption,        // {} the option as typed, {} the names it may stand for
  kValueMissing,           // after the option
  kTakesNoValue,           // after the option
  kReplayTakesNoFormulas,  // after --replay and its value
  kOnlyWithReplay,         // after an option of the replay and its value
  kFormulaMissing,
  kNoFormulaFollows,  // after the last data option
  kFileUnreadable,    // after -f and its value; {} the cause
  kFileTooLarge,      // the cause: {} the most megabytes a formula file holds
  kTooManyLines,      // {} the most lines a formula file holds
  kLineTooLong,       // {} the most bytes of a line of a formula file, {} of a formula
  kStandardInput,     // the name of standard input in a formula file's messages
  kQuoteNotClosed,    // {} the quote, {} the text from it on
  kOneFormulaALine,   // {} the word after the line's formula and options
  kLineWithoutFormula,
  kNotInALine,                  // {} the option as typed
  kPictureOptionWithoutOutput,  // {} the option as typed
  kPictureOptionWithReplay,     // after a picture option or -o and its value
  kDataOptionWithReplay,        // after a data option and its value
  kOutputWithoutFormula,        // after the command line's -o and its value
  kNotATerminal,                // no -o, and standard output is no terminal
  kStdoutIsATerminal,           // -o -, and standard output is a terminal
  kNoColors,                    // the terminal shows no colours, so no picture there
  kGraphicsNotStarted,
  kSizeWithScale,     // {} the size option, {} the scale option, as typed with values
  kSizeExpected,      // {} the smallest, {} the largest size, {} the value given
  kFormatUnknown,     // {} the value of --formato
  kExtensionUnknown,  // {} the output file
  kExtensionMissing,  // {} the output file
  kFontUnreadable,    // {} the font file, {} FreeType's error number
  kLibraryMissing,    // {} the library, {} the loader's reason
  kCount,             // the number of texts
};

// The text as UTF-8, its "{}" left in.
std::string_view RenderText(RenderTextId id);

// The text with each "{}" replaced by the next of values, in order; the
// values are put in as they are.
std::string RenderMessage(RenderTextId id, std::initializer_list<std::string_view> values = {});

}  // namespace curvana
