#include "render/picture.h"

#include <vector>

#include "plot/graphs.h"

namespace curvana {

void DrawPicture(const RenderJob& job, Framebuffer& frame) {
  int driver = Detect, mode = 0;
  frame.SetAdapterPresent(true);
  frame.InitGraph(driver, mode, "");
  std::vector<const TFunctionRec*> formulas;
  for (const TFunctionRec& rec : job.formulas) formulas.push_back(&rec);
  DrawGraphs(frame, job.backgroundColor, frame.GetMaxX(), frame.GetMaxY(), formulas, job.captions);
}

}  // namespace curvana
