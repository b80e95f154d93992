#include "help/block_stream.h"

#include <climits>

#include "help/help_texts.h"
#include "help/image_size.h"

namespace curvana {

namespace {

// Walks the chain of stream from offset 0; true with BlockStart on the
// header of the first block of kind. Every step must move forward and stay
// inside the file, so the walk ends on any file.
bool FindBlock(TBlockStream& stream, std::uint16_t kind) {
  const std::int64_t size = stream.GetSize();
  std::int64_t start = 0;
  while (stream.Status() == stOk && start <= size - kBlockHeaderSize) {
    stream.BlockStart = static_cast<std::int32_t>(start);
    std::uint8_t header[kBlockHeaderSize];
    stream.Seek(0);
    stream.Read(header, sizeof header);
    if (stream.Status() != stOk) return false;
    std::int64_t step = 0;
    if (LoadU16(header) == kDosImageSignature) {
      step = DosImageSize(header);
    } else if (IsElfImage(header, sizeof header)) {
      step = ElfImageSize(stream, header);
    } else if (LoadU16(header) == kBlockSignature) {
      if (LoadU16(header + 2) == kind) return true;
      step = std::int64_t{static_cast<std::int32_t>(LoadU32(header + 4))} + kBlockHeaderSize;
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
