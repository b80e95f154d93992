/*
 * Exercises the buffered file stream against real files in a temporary directory made for each
 * test. Most cases write through a stream, let it flush or close, and then read the raw bytes with
 * a plain ifstream, so a mistake shared by the stream's reading and writing can't hide. The error
 * cases rely on a sticky status: the first error stays, reads then give zeros and writes do
 * nothing until Reset.
 */
#include "ui/stream.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace curvana {
namespace {

class StreamTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the X's in place, so this must be a writable array and not a pointer to a
    // literal.
    char pattern[] = "/tmp/curvana_stream_XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string Path(const char* name) const { return (dir_ / name).string(); }
  std::vector<std::uint8_t> FileBytes(const char* name) const {
    std::ifstream in(Path(name), std::ios::binary);
    // Stream buffer iterators deliver raw bytes, whitespace included. A missing file gives an
    // empty vector, just as an empty file does.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void MakeFile(const char* name, const std::vector<std::uint8_t>& bytes) const {
    std::ofstream out(Path(name), std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }

  std::filesystem::path dir_;
};

std::vector<std::uint8_t> Pattern(std::size_t n) {
  std::vector<std::uint8_t> bytes(n);
  // The step 7 is odd, so the values repeat only after 256 bytes and a piece put in the wrong
  // place shows up. The first four are 3, 10, 17 and 24.
  for (std::size_t i = 0; i < n; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
  return bytes;
}

// Round trips in pieces of several sizes, through buffers smaller than, equal
// to and larger than the pieces.
TEST_F(StreamTest, WriteThenReadBackInPiecesForEveryBufferSize) {
  const std::vector<std::uint8_t> data = Pattern(5000);
  // The largest size holds all 5000 bytes at once; the smallest is 0.
  for (std::size_t bufferSize : {0, 1, 12, 1024, 8192}) {
    SCOPED_TRACE(bufferSize);
    {
      TBufStream out(Path("round.bin"), stCreate, bufferSize);
      ASSERT_EQ(out.Status(), stOk);
      std::size_t done = 0;
      // The pieces run 1, 4, 13, 40, 121, 364, 1093, 280, 841, 1024 and so on, so one of them
      // equals the 1024-byte buffer. The + 1 keeps a piece from being 0, which would loop forever.
      // The last one is cut to the 265 bytes that remain.
      for (std::size_t piece = 1; done < data.size(); piece = piece * 3 % 1500 + 1) {
        const std::size_t n = std::min(piece, data.size() - done);
        out.Write(data.data() + done, n);
        done += n;
      }
      // Position and size must count bytes that may still be in the buffer.
      EXPECT_EQ(out.GetPos(), 5000);
      EXPECT_EQ(out.GetSize(), 5000);
      EXPECT_EQ(out.Status(), stOk);
    }
    // The stream's block has ended, so its destructor has written out the rest; reading the file
    // earlier could miss the tail.
    EXPECT_EQ(FileBytes("round.bin"), data);

    TBufStream in(Path("round.bin"), stOpenRead, bufferSize);
    std::vector<std::uint8_t> back(data.size());
    std::size_t done = 0;
    // Other sizes than for writing, so the two sides don't share boundaries: 2, 11, then 56, 281,
    // 106 and 531 in turn.
    for (std::size_t piece = 2; done < back.size(); piece = piece * 5 % 1300 + 1) {
      const std::size_t n = std::min(piece, back.size() - done);
      in.Read(back.data() + done, n);
      done += n;
    }
    EXPECT_EQ(in.Status(), stOk);
    EXPECT_EQ(back, data);
  }
}

TEST_F(StreamTest, WritesAreHeldInTheBufferUntilFlush) {
  TBufStream out(Path("held.bin"), stCreate, 1024);
  out.WriteU32(0x11223344);
  // The file is looked at through a second handle while the stream is still open, which is how
  // held bytes are told from written ones.
  EXPECT_TRUE(FileBytes("held.bin").empty());
  out.Flush();
  EXPECT_EQ(FileBytes("held.bin"), (std::vector<std::uint8_t>{0x44, 0x33, 0x22, 0x11}));
}

TEST_F(StreamTest, IntegersAndStringsAreLittleEndianAndLengthPrefixed) {
  {
    TBufStream out(Path("fields.bin"), stCreate);
    out.WriteU8(0xAB);
    out.WriteU16(0x1234);
    out.WriteU32(0xCAFEBABE);
    out.WriteString("FB");
    // An empty string still takes one byte, its length 0.
    out.WriteString("");
  }
  EXPECT_EQ(FileBytes("fields.bin"),
            (std::vector<std::uint8_t>{0xAB, 0x34, 0x12, 0xBE, 0xBA, 0xFE, 0xCA, 2, 'F', 'B', 0}));
  TBufStream in(Path("fields.bin"), stOpenRead);
  EXPECT_EQ(in.ReadU8(), 0xAB);
  EXPECT_EQ(in.ReadU16(), 0x1234);
  EXPECT_EQ(in.ReadU32(), 0xCAFEBABEu);
  EXPECT_EQ(in.ReadString(), "FB");
  EXPECT_EQ(in.ReadString(), "");
  EXPECT_EQ(in.Status(), stOk);
}

TEST_F(StreamTest, LongStringsAreCutTo255Bytes) {
  {
    TBufStream out(Path("long.bin"), stCreate);
    out.WriteString(std::string(300, 'x'));
  }
  TBufStream in(Path("long.bin"), stOpenRead);
  EXPECT_EQ(in.ReadString(), std::string(255, 'x'));
  // One length byte plus 255 characters. A single byte can't count further, so the other 45 are
  // dropped.
  EXPECT_EQ(in.GetSize(), 256);
}

TEST_F(StreamTest, AMissingFileGivesAnInitErrorWithTheSystemReason) {
  // stCreate is left out because it would make the file; below it fails only for want of a
  // directory.
  for (std::uint16_t mode : {stOpenRead, stOpenWrite, stOpen}) {
    TBufStream s(Path("absent.bin"), mode);
    EXPECT_EQ(s.Status(), stInitError);
    EXPECT_EQ(s.ErrorInfo(), ENOENT);
    EXPECT_FALSE(s.IsOpen());
  }
  TBufStream inMissingDir(Path("no/such/dir.bin"), stCreate);
  EXPECT_EQ(inMissingDir.Status(), stInitError);
}

TEST_F(StreamTest, ReadingPastTheEndGivesZerosAndAReadError) {
  MakeFile("short.bin", {1, 2, 3});
  TBufStream in(Path("short.bin"), stOpenRead);
  std::uint8_t bytes[8];
  // The filler proves that Read itself stores the zeros. The three bytes that do exist are zeroed
  // too: a short read delivers nothing.
  std::fill(std::begin(bytes), std::end(bytes), 0xEE);
  in.Read(bytes, sizeof bytes);
  EXPECT_EQ(in.Status(), stReadError);
  for (std::uint8_t b : bytes) EXPECT_EQ(b, 0);
}

TEST_F(StreamTest, AfterAnErrorReadsGiveZerosAndWritesDoNothing) {
  MakeFile("data.bin", {9, 9, 9, 9});
  TBufStream s(Path("data.bin"), stOpen);
  s.Seek(-1);
  EXPECT_EQ(s.Status(), stError);
  EXPECT_EQ(s.ReadU32(), 0u);
  // A valid Seek doesn't clear the error, so the write after it must still be ignored.
  s.Seek(0);
  s.WriteU8(1);
  // Flushing makes sure an ignored byte isn't merely waiting in the buffer.
  s.Flush();
  EXPECT_EQ(FileBytes("data.bin"), (std::vector<std::uint8_t>{9, 9, 9, 9}));
  s.Reset();
  s.Seek(0);
  EXPECT_EQ(s.ReadU32(), 0x09090909u);
}

TEST_F(StreamTest, ReadingAMissingFileStreamYieldsZeros) {
  TBufStream s(Path("absent.bin"), stOpenRead);
  EXPECT_EQ(s.ReadU16(), 0);
  EXPECT_EQ(s.ReadString(), "");
  // A read failing on a good stream would give stReadError; here it must not replace the reason
  // for the failed opening.
  EXPECT_EQ(s.Status(), stInitError);  // the first error stays
}

TEST_F(StreamTest, SeekOverwritesInPlaceAndReadsSeeTheWrites) {
  MakeFile("patch.bin", Pattern(40));
  TBufStream s(Path("patch.bin"), stOpen, 16);
  std::uint8_t first[4];
  s.Read(first, 4);  // fills the read buffer
  // Bytes 2 and 3 are already in the read buffer, so a write that reached only the file would
  // leave a stale copy for the next read.
  s.Seek(2);
  s.WriteU16(0xBEEF);
  s.Seek(0);
  // The pattern starts 3, 10 and the word is stored as EF BE, so the value is 0xBEEF0A03.
  EXPECT_EQ(s.ReadU32(),
            static_cast<std::uint32_t>(first[0] | first[1] << 8 | 0xEF << 16 | 0xBE << 24));
  s.Seek(50);  // past the end: the gap reads as zeros in the file
  s.WriteU8(0x5A);
  // The file had 40 bytes; one byte written at offset 50 makes it 51, with 40 to 49 as the gap.
  EXPECT_EQ(s.GetSize(), 51);
  s.Close();
  const std::vector<std::uint8_t> bytes = FileBytes("patch.bin");
  ASSERT_EQ(bytes.size(), 51u);
  EXPECT_EQ(bytes[45], 0);
  EXPECT_EQ(bytes[50], 0x5A);
}

TEST_F(StreamTest, CreateReplacesAnExistingFileAndTruncateCutsIt) {
  MakeFile("old.bin", Pattern(100));
  {
    TBufStream s(Path("old.bin"), stCreate);
    EXPECT_EQ(s.GetSize(), 0);
    s.Write(Pattern(10).data(), 10);
    s.Seek(4);
    // Truncate cuts at the current position, here 4, though ten bytes were written just before.
    s.Truncate();
    EXPECT_EQ(s.GetSize(), 4);
  }
  EXPECT_EQ(FileBytes("old.bin"), (std::vector<std::uint8_t>{3, 10, 17, 24}));
}

TEST_F(StreamTest, DirectionOfTheOpenModeIsEnforced) {
  MakeFile("ro.bin", {1, 2});
  {
    TBufStream readOnly(Path("ro.bin"), stOpenRead, 0);
    readOnly.WriteU8(7);
    EXPECT_EQ(readOnly.Status(), stWriteError);
    // EBADF is the system's answer to a write on a descriptor opened for reading.
    EXPECT_EQ(readOnly.ErrorInfo(), EBADF);
  }
  TBufStream writeOnly(Path("ro.bin"), stOpenWrite);
  EXPECT_EQ(writeOnly.ReadU8(), 0);
  EXPECT_EQ(writeOnly.Status(), stReadError);
}

TEST_F(StreamTest, AnUnknownModeIsAnInitError) {
  TBufStream s(Path("x.bin"), 0x1234);
  EXPECT_EQ(s.Status(), stInitError);
  // The mode must be refused before anything is created on disk.
  EXPECT_FALSE(std::filesystem::exists(Path("x.bin")));
}

}  // namespace
}  // namespace curvana
