// One row of cells that a view fills before writing it to the screen with
// TView::WriteLine or WriteBuf. Text is CP437 bytes; positions outside the
// buffer are ignored.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "ui/driver/display.h"

namespace curvana {

class TDrawBuffer {
 public:
  static constexpr int kMaxWidth = 256;

  // count copies of c with attribute attr from indent on; c == 0 keeps the
  // characters there and attr == 0 keeps the attributes.
  void MoveChar(int indent, char c, std::uint8_t attr, int count);
  // The text from indent on; attr == 0 keeps the attributes. Returns the
  // number of cells written.
  int MoveStr(int indent, std::string_view str, std::uint8_t attr);
  // Text with ~hot~ parts: each tilde switches between the low byte of attrs
  // (normal) and the high byte (highlighted); tildes take no cell. Returns
  // the number of cells written.
  int MoveCStr(int indent, std::string_view str, std::uint16_t attrs);
  // count cells copied from source.
  void MoveBuf(int indent, const TScreenCell* source, int count);
  void PutAttribute(int indent, std::uint8_t attr);
  void PutChar(int indent, char c);

  const TScreenCell* Data() const { return cells_.data(); }
  const TScreenCell& operator[](int index) const { return cells_[index]; }

 private:
  std::array<TScreenCell, kMaxWidth> cells_{};
};

// The number of cells a ~hot~ text takes (its length without the tildes).
int CStrLen(std::string_view str);

// The hot letter of a ~hot~ text (the first character after the first
// tilde), upper-cased; 0 when there is none.
char HotKey(std::string_view str);

}  // namespace curvana
