// Arbitrary bytes as a terminal's answers: the parser must never crash, and
// what it finds must be sound.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "terminal/answers.h"

// Hands the same bytes to three functions in turn, the parser of the whole input, the reply filter
// and the scanner started at each offset, and aborts when a result breaks its bounds.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace curvana;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const TerminalAnswers answers = ParseAnswers(bytes);
  if (answers.graphicsWidth < 0 || answers.graphicsHeight < 0) std::abort();
  if (answers.metaSendsEscape < 0 || answers.metaSendsEscape > 2) std::abort();
  if (answers.version.size() > size) std::abort();
  for (const auto& values : answers.attributes) {
    for (const int v : values)
      if (v < 0) std::abort();
  }
  const std::string input = WithoutReplies(bytes);
  if (input.size() > size) std::abort();
  for (std::size_t at = 0; at < size; ++at) {
    const ReplyScan scan = ScanReply(bytes.substr(at));
    // A complete reply has at least 3 bytes and ends within the rest: at offset 4 of 10 bytes, 3
    // to 6 pass.
    if (scan.kind == ReplyScan::kComplete && (scan.length < 3 || scan.length > size - at)) std::abort();
    if (scan.kind != ReplyScan::kComplete && scan.length != 0) std::abort();
  }
  return 0;
}
