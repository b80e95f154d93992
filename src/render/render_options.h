// The command line of curvana-render: formulas with the plotting data that
// the options before them set, in the manner of GNU programs (long options
// by any unambiguous abbreviation, with their values after "=" or as the
// next parameter; short ones grouped or with their values joined).
//
//   curvana-render [OPTION]... FORMULA [[OPTION]... FORMULA]...
//
// Every formula starts from the program's default data for the 640 x 480
// screen; a data option changes the data for the formulas that follow it,
// as the data pane of the program does for the formulas added after it.
// A parameter is an option when it starts with "--" or with "-" and a
// letter ("-2*X" is a formula); after "--" every parameter is a formula.
//
// -f FILE reads formulas at its place, one a line ('#' starts a comment),
// each followed by options of its own, as the command line has them: its
// data options apply to its formula alone, on top of the data in force at
// the -f. A line without -o adds its formula to the command line's picture;
// a line with -o draws its formula alone into a picture of its own, with
// the command line's picture options and the line's.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/function_data.h"
#include "render/formula_file.h"

namespace curvana {

enum class RenderAction { kDraw, kReplay, kHelp, kVersion };

struct RenderJob {
  RenderAction action = RenderAction::kDraw;
  std::vector<TFunctionRec> formulas;  // texts in CP437
  std::vector<bool> colorGiven;        // by formula: whether a -c set its colour
  int backgroundColor = 0;
  bool captions = true;
  bool numbers = true;  // the values of the graduation marks
  bool grid = false;
  std::string title;  // CP437; empty: none
  bool outputGiven = false;
  std::string output;  // a picture file, or "-" for standard output
  std::string format;  // png, svg or pdf as given; empty: by the output's extension
  int scale = 1;
  int width = 0, height = 0;  // a size given; 0: 640 x 480 times scale
  std::string replayFile;
  std::string outputDir = ".";
  std::string castFile;  // "-": standard output
  bool force = false;    // a replay's numbered pictures may replace files
};

struct ParsedCommandLine {
  bool ok = false;
  // The command line's picture: its formulas and those of the -f lines
  // without -o (none: there is no such picture), and what the program does.
  RenderJob job;
  // A picture of its own for each -f line with -o, in the order of the lines.
  std::vector<RenderJob> linePictures;
  // When !ok: what is wrong, in UTF-8, as one or more lines without the
  // program's name; the caller prints it and ends with exit code 2.
  std::string error;
};

inline constexpr int kMaxScale = 10;
inline constexpr int kMinWidth = 160, kMinHeight = 120, kMaxWidth = 7680, kMaxHeight = 4320;

// args: the parameters without the program's name (UTF-8). The files of -f
// are read by read (the default reads them from the file system).
ParsedCommandLine ParseRenderCommandLine(const std::vector<std::string_view>& args);
ParsedCommandLine ParseRenderCommandLine(const std::vector<std::string_view>& args,
                                         const FormulaFileReader& read);

// Every option's names, for their listings: its short name (0: none) and its
// long names, the Spanish one first.
struct RenderOptionNames {
  char shortName;
  std::vector<std::string_view> longNames;
};
std::vector<RenderOptionNames> RenderOptionList();

}  // namespace curvana
