// The picture of a command line: the formulas drawn as the program's
// "Mostrar todas" draws them, on the 640 x 480 screen.
#pragma once

#include "plot/framebuffer.h"
#include "render/render_options.h"

namespace curvana {

// Draws the job's formulas into frame (which is reset to the 640 x 480 mode
// first), through the same drawing code as the interactive program.
void DrawPicture(const RenderJob& job, Framebuffer& frame);

}  // namespace curvana
