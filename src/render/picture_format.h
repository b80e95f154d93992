// The kinds of picture file curvana-render writes, known by the output's
// extension or by name.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "render/render_options.h"

namespace curvana {

enum class PictureFormat { kPng, kSvg, kPdf };

// "png", "svg" or "pdf", in any case.
std::optional<PictureFormat> FormatOfName(std::string_view name);

// What follows the last dot of a file name ("" when none does, or it only
// starts a hidden file's name).
std::string_view ExtensionOf(std::string_view path);

// By the extension of a file name: .png, .svg or .pdf, in any case.
std::optional<PictureFormat> FormatOfPath(std::string_view path);

struct FormatChoice {
  std::optional<PictureFormat> format;  // none: refused
  std::string error;                    // UTF-8, when refused
};

// The format of the job's output: --formato's when given, else PNG for
// standard output and the extension's for a file. Refused: an unknown name,
// a file without one of the three extensions (the message says to give
// --formato for a name without any).
FormatChoice FormatOf(const RenderJob& job);

}  // namespace curvana
