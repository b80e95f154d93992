// The help travels inside the program's own executable, as a chain of
// blocks behind the program image. TBlockStream finds one block of a given
// kind by walking the chain from the start of the file, and then reads it as
// if it were a file of its own: Seek is counted from the block's header,
// every other operation (reads, position, size) works on the whole file.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ui/stream.h"

namespace curvana {

// Block kinds of the chain: the value of the two bytes behind "FB".
enum : std::uint16_t {
  bkTitle = 0x1001,       // the help window's title, a length-prefixed string
  bkStringTree = 0x1002,  // a string tree (see string_node.h)
  bkHelpFile = 0x4648,    // the help file; its magic "FBHF" is the block header
};

// Signatures at the start of a block (the first two bytes, little-endian).
inline constexpr std::uint16_t kDosImageSignature = 0x5A4D;  // "MZ"
inline constexpr std::uint16_t kBlockSignature = 0x4246;     // "FB"
// A block header: signature, kind, and the length of what follows it.
inline constexpr int kBlockHeaderSize = 8;

class TBlockStream : public TBufStream {
 public:
  // Opens fileName for reading only; the search is OpenBlock's.
  explicit TBlockStream(const std::string& fileName);

  // Moves to BlockStart + pos.
  void Seek(std::int64_t pos) override;

  // File offset of the header of the block that was found; 0 before the
  // search and when none was found.
  std::int32_t BlockStart = 0;
};

// Opens fileName (the whole name is used) and walks the chain from offset 0
// to the first block of kind. Found: the stream is ok and reads from the
// block's first payload byte. Not found, or the file cannot be opened: the
// stream is in stInitError with error information 0.
std::unique_ptr<TBlockStream> OpenBlock(const std::string& fileName, std::uint16_t kind);

// The title of the help window from the bkTitle block of fileName; the
// fallback text when the file, the block or a title in it is missing.
std::string ReadHelpTitle(const std::string& fileName);

}  // namespace curvana
