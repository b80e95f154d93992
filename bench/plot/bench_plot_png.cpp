// Draws the benchmark curve with the given number of samples and writes it
// as a 640 x 480 PNG, encoded as both programs encode their pictures:
// bench_plot_png SAMPLES OUT.png. Prints the peak resident memory in kB on
// standard error.
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "plot/framebuffer.h"
#include "plot/graph_png.h"
#include "plot/graphs.h"
#include "plot/png_writer.h"
#include "sample_curve.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s SAMPLES OUT.png\n", argv[0]);
    return 2;
  }
  const long samples = std::atol(argv[1]);
  if (samples < 2) {
    std::fprintf(stderr, "SAMPLES must be at least 2\n");
    return 2;
  }
  curvana::Framebuffer frame;
  const curvana::TFunctionRec rec{curvana::kBenchFormula, curvana::BenchData(samples)};
  curvana::DrawGraphs(frame, 0, 639, 479, {&rec});
  const std::vector<std::uint8_t> png = curvana::EncodeGraphPng(
      frame.Pixels(), curvana::Framebuffer::kWidth, curvana::Framebuffer::kHeight);
  if (!curvana::WriteBytes(png, argv[2])) {
    std::fprintf(stderr, "cannot write %s\n", argv[2]);
    return 1;
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::fprintf(stderr, "peak RSS %ld kB\n", usage.ru_maxrss);
  return 0;
}
