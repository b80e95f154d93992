/*
 * Settles a job's picture format by matching a name given outright, or else the output path's
 * extension, against one table, and words the refusal when nothing matches.
 */
#include "render/picture_format.h"

#include <array>
#include <utility>

#include "render/render_texts.h"

namespace curvana {
namespace {

constexpr std::array<std::pair<std::string_view, PictureFormat>, 3> kFormats = {{
    {"png", PictureFormat::kPng},
    {"svg", PictureFormat::kSvg},
    {"pdf", PictureFormat::kPdf},
}};

// Only a is lowered, so b must already be in lower case, as the names in kFormats are.
bool SameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const char c = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
    if (c != b[i]) return false;
  }
  return true;
}

}  // namespace

std::optional<PictureFormat> FormatOfName(std::string_view name) {
  for (const auto& [known, format] : kFormats)
    if (SameLetters(name, known)) return format;
  return std::nullopt;
}

std::string_view ExtensionOf(std::string_view path) {
  // Without a slash, npos + 1 wraps to 0 and keeps the whole path; "a.b/plot" gives "plot", so a
  // directory's dot never counts.
  const std::string_view name = path.substr(path.rfind('/') + 1);
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos || dot == 0) return {};
  return name.substr(dot + 1);
}

std::optional<PictureFormat> FormatOfPath(std::string_view path) {
  return FormatOfName(ExtensionOf(path));
}

FormatChoice FormatOf(const RenderJob& job) {
  // An unknown name is refused here even if the path's extension would do.
  if (!job.format.empty()) {
    if (const auto format = FormatOfName(job.format)) return {format, {}};
    return {std::nullopt, RenderMessage(RenderTextId::kFormatUnknown, {job.format})};
  }
  if (!job.outputGiven || job.output == "-") return {PictureFormat::kPng, {}};
  if (const auto format = FormatOfPath(job.output)) return {format, {}};
  // "plot" and "plot." are both told the extension is missing, "plot.gif" that it is unknown.
  return {std::nullopt,
          RenderMessage(ExtensionOf(job.output).empty() ? RenderTextId::kExtensionMissing
                                                        : RenderTextId::kExtensionUnknown,
                        {job.output})};
}

}  // namespace curvana
