/*
 * Checks the data kept with a function: its defaults, its flat byte record, the copy an item holds
 * and the checks on its coordinates. The tests that need data start from InitialDefaultData and
 * change just the fields they are about. CheckCoordinates returns a code and may also change the
 * data it is given, so both are examined. CoordinateErrorText turns that code into the message.
 */
#include "data/function_data.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "base/cp437.h"

namespace curvana {
namespace {

TEST(FunctionData, InitialDefaultsFollowTheGraphicsMode) {
  const TFunctionData d = InitialDefaultData(639, 479);
  EXPECT_EQ(d.Options, 0x3C);
  EXPECT_EQ(d.WinY2, 5);
  EXPECT_EQ(d.WinY1, -5);
  EXPECT_EQ(d.WinX1, -5);
  EXPECT_EQ(d.WinX2, 5);
  EXPECT_EQ(d.A, -5);
  EXPECT_EQ(d.B, 5);
  EXPECT_EQ(d.P, 0.1);
  EXPECT_EQ(d.U, 1);
  EXPECT_EQ(d.V, 1);
  EXPECT_EQ(d.FrameY1, 0);
  EXPECT_EQ(d.FrameY2, 479);
  EXPECT_EQ(d.FrameX1, 0);
  EXPECT_EQ(d.FrameX2, 639);
  EXPECT_EQ(d.GraphColor, 12);
  EXPECT_EQ(d.AxesColor, 2);
  EXPECT_EQ(d.FrameColor, 3);
  // With a largest coordinate of 0 the frame shrinks to the single point (0, 0).
  const TFunctionData none = InitialDefaultData(0, 0);
  EXPECT_EQ(none.FrameX2, 0);
  EXPECT_EQ(none.FrameY2, 0);
}

TEST(FunctionData, RecordKeepsTransferOrderWithoutGaps) {
  TFunctionData d = InitialDefaultData(639, 479);
  // Differs from the default 3, so the last byte shows that the field itself was stored.
  d.FrameColor = 7;
  // One byte more than the record, filled with 0xEE as a guard against writing too far.
  std::vector<unsigned char> rec(kFunctionDataRecordSize + 1, 0xEE);
  StoreFunctionData(d, rec.data());
  // Options takes two bytes, the low one first.
  EXPECT_EQ(rec[0], 0x3C);
  EXPECT_EQ(rec[1], 0x00);
  Real winY2 = 0;
  // The numbers start at offset 2, right after Options, where a Real need not be aligned; hence
  // the copy instead of a cast.
  std::memcpy(&winY2, rec.data() + 2, sizeof winY2);
  EXPECT_EQ(winY2, 5);
  Real frameX2 = 0;
  // Twelve numbers come before FrameX2 in the record.
  std::memcpy(&frameX2, rec.data() + 2 + 12 * sizeof(Real), sizeof frameX2);
  EXPECT_EQ(frameX2, 639);
  EXPECT_EQ(rec[kFunctionDataRecordSize - 3], 12);
  EXPECT_EQ(rec[kFunctionDataRecordSize - 1], 7);
  EXPECT_EQ(rec[kFunctionDataRecordSize], 0xEE);  // nothing written past the record
  EXPECT_EQ(LoadFunctionData(rec.data()), d);
}

TEST(FunctionData, ItemOwnsACopyOfItsRecord) {
  TFunctionRec rec{"X^2", InitialDefaultData(639, 479)};
  TFunctionItem item(rec);
  rec.Formula = "changed";
  rec.Data.GraphColor = 1;
  EXPECT_EQ(item.Rec().Formula, "X^2");
  EXPECT_EQ(item.Rec().Data.GraphColor, 12);
}

// Window limits, then frame limits, then the expected code: 0 for accepted, 1 to 4 for the first
// check that fails.
struct CheckCase {
  Real winX1, winX2, winY1, winY2, frameX1, frameX2, frameY1, frameY2;
  int expected;
};

TEST(FunctionData, CoordinateChecksRunInOrderAndAreStrict) {
  const CheckCase cases[] = {
      {-5, 5, -5, 5, 0, 639, 0, 479, 0},   {5, 5, -5, 5, 0, 639, 0, 479, 1},  // window X1 = X2
      {6, 5, -5, 5, 0, 639, 0, 479, 1},                                       // window X1 > X2
      {-5, 5, 5, 5, 0, 639, 0, 479, 2},                                       // window Y1 = Y2
      {-5, 5, -5, 5, 9, 9, 0, 479, 3},                                        // frame X1 = X2
      {-5, 5, -5, 5, 0, 639, 7, 7, 4},                                        // frame Y1 = Y2
      {5, 5, -5, 5, 0, 639, 7, 7, 1},       // window X and frame Y wrong: only the first
      {-5, 5, -5, 5, 700, 800, 0, 479, 0},  // passes, then X2 is limited below X1
  };
  for (const CheckCase& c : cases) {
    // Fresh data for each case, since CheckCoordinates can alter the frame.
    TFunctionData d = InitialDefaultData(639, 479);
    d.WinX1 = c.winX1;
    d.WinX2 = c.winX2;
    d.WinY1 = c.winY1;
    d.WinY2 = c.winY2;
    d.FrameX1 = c.frameX1;
    d.FrameX2 = c.frameX2;
    d.FrameY1 = c.frameY1;
    d.FrameY2 = c.frameY2;
    EXPECT_EQ(CheckCoordinates(d, 639, 479), c.expected) << c.winX1 << " " << c.frameX1;
  }
}

TEST(FunctionData, FrameIsLimitedSilentlyToTheScreen) {
  TFunctionData d = InitialDefaultData(639, 479);
  d.FrameX2 = 700;
  d.FrameY2 = 500;
  EXPECT_EQ(CheckCoordinates(d, 639, 479), 0);
  EXPECT_EQ(d.FrameX2, 639);
  EXPECT_EQ(d.FrameY2, 479);

  // 700 < 800 passes the order check first; only then is X2 cut to 639, which leaves X1 at 700.
  TFunctionData far = InitialDefaultData(639, 479);
  far.FrameX1 = 700;
  far.FrameX2 = 800;
  EXPECT_EQ(CheckCoordinates(far, 639, 479), 0);
  EXPECT_EQ(far.FrameX2, 639);  // accepted with X1 > X2, as the order checks are not repeated
}

TEST(FunctionData, MessagesKeepTheirExactText) {
  // The full stop and blank at the end belong to this message, while message 4 has neither. The
  // texts are in CP437, so the UTF-8 literals are converted before comparing.
  EXPECT_EQ(CoordinateErrorText(1), Cp437("Coordenadas horizontales erróneas en la ventana. "));
  EXPECT_EQ(CoordinateErrorText(4), Cp437("Coordenadas verticales erróneas en el marco"));
  EXPECT_TRUE(CoordinateErrorText(0).empty());
}

}  // namespace
}  // namespace curvana
