/*
 * Finds a block by hopping from header to header, then leaves the stream at its payload. OpenBlock
 * opens the file and hands the stream to FindBlock, which moves BlockStart along so that Seek(0)
 * lands on each header in turn. A failed walk becomes a stream error, which ReadHelpTitle checks
 * after its read and answers with the fallback text.
 */
#include "help/block_stream.h"

#include <climits>

#include "help/help_texts.h"
#include "help/image_size.h"

namespace curvana {

namespace {

std::uint16_t Word(const std::uint8_t* bytes) {
  return static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8);
}

std::int32_t Long(const std::uint8_t* bytes) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(bytes[0]) |
                                   static_cast<std::uint32_t>(bytes[1]) << 8 |
                                   static_cast<std::uint32_t>(bytes[2]) << 16 |
                                   static_cast<std::uint32_t>(bytes[3]) << 24);
}

// Walks the chain of stream from offset 0; true with BlockStart on the
// header of the first block of kind. Every step must move forward and stay
// inside the file, so the walk ends on any file.
bool FindBlock(TBlockStream& stream, std::uint16_t kind) {
  const std::int64_t size = stream.GetSize();
  std::int64_t start = 0;
  // A whole header must fit; a file under 8 bytes makes the bound negative and skips the loop.
  while (stream.Status() == stOk && start <= size - kBlockHeaderSize) {
    stream.BlockStart = static_cast<std::int32_t>(start);
    std::uint8_t header[kBlockHeaderSize];
    stream.Seek(0);
    stream.Read(header, sizeof header);
    if (stream.Status() != stOk) return false;
    std::int64_t step = 0;
    if (Word(header) == kDosImageSignature) {
      step = DosImageSize(header);
    } else if (IsElfImage(header, sizeof header)) {
      step = ElfImageSize(stream);
    } else if (Word(header) == kBlockSignature) {
      // The header has just been read, so the stream already stands on the payload.
      if (Word(header + 2) == kind) return true;
      // The length excludes the header: a block at 100 with length 20 puts the next one at 128.
      step = static_cast<std::int64_t>(Long(header + 4)) + kBlockHeaderSize;
    }
    if (step <= 0) return false;
    start += step;
    // Block offsets are 32-bit.
    if (start > INT32_MAX) return false;
  }
  return false;
}

}  // namespace

TBlockStream::TBlockStream(const std::string& fileName) : TBufStream(fileName, stOpenRead) {}

void TBlockStream::Seek(std::int64_t pos) {
  // The qualified call reaches the base; an unqualified one would recurse.
  TBufStream::Seek(BlockStart + pos);
}

std::unique_ptr<TBlockStream> OpenBlock(const std::string& fileName, std::uint16_t kind) {
  auto stream = std::make_unique<TBlockStream>(fileName);
  if (stream->Status() != stOk || !FindBlock(*stream, kind)) {
    // The walk leaves BlockStart at the last header tried.
    stream->BlockStart = 0;
    stream->Error(stInitError, 0);
  }
  return stream;
}

std::string ReadHelpTitle(const std::string& fileName) {
  std::unique_ptr<TBlockStream> stream = OpenBlock(fileName, bkTitle);
  std::string title = stream->ReadString();
  if (stream->Status() != stOk || title.empty()) title = HelpText(HelpTextId::kTitleNotRead);
  return title;
}

}  // namespace curvana
