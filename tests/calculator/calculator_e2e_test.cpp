// The calculator in a real terminal (tmux), in the small program beside this
// test and in the real program (Varios, Calculadora): operations and
// assignments, errors, the degrees box, Anterior, Borrar, exponent notation,
// and a second opening that starts from X = 0 with the history kept.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "tmux_session.h"

namespace curvana::e2e {
namespace {

// A program that shows the calculator, and how it is opened there.
struct Host {
  const char* name;
  const char* program;
  const char* ready;  // on the screen once the program runs
  std::vector<std::string> openKeys;
};

std::vector<Host> Hosts() {
  std::vector<Host> hosts = {
      {"CalculatorCheck", CURVANA_CALCULATOR_CHECK, "F3 Calculadora", {"F3"}},
  };
#ifdef CURVANA_PROGRAM
  hosts.push_back({"Curvana", CURVANA_PROGRAM, "Alt-X Salir", {"M-v", "a"}});
#endif
  return hosts;
}

// The dialog stands at (20, 5) on the screen.
constexpr int kLeft = 20, kTop = 5;
constexpr int kInputX = kLeft + 5, kInputY = kTop + 3;
constexpr int kResultX = kLeft + 5, kResultY = kTop + 6;
constexpr int kClearX = kLeft + 32, kClearY = kTop + 9;

// The cells x to x + width - 1 of a captured row (UTF-8, one character a cell).
std::string Cells(const std::string& row, int x, int width) {
  std::string out;
  int cell = 0;
  for (std::size_t i = 0; i < row.size();) {
    const auto lead = static_cast<unsigned char>(row[i]);
    const std::size_t n = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (cell >= x && cell < x + width) out += row.substr(i, n);
    i += n;
    ++cell;
  }
  return out;
}

class CalculatorE2eTest : public ::testing::TestWithParam<Host> {
 protected:
  CalculatorE2eTest() : tmux({GetParam().program}) {}

  void Open() {
    tmux.SendKeys(GetParam().openKeys);
    ASSERT_TRUE(tmux.WaitForText("Calculadora ═"));
  }
  // Empties the line with Borrar (which takes the focus; Alt-O gives it back
  // to the line), types operation and presses Enter.
  void Calculate(const std::string& operation) {
    tmux.Click(kClearX, kClearY);
    ASSERT_TRUE(WaitForLine(""));
    tmux.SendKeys({"M-o"});
    tmux.SendBytes(operation);  // as bytes: tmux would read a leading "-" as an option
    ASSERT_TRUE(WaitForLine(operation));
    tmux.SendKeys({"Enter"});
  }
  std::string Result() { return Cells(tmux.Rows()[kResultY], kResultX, 35); }
  std::string Line() {
    const std::string shown = Cells(tmux.Rows()[kInputY], kInputX + 1, 31);
    return shown.substr(0, shown.find_last_not_of(' ') + 1);
  }
  // Polls until the result line shows text right-aligned with one blank after it.
  ::testing::AssertionResult WaitForResult(const std::string& text) {
    const std::string expected = std::string(34 - text.size(), ' ') + text + " ";
    return WaitFor([&] { return Result() == expected; }, "result \"" + expected + "\"");
  }
  ::testing::AssertionResult WaitForMessage(const std::string& text) {
    return WaitFor([&] { return Result().rfind(text, 0) == 0; }, "message \"" + text + "\"");
  }
  ::testing::AssertionResult WaitForLine(const std::string& text) {
    return WaitFor([&] { return Line() == text; }, "line \"" + text + "\"");
  }
  template <class Test>
  ::testing::AssertionResult WaitFor(Test test, const std::string& what) {
    for (int i = 0; i < 100; ++i) {
      if (test()) return ::testing::AssertionSuccess();
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return ::testing::AssertionFailure() << "no " << what << " in\n" << tmux.Screen();
  }

  TmuxSession tmux;
};

TEST_P(CalculatorE2eTest, CalculatesRemembersXAndShowsErrors) {
  ASSERT_TRUE(tmux.Started()) << tmux.Error();
  ASSERT_TRUE(tmux.WaitForText(GetParam().ready));
  Open();
  EXPECT_TRUE(tmux.WaitForText("Operación"));
  EXPECT_TRUE(tmux.WaitForText("[ ] Datos en grados"));

  struct Case {
    const char* operation;
    const char* result;  // shown right-aligned, or a message from the start
    bool message;
  };
  const Case cases[] = {
      {"X=5", "5", false},
      {"X*2", "10", false},
      {"X=X+1", "6", false},
      {"2*3", "6", false},
      {"1/0", " Error matemático", true},
      {"2*(3", " Se esperaba un operador o un \")\"", true},
      {"X=2+", " Se esperaba una expresión", true},
      {"", " Se esperaba una expresión", true},
      {"SEN(30)", "-0.988032", false},
      {"1E38", "1E+38", false},
      {"-1.5E37", "-1.5E+37", false},
      {"X", "6", false},  // X kept its value through the errors
  };
  for (const Case& c : cases) {
    Calculate(c.operation);
    if (c.message) {
      EXPECT_TRUE(WaitForMessage(c.result)) << c.operation;
    } else {
      EXPECT_TRUE(WaitForResult(c.result)) << c.operation;
    }
  }

  // The degrees box with its hot letter, then back to the line.
  tmux.SendKeys({"M-d"});
  ASSERT_TRUE(tmux.WaitForText("[X] Datos en grados"));
  tmux.SendKeys({"M-o"});
  Calculate("SEN(30)");
  EXPECT_TRUE(WaitForResult("0.5"));

  // Anterior inserts the last result; Borrar leaves the result line alone.
  Calculate("-1.5E37");
  ASSERT_TRUE(WaitForResult("-1.5E+37"));
  tmux.Click(kClearX, kClearY);
  ASSERT_TRUE(WaitForLine(""));
  tmux.SendKeys({"M-o", "M-a"});
  EXPECT_TRUE(WaitForLine("-1.5E+37"));
  EXPECT_TRUE(WaitForResult("-1.5E+37"));
  tmux.SendKeys({"Enter"});
  EXPECT_TRUE(WaitForResult("-1.5E+37"));

  tmux.SendKeys({"Escape"});
  ASSERT_TRUE(tmux.WaitForTextGone("Calculadora ═"));

  // A new opening: X is 0 again, and the line's history has the operations.
  Open();
  Calculate("X");
  EXPECT_TRUE(WaitForResult("0"));
  tmux.SendKeys({"M-a"});
  EXPECT_TRUE(WaitForLine("X0"));
  tmux.SendKeys({"Down"});
  EXPECT_TRUE(tmux.WaitForText("║ SEN(30) "));
  EXPECT_TRUE(tmux.WaitForText("║ -1.5E37 "));
  tmux.SendKeys({"Escape"});
  tmux.SendKeys({"Escape"});
  ASSERT_TRUE(tmux.WaitForTextGone("Calculadora ═"));

  tmux.SendKeys({"M-x"});
  ASSERT_TRUE(tmux.WaitForExit());
  EXPECT_EQ(tmux.ExitStatus(), 0);
}

INSTANTIATE_TEST_SUITE_P(Hosts, CalculatorE2eTest, ::testing::ValuesIn(Hosts()),
                         [](const ::testing::TestParamInfo<Host>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace curvana::e2e
