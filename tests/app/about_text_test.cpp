#include "app/about_text.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "base/cp437.h"

namespace curvana {
namespace {

TEST(AboutRandom, FollowsTheNumericalRecipesSequence) {
  // The published first values of x := 1664525 x + 1013904223 from 0.
  AboutRandom random(0);
  EXPECT_EQ(random.NextState(), 0x3C6EF35Fu);
  EXPECT_EQ(random.NextState(), 0x47502932u);
  EXPECT_EQ(random.NextState(), 0xD1CCF6E9u);
  AboutRandom bytes(0);
  EXPECT_EQ(bytes.NextByte(), 0x3C);
  EXPECT_EQ(bytes.NextByte(), 0x47);
}

TEST(AboutText, UnscramblesToTheProgramsNameVersionAndAuthors) {
  const std::string text = BuildAboutText();
  EXPECT_EQ(text, Cp437("\x03"
                        "Curvana 1.2\r\r\x03Trazador de funciones\r\r\x03"
                        "del equipo de Curvana"));
  EXPECT_EQ(text.size(), static_cast<std::size_t>(kAboutTextLength));
  // Built afresh each time: the generator is seeded again.
  EXPECT_EQ(BuildAboutText(), text);
}

TEST(AboutText, FitsTheBoxWithoutWrapping) {
  // The box's text area is 43 columns by 6 rows; lines end at CR, and a
  // leading byte 3 only asks for centring.
  std::vector<std::string> lines;
  std::stringstream in(BuildAboutText());
  for (std::string line; std::getline(in, line, '\r');) lines.push_back(line);
  EXPECT_LE(lines.size(), 6u);
  for (const std::string& line : lines) {
    const std::size_t width = !line.empty() && line[0] == '\x03' ? line.size() - 1 : line.size();
    EXPECT_LE(width, 43u) << line;
  }
}

}  // namespace
}  // namespace curvana
