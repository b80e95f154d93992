// curvana-render: the graphs of formulas as PNG, SVG or PDF pictures or shown
// in the terminal, from the command line.
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "base/cp437.h"
#include "recorder/recorder_texts.h"
#include "render/error_cause.h"
#include "render/output_file.h"
#include "render/picture.h"
#include "render/picture_format.h"
#include "render/render_options.h"
#include "render/render_texts.h"
#include "render/replay.h"
#include "render/terminal_picture.h"

namespace {

using namespace curvana;

// Exit codes: a command line that is refused, and output that could not be
// written.
constexpr int kUsageError = 2;
constexpr int kOutputError = 1;

// Returns the code it is given, so that a caller can report and leave in one statement.
int Fail(const std::string& message, int code) {
  std::fprintf(stderr, "curvana-render: %s\n", message.c_str());
  return code;
}

// Makes and writes one picture, or shows it in the terminal.
int Draw(const RenderJob& job, PictureFormat format) {
  if (!job.outputGiven) {
    std::string error;
    if (!ShowInTerminal(job, error)) return Fail(error, kOutputError);
    return 0;
  }
  std::string error;
  const std::vector<std::uint8_t> bytes = PictureFile(job, format, &error);
  if (bytes.empty())
    return Fail(error.empty() ? RenderMessage(RenderTextId::kPictureNotMade) : error, kOutputError);
  const int failure = WriteOutput(
      std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), job.output);
  if (failure == 0) return 0;
  return Fail(job.output == "-"
                  ? RenderMessage(RenderTextId::kStdoutNotWritten, {ErrorCause(failure)})
                  : RenderMessage(RenderTextId::kFileNotWritten, {job.output, ErrorCause(failure)}),
              kOutputError);
}

// The command line's picture and the pictures of the lines of its formula
// files: every fault of the command line is told before any is drawn; a
// picture that cannot be written does not keep the others from being made.
int DrawAll(const ParsedCommandLine& parsed) {
  std::vector<const RenderJob*> pictures;
  if (!parsed.job.formulas.empty()) pictures.push_back(&parsed.job);
  for (const RenderJob& picture : parsed.linePictures) pictures.push_back(&picture);
  std::vector<PictureFormat> formats;
  for (const RenderJob* picture : pictures) {
    const FormatChoice choice = FormatOf(*picture);
    if (!choice.format) return Fail(choice.error, kUsageError);
    formats.push_back(*choice.format);
  }
  if (!parsed.job.formulas.empty() && !parsed.job.outputGiven && !isatty(STDOUT_FILENO))
    return Fail(RenderMessage(RenderTextId::kNotATerminal), kUsageError);
  // A picture file's bytes would only garble a terminal.
  for (const RenderJob* picture : pictures)
    if (picture->outputGiven && picture->output == "-" && isatty(STDOUT_FILENO))
      return Fail(RenderMessage(RenderTextId::kStdoutIsATerminal), kUsageError);
  int status = 0;
  for (std::size_t i = 0; i < pictures.size(); ++i)
    status = std::max(status, Draw(WithCurveColors(*pictures[i]), formats[i]));
  return status;
}

// Plays a recording; what went wrong is said with the program's own message
// where it has one, and what was rendered until then is kept.
int RunReplay(const RenderJob& job, std::string_view programName) {
  const ReplayOutcome outcome = Replay(job, programName);
  const std::string readError = Cp437ToUtf8(RecorderText(RecorderTextId::kReadError));
  if (outcome.refused) return Fail(job.replayFile + ": " + readError, kOutputError);
  if (!outcome.opened)
    return Fail(job.replayFile + ": " +
                    Cp437ToUtf8(std::string(RecorderText(RecorderTextId::kFileMissingBefore)) +
                                Cp437(job.replayFile) +
                                std::string(RecorderText(RecorderTextId::kFileMissingAfter))),
                kOutputError);
  // The number of graphs, where it does not mix with a cast written there.
  const std::string graphs = RenderMessage(
      outcome.graphs == 1 ? RenderTextId::kGraphsShownOne : RenderTextId::kGraphsShown,
      {std::to_string(outcome.graphs)});
  std::fprintf(job.castFile == "-" ? stderr : stdout, "%s\n", graphs.c_str());
  int status = 0;
  // One message for the recording: an entry that no program gives tells
  // more than the end it leads to.
  if (outcome.badEntry > 0) {
    status = Fail(job.replayFile + ": " +
                      RenderMessage(RenderTextId::kEntryNotAnEvent,
                                    {readError, std::to_string(outcome.badEntry)}),
                  kOutputError);
  } else if (outcome.readError) {
    status =
        Fail(job.replayFile + ": " + RenderMessage(RenderTextId::kRecordingEndsEarly, {readError}),
             kOutputError);
  } else if (outcome.unfinished) {
    status = Fail(job.replayFile + ": " + RenderMessage(RenderTextId::kRecordingUnfinished),
                  kOutputError);
  }
  if (!outcome.writeError.empty()) status = Fail(outcome.writeError, kOutputError);
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  // The memory of a picture (its framebuffer, the PNG's rows and deflate
  // state, a few hundred kilobytes) is kept for the next one rather than
  // given back to the system and taken again, page by page, for each of the
  // pictures of a formula file.
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 64 << 20);
  std::vector<std::string_view> args(argv + 1, argv + argc);
  const ParsedCommandLine parsed = ParseRenderCommandLine(args);
  if (!parsed.ok) return Fail(parsed.error, kUsageError);
  switch (parsed.job.action) {
    case RenderAction::kHelp: {
      const std::string_view usage = RenderText(RenderTextId::kUsage);
      std::fwrite(usage.data(), 1, usage.size(), stdout);
      return 0;
    }
    case RenderAction::kVersion:
      std::puts("curvana-render " CURVANA_VERSION);
      return 0;
    case RenderAction::kReplay:
      return RunReplay(parsed.job, argc > 0 ? argv[0] : "");
    case RenderAction::kDraw:
      break;
  }
  return DrawAll(parsed);
}
