/*
 * Checks where a title goes, which device calls draw it and which colour it gets, using a recorded
 * call log.
 */
#include "plot/title.h"

#include <gtest/gtest.h>

#include "base/cp437.h"
#include "plot/recording_device.h"

namespace curvana {
namespace {

TEST(Title, CentredOverTheScreenInAColourThatShowsOnTheBackground) {
  RecordingDevice device;
  device.SetTextStyle(kDefaultFont, kHorizDir, 2);
  // 11 characters of 16 pixels over 640 columns.
  const PixelBox box = TitleBox(device, Cp437("Una gráfica"), 639, 4);
  // 11 x 16 = 176 pixels leave 464, so 232 on the left, and 232 + 176 = 408.
  EXPECT_EQ(box, (PixelBox{232, 4, 408, 20}));
  // Drops earlier calls, so the exact comparison below sees only DrawTitle's.
  device.ClearLog();
  DrawTitle(device, "Hola", {10, 4, 74, 20}, 15);
  EXPECT_EQ(device.Text(), "SetColor 15\nOutTextXY 10 4 \"Hola\"\n");
  EXPECT_EQ(TitleColor(0), 15);
  EXPECT_EQ(TitleColor(1), 15);
  EXPECT_EQ(TitleColor(15), 0);
  EXPECT_EQ(TitleColor(14), 0);
}

}  // namespace
}  // namespace curvana
