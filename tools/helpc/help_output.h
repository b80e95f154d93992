// Writing a compiled help as a help file with its title block, through the
// program's own help file writer; and appending such blocks to a program.
#pragma once

#include <string>

#include "help_source.h"

namespace curvana {

// Writes help to path (through a temporary file, so that a failure leaves
// nothing behind). False with error set on a failure.
bool WriteHelpFile(const CompiledHelp& help, const std::string& path, std::string& error);

// Appends the bytes of blocksPath to the end of executablePath.
bool AppendBlocks(const std::string& blocksPath, const std::string& executablePath,
                  std::string& error);

}  // namespace curvana
