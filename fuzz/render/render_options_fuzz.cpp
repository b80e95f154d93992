// curvana-render's command line from arbitrary parameters, and the picture
// file of each one it accepts, made in memory as the program makes it (PNG,
// SVG or PDF; nothing reaches a terminal). The parse must never crash and
// gives the same result when asked twice; a refusal says why; an accepted
// drawing holds only formulas and data that the program itself would take,
// with colours of the palette, a scale and a size within their bounds; the
// picture is made, and an SVG's tags nest.
//
// Input: the parameters, separated by NUL bytes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "app/formula_check.h"
#include "data/function_data.h"
#include "fuzz/require.h"
#include "fuzz/tags_nest.h"
#include "render/color_names.h"
#include "render/picture.h"
#include "render/picture_format.h"
#include "render/render_options.h"

namespace {

using namespace curvana;
using fuzz::Require;

constexpr std::size_t kMaxParameters = 64;
// Larger pictures are the same code over more pixels; they only cost time.
constexpr int kLargestScaleDrawn = 2;
constexpr int kLargestWidthDrawn = 1280, kLargestHeightDrawn = 960;

void CheckSame(const ParsedCommandLine& a, const ParsedCommandLine& b) {
  Require(a.ok == b.ok && a.error == b.error, "the same verdict twice");
  const RenderJob& j = a.job;
  const RenderJob& k = b.job;
  Require(j.action == k.action && j.colorGiven == k.colorGiven &&
              j.backgroundColor == k.backgroundColor && j.captions == k.captions &&
              j.numbers == k.numbers && j.grid == k.grid && j.title == k.title &&
              j.output == k.output && j.format == k.format && j.scale == k.scale &&
              j.width == k.width && j.height == k.height && j.formulas.size() == k.formulas.size(),
          "the same job twice");
  for (std::size_t i = 0; i < j.formulas.size(); ++i)
    Require(
        j.formulas[i].Formula == k.formulas[i].Formula && j.formulas[i].Data == k.formulas[i].Data,
        "the same formulas twice");
}

void CheckAccepted(const RenderJob& job) {
  Require(!job.formulas.empty(), "a drawing has a formula");
  Require(job.colorGiven.size() == job.formulas.size(), "a colour mark for every formula");
  Require(job.scale >= 1 && job.scale <= kMaxScale, "the scale within its bounds");
  Require(
      (job.width == 0 && job.height == 0) || (job.width >= kMinWidth && job.width <= kMaxWidth &&
                                              job.height >= kMinHeight && job.height <= kMaxHeight),
      "a size within its bounds");
  Require(job.backgroundColor >= 0 && job.backgroundColor <= 15, "a background of the palette");
  for (const TFunctionRec& rec : job.formulas) {
    Require(rec.Formula.size() <= TFunctionRec::kMaxFormula, "a formula the list takes");
    Require(CheckFormulaText(rec.Formula).ok, "a formula the program takes");
    // The frame's right and bottom edges are limited after the checks, as
    // the program limits them: a frame may then be reversed.
    const TFunctionData& data = rec.Data;
    Require(CheckWindow(data) == 0, "a window that passes the check");
    Require(data.FrameX1 >= 0 && data.FrameY1 >= 0 && data.FrameX2 <= 639 && data.FrameY2 <= 479,
            "a frame that ends within the screen");
    Require(data.GraphColor <= 15 && data.AxesColor <= 15 && data.FrameColor <= 15,
            "colours of the palette");
  }
}

// The picture file of the job, as curvana-render writes it (at most of the
// largest size drawn).
void CheckPicture(RenderJob job) {
  const FormatChoice choice = FormatOf(job);
  if (!choice.format) {
    Require(!choice.error.empty(), "a format refused says why");
    return;
  }
  job = WithCurveColors(std::move(job));
  for (const TFunctionRec& rec : job.formulas) Require(rec.Data.GraphColor <= 15, "a curve colour");
  job.scale = std::min(job.scale, kLargestScaleDrawn);
  job.width = std::min(job.width, kLargestWidthDrawn);
  job.height = std::min(job.height, kLargestHeightDrawn);
  const std::vector<std::uint8_t> bytes = PictureFile(job, *choice.format);
  Require(!bytes.empty(), "the picture made");
  if (*choice.format == PictureFormat::kSvg)
    Require(
        fuzz::TagsNest(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())),
        "the SVG's tags nest");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string_view> args;
  for (std::size_t start = 0; start <= text.size() && args.size() < kMaxParameters;) {
    const std::size_t end = std::min(text.find('\0', start), text.size());
    args.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  for (std::string_view arg : args) {
    const int color = ParseColor(arg);
    Require(color >= -1 && color <= 15, "a colour of the palette or none");
  }

  const ParsedCommandLine parsed = ParseRenderCommandLine(args);
  CheckSame(parsed, ParseRenderCommandLine(args));
  if (!parsed.ok) {
    Require(!parsed.error.empty(), "a refusal says why");
    return 0;
  }
  if (parsed.job.action != RenderAction::kDraw) return 0;
  CheckAccepted(parsed.job);
  CheckPicture(parsed.job);
  return 0;
}
