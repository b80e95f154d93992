// Speed of showing a graph: drawing a typical 101-sample graph into the
// framebuffer, encoding it for each presenter and writing the bytes to
// /dev/null, side by side with img2sixel (libsixel-bin) converting a PNG of
// the same picture. Counters: bytes written per picture.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>

#include "plot/framebuffer.h"
#include "plot/png_writer.h"
#include "plot/screen/cell_presenter.h"
#include "plot/screen/kitty_presenter.h"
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

void Draw(Framebuffer& frame) {
  int driver = Detect, mode = 0;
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
BENCHMARK(BM_DrawTypicalGraph)->Unit(benchmark::kMillisecond);

// From the key press to the picture written: draw, encode, write.
template <typename MakePresenter>
void KeyToPicture(benchmark::State& state, MakePresenter make, PictureArea area) {
  const int fd = ::open("/dev/null", O_WRONLY);
  CountingTerminal terminal(fd);
  PictureOutput out(terminal, false);
  Framebuffer frame;
  std::unique_ptr<Presenter> presenter = make();
  presenter->SetPreferredColors({test::kCurveColour});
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
BENCHMARK(BM_Sixel)->Unit(benchmark::kMillisecond);

void BM_SixelReduced(benchmark::State& state) {
  KeyToPicture(
      state, [] { return std::make_unique<SixelPresenter>(); }, kSmall);
}
BENCHMARK(BM_SixelReduced)->Unit(benchmark::kMillisecond);

void BM_Kitty(benchmark::State& state) {
  KeyToPicture(
      state, [] { return std::make_unique<KittyPresenter>(); }, kXterm);
}
BENCHMARK(BM_Kitty)->Unit(benchmark::kMillisecond);

void BM_CellsTrueColour(benchmark::State& state) {
  KeyToPicture(
      state, [] { return std::make_unique<CellPresenter>(ColorDepth::kTrueColor); }, kSmall);
}
BENCHMARK(BM_CellsTrueColour)->Unit(benchmark::kMillisecond);

void BM_Cells16(benchmark::State& state) {
  KeyToPicture(
      state, [] { return std::make_unique<CellPresenter>(ColorDepth::k16); }, kSmall);
}
BENCHMARK(BM_Cells16)->Unit(benchmark::kMillisecond);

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
BENCHMARK(BM_Img2Sixel)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
