// The recorder's messages and panel captions (CP437).
#pragma once

#include <string_view>

namespace curvana {

enum class RecorderTextId {
  kBothOptions,        // /G and /R given together
  kNoFileName,         // /G or /R without a file name
  kCannotCreate,       // followed by the file name
  kFileMissingBefore,  // "El fichero " + name + kFileMissingAfter
  kFileMissingAfter,
  kReadError,   // a failed or short read while playing
  kWriteError,  // the recording could not be written; nothing more is (the cause follows)
  kStopQuestion,
  kRecordingCaption,
  kPlayingCaption,
  kCount,  // the number of texts
};

std::string_view RecorderText(RecorderTextId id);

}  // namespace curvana
