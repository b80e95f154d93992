// curvana-render: the graphs of formulas as PNG pictures or shown in the
// terminal, from the command line.
#include <fcntl.h>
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

// Writes the PNG to standard output ("-") or to a new file.
bool WritePicture(const std::vector<std::uint8_t>& png, const std::string& output) {
  if (output == "-") return WriteAll(STDOUT_FILENO, png);
  const int fd = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  const bool written = WriteAll(fd, png);
  return close(fd) == 0 && written;
}

int Draw(const RenderJob& job) {
  Framebuffer frame;
  DrawPicture(job, frame);
  if (!job.outputGiven && isatty(STDOUT_FILENO))
    return Fail("sin -o FICHERO.png no hay dónde escribir la imagen", kUsageError);
  // A graph is long runs of few colours: the fast compression costs a few
  // per cent of size and saves most of the time.
  const std::vector<std::uint8_t> png = EncodePng(frame, PngCompression::kFast, job.scale);
  const std::string output = job.outputGiven ? job.output : "-";
  if (png.empty() || !WritePicture(png, output))
    return Fail(output == "-" ? std::string("no pudo escribirse la imagen en la salida estándar")
                              : "no pudo escribirse el fichero " + output,
                kOutputError);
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
