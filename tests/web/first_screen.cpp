// Prints the program's first screen as the in-memory driver holds it, for
// the page's tests to compare with what xterm.js shows: a line with the
// screen's top left cell in a terminal of COLUMNS x ROWS and how many of its
// rows are shown there, then the 25 rows as UTF-8 text, then the 25 rows of
// attributes, two hex digits a cell.
//
// Usage: first_screen COLUMNS ROWS
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/graph_app.h"
#include "app/graphics_found.h"
#include "base/cp437.h"
#include "ui/driver/memory_driver.h"
#include "ui/driver/terminal_screen.h"

int main(int argc, char** argv) {
  using namespace curvana;
  if (argc != 3) {
    std::fputs("usage: first_screen COLUMNS ROWS\n", stderr);
    return 2;
  }
  TerminalScreen placement(ColorDepth::kTrueColor);
  placement.Resize(std::atoi(argv[1]), std::atoi(argv[2]));
  const TPoint offset = placement.Offset();
  std::printf("%d %d %d\n", offset.x, offset.y, placement.ShownRows());

  MemoryDriver driver;
  driver.SetShownRows(placement.ShownRows());
  TerminalFacts facts;
  facts.colors = ColorDepth::kTrueColor;
  const TGraphApp app(driver, driver, FoundFrom(ProbeGraphics(facts)));
  for (int y = 0; y < Display::kHeight; ++y) {
    std::string text;
    for (int x = 0; x < Display::kWidth; ++x)
      text += Cp437ToUtf8(std::string(1, static_cast<char>(driver.Cell(x, y).ch)));
    std::printf("%s\n", text.c_str());
  }
  for (int y = 0; y < Display::kHeight; ++y) {
    for (int x = 0; x < Display::kWidth; ++x) std::printf("%02x", driver.Cell(x, y).attr);
    std::printf("\n");
  }
  return 0;
}
