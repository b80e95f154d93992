// Runs the calculator modally on an application over the in-memory driver.
// A test queues input and checks: each Then step runs once the dialog has
// handled everything queued before it, with the running dialog in hand; Run
// opens the calculator, works through them and closes it with Esc.
// Input and checks are taken in the order they were queued.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/cp437.h"
#include "calculator/calculator_dialog.h"
#include "formula/math_library.h"
#include "ui/desktop.h"
#include "ui/driver/keys.h"
#include "ui/driver/memory_driver.h"
#include "ui/history_list.h"
#include "ui/program.h"

namespace curvana {

class CalculatorFixture : public ::testing::Test {
 protected:
  // Screen cells of the dialog's parts: the dialog stands at (20, 5) on the
  // screen.
  static constexpr int kLeft = 20, kTop = 5;
  static constexpr int kInputX = kLeft + 5, kInputY = kTop + 3;
  static constexpr int kResultX = kLeft + 5, kResultY = kTop + 6;
  static constexpr int kResultWidth = 35;

  CalculatorFixture() : app(driver, driver), savedDegrees_(DegreesMode) { ClearHistory(); }
  ~CalculatorFixture() override {
    DegreesMode = savedDegrees_;
    ClearHistory();
  }

  // The calculator being run, nullptr outside a run.
  TCalculatorDialog* Dialog() const {
    return dynamic_cast<TCalculatorDialog*>(app.deskTop->current);
  }

  void Then(std::function<void(TCalculatorDialog&)> check) {
    driver.WhenIdle([this, check] {
      TCalculatorDialog* dialog = Dialog();
      ASSERT_NE(dialog, nullptr) << driver.Screen();
      check(*dialog);
    });
  }

  std::uint16_t Run() {
    driver.WhenIdle([this] { driver.PushKey(kbEsc); });
    return RunCalculator();
  }

  // Input, queued as steps of their own: each is given once everything
  // before it has been handled.
  void Key(std::uint16_t keyCode) {
    driver.WhenIdle([this, keyCode] { driver.PushKey(keyCode); });
  }
  void Keys(std::vector<std::uint16_t> keyCodes) {
    driver.WhenIdle([this, keyCodes] {
      for (std::uint16_t keyCode : keyCodes) driver.PushKey(keyCode);
    });
  }
  void Type(std::string utf8) {
    driver.WhenIdle([this, utf8] { driver.PushText(Cp437(utf8)); });
  }
  void Click(int x, int y) {
    driver.WhenIdle([this, x, y] { driver.PushClick(x, y); });
  }
  // Empties the operation line (Ctrl-Y), types operation (UTF-8) and
  // presses Enter, which the default button turns into Calcular.
  void Calculate(std::string operation) {
    driver.WhenIdle([this, operation] {
      driver.PushKey(GetCtrlCode('Y'));
      driver.PushText(Cp437(operation));
      driver.PushKey(kbEnter);
    });
  }

  // The result line as shown on the screen (UTF-8).
  std::string ShownResult() const { return driver.Text(kResultX, kResultY, kResultWidth); }
  // The result without its padding (UTF-8).
  static std::string Shown(const TCalculatorDialog& dialog) {
    const std::string& text = dialog.ResultView->Text();
    const auto first = text.find_first_not_of(' ');
    const auto last = text.find_last_not_of(' ');
    return first == std::string::npos ? std::string()
                                      : Cp437ToUtf8(text.substr(first, last - first + 1));
  }

  MemoryDriver driver;
  TProgram app;

 private:
  bool savedDegrees_;
};

}  // namespace curvana
