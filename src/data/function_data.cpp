/*
 * Packs a formula's plotting data into a gap-free byte record and back, supplies its starting
 * values, and checks window and frame before plotting. Storing and loading walk the same field
 * list, so the two directions cannot disagree on the order of the reals. The check yields 0 or a
 * number from 1 to 4, and that number selects the message to show.
 */
#include "data/function_data.h"

#include <cstring>

#include "base/cp437.h"

namespace curvana {
namespace {

// The reals of a record, in transfer order.
std::array<Real TFunctionData::*, 13> RealFields() {
  return {&TFunctionData::WinY2,   &TFunctionData::WinY1,   &TFunctionData::WinX1,
          &TFunctionData::WinX2,   &TFunctionData::A,       &TFunctionData::B,
          &TFunctionData::P,       &TFunctionData::U,       &TFunctionData::V,
          &TFunctionData::FrameY1, &TFunctionData::FrameY2, &TFunctionData::FrameX1,
          &TFunctionData::FrameX2};
}

}  // namespace

// The record must have room for kFunctionDataRecordSize bytes. The reals start at offset 2 and may
// be unaligned, hence memcpy instead of access through a Real pointer.
void StoreFunctionData(const TFunctionData& data, void* record) {
  auto* out = static_cast<unsigned char*>(record);
  std::memcpy(out, &data.Options, sizeof data.Options);
  out += sizeof data.Options;
  for (auto field : RealFields()) {
    std::memcpy(out, &(data.*field), sizeof(Real));
    out += sizeof(Real);
  }
  out[0] = data.GraphColor;
  out[1] = data.AxesColor;
  out[2] = data.FrameColor;
}

TFunctionData LoadFunctionData(const void* record) {
  TFunctionData data;
  const auto* in = static_cast<const unsigned char*>(record);
  std::memcpy(&data.Options, in, sizeof data.Options);
  in += sizeof data.Options;
  for (auto field : RealFields()) {
    std::memcpy(&(data.*field), in, sizeof(Real));
    in += sizeof(Real);
  }
  data.GraphColor = in[0];
  data.AxesColor = in[1];
  data.FrameColor = in[2];
  return data;
}

TFunctionData InitialDefaultData(int maxX, int maxY) {
  TFunctionData data;
  data.Options = foShowAxes | foGradX | foGradY | foFrame;
  data.WinY2 = 5;
  data.WinY1 = -5;
  data.WinX1 = -5;
  data.WinX2 = 5;
  data.A = -5;
  data.B = 5;
  data.P = 0.1;
  data.U = 1;
  data.V = 1;
  // With maxX and maxY 0 the frame is 0 to 0, which CheckCoordinates rejects with 3, while
  // CheckWindow still passes.
  data.FrameY1 = 0;
  data.FrameY2 = maxY;
  data.FrameX1 = 0;
  data.FrameX2 = maxX;
  data.GraphColor = 12;
  data.AxesColor = 2;
  data.FrameColor = 3;
  return data;
}

int CheckWindow(const TFunctionData& data) {
  // The negated less-than makes equal limits and NaN fail too.
  if (!(data.WinX1 < data.WinX2)) return 1;
  if (!(data.WinY1 < data.WinY2)) return 2;
  return 0;
}

int CheckCoordinates(TFunctionData& data, int maxX, int maxY) {
  if (const int failed = CheckWindow(data); failed != 0) return failed;
  if (!(data.FrameX1 < data.FrameX2)) return 3;
  if (!(data.FrameY1 < data.FrameY2)) return 4;
  // Reached after all four checks have passed, so a rejected record keeps its values.
  if (data.FrameX2 > maxX) data.FrameX2 = maxX;
  if (data.FrameY2 > maxY) data.FrameY2 = maxY;
  return 0;
}

std::string_view CoordinateErrorText(int number) {
  static const std::array<std::string, 4> texts = {
      Cp437("Coordenadas horizontales erróneas en la ventana. "),
      Cp437("Coordenadas verticales erróneas en la ventana. Y1 debe ser menor que Y2."),
      Cp437("Coordenadas horizontales erróneas en el marco"),
      Cp437("Coordenadas verticales erróneas en el marco"),
  };
  // The view points into the static table, so it outlives the call.
  return number >= 1 && number <= 4 ? std::string_view(texts[number - 1]) : std::string_view();
}

}  // namespace curvana
