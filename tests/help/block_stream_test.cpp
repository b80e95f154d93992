// The block chain behind a program image: the walk over "MZ" images, ELF
// files and "FB" blocks, and the two reads the help makes.
#include "help/block_stream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "base/cp437.h"
#include "help_fixtures.h"

namespace curvana {
namespace {

// A DOS image of `pages` pages whose last one holds lastPage bytes.
Bytes DosImage(std::uint16_t lastPage, std::uint16_t pages, std::size_t size) {
  // The sizes passed in the cases agree with the header. A last page of 0 counts as a full
  // 512-byte page, so (0, 2) spans 2 * 512 = 1024 bytes, while (1, 2) spans 512 + 1 = 513. The
  // size must be at least 6, or resize would cut off the header fields.
  Bytes bytes = {'M', 'Z'};
  Append16(bytes, lastPage);
  Append16(bytes, pages);
  bytes.resize(size, 0x90);
  return bytes;
}

Bytes Concat(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// The fallback is held in CP437 because titles come back in that encoding; the UTF-8 literal
// itself would not match at the accented letter.
const std::string kFallback = Cp437("Fallo al leer el título");

// The two starts are independent expectations: a file may hold a title and no help, in which case
// helpStart is -1 and titleStart is still an offset.
struct WalkCase {
  const char* name;
  Bytes file;
  std::int32_t helpStart;   // -1: not found
  std::int32_t titleStart;  // -1: not found
  std::string title;        // what ReadHelpTitle gives
};

TEST(BlockStreamTest, WalksTheChainToEachKindOnItsOwn) {
  // This help file is 30 bytes long, its own 8-byte header included. The header doubles as a block
  // header, with "HF" in the place of the kind, so a title behind an image of 1024 bytes starts at
  // 1054.
  const Bytes help = SmallHelpFile({1});
  const auto helpSize = static_cast<std::int32_t>(help.size());
  const Bytes title = TitleBlock("Curvana 1.2");
  const WalkCase cases[] = {
      {"nothing appended", DosImage(0, 2, 1024), -1, -1, kFallback},
      {"last page 0: N pages", Concat({DosImage(0, 2, 1024), help, title}), 1024,
       1024 + helpSize, "Curvana 1.2"},
      {"last page 1 of 2 pages: 513 bytes", Concat({DosImage(1, 2, 513), help, title}), 513,
       513 + helpSize, "Curvana 1.2"},
      {"title only", Concat({DosImage(0, 1, 512), title}), -1, 512, "Curvana 1.2"},
      {"empty title", Concat({DosImage(0, 1, 512), help, TitleBlock("")}), 512,
       512 + helpSize, kFallback},
      {"the first title wins", Concat({DosImage(0, 1, 512), TitleBlock("A"), TitleBlock("B")}),
       -1, 512, "A"},
      {"unknown bytes end the walk",
       Concat({DosImage(0, 1, 512), Bytes{'X', 'Y', 0, 0, 0, 0, 0, 0}, help, title}), -1, -1,
       kFallback},
      {"a block cut short", Concat({DosImage(0, 1, 512), BlockHeader(0x7777, 100), title}), -1,
       -1, kFallback},
      {"a length of -8 ends the walk", Concat({DosImage(0, 1, 512), BlockHeader(0x7777, -8), title}),
       -1, -1, kFallback},
      {"an image of no pages ends the walk", Concat({DosImage(0, 0, 8), title}), -1, -1,
       kFallback},
      {"no image: blocks from offset 0", Concat({help, title}), 0, helpSize, "Curvana 1.2"},
      {"a header cut short", Concat({DosImage(0, 1, 512), Bytes{'F', 'B', 1, 0x10}}), -1, -1,
       kFallback},
  };
  for (const WalkCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempFile file(c.file);
    for (const auto& [kind, start] : {std::pair{bkHelpFile, c.helpStart},
                                      std::pair{bkTitle, c.titleStart}}) {
      // Each kind gets a stream of its own, so the second search starts again at the front of the
      // file and owes nothing to where the first one stopped.
      std::unique_ptr<TBlockStream> stream = OpenBlock(file.Path(), kind);
      if (start < 0) {
        // A search that fails still returns a stream object; the failure shows only in its status,
        // with an error info of 0.
        EXPECT_EQ(stream->Status(), stInitError);
        EXPECT_EQ(stream->ErrorInfo(), 0);
      } else {
        ASSERT_EQ(stream->Status(), stOk);
        EXPECT_EQ(stream->BlockStart, start);
        // An opened stream stands behind the block header, ready for the payload, while BlockStart
        // keeps the offset of the header itself.
        EXPECT_EQ(stream->GetPos(), start + kBlockHeaderSize);
      }
    }
    EXPECT_EQ(ReadHelpTitle(file.Path()), c.title);
  }
}

TEST(BlockStreamTest, SeekIsCountedFromTheBlockAndNothingElseIs) {
  const Bytes help = SmallHelpFile({1});
  TempFile file(Concat({DosImage(0, 1, 512), help}));
  std::unique_ptr<TBlockStream> stream = OpenBlock(file.Path(), bkHelpFile);
  ASSERT_EQ(stream->Status(), stOk);
  // The block starts at 512, so this goes to file offset 520, where the help file keeps its index
  // offset. GetPos and GetSize still count from the start of the file: 520 and 512 + 30 = 542.
  stream->Seek(8);
  EXPECT_EQ(stream->GetPos(), 512 + 8);
  EXPECT_EQ(stream->ReadU32(), 18u);  // the help file's IndexOffset
  EXPECT_EQ(stream->GetSize(), static_cast<std::int64_t>(512 + help.size()));
}

TEST(BlockStreamTest, AMissingFileIsAnInitErrorAndALongPathIsUsedWhole) {
  std::unique_ptr<TBlockStream> missing = OpenBlock("/nonexistent/curvana", bkTitle);
  EXPECT_EQ(missing->Status(), stInitError);
  EXPECT_EQ(missing->ErrorInfo(), 0);

  const std::string name(120, 'n');
  TempFile file(Concat({DosImage(0, 1, 512), TitleBlock("Largo")}), name);
  ASSERT_GT(file.Path().size(), 79u);
  EXPECT_EQ(ReadHelpTitle(file.Path()), "Largo");
}

#if defined(CURVANA_PROGRAM)
// The build appended the help file and the title block behind the ELF
// image, of the program as linked and of a stripped one; the walk steps
// over the image by its header and finds both at the offsets where the
// build put them.
TEST(BlockStreamTest, AProgramCarriesItsHelpBehindTheElfImage) {
  const Bytes blocks = ReadFileBytes(CURVANA_HELP_BLOCKS);
  ASSERT_GT(blocks.size(), 12u);
  const std::int64_t helpSize =
      8 + (blocks[4] | blocks[5] << 8 | blocks[6] << 16 | blocks[7] << 24);
  for (const char* program : {CURVANA_PROGRAM, STRIPPED_PROGRAM}) {
    SCOPED_TRACE(program);
    const auto programSize = static_cast<std::int64_t>(std::filesystem::file_size(program));
    const std::int64_t helpStart = programSize - static_cast<std::int64_t>(blocks.size());

    std::unique_ptr<TBlockStream> help = OpenBlock(program, bkHelpFile);
    ASSERT_EQ(help->Status(), stOk);
    EXPECT_EQ(help->BlockStart, helpStart);
    std::unique_ptr<TBlockStream> title = OpenBlock(program, bkTitle);
    ASSERT_EQ(title->Status(), stOk);
    EXPECT_EQ(title->BlockStart, helpStart + helpSize);
    EXPECT_EQ(title->BlockStart + 8 + 12, programSize);  // "Curvana 1.2" is the last block
    EXPECT_EQ(ReadHelpTitle(program), "Curvana 1.2");
  }
  // The stripped program lost its symbol table: it is not a copy of the other.
  const Bytes stripped = ReadFileBytes(STRIPPED_PROGRAM);
  const std::string symbolTable(".symtab");
  EXPECT_EQ(std::search(stripped.begin(), stripped.end(), symbolTable.begin(), symbolTable.end()),
            stripped.end());
}

TEST(BlockStreamTest, AnElfProgramWithNothingAppendedHasNoBlocks) {
  // Once the walk has stepped over the ELF image there is no block left to match, so both the
  // search and the title read have to fail in their usual ways.
  EXPECT_EQ(OpenBlock(PLAIN_PROGRAM, bkHelpFile)->Status(), stInitError);
  EXPECT_EQ(ReadHelpTitle(PLAIN_PROGRAM), kFallback);
}
#endif

}  // namespace
}  // namespace curvana
