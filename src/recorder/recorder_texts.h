// The recorder's messages and panel captions (CP437).
#pragma once

#include <string>
#include <string_view>

namespace curvana {

enum class RecorderTextId {
  BothOptions,        // /G and /R given together
  NoFileName,         // /G or /R without a file name
  CannotCreate,       // followed by the file name
  FileMissingBefore,  // "El fichero " + name + FileMissingAfter
  FileMissingAfter,
  ReadError,   // a failed or short read while playing
  WriteError,  // the recording could not be written; nothing more is written
  StopQuestion,
  RecordingCaption,
  PlayingCaption,
};

std::string_view RecorderText(RecorderTextId id);

}  // namespace curvana
