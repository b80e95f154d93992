// Playing a recording of the program headless: the real application on the
// in-memory driver, without the recorded pauses (the clock jumps over them,
// so the recorded times are kept), writing each graph the session showed as
// a PNG and the whole session as an asciicast.
#pragma once

#include <string>
#include <string_view>

#include "render/render_options.h"

namespace curvana {

struct ReplayOutcome {
  bool opened = false;      // the recording could be read at all
  bool refused = false;     // it is there but no regular file (a FIFO, a device)
  int graphs = 0;           // pictures written
  bool readError = false;   // the program reported that the recording ends too early
  int badEntry = 0;         // 1-based number of the first entry no recording can hold; 0: none
  bool unfinished = false;  // the recording ended while the program still waited for input
  std::string writeError;   // why the first file that failed was not written (UTF-8); empty: none
};

// Plays job.replayFile; writes the graphs into job.outputDir (replacing
// files only with job.force) and, when job.castFile is set, the cast there
// ("-": standard output). programName: the first command-line element, by
// which the running executable, and the help in it, is found when the
// system does not name it.
ReplayOutcome Replay(const RenderJob& job, std::string_view programName);

}  // namespace curvana
