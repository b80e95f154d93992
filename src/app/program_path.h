// Where the running program's own file is found, so that the help can be
// read from it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace curvana {

// The system's name for the running executable. Opened, it is the file
// that runs, even after the file on disk has been replaced or removed.
inline constexpr const char* kRunningExecutable = "/proc/self/exe";

// A path that opens the running program for reading: runningExecutable
// when it can be opened; otherwise programName (the first command-line
// element) looked up as a shell finds a command, in the PATH and the
// working directory of now. Empty when neither gives one.
std::string FindProgramPath(std::string_view programName,
                            const char* runningExecutable = kRunningExecutable);

// The lookup of a command name: a name with a slash is taken as it is; a
// bare name is looked for in each folder of pathVariable in turn (an empty
// folder is the working directory), the first where isProgram holds wins.
// A relative result is made absolute against workingDirectory. Empty when
// the name is empty or no folder holds it.
std::string ResolveProgramName(std::string_view name, std::string_view pathVariable,
                               std::string_view workingDirectory,
                               const std::function<bool(const std::string&)>& isProgram);

}  // namespace curvana
