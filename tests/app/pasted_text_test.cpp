// Text pasted into the terminal, through the whole program: the bytes as a
// terminal sends a bracketed paste, decoded as the terminal driver decodes
// them, reach only the input line that has the focus, as text.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "app/data_pane.h"
#include "app/formula_dialog.h"
#include "app/function_list.h"
#include "app/graph_app.h"
#include "app/main_window.h"
#include "base/cp437.h"
#include "ui/check_boxes.h"
#include "ui/desktop.h"
#include "ui/driver/input_decoder.h"
#include "ui/driver/keys.h"
#include "ui/driver/memory_driver.h"

namespace curvana {
namespace {

constexpr GraphicsFound kVga{639, 479, 9, 2, {}};

class PastedTextTest : public testing::Test {
 protected:
  PastedTextTest() : app(driver, driver, kVga) {}

  // utf8 pasted: the terminal's bytes, decoded, queued for the program.
  void Paste(std::string_view utf8) {
    InputDecoder decoder;
    decoder.Feed("\x1b[200~" + std::string(utf8) + "\x1b[201~", driver.NowMs());
    for (TEvent e; decoder.Next(e);) driver.PushEvent(e);
  }
  // Once the program waits for input: look, then Esc (for a dialog) and
  // Alt-X end it.
  void RunThenLook(const std::function<void()>& look) {
    driver.WhenIdle([this, look] {
      look();
      driver.PushKeys({kbEsc, kbEsc, kbAltX});
    });
    app.Run();
  }
  TFormulaDialog* FormulaDialog() const { return dynamic_cast<TFormulaDialog*>(TView::modalView); }
  int Formulas() const { return app.FunctionCollection->Count(); }

  MemoryDriver driver;
  TGraphApp app;
};

// Three lines pasted into Funciones│Agregar are one line of text: no Enter
// accepts the formula, and no second dialog opens on the list; a text longer
// than the line's 100 characters is cut there.
TEST_F(PastedTextTest, LinesPastedIntoANewFormulaAreJoinedInItsLine) {
  std::string longSum;
  for (int i = 0; i < 60; ++i) longSum += "X+";
  struct Case {
    std::string pasted;
    std::string line;
  };
  const Case cases[] = {
      {"SEN(X)\r\n*EXP(-X/5)\r\n+1\r\n", "SEN(X)*EXP(-X/5)+1"},
      {"SEN(X)\n\tX^2\n", "SEN(X)X^2"},
      {longSum, longSum.substr(0, 100)},
  };
  for (const Case& c : cases) {
    driver.WhenIdle([this] { driver.PushKeys({GetAltCode('F'), 'a'}); });  // Funciones│Agregar...
    driver.WhenIdle([this, &c] { Paste(c.pasted); });
    driver.WhenIdle([this, &c] {
      SCOPED_TRACE(c.pasted);
      ASSERT_NE(FormulaDialog(), nullptr) << driver.Screen();
      EXPECT_EQ(Cp437ToUtf8(FormulaDialog()->title), "Función nueva");
      EXPECT_EQ(FormulaDialog()->FormulaLine->Text(), c.line);
      EXPECT_EQ(Formulas(), 0);
      driver.PushKey(kbEsc);
    });
    driver.WhenIdle([this, &c] {
      SCOPED_TRACE(c.pasted);
      EXPECT_EQ(TView::modalView, nullptr) << driver.Screen();
      EXPECT_EQ(Formulas(), 0);
    });
  }
  RunThenLook([] {});
}

// A number field takes a paste as typed text: its filter drops what it does
// not take (E among them), and its ten characters are the most it holds; a
// tab in the text does not move on to the next field.
TEST_F(PastedTextTest, ANumberFieldTakesAPasteAsTypedText) {
  struct Case {
    const char* pasted;
    const char* text;
  };
  const Case cases[] = {
      {"12.5\te3x7\r\n", "12.537"},
      {"-0.25", "-0.25"},
      {"1234567890123", "1234567890"},
  };
  TInputLine* fieldA = nullptr;
  for (const Case& c : cases) {
    // A: of the interval, at (30, 7) of the pane; a click selects its text.
    driver.WhenIdle([this] { driver.PushClick(3 + 30 + 1, 2 + 7); });
    driver.WhenIdle([this, &c, &fieldA] {
      fieldA = dynamic_cast<TInputLine*>(app.MainWindow->DataPane->current);
      ASSERT_NE(fieldA, nullptr);
      fieldA->SelectAll(true);
      Paste(c.pasted);
    });
    driver.WhenIdle([this, &c, &fieldA] {
      EXPECT_EQ(fieldA->Text(), c.text) << c.pasted;
      EXPECT_EQ(TView::modalView, nullptr) << driver.Screen();
    });
  }
  RunThenLook([] {});
}

// Where no input line has the focus a paste changes nothing: not on the
// list (whose Enter would edit a formula), nor on the pane's check boxes
// (whose labels' letters and Space would act).
TEST_F(PastedTextTest, APasteWhereNoInputLineHasTheFocusChangesNothing) {
  driver.PushKeys({GetAltCode('F'), 'a'});
  driver.PushText("X^2");
  driver.PushKey(kbEnter);
  std::string before;
  const auto pasteAndCompare = [this, &before](const char* text) {
    driver.WhenIdle([this, &before, text] {
      before = driver.Screen();
      Paste(text);
    });
    driver.WhenIdle([this, &before, text] {
      EXPECT_EQ(driver.Screen(), before) << text;
      EXPECT_EQ(TView::modalView, nullptr) << text;
      ASSERT_EQ(Formulas(), 1);
      EXPECT_EQ(FunctionRecAt(app.FunctionCollection.get(), 0)->Formula, "X^2");
    });
  };
  pasteAndCompare("SEN(X)\r\n+1\r\n");
  driver.WhenIdle([this] {
    EXPECT_TRUE(app.MainWindow->FunctionList->GetState(sfFocused));
    driver.PushKey(kbTab);
  });
  pasteAndCompare("Abu V \t\n");
  RunThenLook([this] { EXPECT_TRUE(app.MainWindow->DataPane->OptionBoxes->GetState(sfFocused)); });
}

}  // namespace
}  // namespace curvana
