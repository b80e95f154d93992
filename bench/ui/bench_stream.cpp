// Writing and reading a recording-like file of 12-byte entries through the
// buffered stream (at several buffer sizes, 0 being unbuffered) and, as the
// peer, through the C library's stdio.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

#include "ui/stream.h"

namespace {

using curvana::TBufStream;

constexpr int kEntries = 20000;

// mkstemp fills in the X's in place and creates the file, so the returned name already exists on
// disk; the benchmarks reopen it by name and remove it when done.
std::string TempPath() {
  char pattern[] = "/tmp/curvana_bench_stream_XXXXXX";
  const int fd = ::mkstemp(pattern);
  if (fd >= 0) ::close(fd);
  return pattern;
}

void WriteEntries(benchmark::State& state) {
  const std::string path = TempPath();
  // Eight bytes that, after the 4-byte counter, complete a 12-byte entry; 20000 entries make
  // 240000 bytes per iteration.
  const std::array<std::uint8_t, 8> event{0x10, 0, 0x0D, 0x1C, 0, 0, 0, 0};
  for (auto _ : state) {
    // Built and destroyed inside the loop, so opening and closing down the stream are timed along
    // with the writes.
    TBufStream out(path, curvana::stCreate, static_cast<std::size_t>(state.range(0)));
    for (int i = 0; i < kEntries; ++i) {
      out.WriteU32(static_cast<std::uint32_t>(i));
      out.Write(event.data(), event.size());
    }
  }
  state.SetBytesProcessed(state.iterations() * kEntries * 12);
  std::remove(path.c_str());
}
BENCHMARK(WriteEntries)->Arg(0)->Arg(64)->Arg(1024)->Arg(8192);

void ReadEntries(benchmark::State& state) {
  const std::string path = TempPath();
  {
    // The enclosing block ends this writer's life before the timed loop opens the file for
    // reading.
    TBufStream out(path, curvana::stCreate);
    // Three 4-byte words stand for one entry: 60000 words give the 240000 bytes that the loop
    // below reads; their values are not checked.
    for (int i = 0; i < kEntries * 3; ++i) out.WriteU32(static_cast<std::uint32_t>(i));
  }
  std::array<std::uint8_t, 8> event{};
  for (auto _ : state) {
    TBufStream in(path, curvana::stOpenRead, static_cast<std::size_t>(state.range(0)));
    for (int i = 0; i < kEntries; ++i) {
      benchmark::DoNotOptimize(in.ReadU32());
      in.Read(event.data(), event.size());
    }
    if (in.Status() != curvana::stOk) state.SkipWithError("read failed");
  }
  state.SetBytesProcessed(state.iterations() * kEntries * 12);
  std::remove(path.c_str());
}
BENCHMARK(ReadEntries)->Arg(0)->Arg(64)->Arg(1024)->Arg(8192);

void WriteEntriesStdio(benchmark::State& state) {
  const std::string path = TempPath();
  const std::array<std::uint8_t, 8> event{0x10, 0, 0x0D, 0x1C, 0, 0, 0, 0};
  for (auto _ : state) {
    std::FILE* out = std::fopen(path.c_str(), "wb");
    // Must precede any other operation on the file; 1024 matches one of the buffer sizes given to
    // WriteEntries.
    std::setvbuf(out, nullptr, _IOFBF, 1024);
    for (int i = 0; i < kEntries; ++i) {
      const auto ticks = static_cast<std::uint32_t>(i);
      std::fwrite(&ticks, sizeof ticks, 1, out);
      std::fwrite(event.data(), 1, event.size(), out);
    }
    // Flushes what is still buffered, so that cost stays within the timing.
    std::fclose(out);
  }
  state.SetBytesProcessed(state.iterations() * kEntries * 12);
  std::remove(path.c_str());
}
BENCHMARK(WriteEntriesStdio);

}  // namespace

BENCHMARK_MAIN();
