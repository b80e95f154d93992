/*
 * Moves bytes, little-endian integers and short strings between memory and a file, with a sticky
 * status that turns later transfers into no-ops. TBufStream uses one buffer for both directions:
 * Read flushes waiting writes first and Write drops the bytes read ahead, so the two do not mix.
 * File access goes by explicit offsets through pread and pwrite, with position_ kept by the stream
 * itself. The order in which the atomic fields are updated matters to WriteOutFromSignal.
 */
#include "ui/stream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace curvana {

void TStream::Error(int code, int info) {
  status_ = code;
  errorInfo_ = info;
}

bool TStream::Usable(void* buffer, std::size_t count) {
  if (status_ == stOk) return true;
  if (buffer != nullptr) std::memset(buffer, 0, count);
  return false;
}

std::uint8_t TStream::ReadU8() {
  std::uint8_t value = 0;
  Read(&value, 1);
  return value;
}

std::uint16_t TStream::ReadU16() {
  std::uint8_t bytes[2];
  Read(bytes, sizeof bytes);
  return LoadU16(bytes);
}

std::uint32_t TStream::ReadU32() {
  std::uint8_t bytes[4];
  Read(bytes, sizeof bytes);
  return LoadU32(bytes);
}

void TStream::WriteU16(std::uint16_t value) {
  const std::uint8_t bytes[2] = {static_cast<std::uint8_t>(value),
                                 static_cast<std::uint8_t>(value >> 8)};
  Write(bytes, sizeof bytes);
}

