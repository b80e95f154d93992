/*
 * The bytes go out in a loop that carries on after short or interrupted writes, and the first
 * failure is the one returned.
 */
#include "render/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace curvana {

int WriteOutput(std::string_view bytes, const std::string& path, Existing existing) {
  const bool toStandardOutput = path == "-";
  const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (existing == Existing::kKeep ? O_EXCL : 0);
  const int fd = toStandardOutput ? STDOUT_FILENO : open(path.c_str(), flags, 0666);
  if (fd < 0) return errno;
  int failure = 0;
  for (std::size_t done = 0; failure == 0 && done < bytes.size();) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
    } else if (n == 0) {
      failure = EIO;
    } else if (errno != EINTR) {
      failure = errno;
    }
  }
  // Standard output is neither cut nor closed here.
  if (toStandardOutput) return failure;
  struct stat status {};
  // Only a regular file longer than the new content is cut, and only after a complete write; a
  // device or a pipe has no length to set.
  if (failure == 0 && fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
      status.st_size > static_cast<off_t>(bytes.size()) &&
      ftruncate(fd, static_cast<off_t>(bytes.size())) != 0)
    failure = errno;
  // Some file systems report a failed write only on closing.
  if (close(fd) != 0 && failure == 0) failure = errno;
  return failure;
}

}  // namespace curvana
