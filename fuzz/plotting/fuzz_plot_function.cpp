// Plots a formula with arbitrary plotting data into the framebuffer: windows,
// frames, units and steps of any size must neither crash nor overflow.
// Input: 2 bytes of options, 13 reals (the data's fields in order), 3 colour
// bytes, then the formula text. The sampling is kept to at most about 20,000
// points per input so that each run stays short; the cap on samples has its
// own tests.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "data/function_data.h"
#include "formula/real.h"
#include "plot/framebuffer.h"
#include "plot/graphs.h"

namespace {

curvana::Real Finite(curvana::Real v) {
  if (!std::isfinite(v)) return 0;
  if (v > curvana::kMaxReal) return curvana::kMaxReal;
  if (v < -curvana::kMaxReal) return -curvana::kMaxReal;
  return v;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  using namespace curvana;
  if (size < kFunctionDataRecordSize) return 0;
  TFunctionData data = LoadFunctionData(bytes);
  for (Real* field :
       {&data.WinY2, &data.WinY1, &data.WinX1, &data.WinX2, &data.A, &data.B, &data.P, &data.U,
        &data.V, &data.FrameY1, &data.FrameY2, &data.FrameX1, &data.FrameX2}) {
    *field = Finite(*field);
  }
  if (!(data.U > 0)) data.U = 1;
  if (!(data.V > 0)) data.V = 1;
  if (!(data.P > 0) || data.A + data.P == data.A) {
    data.P = std::fmax(std::fabs(data.A), 1) * 1e-3;
  }
  if ((data.B - data.A) / data.P > 20000) data.B = data.A + 20000 * data.P;
  data.GraphColor &= 15;
  data.AxesColor &= 15;
  data.FrameColor &= 15;

  const std::size_t textSize = std::min<std::size_t>(size - kFunctionDataRecordSize, 100);
  const TFunctionRec rec{
      std::string(reinterpret_cast<const char*>(bytes + kFunctionDataRecordSize), textSize), data};
  static Framebuffer frame;
  int driver = 0, mode = 0;
  frame.InitGraph(driver, mode, "");
  DrawGraphs(frame, 0, 639, 479, {&rec});
  return 0;
}
