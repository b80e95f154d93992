// Draws a showing of up to three formulas with arbitrary plotting data into
// the framebuffer: windows, frames, units and steps of any size (a step of 0
// or less, or one too small to change X, included) must neither crash nor
// overflow, and the curves must stay within the sample budget they share.
//
// Input: a header of 4 bytes (background colour, the picture's sample budget
// as 16 bits little-endian, the number of formulas 1..3), then for each
// formula a data record (options, 13 reals in field order, 3 colour bytes),
// one length byte and that many bytes of formula text. The budget is kept
// below 65,536 so that each run stays short; the widening of the step is the
// same at any budget.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "data/function_data.h"
#include "formula/real.h"
#include "plot/framebuffer.h"
#include "plot/graphs.h"

namespace {

// Checked data is finite and within the Real range.
curvana::Real Finite(curvana::Real v) {
  if (!std::isfinite(v)) return 0;
  if (v > curvana::kMaxReal) return curvana::kMaxReal;
  if (v < -curvana::kMaxReal) return -curvana::kMaxReal;
  return v;
}

// Counts the curve's drawing calls and forwards them to the framebuffer.
class CountingFrame : public curvana::Framebuffer {
 public:
  void PutPixel(int x, int y, int color) override {
    ++draws;
    Framebuffer::PutPixel(x, y, color);
  }
  std::int64_t draws = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  using namespace curvana;
  constexpr std::size_t kHeader = 4;
  if (size < kHeader) return 0;
  const int background = bytes[0];
  const std::int64_t budget = bytes[1] | (bytes[2] << 8);
  const int count = 1 + bytes[3] % 3;
  std::size_t at = kHeader;

  std::vector<TFunctionRec> recs;
  for (int i = 0; i < count && size - at >= kFunctionDataRecordSize + 1; ++i) {
    TFunctionData data = LoadFunctionData(bytes + at);
    at += kFunctionDataRecordSize;
    for (Real* field :
         {&data.WinY2, &data.WinY1, &data.WinX1, &data.WinX2, &data.A, &data.B, &data.P, &data.U,
          &data.V, &data.FrameY1, &data.FrameY2, &data.FrameX1, &data.FrameX2}) {
      *field = Finite(*field);
    }
    const std::size_t wanted = bytes[at];
    ++at;
    const std::size_t length = std::min(wanted, size - at);
    recs.push_back({std::string(reinterpret_cast<const char*>(bytes + at), length), data});
    at += length;
  }
  if (recs.empty()) return 0;
  std::vector<const TFunctionRec*> formulas;
  for (const TFunctionRec& rec : recs) formulas.push_back(&rec);

  static CountingFrame kFrame;
  int driver = 0, mode = 0;
  kFrame.InitGraph(driver, mode, "");
  kFrame.draws = 0;
  DrawGraphs(kFrame, background, kFrame.GetMaxX(), kFrame.GetMaxY(), formulas, nullptr, budget);
  // Each sample starts a run with one PutPixel at most; captions and
  // the background draw none.
  if (kFrame.draws > budget) __builtin_trap();
  return 0;
}
