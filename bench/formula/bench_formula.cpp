// Nanoseconds per evaluation of three formulas: ours (parsed afresh at every
// evaluation, as the plotter uses it), muparser parsing and evaluating every
// time, and muparser evaluating its compiled form. Every case evaluates the
// same X, cycling over a fixed set of points in -5..5, whatever its number of
// iterations. The cases run interleaved in random order and repeated, so that
// a change of load falls on all of them alike; the median, minimum and
// maximum of the repetitions are reported. The counter "allocs" gives the
// memory allocations per evaluation, counted by operator new.
#include <benchmark/benchmark.h>
#include <muParser.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "formula/formula.h"

namespace {

std::atomic<long> allocations{0};

}  // namespace

void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
// The replaced operator new takes its memory from malloc, so free is right;
// g++ cannot see that through the inlined pair.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

namespace {

const char* const kSquare = "X^2";
const char* const kDamped = "SEN(X)*EXP(-X/5)+CUA(X)/10";
// 40 tokens.
const char* const kLong = "(X+1)*(X-2)/(X*X+3)-SEN(X)^2+COS(X/2)*ABS(X-1)";

const char* FormulaOf(int index) {
  static const char* const kFormulas[] = {kSquare, kDamped, kLong};
  return kFormulas[index];
}

// The X of every case: evenly spaced from -5 to 5, taken in turn.
constexpr int kPointCount = 1000;

struct XPoints {
  double value[kPointCount];
  constexpr XPoints() : value() {
    for (int i = 0; i < kPointCount; ++i) value[i] = -5 + 10.0 * i / (kPointCount - 1);
  }
};

constexpr XPoints kPoints;

// Sets x to the next point.
void NextX(double& x, int& index) {
  x = kPoints.value[index];
  index = index + 1 == kPointCount ? 0 : index + 1;
}

void SetLabel(benchmark::State& state) {
  static const char* const kNames[] = {"X^2", "SEN(X)*EXP(-X/5)+CUA(X)/10", "40 tokens"};
  state.SetLabel(kNames[state.range(0)]);
}

void ReportAllocations(benchmark::State& state, long before) {
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocations.load() - before),
                                                benchmark::Counter::kAvgIterations);
}

void Ours(benchmark::State& state) {
  curvana::TFormula formula(FormulaOf(static_cast<int>(state.range(0))));
  int index = 0;
  const long before = allocations.load();
  for (auto _ : state) {
    NextX(formula.X, index);
    formula.Evaluate();
    benchmark::DoNotOptimize(formula.Result);
  }
  ReportAllocations(state, before);
  if (formula.ErrorCode != curvana::feNone) state.SkipWithError("syntax error");
  SetLabel(state);
}

// muparser with the same names, so that the same texts are read.
void Define(mu::Parser& parser, double& x) {
  parser.DefineVar("X", &x);
  parser.DefineFun("SEN", static_cast<double (*)(double)>(std::sin));
  parser.DefineFun("COS", static_cast<double (*)(double)>(std::cos));
  parser.DefineFun("EXP", static_cast<double (*)(double)>(std::exp));
  parser.DefineFun("ABS", static_cast<double (*)(double)>(std::fabs));
  parser.DefineFun(
      "CUA", +[](double v) { return v * v; });
}

void MuparserParseAndEvaluate(benchmark::State& state) {
  mu::Parser parser;
  double x = 0;
  int index = 0;
  Define(parser, x);
  const std::string text = FormulaOf(static_cast<int>(state.range(0)));
  const long before = allocations.load();
  for (auto _ : state) {
    NextX(x, index);
    parser.SetExpr(text);
    benchmark::DoNotOptimize(parser.Eval());
  }
  ReportAllocations(state, before);
  SetLabel(state);
}

void MuparserCompiled(benchmark::State& state) {
  mu::Parser parser;
  double x = 0;
  int index = 0;
  Define(parser, x);
  parser.SetExpr(FormulaOf(static_cast<int>(state.range(0))));
  parser.Eval();
  const long before = allocations.load();
  for (auto _ : state) {
    NextX(x, index);
    benchmark::DoNotOptimize(parser.Eval());
  }
  ReportAllocations(state, before);
  SetLabel(state);
}

double Minimum(const std::vector<double>& v) {
  return *std::min_element(v.begin(), v.end());
}
double Maximum(const std::vector<double>& v) {
  return *std::max_element(v.begin(), v.end());
}

void Compared(benchmark::internal::Benchmark* b) {
  b->DenseRange(0, 2)->ComputeStatistics("min", Minimum)->ComputeStatistics("max", Maximum);
}

BENCHMARK(Ours)->Apply(Compared);
BENCHMARK(MuparserParseAndEvaluate)->Apply(Compared);
BENCHMARK(MuparserCompiled)->Apply(Compared);

}  // namespace

// The comparison's own flags come first, so that flags given on the command
// line override them.
int main(int argc, char** argv) {
  static char interleave[] = "--benchmark_enable_random_interleaving=true";
  static char repetitions[] = "--benchmark_repetitions=9";
  static char aggregates[] = "--benchmark_report_aggregates_only=true";
  std::vector<char*> args = {argv[0], interleave, repetitions, aggregates};
  args.insert(args.end(), argv + 1, argv + argc);
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
