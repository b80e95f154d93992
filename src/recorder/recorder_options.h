// The command-line options /G (record into a file) and /R (play a file back).
#pragma once

#include <string>
#include <vector>

namespace curvana {

struct RecorderOptions {
  bool recording = false;
  bool playing = false;
  std::string fileName;  // of the last /G or /R; keeps its case
};

// Each parameter's first two characters, upper-cased, are its option; the
// rest is the file name. The last /G or /R gives the name; other
// parameters are ignored.
RecorderOptions ParseRecorderOptions(const std::vector<std::string>& parameters);

}  // namespace curvana
