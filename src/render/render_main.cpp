// curvana-render: the graphs of formulas as PNG pictures or shown in the
// terminal, from the command line.
#include <unistd.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "plot/framebuffer.h"
#include "plot/png_writer.h"
#include "render/picture.h"
#include "render/render_options.h"

namespace {

using namespace curvana;

// Exit codes: a command line that is refused, and output that could not be
// written.
constexpr int kUsageError = 2;
constexpr int kOutputError = 1;

int Fail(const std::string& message, int code) {
  std::fprintf(stderr, "curvana-render: %s\n", message.c_str());
  return code;
}

bool WriteAll(int fd, const std::vector<std::uint8_t>& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

int Draw(const RenderJob& job) {
  Framebuffer frame;
  DrawPicture(job, frame);
  if (!job.outputGiven && isatty(STDOUT_FILENO))
    return Fail("sin -o FICHERO.png no hay dónde escribir la imagen", kUsageError);
  if (!job.outputGiven || job.output == "-") {
    const std::vector<std::uint8_t> png = EncodePng(frame, PngCompression::kSmall, job.scale);
    if (png.empty() || !WriteAll(STDOUT_FILENO, png))
      return Fail("no pudo escribirse la imagen en la salida estándar", kOutputError);
    return 0;
  }
  if (!WritePng(frame, job.output, job.scale))
    return Fail("no pudo escribirse el fichero " + job.output, kOutputError);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string_view> args(argv + 1, argv + argc);
  const ParsedCommandLine parsed = ParseRenderCommandLine(args);
  if (!parsed.ok) return Fail(parsed.error, kUsageError);
  switch (parsed.job.action) {
    case RenderAction::kHelp:
      std::fputs(RenderUsage().c_str(), stdout);
      return 0;
    case RenderAction::kVersion:
      std::puts("curvana-render 1.2");
      return 0;
    case RenderAction::kReplay:
      return Fail("--replay: todavía no", kUsageError);
    case RenderAction::kDraw:
      break;
  }
  return Draw(parsed.job);
}
