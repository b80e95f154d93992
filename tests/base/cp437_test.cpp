/*
 * Checks the conversion between UTF-8 or Unicode text and single CP437 bytes in both directions,
 * including the substitutes for input that has no match.
 */
#include "base/cp437.h"

#include <gtest/gtest.h>

namespace curvana {
namespace {

TEST(Cp437, SpanishLiteralsBecomeSingleBytes) {
  EXPECT_EQ(Cp437("Fórmula"), "F\xA2rmula");
  EXPECT_EQ(Cp437("Función discontínua"), "Funci\xA2n discont\xA1nua");
  EXPECT_EQ(Cp437("Información"), "Informaci\xA2n");
  EXPECT_EQ(Cp437("┌──│└┘"), "\xDA\xC4\xC4\xB3\xC0\xD9");
  EXPECT_EQ(Cp437("Sí ñ Ñ é ü"), "S\xA1 \xA4 \xA5 \x82 \x81");
}

TEST(Cp437, ControlBytesPassAndUnknownCharactersBecomeQuestionMarks) {
  // The literal is split because a hex escape takes every hex digit after it: the "ce" would join
  // "\x03".
  EXPECT_EQ(Cp437("\x03"
                  "centrado\r"),
            "\x03"
            "centrado\r");
  EXPECT_EQ(Cp437("€"), "?");
  EXPECT_EQ(Cp437("\xE2\x82"), "??");  // cut-off sequence
}

TEST(Cp437, EveryByteRoundTripsThroughUnicode) {
  for (int b = 1; b < 256; ++b) {
    // Control bytes stay out because 9 becomes U+25CB, yet a tab gives -1 on the way back.
    if (b == 0x20 || b < 0x20) continue;
    EXPECT_EQ(UnicodeToCp437(Cp437ToUnicode(static_cast<std::uint8_t>(b))), b) << b;
  }
  EXPECT_EQ(Cp437ToUnicode(9), U'\u25CB');  // the colour grid's mark
  EXPECT_EQ(Cp437ToUnicode(0xFF), U'\u00A0');
  EXPECT_EQ(UnicodeToCp437(U'\t'), -1);
  EXPECT_EQ(Cp437ToUtf8("F\xA2rmula \xDB"), "Fórmula █");
}

}  // namespace
}  // namespace curvana
