// The picture of a command line: the formulas drawn as the program's
// "Mostrar todas" draws them, with the numbers of the graduation marks, a
// colour for each curve, a grid and a title as the job asks, on the 640 x 480
// screen or at any size, as PNG, SVG or PDF.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plot/framebuffer.h"
#include "render/output_file.h"
#include "render/picture_format.h"
#include "render/render_options.h"

namespace curvana {

// How the picture lies on its device: the device's extent, its sizes (marks,
// lines, texts, gaps) as a factor of the 640 x 480 screen's, its font, and
// the device steps of a pixel of the picture (the least size of anything).
// The screen's look writes in the 8 x 8 font; another size or a vector file
// writes in the sans-serif font, its texts' heights scaled (down to a least
// height, below which fewer numbers fit).
struct PictureLook {
  int maxX = 639, maxY = 479;
  double scale = 1;
  int font = kDefaultFont;
  int pixel = 1;
};

// The look of a picture width x height drawn at subdivision device steps a
// pixel (see VectorDevice), in the sans-serif font.
PictureLook SansLook(int width, int height, int subdivision);

// The job with every formula's colour settled: those without -c take the
// curve colour sequence.
RenderJob WithCurveColors(RenderJob job);

// Draws the job's formulas on a device in graphics mode, through the same
// drawing code as the interactive program: the background, the grid under
// everything, the title, every graph's numbers, then each graph with its
// caption. The
// frames given for the 640 x 480 screen are stretched over the device's
// extent.
void DrawPicture(const RenderJob& job, GraphDevice& device, const PictureLook& look = {});
// The same into frame, which is put in the 640 x 480 mode first.
void DrawPicture(const RenderJob& job, Framebuffer& frame);

// The colours to keep visible where the picture must be reduced: the
// curves', most important first, as the program shows its graphs.
std::vector<int> CurveColors(const RenderJob& job);

// Writes frame as a PNG (EncodeGraphPng's) to the file output (see
// WriteOutput); 0, or the errno of what failed.
int WritePicture(const Framebuffer& frame, const std::string& output, Existing existing);

// The job's picture as the bytes of a file of format: the size given, else
// 640 x 480 times the scale. A PNG of the screen's size or its enlargement
// is the framebuffer's (EncodeGraphPng); any other is drawn by cairo at its
// size, as are the PDF pictures. Empty when the picture could not be made;
// then error, when given, holds why, if cairo could not be loaded (else it
// is emptied).
std::vector<std::uint8_t> PictureFile(const RenderJob& job, PictureFormat format,
                                      std::string* error = nullptr);

}  // namespace curvana
