// Times the formula evaluator on the typical graph's formula, the same
// source built natively and for the browser, so that both are measured
// alike: ROUNDS rounds (9 by default) of a million evaluations over
// X in [-5, 5], and for each round its nanoseconds per evaluation.
// Prints one line: ns per evaluation of every round, then the checksum of
// the results (which keeps the work from being optimised away).
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "formula/formula.h"

int main(int argc, char** argv) {
  using namespace curvana;
  const int rounds = argc > 1 ? std::atoi(argv[1]) : 9;
  constexpr int kEvaluations = 1000000;
  TFormula formula("SEN(X)*EXP(-X/5)");
  double checksum = 0;
  std::printf("ns_per_evaluation");
  for (int round = 0; round < rounds; ++round) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kEvaluations; ++i) {
      formula.X = -5 + 10.0 * i / kEvaluations;
      formula.Evaluate();
      checksum += formula.Result;
    }
    const std::chrono::duration<double, std::nano> took = std::chrono::steady_clock::now() - start;
    std::printf(" %.2f", took.count() / kEvaluations);
  }
  std::printf(" checksum %.6f\n", checksum);
  return 0;
}
