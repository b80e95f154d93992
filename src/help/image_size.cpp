/*
 * Computes how many bytes an executable image takes up, so that a caller can step over it to what
 * follows. The DOS size comes from the header alone; the ELF size is the furthest end among the
 * header, both tables and the contents their entries describe. ElfReader loads one structure at a
 * time into a single buffer, so fields needed later are copied out before the next Load. An ELF
 * image that cannot be measured gives 0.
 */
#include "help/image_size.h"

#include <algorithm>

namespace curvana {

namespace {

constexpr std::uint8_t kElfMagic[4] = {0x7F, 'E', 'L', 'F'};
constexpr std::uint8_t kElfClass32 = 1;
constexpr std::uint8_t kElfClass64 = 2;
constexpr std::uint8_t kElfBigEndian = 2;
constexpr std::uint32_t kSectionNoBits = 8;  // SHT_NOBITS: no bytes in the file
// Ends beyond this make no sense for a file and could overflow sums.
constexpr std::uint64_t kLargestEnd = std::uint64_t{1} << 48;

// Reads the fields of one ELF structure at a given place, in the file's
// byte order and word size.
class ElfReader {
 public:
  ElfReader(TStream& stream, bool wide, bool bigEndian)
      : stream_(stream), wide_(wide), bigEndian_(bigEndian) {}

  bool Load(std::uint64_t offset, std::size_t count) {
    if (offset > kLargestEnd) return false;
    stream_.Seek(static_cast<std::int64_t>(offset));
    stream_.Read(bytes_, count);
    return stream_.Status() == stOk;
  }
  std::uint64_t Field(std::size_t at, std::size_t width) const {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < width; ++i) {
      // Takes the most significant byte first in either order: little-endian bytes 34 12 are read
      // as 12, then 34, giving 0x1234.
      const std::size_t byte = bigEndian_ ? at + i : at + width - 1 - i;
      value = value << 8 | bytes_[byte];
    }
    return value;
  }
  // An address-sized field: 8 bytes in a 64-bit file, 4 in a 32-bit one.
  std::uint64_t Word(std::size_t at64, std::size_t at32) const {
    return wide_ ? Field(at64, 8) : Field(at32, 4);
  }
  bool Wide() const { return wide_; }

 private:
  TStream& stream_;
  bool wide_;
  bool bigEndian_;
  std::uint8_t bytes_[64] = {};
};

std::uint64_t End(std::uint64_t offset, std::uint64_t size) {
  // An oversized operand yields a value just past the limit, which survives std::max and makes the
  // final check return 0; Load rejects it too.
  if (offset > kLargestEnd || size > kLargestEnd) return kLargestEnd + 1;
  return offset + size;
}

}  // namespace

std::int64_t DosImageSize(const std::uint8_t header[8]) {
  const int lastPage = LoadU16(header + 2);
  const auto pages = static_cast<std::int16_t>(LoadU16(header + 4));
  // The last page counts only its used bytes, and 0 means a full page: 3 pages with 100 in the
  // last give 1536 - 412 = 1124.
  return std::int64_t{pages} * 512 - (512 - lastPage % 512) % 512;
}

bool IsElfImage(const std::uint8_t* bytes, std::size_t count) {
  return count >= 4 && std::equal(kElfMagic, kElfMagic + 4, bytes);
}

std::int64_t ElfImageSize(TStream& stream, const std::uint8_t header[8]) {
  if (!IsElfImage(header, 8)) return 0;
  if (header[4] != kElfClass32 && header[4] != kElfClass64) return 0;
  ElfReader elf(stream, header[4] == kElfClass64, header[5] == kElfBigEndian);
  const std::size_t headerSize = elf.Wide() ? 64 : 52;
  if (!elf.Load(0, headerSize)) return 0;
  const std::uint64_t programTable = elf.Word(32, 28);
  const std::uint64_t sectionTable = elf.Word(40, 32);
  const std::uint64_t programEntry = elf.Field(elf.Wide() ? 54 : 42, 2);
  const std::uint64_t programCount = elf.Field(elf.Wide() ? 56 : 44, 2);
  const std::uint64_t sectionEntry = elf.Field(elf.Wide() ? 58 : 46, 2);
  const std::uint64_t sectionCount = elf.Field(elf.Wide() ? 60 : 48, 2);

  std::uint64_t end = headerSize;
  if (programCount > 0) {
    // Entries may be larger than the structure read here, since the table is walked by the stated
    // entry size, but not smaller.
    if (programEntry < (elf.Wide() ? 56u : 32u)) return 0;
    end = std::max(end, End(programTable, programCount * programEntry));
    for (std::uint64_t i = 0; i < programCount; ++i) {
      if (!elf.Load(End(programTable, i * programEntry), elf.Wide() ? 56 : 32)) return 0;
      end = std::max(end, End(elf.Word(8, 4), elf.Word(32, 16)));
    }
  }
  if (sectionCount > 0) {
    if (sectionEntry < (elf.Wide() ? 64u : 40u)) return 0;
    end = std::max(end, End(sectionTable, sectionCount * sectionEntry));
    for (std::uint64_t i = 0; i < sectionCount; ++i) {
      if (!elf.Load(End(sectionTable, i * sectionEntry), elf.Wide() ? 64 : 40)) return 0;
      // Such a section still states a size; counting it could put the end beyond the image's
      // actual bytes.
      if (elf.Field(4, 4) == kSectionNoBits) continue;
      end = std::max(end, End(elf.Word(24, 16), elf.Word(32, 20)));
    }
  }
  return end > kLargestEnd ? 0 : static_cast<std::int64_t>(end);
}

}  // namespace curvana
