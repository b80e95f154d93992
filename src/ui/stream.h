// Binary streams with an error status. Once a stream is in an error state it
// stays there until Reset: reads then yield zeros and writes do nothing, so a
// caller may do a whole series of transfers and look at Status() once.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/object.h"

namespace curvana {

// Stream status codes.
enum : int {
  stOk = 0,
  stError = -1,       // an invalid request (a negative seek position)
  stInitError = -2,   // the file could not be opened or created
  stReadError = -3,   // a read failed or went past the end
  stWriteError = -4,  // a write failed
  stGetError = -5,    // an object record of an unregistered type was read
  stPutError = -6,    // an object of an unregistered type was to be written
};

// Little-endian integers decoded from memory.
inline std::uint16_t LoadU16(const std::uint8_t* bytes) {
  return static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8);
}
inline std::uint32_t LoadU32(const std::uint8_t* bytes) {
  return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
         static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

// Open modes of TBufStream.
enum : std::uint16_t {
  stCreate = 0x3C00,     // create, or empty an existing file; read and write
  stOpenRead = 0x3D00,   // an existing file, read only
  stOpenWrite = 0x3D01,  // an existing file, write only
  stOpen = 0x3D02,       // an existing file, read and write
};

class TStream : public TObject {
 public:
  int Status() const { return status_; }
  // More about the error: the system's error number, or 0.
  int ErrorInfo() const { return errorInfo_; }
  // Puts the stream into an error state.
  virtual void Error(int code, int info);
  // Clears the error state.
  void Reset() {
    status_ = stOk;
    errorInfo_ = 0;
  }

  // count bytes into buffer. A read that fails, or finds fewer bytes, sets
  // stReadError and fills all of buffer with zeros.
  virtual void Read(void* buffer, std::size_t count) = 0;
  virtual void Write(const void* buffer, std::size_t count) = 0;
  // Moves the position to pos bytes from the start.
  virtual void Seek(std::int64_t pos) = 0;
  virtual std::int64_t GetPos() = 0;
  virtual std::int64_t GetSize() = 0;
  // Bytes left between the position and the end.
  std::int64_t Remaining() { return GetSize() - GetPos(); }
  // Writes out what a buffer holds.
  virtual void Flush() {}

  // Little-endian integers.
  std::uint8_t ReadU8();
  std::uint16_t ReadU16();
  std::uint32_t ReadU32();
  void WriteU8(std::uint8_t value) { Write(&value, 1); }
  void WriteU16(std::uint16_t value);
  void WriteU32(std::uint32_t value);
  // A length-prefixed string: one length byte, then that many bytes. A
  // longer text is cut to 255 bytes.
  std::string ReadString();
  void WriteString(std::string_view text);

 protected:
  // For derived streams: true when the stream may transfer; otherwise
  // zeroes buffer (when given) so that a failed read yields zeros.
  bool Usable(void* buffer = nullptr, std::size_t count = 0);

 private:
  int status_ = stOk;
  int errorInfo_ = 0;
};

// A file stream with a buffer of its own: reads are taken from the file a
// buffer at a time, writes are gathered and written out when the buffer is
// full, on Seek to another place, on Flush and when the stream is closed.
class TBufStream : public TStream {
 public:
  static constexpr std::size_t kDefaultBufferSize = 1024;

  // Opens fileName in mode (stCreate, stOpenRead, stOpenWrite or stOpen). A
  // failure leaves the stream in stInitError with the system's error number.
  // A buffer size of 0 makes every transfer go straight to the file.
  TBufStream(const std::string& fileName, std::uint16_t mode,
             std::size_t bufferSize = kDefaultBufferSize);
  ~TBufStream() override;
  TBufStream(const TBufStream&) = delete;
  TBufStream& operator=(const TBufStream&) = delete;

  void Read(void* buffer, std::size_t count) override;
  void Write(const void* buffer, std::size_t count) override;
  void Seek(std::int64_t pos) override;
  std::int64_t GetPos() override { return position_; }
  std::int64_t GetSize() override;
  void Flush() override;
  // Cuts the file at the current position.
  void Truncate();
  // Writes out the buffer and closes the file; the stream can do nothing
  // afterwards. Also done by the destructor.
  void Close();
  bool IsOpen() const { return handle_ >= 0; }
  // Writes the bytes still waiting in the buffer straight to the file, for
  // a signal handler when the program is ended abruptly: async-signal-safe
  // (pwrite only, no allocation), and harmless if the normal flush of the
  // same bytes was under way.
  void WriteOutFromSignal() const noexcept;

 private:
  // Reads count bytes at offset straight from the file; false on a failure
  // or a short read.
  bool ReadAt(std::int64_t offset, void* buffer, std::size_t count, std::size_t& got);
  bool WriteAt(std::int64_t offset, const void* buffer, std::size_t count);
  void DropReadBuffer() { readLength_ = 0; }

  // Atomic where WriteOutFromSignal reads it: a handler may interrupt any
  // update. The buffer's storage never moves.
  std::atomic<int> handle_ = -1;
  std::int64_t position_ = 0;
  std::vector<std::uint8_t> buffer_;
  // The buffer holds either bytes read from the file at bufferStart_
  // (readLength_ of them) or bytes still to be written there (writeLength_);
  // never both.
  std::atomic<std::int64_t> bufferStart_ = 0;
  std::size_t readLength_ = 0;
  std::atomic<std::size_t> writeLength_ = 0;
};

}  // namespace curvana
