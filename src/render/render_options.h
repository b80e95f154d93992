// The command line of curvana-render: formulas with the plotting data that
// the options before them set, in the manner of GNU programs.
//
//   curvana-render [OPTION]... FORMULA [[OPTION]... FORMULA]...
//
// Every formula starts from the program's default data for the 640 x 480
// screen; a data option changes the data for the formulas that follow it,
// as the data pane of the program does for the formulas added after it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/function_data.h"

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
  std::string castFile;
};

struct ParsedCommandLine {
  bool ok = false;
  RenderJob job;
  // When !ok: what is wrong, in UTF-8, as one or more lines without the
  // program's name; the caller prints it and ends with exit code 2.
  std::string error;
};

inline constexpr int kMaxScale = 10;
inline constexpr int kMinWidth = 160, kMinHeight = 120, kMaxWidth = 7680, kMaxHeight = 4320;

// args: the parameters without the program's name (UTF-8).
ParsedCommandLine ParseRenderCommandLine(const std::vector<std::string_view>& args);

}  // namespace curvana
