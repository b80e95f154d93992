// Nanoseconds per evaluation of three formulas: ours (parsed afresh at every
// evaluation, as the plotter uses it), muparser parsing and evaluating every
// time, and muparser evaluating its compiled form. The counter "allocs"
// gives the memory allocations per evaluation, counted by operator new.
#include <benchmark/benchmark.h>
#include <muParser.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>
#include <string>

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
  double x = 0.5;
  const long before = allocations.load();
  for (auto _ : state) {
    formula.X = x;
    formula.Evaluate();
    benchmark::DoNotOptimize(formula.Result);
    x += 0.001;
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
  double x = 0.5;
  Define(parser, x);
  const std::string text = FormulaOf(static_cast<int>(state.range(0)));
  const long before = allocations.load();
  for (auto _ : state) {
    parser.SetExpr(text);
    benchmark::DoNotOptimize(parser.Eval());
    x += 0.001;
  }
  ReportAllocations(state, before);
  SetLabel(state);
}

void MuparserCompiled(benchmark::State& state) {
  mu::Parser parser;
  double x = 0.5;
  Define(parser, x);
  parser.SetExpr(FormulaOf(static_cast<int>(state.range(0))));
  parser.Eval();
  const long before = allocations.load();
  for (auto _ : state) {
    benchmark::DoNotOptimize(parser.Eval());
    x += 0.001;
  }
  ReportAllocations(state, before);
  SetLabel(state);
}

BENCHMARK(Ours)->DenseRange(0, 2);
BENCHMARK(MuparserParseAndEvaluate)->DenseRange(0, 2);
BENCHMARK(MuparserCompiled)->DenseRange(0, 2);

}  // namespace

BENCHMARK_MAIN();
