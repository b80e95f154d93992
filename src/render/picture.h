// The picture of a command line: the formulas drawn as the program's
// "Mostrar todas" draws them, on the 640 x 480 screen.
#pragma once

#include <string>
#include <vector>

#include "plot/framebuffer.h"
#include "render/render_options.h"

namespace curvana {

// Draws the job's formulas on a device in graphics mode, through the same
// drawing code as the interactive program.
void DrawPicture(const RenderJob& job, GraphDevice& device);
// The same into frame, which is put in the 640 x 480 mode first.
void DrawPicture(const RenderJob& job, Framebuffer& frame);

// The colours to keep visible where the picture must be reduced: the
// curves', most important first, as the program shows its graphs.
std::vector<int> CurveColors(const RenderJob& job);

// Writes frame as a PNG enlarged scale times to the file output, or to
// standard output for "-"; false when it cannot be written. A graph is long
// runs of few colours: the fast compression costs a few per cent of size
// and saves most of the time.
bool WritePicture(const Framebuffer& frame, int scale, const std::string& output);

}  // namespace curvana
