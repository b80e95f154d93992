// The help window, its viewer and note windows inside the real application
// on the in-memory driver, driven by keys and the mouse over a fuzzed help
// file. Nothing may crash, leak or hang; after every event the help window
// keeps its promises: the viewer's offset within its scroll limits, the
// history within its ring, and the rows on the screen the topic's lines
// from that offset.
//
// Input: two bytes give the length of the help part, the rest are events.
// The help part is a list of topics, each a context (2 bytes), a length (2
// bytes) and that many bytes of topic record fields; they are framed as a
// help file with a sound header and index (every context once, first one
// wins) and a title block, so that the help opens and the viewer is reached
// whatever the records hold. The help opens at the first context that is
// not a note's, as the application opens it; when a window is closed while
// events are left, the next event byte opens it again (at the previous topic
// or at one of those contexts).
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/graph_app.h"
#include "fuzz/require.h"
#include "help/block_stream.h"
#include "help/help_commands.h"
#include "help/note_window.h"
#include "help/topic_index.h"
#include "help/topic_types.h"
#include "help/topic_window.h"
#include "ui/desktop.h"
#include "ui/driver/keys.h"
#include "ui/driver/memory_driver.h"
#include "ui/memory_stream.h"
#include "ui/stream_registry.h"

namespace {

using namespace curvana;
using fuzz::Require;

// What the graphics test finds on a colour terminal (no terminal is given,
// so no graph is ever shown).
constexpr GraphicsFound kVga{639, 479, 9, 2, {}};
constexpr std::size_t kMaxTopics = 64;
constexpr std::size_t kMaxEvents = 400;

const std::uint16_t kKeys[] = {
    kbTab,     kbShiftTab, kbEnter,     kbUp,  kbDown,     kbLeft,     kbRight,
    kbPgUp,    kbPgDn,     kbHome,      kbEnd, kbCtrlPgUp, kbCtrlPgDn, kbCtrlHome,
    kbCtrlEnd, kbCtrlLeft, kbCtrlRight, kbF1,  kbAltF1,    kbF5,       kbF6,
    kbF10,     kbAltX,     kbSpace,     'a',   kbEsc};

class Bytes {
 public:
  Bytes(const std::uint8_t* data, std::size_t size) : at_(data), end_(data + size) {}
  std::size_t Left() const { return static_cast<std::size_t>(end_ - at_); }
  std::uint8_t U8() { return at_ < end_ ? *at_++ : 0; }
  std::uint16_t U16() {
    const std::uint8_t low = U8();
    return static_cast<std::uint16_t>(low | U8() << 8);
  }
  Bytes Take(std::size_t count) {
    count = std::min(count, Left());
    const Bytes part(at_, count);
    at_ += count;
    return part;
  }
  const std::uint8_t* Data() const { return at_; }

