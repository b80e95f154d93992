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

// Whether a file named for playback is there but is no regular file: a
// FIFO would block its opening and a device (/dev/zero) would be read
// forever, so such a file is refused with the read error. A name that
// nothing has is not refused here: its own message says so.
bool RefusedForPlayback(const std::string& fileName);

}  // namespace curvana
