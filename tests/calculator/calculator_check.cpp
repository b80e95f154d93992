// A small program that runs the calculator in the real terminal, for the
// end-to-end test beside it: F3 opens the calculator, Alt-X quits. It is not
// part of the product.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "calculator/calculator_dialog.h"
#include "ui/driver/keys.h"
#include "terminal/terminal.h"
#include "ui/driver/terminal_driver.h"
#include "ui/program.h"
#include "ui/status_line.h"

namespace curvana {
namespace {

enum : std::uint16_t { cmOpenCalculator = 150 };

class CalculatorCheck : public TApplication {
 public:
  CalculatorCheck(Display& display, EventSource& input) : TApplication(display, input, Init()) {}

  static TProgInit Init() {
    TProgInit init;
    init.createStatusLine = [](TRect r) {
      r.a.y = r.b.y - 1;
      std::vector<TStatusDef> defs;
      defs.push_back({0,
                      0xFFFF,
                      {{"~Alt-X~ Salir", kbAltX, cmQuit},
                       {"~F3~ Calculadora", kbF3, cmOpenCalculator},
                       {"", kbF10, cmMenu}}});
      return std::make_unique<TStatusLine>(r, std::move(defs));
    };
    return init;
  }

  void HandleEvent(TEvent& event) override {
    TApplication::HandleEvent(event);
    if (event.what == evCommand && event.message.command == cmOpenCalculator) {
      ClearEvent(event);
      RunCalculator();
    }
  }
};

}  // namespace
}  // namespace curvana

int main() {
  std::string error;
  auto terminal =
      curvana::Terminal::Open(0, 1, curvana::TerminalEnvironment::FromProcess(), &error);
  if (!terminal) {
    std::fprintf(stderr, "calculator_check: %s\n", error.c_str());
    return 1;
  }
  {
    curvana::TerminalDriver driver(*terminal);
    curvana::CalculatorCheck app(driver, driver);
    app.Run();
  }
  return 0;
}
