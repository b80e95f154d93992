// The calculator's screen: its parts where they belong, the focus order, the
// help context and the colours of the result line.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "calculator_fixture.h"
#include "ui/button.h"
#include "ui/history_viewer.h"
#include "ui/label.h"

namespace curvana {
namespace {

// Each test queues its steps first and nothing happens until Run opens the dialog, so anything
// compared after Run is first copied into locals that the steps capture by reference. Checks read
// both the dialog's fields and the cells drawn in the in-memory driver. Input pushed inside a step
// takes effect only after that step returns, so its outcome is checked in the next one.
class CalculatorDialogTest : public CalculatorFixture {};

TEST_F(CalculatorDialogTest, ShowsItsPartsWhereTheyBelong) {
  struct Part {
    int x, y;
    std::string text;
  };
  const std::vector<Part> parts = {
      {kLeft + 6, kTop + 2, "Operación"},
      {kLeft + 6, kTop + 5, "Resultado"},
      {kLeft + 5, kTop + 8, " [ ] Datos en grados"},
      {kLeft + 30, kTop + 9, "Borrar"},
      {kLeft + 3, kTop + 11, "Calcular"},
      {kLeft + 16, kTop + 11, "Anterior"},
      {kLeft + 29, kTop + 11, "Cancelar"},
  };
  std::uint16_t context = 0;
  Then([&](TCalculatorDialog& dialog) {
    context = app.GetHelpCtx();
    // MakeGlobal adds the dialog's origin, so (44, 14) becomes 20 + 44 = 64 and 5 + 14 = 19.
    EXPECT_EQ(dialog.MakeGlobal({0, 0}), (TPoint{20, 5}));
    EXPECT_EQ(dialog.MakeGlobal({44, 14}), (TPoint{64, 19}));
    EXPECT_NE(driver.Row(kTop).find(" Calculadora "), std::string::npos) << driver.Screen();
    EXPECT_EQ(dialog.eventMask, 0xFF00);
    EXPECT_EQ(dialog.Input->maxLen, 100);
    EXPECT_EQ(dialog.ResultView->GetBounds(), TRect(5, 6, 40, 7));
    EXPECT_EQ(dialog.Degrees->value, 0u);
    for (const Part& part : parts) {
      // The width is counted in CP437, one byte a cell: "Operación" takes 9 cells but 10 bytes in
      // UTF-8.
      EXPECT_EQ(driver.Text(part.x, part.y, static_cast<int>(Cp437(part.text).size())), part.text)
          << driver.Screen();
    }
    // The history button just right of the operation line.
    EXPECT_EQ(driver.Text(kInputX + 33, kInputY, 3), "▐↓▌");
  });
  Run();
  EXPECT_EQ(context, 31);
}

TEST_F(CalculatorDialogTest, StartsWithNothingShownAndXAtZero) {
  Then([&](TCalculatorDialog& dialog) {
    EXPECT_EQ(dialog.ResultView->Text(), "");
    EXPECT_EQ(ShownResult(), std::string(kResultWidth, ' '));
    EXPECT_EQ(dialog.Previous, "0");
    EXPECT_EQ(dialog.X, 0);
    EXPECT_EQ(dialog.current, dialog.Input);
  });
  Run();
}

TEST_F(CalculatorDialogTest, TabGoesThroughTheLineTheBoxAndTheButtonsNeverTheResult) {
  std::vector<std::string> order;
  auto record = [&](TCalculatorDialog& dialog) {
    EXPECT_NE(dialog.current, dialog.ResultView);
    if (dialog.current == dialog.Input) {
      order.push_back("input");
    } else if (dialog.current == dialog.Degrees) {
      order.push_back("degrees");
    } else if (auto* button = dynamic_cast<TButton*>(dialog.current)) {
      // The title keeps the tildes around its hot letter, hence "~C~alcular" in the expected list.
      order.push_back(Cp437ToUtf8(button->title));
    } else {
      order.push_back("other");
    }
  };
  // Each step records the focus before pressing Tab, so six Tabs give the six stops in order; the
  // step after the loop then sees the focus back on the line.
  for (int i = 0; i < 6; ++i) {
    Then([&](TCalculatorDialog& dialog) {
      record(dialog);
      driver.PushKey(kbTab);
    });
  }
  Then([&](TCalculatorDialog& dialog) {
    record(dialog);
    // Neither a click on the result line nor one on its label moves the focus.
    driver.PushClick(kResultX + 10, kResultY);
    driver.PushClick(kResultX + 2, kResultY - 1);
  });
  // The eighth entry, recorded once both clicks have been handled, must still be the line.
  Then(record);
  Run();
  const std::vector<std::string> expected = {"input",      "degrees",  "Borrar", "~C~alcular",
                                             "~A~nterior", "Cancelar", "input",  "input"};
  EXPECT_EQ(order, expected);
}

TEST_F(CalculatorDialogTest, ResultLineTakesTheListViewersColor) {
  Calculate("2*3");
  std::vector<std::uint8_t> attrs;
  std::uint8_t listColor = 0;
  Then([&](TCalculatorDialog& dialog) {
    // Every cell is read, so the blanks that pad the result must have the same colour as its
    // digits.
    for (int x = 0; x < kResultWidth; ++x) attrs.push_back(driver.Attr(kResultX + x, kResultY));
    // The colour is looked up twice: the dialog's palette entry is itself an index into the
    // application's palette, which holds the attribute.
    listColor = app.GetPalette()[dialog.GetPalette()[26]];
  });
  Run();
  EXPECT_EQ(listColor, 0x30);  // black on cyan
  EXPECT_EQ(attrs, std::vector<std::uint8_t>(kResultWidth, 0x30));
}

TEST_F(CalculatorDialogTest, CommandsComeFromButtonsHotLettersAndOtherSenders) {
  struct Case {
    const char* how;
    std::function<void(MemoryDriver&)> press;
    const char* line;    // the operation line afterwards
    const char* result;  // the result shown afterwards
  };
  // The code is captured by value, since the returned function is called during Run, long after
  // this one has returned. The event goes straight to the driver, with no button involved.
  auto command = [](std::uint16_t code) {
    return [code](MemoryDriver& input) {
      TEvent event;
      event.what = evCommand;
      event.message.command = code;
      input.PushEvent(event);
    };
  };
  auto key = [](std::uint16_t code) {
    return [code](MemoryDriver& input) { input.PushKey(code); };
  };
  auto click = [](int x, int y) { return [x, y](MemoryDriver& input) { input.PushClick(x, y); }; };
  // Each case starts from the line "1+1" with the cursor at its end and 7 as
  // the previous result.
  const std::vector<Case> cases = {
      {"command 200", command(200), "1+1", "2"},
      {"command 201", command(201), "1+17", "7"},
      {"command 202", command(202), "", "7"},
      {"Alt-C", key(GetAltCode('C')), "1+1", "2"},
      {"Alt-A", key(GetAltCode('A')), "1+17", "7"},
      {"click on Calcular", click(kLeft + 6, kTop + 11), "1+1", "2"},
      // The click gives the focus to the button; the line, losing it, puts
      // its cursor back at its start.
      {"click on Anterior", click(kLeft + 19, kTop + 11), "71+1", "7"},
      {"click on Borrar", click(kLeft + 32, kTop + 9), "", "7"},
  };
  for (const Case& c : cases) {
    // Makes 7 both the previous result and the one shown: command 201 then turns "1+1" into "1+17"
    // and leaves 7 displayed, while command 200 replaces it with 2.
    Calculate("7");
    Then([&, c](TCalculatorDialog& dialog) {
      dialog.Input->Focus();
      dialog.Input->SetText("1+1");
      dialog.Input->SetCursorPos(3);
      c.press(driver);
    });
    Then([&, c](TCalculatorDialog& dialog) {
      EXPECT_EQ(dialog.Input->Text(), c.line) << c.how;
      EXPECT_EQ(Shown(dialog), c.result) << c.how;
      // A click leaves the focus on a button, and the next case begins with Calculate, whose keys
      // must reach the line.
      dialog.Input->Focus();
    });
  }
  Run();
}

// The list of earlier operations, opened from the line, scrolls three rows
// a notch of the wheel.
TEST_F(CalculatorDialogTest, TheWheelScrollsTheListOfEarlierOperations) {
  for (int i = 0; i < 12; ++i) Calculate("1+" + std::to_string(i));
  Key(kbDown);
  // Found in the first step below and used by the later ones, so it must not be touched once Esc
  // has closed the list.
  THistoryViewer* viewer = nullptr;
  const auto wheel = [&](std::uint8_t direction) {
    const TPoint at = viewer->MakeGlobal({2, 2});
    driver.PushWheel(at.x, at.y, direction);
  };
  Then([&](TCalculatorDialog&) {
    // The list runs modally while the calculator stays the desktop's current view, so its window
    // is reached through modalView.
    auto* window = dynamic_cast<TGroup*>(TView::modalView);
    ASSERT_NE(window, nullptr);
    for (TView* child : window->Children())
      if (auto* v = dynamic_cast<THistoryViewer*>(child)) viewer = v;
    ASSERT_NE(viewer, nullptr);
    ASSERT_EQ(viewer->Range, 12);
    ASSERT_EQ(viewer->size.y, 6);
    EXPECT_EQ(viewer->TopItem, 0);
    wheel(mwDown);
  });
  Then([&](TCalculatorDialog&) {
    EXPECT_EQ(viewer->TopItem, 3);
    // The rows run 1+11, 1+10, 1+9, 1+8, so item 3 is 1+8.
    const TPoint top = viewer->MakeGlobal({0, 0});
    EXPECT_EQ(driver.Text(top.x, top.y, 5), " 1+8 ");  // newest first: the fourth
    // Two more notches would reach 9, but the top item stops at 12 - 6 = 6.
    wheel(mwDown);
    wheel(mwDown);
  });
  Then([&](TCalculatorDialog&) {
    EXPECT_EQ(viewer->TopItem, 6);  // the last six
    // One notch back gives 6 - 3 = 3, which shows that the surplus of the earlier notches was not
    // kept.
    wheel(mwUp);
  });
  Then([&](TCalculatorDialog&) {
    EXPECT_EQ(viewer->TopItem, 3);
    // This Esc closes only the list; the one that Run queues closes the dialog.
    driver.PushKey(kbEsc);
  });
  Run();
}

TEST_F(CalculatorDialogTest, CancelarAndEscCloseIt) {
  EXPECT_EQ(Run(), cmCancel);
  // The click waits in the driver until the dialog opens. RunCalculator is called directly because
  // Run would add an Esc, which also ends in cmCancel and would hide a button that did nothing.
  driver.PushClick(kLeft + 32, kTop + 11);
  EXPECT_EQ(RunCalculator(), cmCancel);
  EXPECT_EQ(Dialog(), nullptr);
}

}  // namespace
}  // namespace curvana
