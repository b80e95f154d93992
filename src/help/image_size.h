// The size of a program image at the start of a block of the chain: a DOS
// image ("MZ") by the two page words of its header, an ELF file by the
// furthest end of its tables, sections and segments.
#pragma once

#include <cstdint>

#include "ui/stream.h"

namespace curvana {

// The size of the DOS image whose 8-byte header prefix is given: N pages
// of 512 bytes, the last one holding L mod 512 bytes when L is not 0. N is
// a signed 16-bit count.
std::int64_t DosImageSize(const std::uint8_t header[8]);

// True when bytes begins with the ELF magic (7F 'E' 'L' 'F').
bool IsElfImage(const std::uint8_t* bytes, std::size_t count);

// The size of the ELF file that starts where stream.Seek(0) leads, whose
// first 8 bytes are header (already read by the caller): the end of the
// section header table or the furthest end of any section or segment
// that occupies file bytes, whichever is larger. Sections without file
// bytes (.bss) do not count. 0 when the header cannot be read or makes no
// sense. Leaves the stream's position anywhere.
std::int64_t ElfImageSize(TStream& stream, const std::uint8_t header[8]);

}  // namespace curvana
