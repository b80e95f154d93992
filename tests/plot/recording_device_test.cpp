/*
 * Runs one fixed drawing sequence against a RecordingDevice alone, against one backed by a
 * Framebuffer, and against a bare Framebuffer. Alone, the recorder is checked for its text log and
 * the answers it makes up itself; backed, for leaving the same pixels as direct drawing.
 */
#include "plot/recording_device.h"

#include <gtest/gtest.h>

#include "base/cp437.h"
#include "plot/framebuffer.h"
#include "raster_helpers.h"

namespace curvana {
namespace {

// Changing a call here also changes the log that LogsEveryCallAsALine expects.
void DrawSample(GraphDevice& device) {
  int driver = kDetect, mode = 0;
  device.InitGraph(driver, mode, "");
  device.SetColor(3);
  device.SetLineStyle(kSolidLn, 0, kThickWidth);
  device.Rectangle(0, 0, 639, 479);
  device.Line(32, 240, 607, 240);
  device.PutPixel(5, 6, 12);
  device.MoveTo(5, 6);
  device.SetFillStyle(kSolidFill, 1);
  device.Bar3D(10, 10, 20, 20, 0, false);
  device.SetTextStyle(kDefaultFont, kHorizDir, 2);
  // At text size 2 the height is 16, so y is 18 + 16 = 34. The height query is logged too, ahead
  // of the text it positions.
  device.OutTextXY(18, 18 + device.TextHeight("M"), Cp437("SEN(X)·ñ"));
}

TEST(RecordingDeviceTest, LogsEveryCallAsALine) {
  RecordingDevice device;
  DrawSample(device);
  EXPECT_EQ(device.Text(),
            "InitGraph 0 0 \"\"\n"
            "SetColor 3\n"
            "SetLineStyle 0 0 3\n"
            "Rectangle 0 0 639 479\n"
            "Line 32 240 607 240\n"
            "PutPixel 5 6 12\n"
            "MoveTo 5 6\n"
            "SetFillStyle 1 1\n"
            "Bar3D 10 10 20 20 0 0\n"
            "SetTextStyle 0 0 2\n"
            "TextHeight \"M\"\n"
            "OutTextXY 18 34 \"SEN(X)·ñ\"\n");
}

TEST(RecordingDeviceTest, AnswersQueriesLikeAWorkingModeOnItsOwn) {
  RecordingDevice device;
  int driver = kDetect, mode = 0;
  device.InitGraph(driver, mode, "");
  EXPECT_EQ(driver, kVgaDriver);
  EXPECT_EQ(mode, kVgaHiMode);
  EXPECT_EQ(device.GraphResult(), grOk);
  EXPECT_EQ(device.GetMaxX(), 639);
  EXPECT_EQ(device.GetMaxY(), 479);
  device.SetTextStyle(kDefaultFont, kHorizDir, 2);
  EXPECT_EQ(device.TextHeight("M"), 16);
  // Two characters, each 16 pixels wide at size 2.
  EXPECT_EQ(device.TextWidth("-1"), 32);
  // Here driver and mode hold the detected values, no longer kDetect.
  device.InitGraph(driver, mode, "");
  EXPECT_EQ(device.TextHeight("M"), 8) << "InitGraph resets the text size";
}

TEST(RecordingDeviceTest, ForwardsToTheDeviceBehindIt) {
  Framebuffer direct, behind(false);
  DrawSample(direct);
  RecordingDevice failing(&behind);
  int driver = kDetect, mode = 0;
  failing.InitGraph(driver, mode, "");
  // This failure comes from the framebuffer, created without an adapter; a recorder on its own
  // reports grOk and 639.
  EXPECT_EQ(failing.GraphResult(), grNotDetected);
  EXPECT_EQ(failing.GetMaxX(), 0);

  behind.SetAdapterPresent(true);
  RecordingDevice device(&behind);
  DrawSample(device);
  EXPECT_EQ(test::LitPixels(behind), test::LitPixels(direct));
  // LitPixels only separates zero from nonzero, so colours need this comparison; ASSERT stops at
  // the first mismatch.
  for (int y = 0; y < Framebuffer::kHeight; ++y)
    for (int x = 0; x < Framebuffer::kWidth; ++x) ASSERT_EQ(behind.At(x, y), direct.At(x, y));
}

}  // namespace
}  // namespace curvana
