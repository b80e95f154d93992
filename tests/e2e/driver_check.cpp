// A check program for the terminal driver alone: draws colours and CP437
// box characters, shows each decoded key and mouse event, quits on Alt-X.
// Ctrl-K makes it abort and Ctrl-L write to a read-only page, to check
// that a crash restores the terminal. F9 suspends the text screen, writes a
// stand-in picture raw and resumes at the next key or click.
#include <sys/mman.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>

#include "base/cp437.h"
#include "ui/driver/keys.h"
#include "terminal/terminal.h"
#include "ui/driver/terminal_driver.h"

namespace curvana {
namespace {

void Text(Display& d, int x, int y, std::string_view cp437, std::uint8_t attr) {
  for (const char c : cp437) {
    const TScreenCell cell{static_cast<std::uint8_t>(c), attr};
    d.WriteCells(x++, y, &cell, 1);
  }
}

void Fill(Display& d, int y, std::uint8_t ch, std::uint8_t attr) {
  for (int x = 0; x < Display::kWidth; ++x) {
    const TScreenCell cell{ch, attr};
    d.WriteCells(x, y, &cell, 1);
  }
}

std::string Describe(const TEvent& e) {
  char text[48];
  if (e.what == evKeyDown) {
    std::snprintf(text, sizeof text, "key %04X", e.keyDown.keyCode);
  } else if (e.what == evPaste) {
    std::snprintf(text, sizeof text, "paste %02X", e.keyDown.keyCode);
  } else if (e.what == evMouseWheel) {
    std::snprintf(text, sizeof text, "wheel %s %d,%d", e.mouse.wheel == mwUp ? "up" : "down",
                  e.mouse.where.x, e.mouse.where.y);
  } else {
    const char* kind = e.what == evMouseDown ? "down" : e.what == evMouseUp ? "up" : "move";
    std::snprintf(text, sizeof text, "%s %d %d,%d", kind, e.mouse.buttons, e.mouse.where.x,
                  e.mouse.where.y);
  }
  return text;
}

void DrawFrame(Display& d) {
  Fill(d, 0, ' ', 0x70);
  Text(d, 1, 0, "Curvana driver check", 0x70);
  for (int y = 1; y < 24; ++y) Fill(d, y, 0xB1, 0x17);
  Fill(d, 24, ' ', 0x70);
  Text(d, 1, 24, Cp437("Alt-X Salir  Ctrl-K abortar  ñ"), 0x70);
  // A double-line box with the screen kind in it.
  const int left = 2, right = 44, top = 2, bottom = 6;
  for (int x = left; x <= right; ++x) {
    Text(d, x, top, "\xCD", 0x1F);
    Text(d, x, bottom, "\xCD", 0x1F);
  }
  for (int y = top; y <= bottom; ++y) {
    Text(d, left, y, "\xBA", 0x1F);
    Text(d, right, y, "\xBA", 0x1F);
    if (y != top && y != bottom) Text(d, left + 1, y, std::string(right - left - 1, ' '), 0x1F);
  }
  Text(d, left, top, "\xC9", 0x1F);
  Text(d, right, top, "\xBB", 0x1F);
  Text(d, left, bottom, "\xC8", 0x1F);
  Text(d, right, bottom, "\xBC", 0x1F);
  Text(d, left + 2, top + 1, d.Kind() == ScreenKind::kColor ? "Kind: Color" : "Kind: Monochrome",
       0x1E);
  // Every colour as foreground and as background.
  for (int c = 0; c < 16; ++c) {
    Text(d, 2 + c * 2, 8, "\xDB\xDB", static_cast<std::uint8_t>(c));
    Text(d, 2 + c * 2, 9, "  ", static_cast<std::uint8_t>(c << 4));
  }
}

void DrawLog(Display& d, const std::deque<std::string>& log) {
  for (int i = 0; i < 10; ++i) {
    const std::string line = i < static_cast<int>(log.size()) ? log[i] : "";
    Text(d, 2, 11 + i, (line + std::string(30, ' ')).substr(0, 30), 0x07);
  }
  Text(d, 2, 22,
       ("Last: " + (log.empty() ? std::string() : log.back()) + std::string(30, ' ')).substr(0, 36),
       0x0F);
}

// What a graphics presenter does: the text screen is suspended, the picture
// goes out raw, a key or a press ends it, the text screen comes back whole.
void ShowPicture(TerminalDriver& driver, Terminal& terminal) {
  driver.Suspend();
  const TerminalSize size = terminal.Size();
  char text[80];
  std::snprintf(text, sizeof text, "PICTURE %dx%d", size.columns, size.rows);
  terminal.Write(std::string("\x1b[0m\x1b[2J\x1b[H") + text);
  DrawLog(driver, {});  // drawn meanwhile, shown only after Resume
  driver.Flush();
  TEvent event;
  while (!driver.Wait(event, -1) || (event.what != evKeyDown && event.what != evMouseDown)) {
  }
  driver.Resume();
  driver.Flush();
}

}  // namespace
}  // namespace curvana

// Under AddressSanitizer, let the driver's own fault handler in (it hands
// the fault on to the sanitizer after restoring the terminal).
extern "C" const char* __asan_default_options() {
  return "allow_user_segv_handler=1";
}

int main() {
  using namespace curvana;
  const rlimit noCore = {0, 0};
  setrlimit(RLIMIT_CORE, &noCore);
  std::string error;
  const std::unique_ptr<Terminal> terminal =
      Terminal::Open(0, 1, TerminalEnvironment::FromProcess(), &error);
  if (!terminal) {
    std::fprintf(stderr, "driver_check: %s\n", error.c_str());
    return 2;
  }
  const auto driver = std::make_unique<TerminalDriver>(*terminal);
  std::deque<std::string> log;
  DrawFrame(*driver);
  DrawLog(*driver, log);
  driver->SetCaret({8, 22}, true, false);
  driver->Flush();
  TEvent event;
  while (true) {
    if (!driver->Wait(event, -1)) continue;
    if (event.what == evKeyDown && event.keyDown.keyCode == kbAltX) break;
    if (event.what == evKeyDown && event.keyDown.keyCode == GetCtrlCode('K')) std::abort();
    if (event.what == evKeyDown && event.keyDown.keyCode == GetCtrlCode('L')) {
      // A real fault: a store into a read-only page (a null store would be
      // caught earlier by the undefined-behaviour sanitizer).
      void* page = mmap(nullptr, 4096, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
      *static_cast<volatile int*>(page) = 1;
    }
    if (event.what == evKeyDown && event.keyDown.keyCode == kbF9) {
      ShowPicture(*driver, *terminal);
      continue;
    }
    log.push_back(Describe(event));
    if (log.size() > 10) log.pop_front();
    DrawLog(*driver, log);
    driver->Flush();
  }
  return 0;
}
