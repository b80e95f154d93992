/*
 * Checks a growing in-memory byte stream: its layout, its zero-filled gaps and an error status
 * that blocks reads and writes until Reset.
 */
#include "ui/memory_stream.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace curvana {
namespace {

TEST(MemoryStream, WritesGrowTheBytesAndReadsGiveThemBack) {
  TMemoryStream s;
  s.WriteString("FB");
  s.WriteU32(0x01020304);
  // A string is stored as a length byte and its characters, a 32-bit number low byte first.
  EXPECT_EQ(s.Bytes(), (std::vector<std::uint8_t>{2, 'F', 'B', 4, 3, 2, 1}));
  s.Seek(10);  // a gap reads as zeros
  s.WriteU8(9);
  EXPECT_EQ(s.GetSize(), 11);
  s.Seek(0);
  EXPECT_EQ(s.ReadString(), "FB");
  EXPECT_EQ(s.ReadU32(), 0x01020304u);
  EXPECT_EQ(s.ReadU16(), 0);
  EXPECT_EQ(s.GetPos(), 9);
  EXPECT_EQ(s.Status(), stOk);
}

TEST(MemoryStream, ReadingPastTheEndGivesZerosAndAnErrorThatSticks) {
  TMemoryStream s({1, 2, 3});
  std::uint8_t bytes[4] = {7, 7, 7, 7};
  s.Read(bytes, sizeof bytes);
  EXPECT_EQ(s.Status(), stReadError);
  // The failed read clears all four bytes instead of leaving 1, 2, 3 in front.
  for (std::uint8_t b : bytes) EXPECT_EQ(b, 0);
  s.Seek(0);
  EXPECT_EQ(s.ReadU8(), 0);  // nothing works until Reset
  s.WriteU8(5);
  EXPECT_EQ(s.Bytes(), (std::vector<std::uint8_t>{1, 2, 3}));
  s.Reset();
  s.Seek(0);
  EXPECT_EQ(s.ReadU8(), 1);
}

TEST(MemoryStream, ANegativeSeekIsAnError) {
  TMemoryStream s;
  s.Seek(-2);
  EXPECT_EQ(s.Status(), stError);
}

}  // namespace
}  // namespace curvana
