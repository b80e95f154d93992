// Anterior, Borrar and what lasts from one opening of the calculator to the
// next.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculator_fixture.h"

namespace curvana {
namespace {

class PreviousTest : public CalculatorFixture {
 protected:
  // A screen cell of the button Borrar.
  static constexpr int kClearX = kLeft + 32, kClearY = kTop + 9;
};

TEST_F(PreviousTest, AnteriorInsertsTheLastResultWithoutItsBlanks) {
  // Before any calculation it inserts 0.
  Key(GetAltCode('A'));
  Then([&](TCalculatorDialog& dialog) {
    EXPECT_EQ(dialog.Input->Text(), "0");
    EXPECT_EQ(dialog.Input->curPos, 1);
  });
  Calculate("2*3");
  Key(GetCtrlCode('Y'));
  Key(GetAltCode('A'));
  Then([&](TCalculatorDialog& dialog) {
    EXPECT_EQ(dialog.Input->Text(), "6");
    EXPECT_EQ(driver.Text(kInputX + 1, kInputY, 2), "6 ");
  });
  // At the cursor, between what was typed before and after it.
  Key(GetCtrlCode('Y'));
  Type("X*()+1");
  Keys({kbLeft, kbLeft, kbLeft, GetAltCode('A')});
  Then([&](TCalculatorDialog& dialog) {
    EXPECT_EQ(dialog.Input->Text(), "X*(6)+1");
    EXPECT_EQ(dialog.Input->curPos, 4);
    driver.PushKey(kbEnter);
  });
  Then([&](TCalculatorDialog& dialog) { EXPECT_EQ(Shown(dialog), "1"); });
  // A failed calculation leaves the previous result as it was.
  Calculate("1/0");
  Key(GetCtrlCode('Y'));
  Key(GetAltCode('A'));
  Then([&](TCalculatorDialog& dialog) { EXPECT_EQ(dialog.Input->Text(), "1"); });
  Run();
}

TEST_F(PreviousTest, AnteriorKeepsTheLineWithinItsHundredCharacters) {
  struct Case {
    int length;  // of the line, made of '1's
    int cursor;
    std::string text;  // afterwards
    int curPos;
  };
  const std::string ones(100, '1');
  const std::vector<Case> cases = {
      {97, 97, ones.substr(0, 97) + "789", 100},
      {98, 98, ones.substr(0, 98) + "78", 100},
      {100, 100, ones, 100},
      {100, 50, ones.substr(0, 50) + "789" + ones.substr(0, 47), 53},
      {99, 0, "789" + ones.substr(0, 97), 3},
  };
  Calculate("789");
  for (const Case& c : cases) {
    Then([&, c](TCalculatorDialog& dialog) {
      dialog.Input->Clear();
      dialog.Input->InsertText(ones.substr(0, static_cast<std::size_t>(c.length)));
      dialog.Input->SetCursorPos(c.cursor);
      dialog.Input->SetSelection(2, 5);
      driver.PushKey(GetAltCode('A'));
    });
    Then([&, c](TCalculatorDialog& dialog) {
      EXPECT_EQ(dialog.Input->Text(), c.text) << c.length << " at " << c.cursor;
      EXPECT_EQ(dialog.Input->curPos, c.curPos) << c.length << " at " << c.cursor;
      // The selection is left as it was.
      EXPECT_EQ(dialog.Input->selStart, 2);
      EXPECT_EQ(dialog.Input->selEnd, 5);
    });
  }
  Run();
}

TEST_F(PreviousTest, BorrarEmptiesTheLineAndKeepsTheResult) {
  Calculate("X=1+2");
  Type("+3*4");
  Key(kbHome);
  Click(kClearX, kClearY);
  Then([&](TCalculatorDialog& dialog) {
    EXPECT_EQ(dialog.Input->Text(), "");
    EXPECT_EQ(dialog.Input->curPos, 0);
    EXPECT_EQ(dialog.Input->firstPos, 0);
    EXPECT_EQ(dialog.Input->selStart, dialog.Input->selEnd);
    EXPECT_EQ(Shown(dialog), "3");
    EXPECT_EQ(dialog.X, 3);
    EXPECT_EQ(dialog.Previous, std::string(33, ' ') + "3 ");
    EXPECT_EQ(driver.Text(kInputX, kInputY, 33), std::string(33, ' '));
  });
  Run();
}

TEST_F(PreviousTest, ALongLineScrolledAwayComesBackToItsStartWhenCleared) {
  Type(std::string(60, '2'));
  Then([&](TCalculatorDialog& dialog) {
    EXPECT_GT(dialog.Input->firstPos, 0);
    driver.PushClick(kClearX, kClearY);
  });
  Then([&](TCalculatorDialog& dialog) {
    EXPECT_EQ(dialog.Input->Text(), "");
    EXPECT_EQ(dialog.Input->firstPos, 0);
  });
  Run();
}

TEST_F(PreviousTest, ReopeningStartsFromXZeroWithTheHistoryKept) {
  Calculate("X=5");
  Calculate("X*2");
  Run();
  Calculate("X");
  Then([&](TCalculatorDialog& dialog) { EXPECT_EQ(Shown(dialog), "0"); });
  Calculate("2*3");
  Key(GetCtrlCode('Y'));
  Key(GetAltCode('A'));
  Then([&](TCalculatorDialog& dialog) {
    EXPECT_EQ(dialog.Input->Text(), "6");
    EXPECT_EQ(dialog.X, 0);
  });
  Run();
  // A third opening shows the earlier operations in the line's list.
  std::string list;
  Key(kbDown);
  driver.WhenIdle([&] {
    list = driver.Screen();
    driver.PushKey(kbEsc);
  });
  Run();
  // Each operation pressed with Calcular, and the line's text when the
  // dialog closed, newest first.
  std::vector<std::string> entries;
  for (int i = 0; i < HistoryCount(kCalculatorHistoryId); ++i)
    entries.push_back(HistoryStr(kCalculatorHistoryId, i));
  EXPECT_EQ(entries, (std::vector<std::string>{"6", "2*3", "X", "X*2", "X=5"}));
  for (const char* operation : {"X=5", "X*2", "2*3"})
    EXPECT_NE(list.find(operation), std::string::npos) << list;
}

}  // namespace
}  // namespace curvana
