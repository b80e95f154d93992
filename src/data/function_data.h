// The plotting data of one formula, the formula list's items, the default
// data every new formula starts from, and the check a record must pass before
// it is plotted.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "formula/real.h"

namespace curvana {

// Option bits of TFunctionData::Options, in the order of the check boxes.
enum : std::uint16_t {
  foDegrees = 0x0001,
  foDiscontinuous = 0x0002,
  foShowAxes = 0x0004,
  foGradX = 0x0008,
  foGradY = 0x0010,
  foFrame = 0x0020,
  foTriple = 0x0040,
};

// Fields in transfer order: the data pane's controls exchange them one after
// the other, in this order.
struct TFunctionData {
  std::uint16_t Options = 0;
  Real WinY2 = 0, WinY1 = 0, WinX1 = 0, WinX2 = 0;
  Real A = 0, B = 0, P = 0;
  Real U = 0, V = 0;
  Real FrameY1 = 0, FrameY2 = 0, FrameX1 = 0, FrameX2 = 0;
  std::uint8_t GraphColor = 0, AxesColor = 0, FrameColor = 0;

  bool operator==(const TFunctionData&) const = default;
};

// The byte record of a TFunctionData as the data pane transfers it: the
// 16-bit options, the 13 reals, the 3 colour bytes, without gaps.
inline constexpr std::size_t kFunctionDataRecordSize = 2 + 13 * sizeof(Real) + 3;
void StoreFunctionData(const TFunctionData& data, void* record);
TFunctionData LoadFunctionData(const void* record);

// The initial default data for a graphics screen whose highest column and row
// are maxX and maxY (both 0 without graphics).
TFunctionData InitialDefaultData(int maxX, int maxY);

// A formula: its text (at most 100 characters, CP437) and its data.
struct TFunctionRec {
  static constexpr std::size_t kMaxFormula = 100;
  std::string Formula;
  TFunctionData Data;
};

// The formula list's entry; it owns a copy of the record it was made from.
class TFunctionItem {
 public:
  explicit TFunctionItem(const TFunctionRec& rec) : rec_(std::make_unique<TFunctionRec>(rec)) {}
  TFunctionRec& Rec() { return *rec_; }
  const TFunctionRec& Rec() const { return *rec_; }

 private:
  std::unique_ptr<TFunctionRec> rec_;
};

// The coordinate check: (1) WinX1 < WinX2, (2) WinY1 < WinY2, (3) FrameX1 <
// FrameX2, (4) FrameY1 < FrameY2, in this order. Returns the number of the
// first check that fails, or 0 when all pass; then the frame's right and
// bottom edges are limited to maxX and maxY.
int CheckCoordinates(TFunctionData& data, int maxX, int maxY);

// The first two checks alone (the window), for a screen without graphics,
// where no frame can be plotted.
int CheckWindow(const TFunctionData& data);

// The messages of the four checks, by number 1 to 4 (CP437).
std::string_view CoordinateErrorText(int number);

}  // namespace curvana