 private:
  const std::uint8_t* at_;
  const std::uint8_t* end_;
};

// A help file of the records in help, with its index and a title block
// behind it; contexts gets the file's topic contexts in file order.
std::vector<std::uint8_t> HelpBlocks(Bytes help, std::vector<std::uint16_t>& contexts) {
  TMemoryStream stream;
  std::map<std::uint16_t, std::int32_t> positions;
  stream.Seek(12);  // behind the header, written last
  while (help.Left() >= 4 && positions.size() < kMaxTopics) {
    const std::uint16_t context = help.U16();
    const Bytes record = help.Take(help.U16());
    const auto position = static_cast<std::int32_t>(stream.GetPos());
    stream.WriteU16(otTopic);
    stream.Write(record.Data(), record.Left());
    // The application asks for topics, never for notes (they are opened
    // from their links).
    if (positions.emplace(context, position).second && static_cast<std::int16_t>(context) >= 0)
      contexts.push_back(context);
  }
  TTopicIndex index;
  for (const auto& [context, position] : positions) {
    index.ContextTable.push_back(context);
    index.PositionTable.push_back(position);
  }
  index.UsedCount = static_cast<std::uint16_t>(positions.size());
  const auto indexOffset = static_cast<std::uint32_t>(stream.GetPos());
  TStreamRegistry::Default().Put(stream, &index);
  const auto size = static_cast<std::uint32_t>(stream.GetSize());
  stream.Seek(0);
  stream.Write("FBHF", 4);
  stream.WriteU32(size - kBlockHeaderSize);
  stream.WriteU32(indexOffset);
  stream.Seek(size);
  const std::string title = "Ayuda";
  stream.WriteU16(kBlockSignature);
  stream.WriteU16(bkTitle);
  stream.WriteU32(static_cast<std::uint32_t>(title.size() + 1));
  stream.WriteString(title);
  return stream.Bytes();
}

// The promises of the viewer, checked while the program waits for input.
// Its own comparisons are no paths of the program: left out of the coverage.
__attribute__((no_sanitize("coverage"))) void CheckHelp(TGraphApp& app, MemoryDriver& driver) {
  const THelpHistory& history = app.helpHistory;
  Require(history.HistoryDepth >= 0 && history.HistoryDepth <= THelpHistory::kMaxDepth,
          "history depth within the ring");
  Require(history.HistoryTop >= 0 && history.HistoryTop < THelpHistory::kRingSize,
          "history top within the ring");
  TTopicWindow* window = FindHelpWindow(*app.deskTop);
  if (!window) return;
  TTopicViewer& viewer = *window->viewer;
  Require(viewer.CurrentTopic != nullptr, "a topic shown");
  Require(viewer.Selected >= 0, "selection not negative");
  const TPoint limit{std::max(0, viewer.ScrollLimit.x - viewer.size.x),
                     std::max(0, viewer.ScrollLimit.y - viewer.size.y)};
  Require(viewer.ScrollOffset.x >= 0 && viewer.ScrollOffset.x <= limit.x,
          "horizontal offset within the limit");
  Require(viewer.ScrollOffset.y >= 0 && viewer.ScrollOffset.y <= limit.y,
          "vertical offset within the limit");
  // The rows as the screen shows them, where nothing covers the window.
  if (app.deskTop->First() != window) return;
  TTopic& topic = *viewer.CurrentTopic;
  const TPoint origin = viewer.MakeGlobal({0, 0});
  for (int row = 0; row < viewer.size.y; ++row) {
    const std::string line = topic.LineText(viewer.ScrollOffset.y + row + 1);
    for (int col = 0; col < viewer.size.x; ++col) {
      const TPoint at{origin.x + col, origin.y + row};
      if (at.x < 0 || at.x >= MemoryDriver::kWidth || at.y < 1 || at.y >= MemoryDriver::kHeight - 1)
        continue;
      const std::size_t index = static_cast<std::size_t>(viewer.ScrollOffset.x + col);
      char expected = index < line.size() ? line[index] : ' ';
      if (expected == kSpanBlank) expected = ' ';
      if (driver.Cell(at.x, at.y).ch != static_cast<std::uint8_t>(expected)) {
        std::fprintf(stderr, "row %d col %d: '%c' shown, '%c' expected\n%s", row, col,
                     driver.Cell(at.x, at.y).ch, expected, driver.Screen().c_str());
        Require(false, "the topic's lines on the screen");
      }
    }
  }
}

// Queues the input of one event byte (and its operands) at the present time.
void PushEvent(MemoryDriver& driver, Bytes& events) {
  const std::uint8_t op = events.U8();
  const auto now = static_cast<std::int64_t>(driver.NowMs()) + 30;
  if (op < 0xC0) {
    driver.PushKey(kKeys[op % std::size(kKeys)], now);
    return;
  }
  const int x = events.U8() % MemoryDriver::kWidth, y = events.U8() % MemoryDriver::kHeight;
  switch (op & 3) {
    case 0:
      driver.PushClick(x, y, now);
      break;
    case 1:
      driver.PushDoubleClick(x, y, now);
      break;
    case 2: {
      // A drag: by the title moves the window, by its corner resizes it,
      // by a scroll bar's thumb scrolls.
      const int toX = events.U8() % MemoryDriver::kWidth, toY = events.U8() % MemoryDriver::kHeight;
      driver.PushMouseDown(x, y, mbLeftButton, now);
      driver.PushMouseMove((x + toX) / 2, (y + toY) / 2, mbLeftButton, now + 30);
      driver.PushMouseMove(toX, toY, mbLeftButton, now + 60);
      driver.PushMouseUp(toX, toY, now + 90);
      break;
    }
    default:
      // Held long enough for the button to repeat (a scroll bar's arrow).
      driver.PushMouseDown(x, y, op & 4 ? mbRightButton : mbLeftButton, now);
      driver.PushMouseUp(x, y, now + 700);
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const int kFd = memfd_create("help", 0);
  if (kFd < 0 || size < 2) return 0;
  Bytes input(data, size);
  const Bytes helpPart = input.Take(input.U16());
  Bytes events = input;

  RegisterTopicTypes();
  std::vector<std::uint16_t> contexts;
  const std::vector<std::uint8_t> blocks = HelpBlocks(helpPart, contexts);
  if (ftruncate(kFd, 0) != 0 ||
      pwrite(kFd, blocks.data(), blocks.size(), 0) != static_cast<ssize_t>(blocks.size()))
    return 0;

  MemoryDriver driver;
  auto app = std::make_unique<TGraphApp>(driver, driver, kVga);
  app->ProgramPath = "/proc/self/fd/" + std::to_string(kFd);
  std::size_t played = 0;
  std::function<void()> step = [&] {
    CheckHelp(*app, driver);
    if (events.Left() == 0 || played++ >= kMaxEvents) return;
    PushEvent(driver, events);
    driver.WhenIdle(step);
  };
  std::uint16_t context = contexts.empty() ? 0 : contexts.front();
  driver.WhenIdle(step);
  try {
    for (;;) {
      const std::size_t before = events.Left();
      app->showHelp(context);
      if (events.Left() == 0 || events.Left() == before) break;
      const std::uint8_t reopen = events.U8();
      context =
          reopen % 2 || contexts.empty() ? BackContext : contexts[reopen / 2 % contexts.size()];
    }
  } catch (const InputExhausted&) {
  }
  app.reset();
  return 0;
}
