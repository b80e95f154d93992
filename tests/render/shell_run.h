// Running a program as a user does from the shell, and reading the files it
// wrote, for the end-to-end tests of the two programs.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace curvana {

struct Outcome {
  int status;
  std::string out;  // standard output
  std::string err;  // standard error
};

// Runs a shell command line with standard input from /dev/null.
inline Outcome Shell(const std::string& command) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path();
  const std::string errPath = (dir / ("render-e2e-err-" + std::to_string(getpid()))).string();
  FILE* pipe = popen((command + " </dev/null 2>" + errPath).c_str(), "r");
  Outcome run{};
  char buffer[4096];
  for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.out.append(buffer, n);
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream err(errPath, std::ios::binary);
  run.err.assign(std::istreambuf_iterator<char>(err), {});
  std::filesystem::remove(errPath);
  return run;
}

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace curvana
