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
  int backgroundColor = 0;
  bool captions = true;
  bool outputGiven = false;
  std::string output;  // a PNG file, or "-" for standard output
  int scale = 1;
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

// args: the parameters without the program's name (UTF-8).
ParsedCommandLine ParseRenderCommandLine(const std::vector<std::string_view>& args);

}  // namespace curvana
