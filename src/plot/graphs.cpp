#include "plot/graphs.h"

#include "plot/plot_function.h"

namespace curvana {

void PlotItem(GraphDevice& device, const TFunctionRec& rec, int& captionY) {
  const TFunctionData data = rec.Data;
  PlotFunction(device, rec.Formula, data);
  device.SetTextStyle(DefaultFont, HorizDir, 2);
  captionY += device.TextHeight("M") + 2;
  device.SetColor(rec.Data.GraphColor);
  device.OutTextXY(18, captionY, rec.Formula);
}

void DrawGraphs(GraphDevice& device, int backgroundColor, int maxX, int maxY,
                const std::vector<const TFunctionRec*>& formulas, bool captions) {
  int captionY = 0;
  device.SetColor(backgroundColor);
  device.SetFillStyle(SolidFill, backgroundColor);
  device.Bar3D(0, 0, maxX, maxY, 0, false);
  for (const TFunctionRec* rec : formulas) {
    if (captions) {
      PlotItem(device, *rec, captionY);
    } else {
      PlotFunction(device, rec->Formula, rec->Data);
    }
  }
}

}  // namespace curvana
