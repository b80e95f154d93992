#include "render/picture.h"

#include <vector>

#include "plot/graphs.h"
#include "plot/png_writer.h"

namespace curvana {
namespace {

// The frame with each pixel enlarged to scale x scale pixels.
std::vector<std::uint8_t> Enlarged(const Framebuffer& frame, int scale) {
  const std::size_t width = static_cast<std::size_t>(Framebuffer::kWidth) * scale;
  std::vector<std::uint8_t> pixels(width * Framebuffer::kHeight * scale);
  for (int y = 0; y < Framebuffer::kHeight * scale; ++y) {
    const std::uint8_t* source =
        frame.Pixels() + static_cast<std::size_t>(y / scale) * Framebuffer::kWidth;
    std::uint8_t* target = pixels.data() + y * width;
    for (std::size_t x = 0; x < width; ++x) target[x] = source[x / scale];
  }
  return pixels;
}

}  // namespace

void DrawPicture(const RenderJob& job, GraphDevice& device) {
  std::vector<const TFunctionRec*> formulas;
  for (const TFunctionRec& rec : job.formulas) formulas.push_back(&rec);
  DrawGraphs(device, job.backgroundColor, device.GetMaxX(), device.GetMaxY(), formulas, nullptr,
             kSampleBudget, job.captions);
}

void DrawPicture(const RenderJob& job, Framebuffer& frame) {
  int driver = kDetect, mode = 0;
  frame.SetAdapterPresent(true);
  frame.InitGraph(driver, mode, "");
  DrawPicture(job, static_cast<GraphDevice&>(frame));
}

std::vector<int> CurveColors(const RenderJob& job) {
  std::vector<const TFunctionRec*> formulas;
  for (const TFunctionRec& rec : job.formulas) formulas.push_back(&rec);
  return PreferredColors(formulas, job.backgroundColor);
}

bool WritePicture(const Framebuffer& frame, int scale, const std::string& output) {
  const std::vector<std::uint8_t> png =
      scale <= 1 ? EncodePng(frame, PngCompression::kFast)
                 : EncodePng(Enlarged(frame, scale).data(), Framebuffer::kWidth * scale,
                             Framebuffer::kHeight * scale, PngCompression::kFast);
  return !png.empty() && WriteBytes(png, output);
}

}  // namespace curvana
