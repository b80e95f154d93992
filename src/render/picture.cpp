/*
 * A render job becomes a picture on one of two paths. PNGs of the screen's size or a whole
 * multiple of it are drawn into a Framebuffer and encoded from its pixels; other sizes, PDF and
 * SVG go through a VectorDevice onto a canvas. Both paths share the general DrawPicture, which
 * learns from a PictureLook how large the device is, how many steps make a pixel and which font to
 * use. WithCurveColors settles the curves' colours in the job and is not called by the drawing
 * itself.
 */
#include "render/picture.h"

#include <algorithm>
#include <cerrno>
#include <string_view>
#include <vector>

#include "plot/axis_labels.h"
#include "plot/graph_png.h"
#include "plot/graphs.h"
#include "plot/grid.h"
#include "plot/title.h"
#include "render/cairo_canvas.h"
#include "render/curve_colors.h"
#include "render/svg_canvas.h"
#include "render/vector_device.h"

namespace curvana {
namespace {

// Device steps a pixel of the SVG and PDF pictures: their points lie on a
// quarter-pixel grid. Cairo's PNG keeps one, so that its level and upright
// lines stay sharp.
constexpr int kVectorSubdivision = 4;

// The least height of a line of text, in pixels of the picture: below the
// screen's size the texts stop shrinking with it there, and the numbers
// that no longer fit are thinned out by their placement.
constexpr int kLeastTextHeight = 9;

// The frame, given for the 640 x 480 screen, stretched over the look's
// extent (unchanged on the screen itself).
TFunctionData Stretched(TFunctionData data, const PictureLook& look) {
  // The screen's last column, 639, lands on maxX and its last row, 479, on maxY, so a frame over
  // the whole screen fills the picture.
  data.FrameX1 = data.FrameX1 * look.maxX / 639;
  data.FrameX2 = data.FrameX2 * look.maxX / 639;
  data.FrameY1 = data.FrameY1 * look.maxY / 479;
  data.FrameY2 = data.FrameY2 * look.maxY / 479;
  return data;
}

std::vector<std::uint8_t> ScreenPng(const Framebuffer& frame, int scale) {
  return EncodeGraphPng(frame.Pixels(), Framebuffer::kWidth, Framebuffer::kHeight, scale);
}

}  // namespace

// The smaller ratio sets the scale, so that texts and gaps fit both ways. 1280 x 720 with
// subdivision 4 gives extents of 5116 and 2876 and a scale of 4 * 1.5 = 6.
PictureLook SansLook(int width, int height, int subdivision) {
  const double scale = std::min(width / 640.0, height / 480.0);
  return {subdivision * (width - 1), subdivision * (height - 1), subdivision * scale,
          kSansSerifFont, subdivision};
}

RenderJob WithCurveColors(RenderJob job) {
  std::vector<int> given;
  for (std::size_t i = 0; i < job.formulas.size(); ++i) {
    // A formula beyond the end of colorGiven counts as having its colour given, so an empty list
    // leaves all colours as they are.
    const bool explicitColor = i >= job.colorGiven.size() || job.colorGiven[i];
    given.push_back(explicitColor ? job.formulas[i].Data.GraphColor : -1);
  }
  const std::vector<int> colors = CurveColorsFor(given, job.backgroundColor);
  for (std::size_t i = 0; i < job.formulas.size(); ++i)
    job.formulas[i].Data.GraphColor = static_cast<std::uint8_t>(colors[i]);
  return job;
}

// Draws from back to front: background, grids, title, numbers, then each curve with its caption.
// The places of title and captions are fixed before the numbers, which must keep clear of them.
void DrawPicture(const RenderJob& job, GraphDevice& device, const PictureLook& look) {
  const GraphScale scale = GraphScale::Times(look.scale, look.pixel);
  const bool sans = look.font == kSansSerifFont;
  // Sizes are in device steps and never less than one pixel, so that gaps do not vanish in small
  // pictures.
  auto sized = [&](double pixels) { return std::max(look.pixel, Round(pixels * look.scale)); };
  // At 320 x 240 with subdivision 4 the scale is 2: 11 pixels would give 22 steps, which the least
  // height raises to 9 * 4 = 36.
  auto textSized = [&](double pixels) {
    return std::max(kLeastTextHeight * look.pixel, sized(pixels));
  };
  const int labelSize = sans ? textSized(11) : 1;
  const int captionSize = sans ? textSized(18) : 2;
  const int titleSize = sans ? textSized(20) : 2;
  const int gap = sized(2);
  const int background = job.backgroundColor;

  // A copy, because the frames are stretched in place. order points into it, so it must not grow
  // or shrink from here on.
  std::vector<TFunctionRec> formulas = job.formulas;
  std::vector<const TFunctionRec*> order;
  for (TFunctionRec& rec : formulas) {
    rec.Data = Stretched(rec.Data, look);
    order.push_back(&rec);
  }

  device.SetColor(background);
  device.SetFillStyle(kSolidFill, background);
  device.Bar3D(0, 0, look.maxX, look.maxY, 0, false);
  if (job.grid)
    for (const TFunctionRec& rec : formulas)
      DrawGrid(device, PlotAreaOf(rec.Data), rec.Data, GridColor(background), sized(8), scale);

  // What the numbers must keep clear of: the title, the captions, and the
  // numbers written before them.
  std::vector<PixelBox> taken;
  int captionY = 0;
  if (!job.title.empty()) {
    device.SetTextStyle(look.font, kHorizDir, titleSize);
    const PixelBox box = TitleBox(device, job.title, look.maxX, sized(4));
    DrawTitle(device, job.title, box, TitleColor(background));
    taken.push_back(box);
    // The captions start below the title, or at the top when there is none.
    captionY = box.bottom;
  }
  const CaptionStyle captionStyle{look.font, captionSize, sized(18), gap};
  if (job.captions) {
    std::vector<std::string_view> texts;
    for (const TFunctionRec& rec : formulas) texts.push_back(rec.Formula);
    // Only the places are reserved here; the captions are written with their curves further down,
    // in the same style.
    for (const PixelBox& box : CaptionBoxes(device, texts, captionStyle, captionY))
      taken.push_back(box);
  }

  const PixelBox screen{0, 0, look.maxX + 1, look.maxY + 1};
  const TextMeasure measure = [&](std::string_view text) {
    return TextSize{device.TextWidth(text), device.TextHeight(text)};
  };
  // Every graph's numbers before any curve: with a grid each number clears
  // its box, which must not cut a curve drawn before it.
  if (job.numbers) {
    device.SetTextStyle(look.font, kHorizDir, labelSize);
    for (const TFunctionRec& rec : formulas) {
      LabelLayout layout = LabelLayoutOf(rec.Data, scale, gap, screen);
      // taken grows after each graph, so the numbers of a later graph avoid those of the earlier
      // ones too.
      layout.obstacles = taken;
      const std::vector<AxisLabel> labels = PlaceAxisLabels(layout, measure);
      DrawAxisLabels(device, labels, rec.Data.AxesColor, job.grid ? background : -1);
      for (const AxisLabel& label : labels) taken.push_back(label.box);
    }
  }
  // order follows formulas, so shares[i] belongs to formulas[i].
  const std::vector<std::int64_t> shares = ShareSamples(order, kSampleBudget);
  for (std::size_t i = 0; i < formulas.size(); ++i) {
    const TFunctionRec& rec = formulas[i];
    PlotFunction(device, rec.Formula, rec.Data, shares[i], nullptr, scale);
    if (job.captions) WriteCaption(device, rec, captionY, captionStyle);
  }
}

void DrawPicture(const RenderJob& job, Framebuffer& frame) {
  int driver = kDetect, mode = 0;
  frame.SetAdapterPresent(true);
  frame.InitGraph(driver, mode, "");
  // The cast picks the overload for any device; without it the call would match this function
  // again and never end.
  DrawPicture(job, static_cast<GraphDevice&>(frame));
}

std::vector<int> CurveColors(const RenderJob& job) {
  std::vector<const TFunctionRec*> formulas;
  for (const TFunctionRec& rec : job.formulas) formulas.push_back(&rec);
  return PreferredColors(formulas, job.backgroundColor);
}

int WritePicture(const Framebuffer& frame, const std::string& output, Existing existing) {
  const std::vector<std::uint8_t> png = ScreenPng(frame, 1);
  // An empty result means that the encoding failed, and is reported as an errno like the failures
  // of WriteOutput.
  if (png.empty()) return ENOMEM;
  return WriteOutput(std::string_view(reinterpret_cast<const char*>(png.data()), png.size()),
                     output, existing);
}

std::vector<std::uint8_t> PictureFile(const RenderJob& job, PictureFormat format,
                                      std::string* error) {
  // A width above 0 makes width and height count and scale not; otherwise scale multiplies the
  // screen, 2 giving 1280 x 960.
  const bool sized = job.width > 0;
  const int width = sized ? job.width : Framebuffer::kWidth * job.scale;
  const int height = sized ? job.height : Framebuffer::kHeight * job.scale;
  // The scaled picture is still drawn at 640 x 480, and the encoder gets the scale. A given size
  // equal to the screen's is encoded at scale 1.
  if (format == PictureFormat::kPng &&
      (!sized || (width == Framebuffer::kWidth && height == Framebuffer::kHeight))) {
    Framebuffer frame;
    DrawPicture(job, frame);
    return ScreenPng(frame, sized ? 1 : job.scale);
  }
  const int subdivision = format == PictureFormat::kPng ? 1 : kVectorSubdivision;
  // The cairo functions take this as a callback and supply the canvas, while the SVG branch calls
  // it directly, so all three formats draw the same way.
  const auto draw = [&](VectorCanvas& canvas) {
    VectorDevice device(canvas, width, height, subdivision);
    int driver = kDetect, mode = 0;
    device.InitGraph(driver, mode, "");
    DrawPicture(job, device, SansLook(width, height, subdivision));
  };
  std::string cairoError;
  std::vector<std::uint8_t> bytes;
  switch (format) {
    case PictureFormat::kPng:
      bytes = CairoPng(width, height, draw, cairoError);
      break;
    case PictureFormat::kPdf:
      bytes = CairoPdf(width, height, draw, cairoError);
      break;
    case PictureFormat::kSvg: {
      SvgCanvas svg(width, height);
      draw(svg);
      const std::string file = svg.File();
      bytes.assign(file.begin(), file.end());
      break;
    }
  }
  // An SVG leaves this empty; the screen PNG returned earlier without touching *error.
  if (error != nullptr) *error = cairoError;
  return bytes;
}

}  // namespace curvana
