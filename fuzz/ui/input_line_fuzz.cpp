// Drives an input line with a digits filter by arbitrary keys and mouse
// actions, and checks after each one that the line's state stays sound: the
// text within its maximum and its filter, the cursor and the selection
// within the text, the cursor on the visible part.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "ui/desktop.h"
#include "ui/dialog.h"
#include "ui/driver/keys.h"
#include "ui/driver/memory_driver.h"
#include "ui/input_line.h"
#include "ui/program.h"
#include "ui/validator.h"

namespace {

using namespace curvana;

const std::uint16_t kKeys[] = {
    kbLeft,  kbRight, kbHome,  kbEnd, kbBack, kbDel, kbIns, kbCtrlLeft, kbCtrlRight,     kbCtrlS,
    kbCtrlD, kbTab,   kbEnter, '1',   '7',    'x',   ' ',   '-',        GetCtrlCode('Y')};

// Names the broken rule and the line's state before stopping.
#define CHECK_LINE(rule)                                                                          \
  if (!(rule)) {                                                                                  \
    std::fprintf(stderr, "broken: %s (text \"%s\" cur %d first %d sel %d..%d width %d max %d)\n", \
                 #rule, line.Text().c_str(), line.curPos, line.firstPos, line.selStart,           \
                 line.selEnd, line.size.x, line.maxLen);                                          \
    std::abort();                                                                                 \
  }

// The cursor may leave the visible part only while the mouse scrolls the
// text by its arrows; any key that the line takes brings it back.
void CheckLine(const TInputLine& line, bool afterKey) {
  const int length = static_cast<int>(line.Text().size());
  CHECK_LINE(length <= line.maxLen);
  for (char c : line.Text()) CHECK_LINE(c >= '0' && c <= '9');
  CHECK_LINE(line.curPos >= 0 && line.curPos <= length);
  CHECK_LINE(line.selStart >= 0 && line.selStart <= line.selEnd && line.selEnd <= length);
  CHECK_LINE(line.firstPos >= 0);
  if (afterKey)
    CHECK_LINE(line.firstPos <= line.curPos && line.curPos - line.firstPos <= line.size.x - 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  MemoryDriver driver;
  TProgram app(driver, driver);
  auto dialog = std::make_unique<TDialog>(TRect(0, 0, 60, 10), "");
  const int width = 3 + data[0] % 30;
  const int maxLen = data[1] % 40;
  TInputLine* line = dialog->Insert(std::make_unique<TInputLine>(
      TRect(2, 2, 2 + width, 3), maxLen, std::make_unique<TFilterValidator>("0123456789")));
  dialog->Insert(std::make_unique<TInputLine>(TRect(2, 5, 20, 6), 10));
  app.deskTop->Insert(std::move(dialog));
  std::uint64_t at = 0;
  try {
    for (std::size_t i = 2; i < size; ++i) {
      const std::uint8_t b = data[i];
      at += 30;
      const bool key = b < 0xC0;
      const std::uint16_t code = kKeys[b % std::size(kKeys)];
      if (key) {
        driver.PushKey(code, static_cast<std::int64_t>(at));
      } else {
        // A press, a drag and a release along the line's row (screen row 3).
        const int x = (b & 0x1F) + 1;
        const int to = x + 3 - (b & 7);
        driver.PushMouseDown(x, 3, mbLeftButton, static_cast<std::int64_t>(at));
        driver.PushMouseMove(to, 3, mbLeftButton, static_cast<std::int64_t>(at + 10));
        driver.PushMouseUp(to, 3, static_cast<std::int64_t>(at + (b & 0x20 ? 700 : 20)));
        at += 700;
      }
      while (driver.InputPending()) app.Step();
      CheckLine(*line, key && code != kbTab && code != kbEnter);
    }
  } catch (const InputExhausted&) {
    CheckLine(*line, false);
  }
  return 0;
}
