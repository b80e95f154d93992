#include "plot/graphs.h"

#include "plot/plot_function.h"

namespace curvana {

void PlotItem(GraphDevice& device, const TFunctionRec& rec, int& captionY) {
  const TFunctionData data = rec.Data;
  PlotFunction(device, rec.Formula, data);
  device.SetTextStyle(kDefaultFont, kHorizDir, 2);
  captionY += device.TextHeight("M") + 2;
  device.SetColor(rec.Data.GraphColor);
  device.OutTextXY(18, captionY, rec.Formula);
}

void DrawGraphs(GraphDevice& device, int backgroundColor, int maxX, int maxY,
                const std::vector<const TFunctionRec*>& formulas) {
  int captionY = 0;
  device.SetColor(backgroundColor);
  device.SetFillStyle(kSolidFill, backgroundColor);
  device.Bar3D(0, 0, maxX, maxY, 0, false);
  for (const TFunctionRec* rec : formulas) PlotItem(device, *rec, captionY);
}

}  // namespace curvana
