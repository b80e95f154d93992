#include "app/field_text.h"

#include <gtest/gtest.h>

#include "formula/number_text.h"

namespace curvana {
namespace {

struct Shown {
  Real value;
  const char* text;
};

// Values whose usual display text reads back unchanged keep that text.
TEST(FieldText, KeepsTheUsualTextWhenItReadsBack) {
  const Shown cases[] = {
      {2.5, "2.5"},
      {5, "5"},
      {0.1, "0.1"},
      {0, "0"},
      {-5, "-5"},
      {639, "639"},
      {0.000001, "0.000001"},
      {-0.25, "-0.25"},
      {1234567890, "1234567890"},
  };
  for (const Shown& c : cases) {
    EXPECT_EQ(FieldText(c.value, 10), c.text) << c.value;
    EXPECT_EQ(FieldText(c.value, 10), RealToText(c.value)) << c.value;
  }
}

// Values the usual text would round away show as the shortest exact text.
TEST(FieldText, ShowsTheShortestExactTextOtherwise) {
  const Shown cases[] = {
      {0.0000001, "1E-7"},
      {0.00001234, "1.234E-5"},
      {-0.0000001, "-1E-7"},
      {0.12345678, "0.12345678"},
      {1.0000005, "1.0000005"},
      {12345678901, "1.23457E10"},
      {1e20, "1E20"},
      {-2.5e-9, "-2.5E-9"},
      // A fraction that needs all the digits drops its leading zero to fit.
      {-0.12345678, "-.12345678"},
      {0.123456789, ".123456789"},
  };
  for (const Shown& c : cases) EXPECT_EQ(FieldText(c.value, 10), c.text) << c.value;
}

// Whatever is shown, as long as an exact text of 10 characters exists, the
// value comes back unchanged: a field that is loaded and stored again keeps
// the user's number.
TEST(FieldText, LoadedTextsReadBackToTheSameValue) {
  const char* typed[] = {"0.0000001",  "0.00001234", "-0.000009", "1.5",        "-1234.5678",
                         "9999999999", ".0000005",   "-.1234567", "-.12345678", ".123456789"};
  for (const char* t : typed) {
    const Real value = TextToReal(t).value;
    const std::string shown = FieldText(value, 10);
    EXPECT_LE(shown.size(), 10u) << t;
    const TextToRealResult back = TextToReal(shown);
    EXPECT_EQ(back.errorPos, 0) << t << " -> " << shown;
    EXPECT_EQ(back.value, value) << t << " -> " << shown;
  }
}

TEST(FieldText, AShorterFieldGetsTheNearestTextThatFits) {
  // 2/3 has no exact short form; the nearest 6-character text is chosen,
  // one digit more without the leading zero.
  EXPECT_EQ(FieldText(2.0 / 3.0, 6), ".66667");
  EXPECT_EQ(FieldText(-2.0 / 3.0, 7), "-.66667");
  // Nothing of 3 characters reads back as 1E-7: the usual text 0 is nearest.
  EXPECT_EQ(FieldText(0.0000001, 3), "0");
}

}  // namespace
}  // namespace curvana
