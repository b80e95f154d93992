// Speed of showing a graph: drawing a typical 101-sample graph into the
// framebuffer, encoding it for each presenter and writing the bytes to
// /dev/null, side by side with img2sixel (libsixel-bin) converting a PNG of
// the same picture. Counters: bytes written per picture.
//
// The sixel at whole factors 1, 2 and 3 (picture areas 640 x 480 to
// 1920 x 1440) compares, on the same drawn graph and each writing its bytes
// to /dev/null: SixelEncoder (the presenter's path), the earlier path (the
// enlarged copy encoded by libsixel) and libsixel's encoder alone on the
// enlarged picture made beforehand. BM_Resample and BM_EncodePngLargest
// time the picture's resampling and the kitty PNG alone. Run them
// interleaved:
//   bench_presenters --benchmark_filter='Factor' --benchmark_enable_random_interleaving=true
//     --benchmark_repetitions=15 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sixel.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "base/vga_palette.h"
#include "libsixel_reference.h"
#include "plot/framebuffer.h"
#include "plot/graph_png.h"
#include "plot/png_writer.h"
#include "plot/screen/cell_presenter.h"
#include "plot/screen/kitty_presenter.h"
#include "plot/screen/priority_pool.h"
#include "plot/screen/sixel_encoder.h"
#include "plot/screen/sixel_presenter.h"
#include "terminal/terminal_port.h"
#include "typical_graph.h"

namespace {

using namespace curvana;

// Counts the bytes on their way to the file descriptor.
class CountingTerminal : public TerminalPort {
 public:
  explicit CountingTerminal(int fd) : fd_(fd) {}
  void Write(std::string_view bytes) override {
    count += bytes.size();
    while (!bytes.empty()) {
      const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
      if (n <= 0) return;
      bytes.remove_prefix(static_cast<std::size_t>(n));
    }
  }
  TerminalSize Size() const override { return {}; }
  TerminalAnswers Ask(std::string_view) override { return {}; }
  const TerminalFacts& Facts() const override { return facts_; }
  std::size_t count = 0;

