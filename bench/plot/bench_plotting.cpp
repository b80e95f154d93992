// Tracing a curve into the framebuffer, alone and with the PNG encoding,
// at 101 samples (the default step) and at 1,000,000; and a step asking for
// 10,000,000, which the sample budget widens to cover the whole interval.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "plot/framebuffer.h"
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
    auto png = EncodePng(frame);
    benchmark::DoNotOptimize(png.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DrawCurveToPng)->Arg(101)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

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
