/*
 * Finds a path to the running program: the system's name for the executable first, then a search
 * by command name. The search takes the PATH, the working directory and the file test as
 * arguments, so it reads nothing from the environment itself.
 */
#include "app/program_path.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace curvana {

namespace {

// A regular file that may be run.
bool IsProgramFile(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(path.c_str(), X_OK) == 0;
}

bool CanOpen(const char* path) {
  const int fd = open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  close(fd);
  return true;
}

std::string Absolute(const std::string& path, std::string_view workingDirectory) {
  // Without a known working directory a relative path stays as it is.
  if (path.empty() || path.front() == '/' || workingDirectory.empty()) return path;
  std::string absolute(workingDirectory);
  if (absolute.back() != '/') absolute += '/';
  return absolute + path;
}

}  // namespace

std::string ResolveProgramName(std::string_view name, std::string_view pathVariable,
                               std::string_view workingDirectory,
                               const std::function<bool(const std::string&)>& isProgram) {
  if (name.empty()) return {};
  // A name with a slash skips isProgram, so the path returned here may name no file.
  if (name.find('/') != std::string_view::npos) return Absolute(std::string(name), workingDirectory);
  while (true) {
    const std::size_t colon = pathVariable.find(':');
    // An empty pathVariable or a trailing colon still gives one empty folder: "/bin:" tries
    // /bin/name, then name in the working directory.
    const std::string_view folder = pathVariable.substr(0, colon);
    std::string candidate = folder.empty() ? std::string(name)
                                           : std::string(folder) + "/" + std::string(name);
    candidate = Absolute(candidate, workingDirectory);
    if (isProgram(candidate)) return candidate;
    if (colon == std::string_view::npos) return {};
    pathVariable.remove_prefix(colon + 1);
  }
}

std::string FindProgramPath(std::string_view programName, const char* runningExecutable) {
  if (CanOpen(runningExecutable)) return runningExecutable;
  const char* path = std::getenv("PATH");
  std::error_code error;
  // On failure current_path sets error and gives an empty path instead of throwing; relative
  // results then stay relative.
  const std::string workingDirectory = std::filesystem::current_path(error).string();
  // Without a PATH a bare name is found nowhere.
  if (path == nullptr && programName.find('/') == std::string_view::npos) return {};
  // A PATH that is set but empty gets here and searches the working directory.
  return ResolveProgramName(programName, path ? path : "", workingDirectory, IsProgramFile);
}

}  // namespace curvana
