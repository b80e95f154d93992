// Tracing a curve into the framebuffer, alone and with the PNG encoding that
// both programs write (EncodeGraphPng), at 101 samples (the default step) and
// at 1,000,000; a step asking for 10,000,000, which the sample budget widens
// to cover the whole interval; and the encoding alone beside its peer,
// libpng at zlib's fastest level, on the same pictures (counter: the file's
// bytes).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "plot/axis_labels.h"
#include "plot/framebuffer.h"
#include "plot/graph_png.h"
#include "plot/graphs.h"
#include "plot/plot_function.h"
#include "plot/png_writer.h"
#include "sample_curve.h"

namespace curvana {
namespace {

void Draw(Framebuffer& frame, long samples) {
  const TFunctionRec rec{kBenchFormula, BenchData(samples)};
  DrawGraphs(frame, 0, 639, 479, {&rec});
}

void BM_DrawCurve(benchmark::State& state) {
  Framebuffer frame;
  for (auto _ : state) {
    Draw(frame, state.range(0));
    benchmark::DoNotOptimize(frame.Pixels());
  }
  state.SetItemsProcessed(state.iterations() * std::min<std::int64_t>(state.range(0), kSampleBudget));
}
BENCHMARK(BM_DrawCurve)
    ->Arg(101)
    ->Arg(1'000'000)
    ->Arg(10'000'000)
    ->Unit(benchmark::kMillisecond);

void BM_DrawCurveToPng(benchmark::State& state) {
  Framebuffer frame;
  for (auto _ : state) {
    Draw(frame, state.range(0));
    auto png = EncodeGraphPng(frame.Pixels(), Framebuffer::kWidth, Framebuffer::kHeight);
    benchmark::DoNotOptimize(png.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DrawCurveToPng)->Arg(101)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// The 101-sample graph with the numbers of its marks (range 1), as
// curvana-render adds them, or without (range 0), encoded by
// encode(pixels, width, height).
template <typename Encode>
void EncodeGraph(benchmark::State& state, Encode encode) {
  Framebuffer frame;
  Draw(frame, 101);
  if (state.range(0) != 0) {
    const TFunctionData data = BenchData(101);
    frame.SetTextStyle(kDefaultFont, kHorizDir, 1);
    const TextMeasure measure = [&](std::string_view text) {
      return TextSize{frame.TextWidth(text), frame.TextHeight(text)};
    };
    const PixelBox screen{0, 0, Framebuffer::kWidth, Framebuffer::kHeight};
    DrawAxisLabels(frame, PlaceAxisLabels(LabelLayoutOf(data, {}, 2, screen), measure),
                   data.AxesColor);
  }
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::vector<std::uint8_t> png =
        encode(frame.Pixels(), Framebuffer::kWidth, Framebuffer::kHeight);
    bytes = png.size();
    benchmark::DoNotOptimize(png.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}

void BM_EncodeGraphPng(benchmark::State& state) {
  EncodeGraph(state, [](const std::uint8_t* pixels, int width, int height) {
    return EncodeGraphPng(pixels, width, height);
  });
}
BENCHMARK(BM_EncodeGraphPng)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_EncodeLibpngFastest(benchmark::State& state) {
  EncodeGraph(state, [](const std::uint8_t* pixels, int width, int height) {
    return EncodePng(pixels, width, height, 1);
  });
}
BENCHMARK(BM_EncodeLibpngFastest)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The longest a picture can take: a formula of the full 100 characters with
// a step of 0, which takes the whole sample budget.
void BM_SampleBudgetLongFormula(benchmark::State& state) {
  const std::string text =
      "SEN(X)*EXP(-X/5)+CUA(X)/10-COS(2*X)*ATN(X/3)+RAIZ(ABS(X)+1)*LN(CUA(X)+2)-TANH(X/"
      "2)*SGN(X)+ENT(X)";
  TFunctionData data = InitialDefaultData(639, 479);
  data.P = 0;
  Framebuffer frame;
  for (auto _ : state) {
    PlotFunction(frame, text, data);
    benchmark::DoNotOptimize(frame.Pixels());
  }
  state.SetLabel(std::to_string(text.size()) + " characters");
  state.SetItemsProcessed(state.iterations() * kSampleBudget);
}
BENCHMARK(BM_SampleBudgetLongFormula)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace curvana

BENCHMARK_MAIN();
