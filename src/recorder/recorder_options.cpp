/*
 * Turns the command line into a record or play request and tells whether a playback name is
 * something other than a regular file.
 */
#include "recorder/recorder_options.h"

#include <sys/stat.h>

namespace curvana {

RecorderOptions ParseRecorderOptions(const std::vector<std::string>& parameters) {
  RecorderOptions options;
  for (const std::string& parameter : parameters) {
    std::string option = parameter.substr(0, 2);
    for (char& c : option)
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (option == "/R") {
      options.playing = true;
    } else if (option == "/G") {
      options.recording = true;
    } else {
      continue;
    }
    // Only parameters of two or more characters get here: "/rdemo" gives "demo", "/G" an empty
    // name.
    options.fileName = parameter.substr(2);
  }
  return options;
}

bool RefusedForPlayback(const std::string& fileName) {
  struct stat info {};
  return ::stat(fileName.c_str(), &info) == 0 && !S_ISREG(info.st_mode);
}

}  // namespace curvana
