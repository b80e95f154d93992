// The asciicast of a replay: its lines, and the pauses of more than a
// minute cut to a second.
#include "render/cast_writer.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace curvana {
namespace {

struct Cast {
  nlohmann::json header;
  std::vector<double> times;
  std::vector<std::string> outputs;
};

Cast Read(const std::string& text) {
  Cast cast;
  std::istringstream lines(text);
  std::string line;
  std::getline(lines, line);
  cast.header = nlohmann::json::parse(line);
  while (std::getline(lines, line)) {
    const nlohmann::json event = nlohmann::json::parse(line);
    cast.times.push_back(event[0].get<double>());
    cast.outputs.push_back(event[2].get<std::string>());
  }
  return cast;
}

TEST(CastWriterTest, PausesOfMoreThanAMinuteBecomeASecond) {
  struct Case {
    std::vector<std::uint64_t> ms;  // of the session, an output at each
    std::vector<double> times;      // in the cast
    bool cut;
  };
  const std::uint64_t day = 24 * 3600 * 1000ull;
  const std::vector<Case> cases = {
      {{0, 500, 60500, 61000}, {0, 0.5, 60.5, 61}, false},
      {{0, 500, 60501, 61001}, {0, 0.5, 1.5, 2}, true},
      {{0, 90000}, {0, 1}, true},
      {{70000, 70250}, {1, 1.25}, true},
      // Entries of the longest pause a recording can hold, on and on.
      {{0, day, 2 * day, 2 * day + 20, 3 * day}, {0, 1, 2, 2.02, 3.02}, true},
  };
  for (const Case& c : cases) {
    CastWriter writer(80, 25);
    for (std::uint64_t ms : c.ms) writer.Output(ms, "x" + std::to_string(ms));
    const Cast cast = Read(writer.Text());
    EXPECT_EQ(cast.times, c.times) << c.ms.back();
    EXPECT_EQ(cast.outputs.size(), c.ms.size());
    EXPECT_EQ(
        cast.header["title"],
        c.cut ? "Curvana (las pausas de más de un minuto, acortadas a un segundo)" : "Curvana")
        << c.ms.back();
    EXPECT_EQ(cast.header["width"], 80);
  }
}

TEST(CastWriterTest, OutputsAtOneTimeShareALineAndBytesAreEscaped) {
  CastWriter writer(80, 25);
  writer.Output(10, "a\x1b[1m");
  writer.Output(10, "\"b\\\n");
  writer.Output(20, "");
  writer.Output(30, "ñ");
  const Cast cast = Read(writer.Text());
  EXPECT_EQ(cast.outputs, (std::vector<std::string>{"a\x1b[1m\"b\\\n", "ñ"}));
  EXPECT_EQ(cast.times, (std::vector<double>{0.01, 0.03}));
}

}  // namespace
}  // namespace curvana