 private:
  int fd_;
  TerminalFacts facts_;
};

// Median, minimum and maximum over the repetitions.
void Spread(benchmark::internal::Benchmark* b) {
  b->Unit(benchmark::kMillisecond);
  b->ComputeStatistics(
      "min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });
  b->ComputeStatistics(
      "max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); });
}

void Draw(Framebuffer& frame) {
  int driver = kDetect, mode = 0;
  frame.InitGraph(driver, mode, "");
  test::DrawTypicalGraph(frame);
}

void BM_DrawTypicalGraph(benchmark::State& state) {
  Framebuffer frame;
  for (auto _ : state) {
    Draw(frame);
    benchmark::DoNotOptimize(frame.Pixels());
  }
}
BENCHMARK(BM_DrawTypicalGraph)->Apply(Spread);

// From the key press to the picture written: draw, encode, write.
template <typename MakePresenter>
void KeyToPicture(benchmark::State& state, MakePresenter make, PictureArea area) {
  const int fd = ::open("/dev/null", O_WRONLY);
  CountingTerminal terminal(fd);
  PictureOutput out(terminal, false);
  Framebuffer frame;
  std::unique_ptr<Presenter> presenter = make();
  presenter->SetPreferredColors({test::kCurveColor});
  for (auto _ : state) {
    terminal.count = 0;
    Draw(frame);
    presenter->Show(frame, area, out);
  }
  state.counters["bytes"] = static_cast<double>(terminal.count);
  ::close(fd);
}

// xterm as a VT340 in an 80 x 25 window of 10 x 20 cells: the picture as it is.
const PictureArea kXterm{80, 24, 10, 20, 800, 500};
// 8 x 16 cells of an 80 x 25 terminal.
const PictureArea kSmall{80, 24, 8, 16, 0, 0};

void BM_Sixel(benchmark::State& state) {
  KeyToPicture(
      state, [] { return std::make_unique<SixelPresenter>(); }, kXterm);
}
BENCHMARK(BM_Sixel)->Apply(Spread);

void BM_SixelReduced(benchmark::State& state) {
  KeyToPicture(
      state, [] { return std::make_unique<SixelPresenter>(); }, kSmall);
}
BENCHMARK(BM_SixelReduced)->Apply(Spread);

void BM_Kitty(benchmark::State& state) {
  KeyToPicture(
      state, [] { return std::make_unique<KittyPresenter>(); }, kXterm);
}
BENCHMARK(BM_Kitty)->Apply(Spread);

void BM_CellsTrueColor(benchmark::State& state) {
  KeyToPicture(
      state, [] { return std::make_unique<CellPresenter>(ColorDepth::kTrueColor); }, kSmall);
}
BENCHMARK(BM_CellsTrueColor)->Apply(Spread);

void BM_Cells16(benchmark::State& state) {
  KeyToPicture(
      state, [] { return std::make_unique<CellPresenter>(ColorDepth::k16); }, kSmall);
}
BENCHMARK(BM_Cells16)->Apply(Spread);

// The peer: img2sixel reading a PNG of the same picture, its output read
// through a pipe (process start included, as for a tool run per picture).
void BM_Img2Sixel(benchmark::State& state) {
  Framebuffer frame;
  Draw(frame);
  const std::string png = "/tmp/bench_presenters_" + std::to_string(::getpid()) + ".png";
  if (!WritePng(frame, png)) {
    state.SkipWithError("cannot write the PNG");
    return;
  }
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(("img2sixel " + png).c_str(), "r"),
                                               ::pclose);
    if (!pipe) {
      state.SkipWithError("cannot run img2sixel");
      break;
    }
    char buffer[65536];
    bytes = 0;
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0) bytes += n;
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  std::remove(png.c_str());
}
// The work is done in the child: its wall-clock time is what counts (the
// CPU column holds only the parent's share, the pipe reads).
BENCHMARK(BM_Img2Sixel)->Apply(Spread)->UseRealTime();

// The sixel factors 1 to 3.
void WithSpread(benchmark::internal::Benchmark* b) {
  Spread(b);
  b->DenseRange(1, 3);
}

// The drawn graph resampled for a picture area: enlarged (as kitty pictures
// filling a large window are) and reduced.
void BM_Resample(benchmark::State& state) {
  Framebuffer frame;
  Draw(frame);
  const auto width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  for (auto _ : state) {
    const IndexedImage image = Resample(frame, width, height, {test::kCurveColor});
    benchmark::DoNotOptimize(image.pixels.data());
  }
}
BENCHMARK(BM_Resample)
    ->Apply(Spread)
    ->Args({1280, 960})
    ->Args({1920, 1440})
    ->Args({2560, 1920})
    ->Args({320, 240});

// The PNG of the largest picture, as the kitty presenter makes it.
void BM_EncodePngLargest(benchmark::State& state) {
  Framebuffer frame;
  Draw(frame);
  const IndexedImage image = Resample(frame, 640 * kMaxPictureScale, 480 * kMaxPictureScale);
  for (auto _ : state) {
    const std::vector<std::uint8_t> png =
        EncodeGraphPng(image.pixels.data(), image.width, image.height);
    benchmark::DoNotOptimize(png.data());
  }
}
BENCHMARK(BM_EncodePngLargest)->Apply(Spread);

// Holds the graph and /dev/null for one factor case.
struct FactorCase {
  FactorCase() { Draw(frame); }
  ~FactorCase() { ::close(fd); }
  void Write(const std::string& bytes, benchmark::State& state) {
    out.Write(bytes);
    state.counters["bytes"] = static_cast<double>(bytes.size());
  }
  Framebuffer frame;
  int fd = ::open("/dev/null", O_WRONLY);
  CountingTerminal out{fd};
};

void BM_FactorOurs(benchmark::State& state) {
  FactorCase c;
  SixelEncoder encoder;
  std::string sixel;
  for (auto _ : state) {
    encoder.Encode(c.frame, nullptr, static_cast<int>(state.range(0)), sixel);
    c.Write(sixel, state);
  }
}
BENCHMARK(BM_FactorOurs)->Apply(WithSpread);

void BM_FactorEarlierPath(benchmark::State& state) {
  FactorCase c;
  for (auto _ : state)
    c.Write(test::EncodeSixel(Unscaled(c.frame), static_cast<int>(state.range(0))), state);
}
BENCHMARK(BM_FactorEarlierPath)->Apply(WithSpread);

int AppendBytes(char* data, int size, void* target) {
  static_cast<std::string*>(target)->append(data, static_cast<std::size_t>(size));
  return size;
}

// sixel_encode alone, set up as the earlier path set it up (PAL8, the fixed
// palette, no repeat limit); the enlarged picture, the dither and the output
// object are made before the timing.
void BM_FactorLibsixelEncoder(benchmark::State& state) {
  FactorCase c;
  const int factor = static_cast<int>(state.range(0));
  IndexedImage image = Resample(c.frame, 640 * factor, 480 * factor);
  std::vector<unsigned char> palette;
  for (const Rgb& rgb : kEgaPalette) palette.insert(palette.end(), {rgb.r, rgb.g, rgb.b});
  sixel_dither_t* dither = nullptr;
  sixel_output_t* output = nullptr;
  std::string sixel;
  if (SIXEL_FAILED(sixel_dither_new(&dither, kColorCount, nullptr)) ||
      SIXEL_FAILED(sixel_output_new(&output, AppendBytes, &sixel, nullptr))) {
    state.SkipWithError("libsixel set-up failed");
    return;
  }
  sixel_dither_set_palette(dither, palette.data());
  sixel_dither_set_pixelformat(dither, SIXEL_PIXELFORMAT_PAL8);
  sixel_output_set_gri_arg_limit(output, 0);
  for (auto _ : state) {
    sixel.clear();
    if (SIXEL_FAILED(
            sixel_encode(image.pixels.data(), image.width, image.height, 8, dither, output))) {
      state.SkipWithError("sixel_encode failed");
      break;
    }
    c.Write(sixel, state);
  }
  sixel_output_unref(output);
  sixel_dither_unref(dither);
}
BENCHMARK(BM_FactorLibsixelEncoder)->Apply(WithSpread);

}  // namespace

BENCHMARK_MAIN();
