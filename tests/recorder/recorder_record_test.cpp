// Recording: the entries written for what the program takes, their ticks,
// and a recording that cannot be written.
#include <cstring>

#include "recorder/recorder_panel.h"
#include "recorder_fixture.h"

namespace curvana {
namespace {

using Entry = std::vector<std::uint8_t>;

class RecorderRecordTest : public RecorderFixture {
 protected:
  // Runs a recording into name until the input's Alt-X; the file's entries.
  std::vector<Entry> Record(const std::string& name) {
    LoggingApp app(driver, driver, {}, {"/G" + PathOf(name)});
    app.Run();
    log = app.log;
    return Entries(name);
  }
  std::vector<Entry> Entries(const std::string& name) const {
    const std::vector<std::uint8_t> bytes = ReadFile(name);
    std::vector<Entry> entries;
    for (std::size_t at = 0; at + 12 <= bytes.size(); at += 12)
      entries.emplace_back(bytes.begin() + at, bytes.begin() + at + 12);
    EXPECT_EQ(bytes.size() % 12, 0u);
    return entries;
  }
  static std::uint32_t Ticks(const Entry& e) {
    return e[0] | e[1] << 8 | e[2] << 16 | static_cast<std::uint32_t>(e[3]) << 24;
  }
  std::vector<std::string> log;
};

TEST_F(RecorderRecordTest, KeysPressesAndTheQuitHotKeyAreWrittenAsTheirEventRecords) {
  driver.PushKey('a', 0);
  driver.PushDoubleClick(10, 5, 1000);
  driver.PushKey(kbAltX, 2000);
  const std::vector<Entry> entries = Record("session.rec");
  // Each event the program took is one entry, in order.
  ASSERT_EQ(entries.size(), log.size());
  ASSERT_EQ(entries.size(), 6u);
  const Entry expected[] = {
      {0, 0, 0, 0, 0x10, 0, 'a', 0, 0, 0, 0, 0},
      {18, 0, 0, 0, 0x01, 0, 1, 0, 10, 0, 5, 0},  // press
      {0, 0, 0, 0, 0x02, 0, 0, 0, 10, 0, 5, 0},   // release 20 ms later
      {2, 0, 0, 0, 0x01, 0, 1, 1, 10, 0, 5, 0},   // the press that makes a double click
      {0, 0, 0, 0, 0x02, 0, 0, 0, 10, 0, 5, 0},
      // Alt-X arrives as the status line's command cmQuit.
      {16, 0, 0, 0, 0x00, 0x01, 1, 0, 0, 0, 0, 0},
  };
  for (std::size_t i = 0; i < entries.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(entries[i], expected[i]);
  }
}

TEST_F(RecorderRecordTest, TheWheelAndPastedTextAreWrittenAsTheirEntries) {
  driver.PushWheel(10, 5, mwDown, 0);
  driver.PushWheel(79, 24, mwUp, 55);
  driver.PushPaste("X\xA4");
  driver.PushKey(kbAltX, 1000);
  const std::vector<Entry> entries = Record("session.rec");
  const Entry expected[] = {
      {0, 0, 0, 0, 0x20, 0, 0, 2, 10, 0, 5, 0},   // a notch down
      {1, 0, 0, 0, 0x20, 0, 0, 1, 79, 0, 24, 0},  // and one up
      {0, 0, 0, 0, 0x40, 0, 'X', 0, 0, 0, 0, 0},  // one entry for each pasted character
      {0, 0, 0, 0, 0x40, 0, 0xA4, 0, 0, 0, 0, 0}, {17, 0, 0, 0, 0x00, 0x01, 1, 0, 0, 0, 0, 0},
  };
  ASSERT_EQ(entries.size(), std::size(expected));
  for (std::size_t i = 0; i < entries.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(entries[i], expected[i]);
  }
}

TEST_F(RecorderRecordTest, TicksCountTheTimerSinceTheEntryBefore) {
  // Pauses of 0, 55 ms, 1 s and 70 s between the keys.
  driver.PushKey('a', 0);
  driver.PushKey('b', 55);
  driver.PushKey('c', 1055);
  driver.PushKey('d', 71055);
  driver.PushKey(kbAltX, 71055);
  const std::vector<Entry> entries = Record("ticks.rec");
  ASSERT_EQ(entries.size(), 5u);
  const std::uint32_t expected[] = {0, 1, 18, 1274, 0};
  std::uint64_t total = 0;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    EXPECT_EQ(Ticks(entries[i]), expected[i]) << i;
    total += Ticks(entries[i]);
  }
  // The timer's phase runs on across entries: the ticks add up to the
  // recording's length (71.055 s is 1293.2 ticks).
  EXPECT_EQ(total, 1293u);
}

TEST_F(RecorderRecordTest, AFailedWriteIsToldOnceAndTheProgramGoesOn) {
  // /dev/full takes the file's creation and refuses every write: the first
  // write-out fails, and the box says why.
  for (int i = 0; i < 90; ++i) driver.PushKey(kbF9, i * 100);
  AnswerBox(kbEnter);
  driver.WhenIdle([this] { driver.PushKey(kbAltX); });
  LoggingApp app(driver, driver, {}, {"/G/dev/full"});
  app.Run();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0],
            "Error: No pudo escribirse la grabación; no se grabará nada más (No space left on "
            "device)");
  EXPECT_FALSE(app.Recording);
  // The panel no longer claims a recording.
  EXPECT_EQ(app.RecorderPanel->Caption, " ");
  EXPECT_EQ(app.log.back(), "command 1");
}

}  // namespace
}  // namespace curvana