void TStream::WriteU32(std::uint32_t value) {
  const std::uint8_t bytes[4] = {
      static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
      static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
  Write(bytes, sizeof bytes);
}

std::string TStream::ReadString() {
  const std::uint8_t length = ReadU8();
  std::string text(length, '\0');
  if (length > 0) Read(text.data(), length);
  // A text cut short gives an empty string, not a row of zero bytes.
  if (Status() != stOk) return {};
  return text;
}

void TStream::WriteString(std::string_view text) {
  const std::size_t length = std::min<std::size_t>(text.size(), 255);
  WriteU8(static_cast<std::uint8_t>(length));
  if (length > 0) Write(text.data(), length);
}

namespace {

int OpenFlags(std::uint16_t mode) {
  switch (mode) {
    case stCreate:
      return O_RDWR | O_CREAT | O_TRUNC;
    case stOpenRead:
      return O_RDONLY;
    case stOpenWrite:
      return O_WRONLY;
    case stOpen:
      return O_RDWR;
    default:
      return -1;
  }
}

// Writes all size bytes at offset, again after an interruption; 0, or the
// error number (ENOSPC for a write that took nothing). Async-signal-safe:
// pwrite only, no allocation, no locks.
int PwriteAll(int fd, const std::uint8_t* bytes, std::size_t size, std::int64_t offset) noexcept {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = ::pwrite(fd, bytes + done, size - done,
                               static_cast<off_t>(offset) + static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return n < 0 ? errno : ENOSPC;
    done += static_cast<std::size_t>(n);
  }
  return 0;
}

}  // namespace

TBufStream::TBufStream(const std::string& fileName, std::uint16_t mode, std::size_t bufferSize)
    : buffer_(bufferSize) {
  const int flags = OpenFlags(mode);
  if (flags < 0) {
    Error(stInitError, EINVAL);
    return;
  }
  // A signal can interrupt open, which is then tried again.
  do {
    handle_ = ::open(fileName.c_str(), flags | O_CLOEXEC, 0666);
  } while (handle_ < 0 && errno == EINTR);
  if (handle_ < 0) Error(stInitError, errno);
}

TBufStream::~TBufStream() {
  Close();
}

void TBufStream::Close() {
  if (handle_ < 0) return;
  // Flushing needs the open handle. handle_ becomes -1 before the descriptor is closed, so a
  // signal handler does not write to a number that may already belong to another file.
  Flush();
  ::close(handle_.exchange(-1));
  DropReadBuffer();
}

bool TBufStream::ReadAt(std::int64_t offset, void* buffer, std::size_t count, std::size_t& got) {
  got = 0;
  auto* bytes = static_cast<std::uint8_t*>(buffer);
  while (got < count) {
    const ssize_t n = ::pread(handle_, bytes + got, count - got,
                              static_cast<off_t>(offset) + static_cast<off_t>(got));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      Error(stReadError, errno);
      return false;
    }
    // End of file: the result is still true with got below count, so callers have to compare got.
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  return true;
}

bool TBufStream::WriteAt(std::int64_t offset, const void* buffer, std::size_t count) {
  const int error = PwriteAll(handle_, static_cast<const std::uint8_t*>(buffer), count, offset);
  if (error != 0) Error(stWriteError, error);
  return error == 0;
}

void TBufStream::Read(void* buffer, std::size_t count) {
  if (handle_ < 0 && Status() == stOk) Error(stReadError, EBADF);
  if (!Usable(buffer, count)) return;
  // Waiting bytes go out first, since the buffer may be refilled below and the file must hold them
  // before it is read. If that fails, the second check zeroes the caller's buffer.
  Flush();
  if (!Usable(buffer, count)) return;
  auto* out = static_cast<std::uint8_t*>(buffer);
  std::size_t done = 0;
  while (done < count) {
    const std::int64_t bufferEnd = bufferStart_ + static_cast<std::int64_t>(readLength_);
    if (position_ >= bufferStart_ && position_ < bufferEnd) {
      const auto offset = static_cast<std::size_t>(position_ - bufferStart_);
      const std::size_t n = std::min(count - done, readLength_ - offset);
      std::memcpy(out + done, buffer_.data() + offset, n);
      done += n;
      position_ += static_cast<std::int64_t>(n);
      continue;
    }
    std::size_t got = 0;
    // With a 1024-byte buffer and 10 bytes taken, a request for 1020 copies the 1014 left and
    // refills for the last 6. When 1024 or more are still to come, the buffer is bypassed.
    if (count - done >= buffer_.size()) {
      // Larger than the buffer: straight into the caller's memory.
      if (ReadAt(position_, out + done, count - done, got) && got == count - done) {
        position_ += static_cast<std::int64_t>(got);
        return;
      }
    } else {
      // Emptied before bufferStart_ moves, so that a failed refill cannot leave old bytes paired
      // with the new offset.
      DropReadBuffer();
      bufferStart_.store(position_, std::memory_order_relaxed);
      if (ReadAt(position_, buffer_.data(), buffer_.size(), got) && got > 0) {
        readLength_ = got;
        continue;
      }
    }
    // End of file gives error number 0; a system error has already been set by ReadAt. Bytes
    // copied earlier are wiped as well, so the caller gets no partial result.
    if (Status() == stOk) Error(stReadError, 0);
    std::memset(buffer, 0, count);
    return;
  }
}

void TBufStream::Write(const void* buffer, std::size_t count) {
  if (handle_ < 0 && Status() == stOk) Error(stWriteError, EBADF);
  if (!Usable() || count == 0) return;
  DropReadBuffer();
  const std::int64_t pendingEnd = bufferStart_ + static_cast<std::int64_t>(writeLength_);
  // The buffer describes one unbroken run of bytes, so a write elsewhere, as after Seek, sends out
  // the old run first.
  if (writeLength_ > 0 && position_ != pendingEnd) Flush();
  // With 1000 of 1024 bytes waiting, 100 more flush the 1000 and start a new run, while 1024 or
  // more go straight to the file.
  if (writeLength_ + count > buffer_.size()) {
    Flush();
    if (count >= buffer_.size()) {
      if (WriteAt(position_, buffer, count)) position_ += static_cast<std::int64_t>(count);
      return;
    }
  }
  if (!Usable()) return;
  const std::size_t length = writeLength_.load(std::memory_order_relaxed);
  // The start is stored before the length, because the signal handler relies on it once it sees a
  // length above 0.
  if (length == 0) bufferStart_.store(position_, std::memory_order_relaxed);
  std::memcpy(buffer_.data() + length, buffer, count);
  // Published after the bytes, for WriteOutFromSignal.
  writeLength_.store(length + count, std::memory_order_release);
  position_ += static_cast<std::int64_t>(count);
}

void TBufStream::Flush() {
  if (writeLength_ == 0) return;
  // The bytes count as waiting until they are written, for WriteOutFromSignal.
  if (Status() == stOk && handle_ >= 0) WriteAt(bufferStart_, buffer_.data(), writeLength_);
  writeLength_.store(0, std::memory_order_release);
}

void TBufStream::WriteOutFromSignal() const noexcept {
  const int handle = handle_.load();
  const std::size_t length = writeLength_.load(std::memory_order_acquire);
  const std::int64_t start = bufferStart_.load(std::memory_order_relaxed);
  if (handle >= 0) PwriteAll(handle, buffer_.data(), length, start);
}

void TBufStream::Seek(std::int64_t pos) {
  if (!Usable()) return;
  if (pos < 0) {
    Error(stError, EINVAL);
    return;
  }
  position_ = pos;
}

std::int64_t TBufStream::GetSize() {
  if (handle_ < 0) return 0;
  struct stat info {};
  std::int64_t size = 0;
  if (::fstat(handle_, &info) == 0) size = static_cast<std::int64_t>(info.st_size);
  // Waiting bytes may reach past the end of the file: 20 bytes at offset 90 of a 100-byte file
  // make 110.
  if (writeLength_ > 0)
    size = std::max(size, bufferStart_ + static_cast<std::int64_t>(writeLength_));
  return size;
}

void TBufStream::Truncate() {
  if (!Usable()) return;
  // Waiting bytes go out before the cut, or a later flush could lengthen the file again. Bytes
  // read ahead may lie past the new end, so they are dropped.
  Flush();
  DropReadBuffer();
  if (Usable() && ::ftruncate(handle_, static_cast<off_t>(position_)) != 0)
    Error(stWriteError, errno);
}

}  // namespace curvana
