/*
 * Paints the background, then plots the formulas in turn, each with its share of one sample
 * budget. The shares are fixed before the first curve is drawn. A running captionY passes from
 * formula to formula and places the captions one below the other; CaptionBoxes takes the same
 * steps without writing, so its boxes match the captions drawn later.
 */
#include "plot/graphs.h"

#include <algorithm>
#include <numeric>

namespace curvana {

namespace {

// Sets the caption's text style and advances captionY to the next caption.
void NextCaption(GraphDevice& device, int& captionY, const CaptionStyle& style) {
  device.SetTextStyle(style.font, kHorizDir, style.size);
  // The style must be set before measuring. The height of "M" stands for every caption, so the
  // text itself doesn't affect the line spacing: a height of 16 and a gap of 2 give 18, 36, 54.
  captionY += device.TextHeight("M") + style.gap;
}

}  // namespace

void WriteCaption(GraphDevice& device, const TFunctionRec& rec, int& captionY,
                  const CaptionStyle& style) {
  NextCaption(device, captionY, style);
  device.SetColor(rec.Data.GraphColor);
  device.OutTextXY(style.x, captionY, rec.Formula);
}

std::vector<PixelBox> CaptionBoxes(GraphDevice& device, const std::vector<std::string_view>& texts,
                                   const CaptionStyle& style, int captionY) {
  std::vector<PixelBox> boxes;
  for (std::string_view text : texts) {
    NextCaption(device, captionY, style);
    boxes.push_back({style.x, captionY, style.x + device.TextWidth(text),
                     captionY + device.TextHeight(text)});
  }
  return boxes;
}

bool PlotItem(GraphDevice& device, const TFunctionRec& rec, int& captionY, std::int64_t budget,
              CancelCheck* cancel, bool caption) {
  const TFunctionData data = rec.Data;
  const bool finished = PlotFunction(device, rec.Formula, data, budget, cancel);
  if (caption) WriteCaption(device, rec, captionY);
  return finished;
}

std::vector<std::int64_t> ShareSamples(const std::vector<const TFunctionRec*>& formulas,
                                       std::int64_t budget) {
  std::vector<std::int64_t> shares(formulas.size());
  for (std::size_t i = 0; i < formulas.size(); ++i)
    shares[i] = SamplesWanted(formulas[i]->Formula, formulas[i]->Data);
  // From the smallest want up, each gets its want or an even share of what
  // is left, whichever is less.
  std::vector<std::size_t> order(formulas.size());
  std::iota(order.begin(), order.end(), 0);
  // Sorts indices, not the wants, so the shares stay in the order of formulas.
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return shares[a] < shares[b]; });
  std::int64_t left = std::max<std::int64_t>(budget, 0);
  for (std::size_t k = 0; k < order.size(); ++k) {
    // Counts the formulas not yet served, this one included, so the divisor is never 0. Wants of
    // 10, 100 and 100 with a budget of 120 give 10, then 110 / 2 = 55, then 55.
    const auto others = static_cast<std::int64_t>(order.size() - k);
    std::int64_t& share = shares[order[k]];
    share = std::min(share, left / others);
    left -= share;
  }
  return shares;
}

bool DrawGraphs(GraphDevice& device, int backgroundColor, int maxX, int maxY,
                const std::vector<const TFunctionRec*>& formulas, CancelCheck* cancel,
                std::int64_t budget, bool captions) {
  int captionY = 0;
  // Bar3D outlines in the drawing colour and fills with the fill colour, so both are set to the
  // background.
  device.SetColor(backgroundColor);
  device.SetFillStyle(kSolidFill, backgroundColor);
  device.Bar3D(0, 0, maxX, maxY, 0, false);
  const std::vector<std::int64_t> shares = ShareSamples(formulas, budget);
  for (std::size_t i = 0; i < formulas.size(); ++i) {
    if (!PlotItem(device, *formulas[i], captionY, shares[i], cancel, captions)) return false;
  }
  return true;
}

std::vector<int> PreferredColors(const std::vector<const TFunctionRec*>& formulas,
                                 int backgroundColor) {
  std::vector<int> colors;
  for (const TFunctionRec* rec : formulas)
    if (rec->Data.GraphColor != backgroundColor) colors.push_back(rec->Data.GraphColor);
  return colors;
}

}  // namespace curvana
