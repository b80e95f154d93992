/*
 * Turns a GraphResult code into its English text by searching a small table from the top;
 * RecordingDevice uses it when it has no device to forward to.
 */
#include "plot/graph_errors.h"

#include <array>
#include <utility>

#include "plot/graph_device.h"

namespace curvana {
namespace {

constexpr std::array<std::pair<int, const char*>, 6> kErrorTexts = {{
    {grOk, "No error"},
    {grNoInitGraph, "Graphics not initialized"},
    {grNotDetected, "Graphics hardware not detected"},
    {grInvalidDriver, "Invalid graphics driver"},
    {grInvalidMode, "Invalid graphics mode for the selected driver"},
    {grError, "Graphics error"},
}};

}  // namespace

std::string GraphErrorText(int code) {
  for (const auto& [number, text] : kErrorTexts) {
    if (number == code) return text;
  }
  // A code without an entry keeps its number: -3 gives "Graphics error (-3)".
  return "Graphics error (" + std::to_string(code) + ")";
}

}  // namespace curvana
