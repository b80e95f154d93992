// Any file taken as the program's executable: the block walk must end, and
// a block it finds must be a whole header of the wanted kind inside the
// file, with the stream on its first payload byte; the title is never empty.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "help/block_stream.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

const std::string& FilePath() {
  static const std::string kPath = "/tmp/help_block_walk_fuzz." + std::to_string(getpid());
  return kPath;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace curvana;
  std::FILE* file = std::fopen(FilePath().c_str(), "wb");
  if (file == nullptr) return 0;
  const bool written = std::fwrite(data, 1, size, file) == size;
  if (std::fclose(file) != 0 || !written) return 0;

  for (const std::uint16_t kind : {bkTitle, bkHelpFile, bkStringTree}) {
    std::unique_ptr<TBlockStream> stream = OpenBlock(FilePath(), kind);
    if (stream->Status() != stOk) {
      Require(stream->Status() == stInitError && stream->ErrorInfo() == 0);
      continue;
    }
    const std::int64_t start = stream->BlockStart;
    Require(start >= 0 && start + kBlockHeaderSize <= static_cast<std::int64_t>(size));
    Require(stream->GetPos() == start + kBlockHeaderSize);
    Require(data[start] == 'F' && data[start + 1] == 'B');
    Require((data[start + 2] | data[start + 3] << 8) == kind);
    // Seek is counted from the block's header.
    stream->Seek(2);
    Require(stream->GetPos() == start + 2);
  }
  Require(!ReadHelpTitle(FilePath()).empty());
  return 0;
}
