// Writing a picture or a cast where the command line says: a file, or
// standard output for "-".
#pragma once

#include <string>
#include <string_view>

namespace curvana {

enum class Existing { kReplace, kKeep };

// Writes bytes to path; 0, or the errno of what failed (EEXIST: the file is
// there and existing says to keep it). A file that is there is written over
// in place and then cut to the new length, not emptied first: ext4 writes a
// file emptied and written again out to the disc when it is closed, which
// would take longer than drawing the picture.
int WriteOutput(std::string_view bytes, const std::string& path,
                Existing existing = Existing::kReplace);

}  // namespace curvana
