// The help in the real program, in tmux: F1 in each kind of place opens its
// topic; links are followed with Tab and Enter or a double click; Alt-F1
// goes back and Esc closes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program_test.h"

namespace curvana::e2e {
namespace {

// The help window's heading row (the second text row of the window).
constexpr int kHeadingRow = 3;

class Help : public ProgramTest {
 protected:
  // Waits for the help window to show heading as its topic's heading.
  ::testing::AssertionResult ShowsHeading(const std::string& heading) {
    const std::string row = "║   " + heading;
    ::testing::AssertionResult shown = tmux.WaitForText(row);
    if (!shown) return shown;
    if (tmux.Row(kHeadingRow).rfind(row, 0) != 0)
      return ::testing::AssertionFailure() << "heading not on row 3:\n" << tmux.Screen();
    return ::testing::AssertionSuccess();
  }
  // Esc until the working screen's status line is back (a help request in a
  // menu opens the help once for each menu level).
  void CloseHelp() {
    for (int i = 0; i < 5 && HelpShown(); ++i) tmux.SendKeys({"Escape"});
    ASSERT_FALSE(HelpShown()) << tmux.Screen();
  }
  // Whether a help window is on the screen once the program has settled.
  bool HelpShown() {
    tmux.Settle();
    const std::string screen = tmux.Screen();
    return screen.find(" Curvana 1.2 ") != std::string::npos ||
           screen.find("F1 Ayuda") == std::string::npos;
  }
};

TEST_F(Help, F1OnTheListThenTabEnterAltF1AndEsc) {
  tmux.SendKeys({"F1"});
  ASSERT_TRUE(ShowsHeading("La lista de funciones"));
  EXPECT_NE(tmux.Row(1).find(" Curvana 1.2 "), std::string::npos) << tmux.Screen();
  EXPECT_EQ(tmux.Row(24).rfind(" Alt-F1 Atrás  Esc Cerrar", 0), 0u) << tmux.Screen();
  tmux.SendKeys({"Tab"});
  tmux.Settle();
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(ShowsHeading("La lista de funciones y el ratón"));
  tmux.SendKeys({"M-F1"});
  ASSERT_TRUE(ShowsHeading("La lista de funciones"));
  EXPECT_EQ(tmux.Screen().find("y el ratón\n   ----"), std::string::npos);
  tmux.SendKeys({"Escape"});
  ASSERT_TRUE(tmux.WaitForText("F1 Ayuda  Alt-X Salir"));
  EXPECT_TRUE(tmux.WaitForText("Lista de funciones"));
  EXPECT_EQ(tmux.Screen().find("Curvana 1.2"), std::string::npos) << tmux.Screen();
}

TEST_F(Help, ADoubleClickFollowsALink) {
  tmux.SendKeys({"F1"});
  ASSERT_TRUE(ShowsHeading("La lista de funciones"));
  const std::vector<std::string> rows = tmux.Rows();
  int row = -1;
  std::size_t byte = std::string::npos;
  for (int y = kHeadingRow + 1; y < 23 && byte == std::string::npos; ++y)
    if ((byte = rows[y].find("pantalla principal")) != std::string::npos) row = y;
  ASSERT_GE(row, 0) << tmux.Screen();
  // The cell of the link: count the characters before it, not the bytes.
  int column = 0;
  for (std::size_t i = 0; i < byte; ++i) column += (rows[row][i] & 0xC0) != 0x80;
  tmux.Click(column + 2, row);
  tmux.Click(column + 2, row);
  ASSERT_TRUE(ShowsHeading("La pantalla principal"));
  CloseHelp();
}

// Alt-F1 where the status line offers it (Funciones│Editar... highlighted)
// reopens the help at the last topic shown, without stepping back.
TEST_F(Help, AltF1ReopensTheHelpAtTheLastTopic) {
  tmux.SendKeys({"F1"});
  ASSERT_TRUE(ShowsHeading("La lista de funciones"));
  tmux.SendKeys({"Tab"});
  tmux.Settle();
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(ShowsHeading("La lista de funciones y el ratón"));
  CloseHelp();
  tmux.SendKeys({"M-f"});
  ASSERT_TRUE(tmux.WaitForText("Agregar..."));
  tmux.SendKeys({"Down"});
  ASSERT_TRUE(tmux.WaitForText("Alt-F1 Atrás"));
  tmux.SendKeys({"M-F1"});
  // The menu box covers the start of the heading.
  ASSERT_TRUE(tmux.WaitForText(" Curvana 1.2 "));
  EXPECT_NE(tmux.Row(kHeadingRow).find("y el ratón"), std::string::npos) << tmux.Screen();
  CloseHelp();
}

// F1 in each kind of place opens the topic of what is focused there.
TEST_F(Help, F1OpensTheTopicOfWhatIsFocused) {
  struct Case {
    const char* place;
    std::vector<std::string> keys;     // each sent after the previous text showed
    std::vector<std::string> waitFor;  // the last one: the dialog's, "" for none
    int row;                           // where the topic's heading shows
    const char* shown;                 // the start of that row
  };
  const Case cases[] = {
      // The A field of the interval, clicked.
      {"a data field", {}, {""}, kHeadingRow, "║   Datos para el intervalo"},
      {"the formula dialog",
       {"M-f", "a"},
       {"Agregar...", "Función nueva"},
       kHeadingRow,
       "║   Entrada de fórmula"},
      {"the calculator",
       {"M-v", "a"},
       {"Calculadora", "Calcular"},
       kHeadingRow,
       "║   Entrada de fórmula"},
      {"Varios|Fondo",
       {"M-v", "f"},
       {"Calculadora", "Color de fondo"},
       kHeadingRow + 1,
       "║   ░░░░▒▒▒▒▓▓▓▓████   Fondo"},
      // The menu box stays open over the help window, covering the heading
      // from its tenth column on.
      {"a highlighted menu item", {"M-g"}, {""}, kHeadingRow, "║   Orden Gr│  Mostrar Todas"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.place);
    if (c.keys.empty()) tmux.Click(33, 9);
    for (std::size_t i = 0; i < c.keys.size(); ++i) {
      tmux.SendKeys({c.keys[i]});
      if (!c.waitFor[i].empty()) {
        ASSERT_TRUE(tmux.WaitForText(c.waitFor[i]));
      }
    }
    tmux.SendKeys({"F1"});
    ASSERT_TRUE(tmux.WaitForText(c.shown));
    EXPECT_EQ(tmux.Row(c.row).rfind(c.shown, 0), 0u) << tmux.Screen();
    CloseHelp();
    // Out of the dialog the help was asked in.
    const std::string& dialog = c.waitFor.back();
    if (!dialog.empty()) {
      tmux.SendKeys({"Escape"});
      ASSERT_TRUE(tmux.WaitForTextGone(dialog));
    }
  }
}

}  // namespace
}  // namespace curvana::e2e
