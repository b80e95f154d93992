#include "terminal/browser_terminal.h"

#include <emscripten.h>

#include <array>

#include "terminal/clock.h"
#include "terminal/color_depth.h"
#include "terminal/glyph_table.h"
#include "terminal/terminal_texts.h"

namespace curvana {
namespace {

// The page's side, Module.pageTerminal (web/terminal_port.js): write(bytes),
// the input queue (inputSize, takeInput), waitInput(ms), which resolves on
// input, on a change of size or after ms (never for -1), size() as
// [columns, rows, pixel width, pixel height], takeResized(), and its own
// pictures: showPixels(colour numbers, width, height, palette as 16 RGB
// triples, left, top, shown width, shown height), which copies what it is
// given, and removePixels().
EM_JS(int, PageHasTerminal, (), { return Module.pageTerminal ? 1 : 0; });
EM_JS(void, PageWrite, (const char* data, int size),
      { Module.pageTerminal.write(HEAPU8.slice(data, data + size)); });
EM_JS(int, PageInputSize, (), { return Module.pageTerminal.inputSize(); });
EM_JS(void, PageTakeInput, (char* data, int size),
      { HEAPU8.set(Module.pageTerminal.takeInput(size), data); });
EM_ASYNC_JS(void, PageWaitInput, (int timeoutMs),
            { await Module.pageTerminal.waitInput(timeoutMs); });
EM_JS(void, PageSize, (int* out), { HEAP32.set(Module.pageTerminal.size(), out >> 2); });
EM_JS(int, PageTakeResized, (), { return Module.pageTerminal.takeResized() ? 1 : 0; });
EM_JS(void, PageShowPixels,
      (const std::uint8_t* pixels, int width, int height, const std::uint8_t* palette, int left,
       int top, int shownWidth, int shownHeight),
      {
        Module.pageTerminal.showPixels(HEAPU8.subarray(pixels, pixels + width * height), width,
                                       height, HEAPU8.subarray(palette, palette + 48), left, top,
                                       shownWidth, shownHeight);
      });
EM_JS(void, PageRemovePixels, (), { Module.pageTerminal.removePixels(); });

// Takes the screen: alternate screen, mouse press, release, drag and wheel
// in SGR form, pasted text bracketed (so that it is not typed as keys), as
// on the tty. xterm.js sends Alt as ESC and has the normal cursor keys
// already.
constexpr std::string_view kScreenEnter = "\x1b[?1049h\x1b[?1000h\x1b[?1002h\x1b[?1006h\x1b[?2004h";
// Gives it back: bracketed paste and mouse reporting off, colours reset,
// caret shown, main screen.
constexpr std::string_view kScreenReset =
    "\x1b[?2004l\x1b[?1006l\x1b[?1002l\x1b[?1000l\x1b[0m\x1b[0 q\x1b[?25h\x1b[?1049l";

// What terminfo would say of xterm.js: the xterm family with 24-bit colour.
const TerminfoEntry kXtermJs = {true, 256, true, true, Vt100LineDrawing()};

}  // namespace

std::unique_ptr<TextTerminal> OpenTerminal(std::string* error) {
  if (!PageHasTerminal()) {
    if (error) *error = TerminalText(TerminalTextId::kNoPageTerminal);
    return nullptr;
  }
  return std::make_unique<BrowserTerminal>();
}

BrowserTerminal::BrowserTerminal() {
  facts_.colors = ChooseColorDepth(kXtermJs, "xterm-256color", "truecolor");
  // xterm.js reads and writes UTF-8 only.
  facts_.charset = {Codeset::kUtf8, kXtermJs.lineDrawing};
  // Its pictures are the page's canvas: no picture question is asked.
  facts_.showsPixels = true;
}

BrowserTerminal::~BrowserTerminal() {
  LeaveScreen();
}

void BrowserTerminal::Write(std::string_view bytes) {
  if (!bytes.empty()) PageWrite(bytes.data(), static_cast<int>(bytes.size()));
}

TerminalSize BrowserTerminal::Size() const {
  int size[4] = {};
  PageSize(size);
  if (size[0] <= 0 || size[1] <= 0) return {};
  return {size[0], size[1], size[2], size[3]};
}

TerminalAnswers BrowserTerminal::Ask(std::string_view) {
  // Only picture protocols ask, and the page shows its pictures itself.
  return {};
}

void BrowserTerminal::EnterScreen() {
  if (screenEntered_) return;
  screenEntered_ = true;
  Write(kScreenEnter);
}

void BrowserTerminal::LeaveScreen() {
  if (!screenEntered_) return;
  screenEntered_ = false;
  Write(kScreenReset);
}

bool BrowserTerminal::Read(std::string& bytes, int timeoutMs) {
  // Only a real wait, or a look now and then, goes to the browser: each one
  // unwinds and rewinds the program's stack.
  if (PageInputSize() == 0) {
    if (timeoutMs == 0 && MonotonicMs() < lastYieldMs_ + kPollYieldMs) return false;
    PageWaitInput(timeoutMs);
    lastYieldMs_ = MonotonicMs();
  }
  const int size = PageInputSize();
  if (size == 0) return false;
  std::string chunk(static_cast<std::size_t>(size), '\0');
  PageTakeInput(chunk.data(), size);
  bytes += chunk;
  return true;
}

void BrowserTerminal::ShowPixels(const PixelPicture& picture) {
  std::array<std::uint8_t, 3 * kColorCount> palette;
  for (int i = 0; i < kColorCount; ++i) {
    const Rgb rgb = picture.palette[static_cast<std::size_t>(i)];
    palette[static_cast<std::size_t>(3 * i)] = rgb.r;
    palette[static_cast<std::size_t>(3 * i + 1)] = rgb.g;
    palette[static_cast<std::size_t>(3 * i + 2)] = rgb.b;
  }
  PageShowPixels(picture.pixels, picture.width, picture.height, palette.data(), picture.left,
                 picture.top, picture.shownWidth, picture.shownHeight);
}

void BrowserTerminal::RemovePixels() {
  PageRemovePixels();
}

bool BrowserTerminal::TakeResized() {
  return PageTakeResized() != 0;
}

void BrowserTerminal::WriteLine(std::string_view cp437) {
  Write(GlyphTable(facts_.charset).Text(cp437) + "\r\n");
}

void BrowserTerminal::WaitKey() {
  std::string bytes;
  const std::uint64_t end = MonotonicMs() + kKeyWaitMs;
  while (bytes.empty() && MonotonicMs() < end) Read(bytes, static_cast<int>(end - MonotonicMs()));
}

}  // namespace curvana
