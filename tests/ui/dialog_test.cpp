// Dialogs and their basic controls: ExecuteDialog with data records, the
// quit check over every view, buttons, labels, static text and message boxes.
#include "ui/dialog.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "base/cp437.h"
#include "test_app.h"
#include "ui/button.h"
#include "ui/desktop.h"
#include "ui/driver/keys.h"
#include "ui/label.h"
#include "ui/message_box.h"
#include "ui/static_text.h"

namespace curvana {
namespace {

using testing::TestApp;

// A selectable view holding a 2-byte record; can refuse a command.
class Number : public TView {
 public:
  Number(const TRect& r, std::uint16_t v) : TView(r), value(v) { options |= ofSelectable; }
  std::size_t DataSize() const override { return sizeof(value); }
  void GetData(void* rec) override { std::memcpy(rec, &value, sizeof(value)); }
  void SetData(const void* rec) override { std::memcpy(&value, rec, sizeof(value)); }
  bool Valid(std::uint16_t command) override {
    asked.push_back(command);
    return command != refuse;
  }
  std::uint16_t value;
  // A value the tests never pass as a command, so by default Valid agrees to everything.
  std::uint16_t refuse = 0xFFFF;
  // Holds the commands passed to Valid in order, including questions asked while the view is being
  // put on the screen.
  std::vector<std::uint16_t> asked;
};

// Insertion order sets the Tab order: first, second, OK, Cancel. The dialog owns its views, so
// first and second are plain pointers that dangle once the dialog is destroyed, for instance after
// ExecuteDialog has taken and run it.
struct NumberDialog {
  std::unique_ptr<TDialog> dialog = std::make_unique<TDialog>(TRect(0, 0, 40, 12), "numbers");
  Number* first;
  Number* second;
  NumberDialog() {
    dialog->options |= ofCentered;
    first = dialog->Insert(std::make_unique<Number>(TRect(2, 2, 10, 3), 0));
    second = dialog->Insert(std::make_unique<Number>(TRect(2, 4, 10, 5), 0));
    dialog->Insert(std::make_unique<TButton>(TRect(5, 8, 15, 10), "~O~K", cmOK, bfDefault));
    dialog->Insert(std::make_unique<TButton>(TRect(20, 8, 32, 10), "Cancel", cmCancel, bfNormal));
  }
};

// The idle callback runs inside the modal loop, after the record was loaded into the fields. It
// notes what they hold, overwrites them with 7 and 8 and pushes the closing key. Enter must bring
// 7 and 8 back into the record, while Esc must leave 111 and 222 there.
TEST(ExecuteDialog, LoadsTheRecordAndStoresItBackUnlessCancelled) {
  struct Case {
    std::uint16_t key;
    std::uint16_t result;
    bool stored;
  };
  const Case cases[] = {{kbEnter, cmOK, true}, {kbEsc, cmCancel, false}};
  for (const Case& c : cases) {
    TestApp t;
    NumberDialog d;
    Number* first = d.first;
    Number* second = d.second;
    // Two bytes for each field in insertion order; the buttons take no space in the record.
    std::uint8_t record[4];
    const std::uint16_t in[2] = {111, 222};
    std::memcpy(record, in, sizeof(record));
    std::uint16_t seenFirst = 0, seenSecond = 0;
    t.driver.WhenIdle([&] {
      seenFirst = first->value;
      seenSecond = second->value;
      first->value = 7;
      second->value = 8;
      t.driver.PushKey(c.key);
    });
    // ExecuteDialog takes ownership, so the fields may not be touched after this call; their
    // values were copied out by the callback.
    EXPECT_EQ(t.app->ExecuteDialog(std::move(d.dialog), record), c.result);
    EXPECT_EQ(seenFirst, 111);
    EXPECT_EQ(seenSecond, 222);
    std::uint16_t out[2];
    std::memcpy(out, record, sizeof(out));
    EXPECT_EQ(out[0], c.stored ? 7 : 111);
    EXPECT_EQ(out[1], c.stored ? 8 : 222);
    EXPECT_EQ(t.app->deskTop->ZOrder().size(), 1u) << "only the background is left";
  }
}

TEST(ExecuteDialog, NoDialogOrInvalidDialogGivesCancel) {
  TestApp t;
  EXPECT_EQ(t.app->ExecuteDialog(nullptr, nullptr), cmCancel);
  NumberDialog d;
  // The views are asked with cmValid before the dialog runs. No key is queued here, so cmCancel
  // has to come from that refusal and not from input.
  d.first->refuse = cmValid;
  EXPECT_EQ(t.app->ExecuteDialog(std::move(d.dialog), nullptr), cmCancel);
}

TEST(ExecuteDialog, OkIsRefusedWhileAViewDisagreesButCancelAlwaysWorks) {
  TestApp t;
  NumberDialog d;
  Number* first = d.first;
  first->refuse = cmOK;
  int turns = 0;
  // Idle callbacks run once each, in the order they were registered. The first tries Enter, and
  // the second gets its turn only if the dialog is still open after that.
  t.driver.WhenIdle([&] {
    ++turns;
    t.driver.PushKey(kbEnter);
  });
  t.driver.WhenIdle([&] {
    ++turns;
    t.driver.PushKey(kbEsc);
  });
  EXPECT_EQ(t.app->ExecuteDialog(std::move(d.dialog), nullptr), cmCancel);
  EXPECT_EQ(turns, 2) << "the dialog stayed open after the refused OK";
}

TEST(Quit, EveryViewIsAskedAndOneRefusalKeepsTheProgramRunning) {
  TestApp t;
  auto window = std::make_unique<TWindow>(TRect(0, 0, 30, 10), "w", 1);
  Number* a = window->Insert(std::make_unique<Number>(TRect(1, 1, 5, 2), 0));
  Number* b = window->Insert(std::make_unique<Number>(TRect(1, 3, 5, 4), 0));
  t.app->InsertWindow(std::move(window));
  // Putting the window on the desktop may already have asked the fields something; clearing leaves
  // only the questions of the quit attempt.
  a->asked.clear();
  b->asked.clear();
  b->refuse = cmQuit;
  t.driver.PushKey(kbAltX);
  // After a refused quit the loop goes on until the driver has no input left, which ends Run with
  // InputExhausted. A normal return would mean that the program had quit.
  EXPECT_THROW(t.app->Run(), InputExhausted) << "still running";
  // The refusal of b alone settles the answer, yet a has to be asked as well, and each exactly
  // once.
  EXPECT_EQ(a->asked, (std::vector<std::uint16_t>{cmQuit}));
  EXPECT_EQ(b->asked, (std::vector<std::uint16_t>{cmQuit}));
  b->refuse = 0xFFFF;
  t.driver.PushKey(kbAltX);
  EXPECT_NO_THROW(t.app->Run());
}

TEST(Button, DefaultButtonAnswersEnterAndFocusedButtonTakesTheRoleOver) {
  TestApp t;
  NumberDialog d;
  // Focus to the Cancel button with Tab (fields, OK, Cancel), then Enter.
  t.driver.WhenIdle([&] { t.driver.PushKeys({kbTab, kbTab, kbTab, kbEnter}); });
  // ExecView works on a borrowed pointer: d keeps the dialog and destroys it at the end of the
  // test.
  EXPECT_EQ(t.app->deskTop->ExecView(d.dialog.get()), cmCancel);
  NumberDialog e;
  // One Tab only reaches the second field. It leaves Enter alone, so the key goes to the button
  // made with bfDefault.
  t.driver.WhenIdle([&] { t.driver.PushKeys({kbTab, kbEnter}); });
  EXPECT_EQ(t.app->deskTop->ExecView(e.dialog.get()), cmOK)
      << "a field has the focus: the default button";
}

// Each input must end the modal loop with the command of the button it pressed. The plain letter
// gets through because Number has no key handling of its own that would take it.
TEST(Button, HotLetterSpaceAndClickPressIt) {
  struct Case {
    const char* what;
    std::function<void(MemoryDriver&, TDialog*)> input;
    std::uint16_t result;
  };
  const Case cases[] = {
      {"Alt+hot letter", [](MemoryDriver& d, TDialog*) { d.PushKey(GetAltCode('O')); }, cmOK},
      {"plain hot letter (the focused view does not take it)",
       [](MemoryDriver& d, TDialog*) { d.PushKey('o'); }, cmOK},
      {"space on the focused button",
       [](MemoryDriver& d, TDialog*) {
         d.PushKeys({kbTab, kbTab, kbTab, kbSpace});
       },
       cmCancel},
      {"click",
       [](MemoryDriver& d, TDialog* dlg) {
         // Cancel covers columns 20 to 31 from row 8 of the dialog, so (24, 8) lies on it. The
         // conversion is made inside the modal loop, since the screen position depends on where
         // the dialog has been placed.
         TPoint p = dlg->MakeGlobal({24, 8});
         d.PushClick(p.x, p.y);
       },
       cmCancel},
  };
  for (const Case& c : cases) {
    TestApp t;
    NumberDialog d;
    TDialog* dialog = d.dialog.get();
    t.driver.WhenIdle([&] { c.input(t.driver, dialog); });
    EXPECT_EQ(t.app->deskTop->ExecView(dialog), c.result) << c.what;
  }
}

TEST(Button, DisabledCommandShowsDisabledAndCannotBePressed) {
  TestApp t;
  NumberDialog d;
  TDialog* dialog = d.dialog.get();
  // Disabled before the dialog is shown, so the button has its disabled colours by the time the
  // idle callback reads the screen.
  TView::DisableCommand(cmOK);
  std::uint8_t okAttr = 0, cancelAttr = 0;
  t.driver.WhenIdle([&] {
    // Column 8 lies on OK, which covers 5 to 14, and column 22 on Cancel, which covers 20 to 31.
    okAttr = t.driver.Attr(dialog->MakeGlobal({8, 8}).x, dialog->MakeGlobal({8, 8}).y);
    cancelAttr = t.driver.Attr(dialog->MakeGlobal({22, 8}).x, dialog->MakeGlobal({22, 8}).y);
    // Neither key may close the dialog: the hot key and the default role both lead to the disabled
    // cmOK. The Esc of the next callback closes it.
    t.driver.PushKeys({GetAltCode('O'), kbEnter});
  });
  t.driver.WhenIdle([&] { t.driver.PushKey(kbEsc); });
  EXPECT_EQ(t.app->deskTop->ExecView(dialog), cmCancel);
  EXPECT_EQ(okAttr, 0x78);
  EXPECT_EQ(cancelAttr, 0x20);
}

TEST(Label, HotKeyAndClickFocusTheLinkAndTheLabelLightsUp) {
  struct Case {
    const char* what;
    std::function<void(MemoryDriver&, TDialog*)> input;
  };
  const Case cases[] = {
      {"Alt+letter", [](MemoryDriver& d, TDialog*) { d.PushKey(GetAltCode('S')); }},
      {"plain letter", [](MemoryDriver& d, TDialog*) { d.PushKey('s'); }},
      {"click",
       [](MemoryDriver& d, TDialog* dlg) {
         TPoint p = dlg->MakeGlobal({14, 4});
         d.PushClick(p.x, p.y);
       }},
  };
  for (const Case& c : cases) {
    TestApp t;
    NumberDialog d;
    TDialog* dialog = d.dialog.get();
    Number* second = d.second;
    // The label sits beside the second field and links to it, while the focus starts on the first,
    // so the label has to be dark until the input arrives.
    auto* label = dialog->Insert(std::make_unique<TLabel>(TRect(12, 4, 24, 5), "~S~econd", second));
    // Each starts with the value that fails its check, so a callback that did not run cannot pass
    // unnoticed.
    bool lightBefore = true, lightAfter = false, focused = false;
    std::uint8_t attrAfter = 0;
    t.driver.WhenIdle([&] {
      lightBefore = label->light;
      c.input(t.driver, dialog);
    });
    // Runs once the input of the first callback has been handled, so it sees the focus and the
    // colours that resulted.
    t.driver.WhenIdle([&] {
      focused = second->GetState(sfFocused);
      lightAfter = label->light;
      TPoint p = dialog->MakeGlobal({14, 4});
      attrAfter = t.driver.Attr(p.x, p.y);
      t.driver.PushKey(kbEsc);
    });
    t.app->deskTop->ExecView(dialog);
    EXPECT_FALSE(lightBefore) << c.what;
    EXPECT_TRUE(focused) << c.what;
    EXPECT_TRUE(lightAfter) << c.what;
    EXPECT_EQ(attrAfter, 0x7F) << c.what;
  }
}

// Covers line breaks (a carriage return alone or followed by a line feed), the leading \x03 that
// centres a line, and wrapping. Centring holds for the wrapped parts of its line and ends at a
// break, so "left" after "mid" is not centred.
TEST(StaticText, LayoutBreaksWrapsAndCentres) {
  struct Case {
    std::string text;
    int width;
    std::vector<std::string> lines;
    std::vector<bool> centred;
  };
  // At width 11, "alpha beta" takes 10 columns and " gamma" would make 16, so the break falls at
  // the space. "abcdefghijkl" has no space and is cut every 5 characters. The literal "\x03"
  // stands apart from "a long" because the a would otherwise be read as another hexadecimal digit
  // of the escape.
  const Case cases[] = {
      {"one\rtwo", 10, {"one", "two"}, {false, false}},
      {"one\r\ntwo", 10, {"one", "two"}, {false, false}},
      {"\x03"
       "mid\rleft",
       10,
       {"mid", "left"},
       {true, false}},
      {"alpha beta gamma", 11, {"alpha beta", "gamma"}, {false, false}},
      {"abcdefghijkl", 5, {"abcde", "fghij", "kl"}, {false, false, false}},
      {"\x03"
       "a long centred line",
       10,
       {"a long", "centred", "line"},
       {true, true, true}},
  };
  for (const Case& c : cases) {
    auto lines = TStaticText::Layout(c.text, c.width);
    std::vector<std::string> texts;
    std::vector<bool> centred;
    for (auto& l : lines) {
      texts.push_back(l.text);
      centred.push_back(l.centred);
    }
    EXPECT_EQ(texts, c.lines) << c.text;
    EXPECT_EQ(centred, c.centred) << c.text;
  }
}

TEST(MessageBox, LayoutTitleTextAndButtons) {
  TestApp t;
  std::vector<std::string> rows;
  t.driver.WhenIdle([&] {
    // MessageBox returns only after the box has closed, so its nine rows are copied from the
    // screen while it is open. On 80 columns a box 40 wide starts at column (80 - 40) / 2 = 20.
    for (int y = 8; y <= 16; ++y) rows.push_back(t.driver.Text(20, y, 40));
    t.driver.PushKey(kbEsc);
  });
  EXPECT_EQ(
      MessageBox(Cp437("\x03No pudo abrirse el fichero"), mfError | mfOKButton | mfCancelButton),
      cmCancel);
  // Stops the test before the rows are indexed if the callback did not run.
  ASSERT_EQ(rows.size(), 9u);
  EXPECT_EQ(rows[0], "╔═[■]═══════════ Error ════════════════╗");
  EXPECT_EQ(rows[2], "║      No pudo abrirse el fichero      ║");
  EXPECT_EQ(rows[6], "║         Aceptar ▄  Cancelar ▄        ║");
  EXPECT_EQ(rows[7], "║         ▀▀▀▀▀▀▀▀▀   ▀▀▀▀▀▀▀▀▀        ║");
  EXPECT_EQ(rows[8], "╚══════════════════════════════════════╝");
}

TEST(MessageBox, TitlesButtonsAndAnswers) {
  struct Case {
    std::uint16_t options;
    std::vector<std::uint16_t> keys;
    const char* title;
    std::uint16_t result;
  };
  // The buttons answer to Spanish hot letters: a plain n for No, Alt+S for Yes. In the last case
  // two Tabs go from Yes past No to Cancel, and Enter presses the button with the focus.
  const Case cases[] = {
      {mfWarning | mfOKButton, {kbEnter}, "Aviso", cmOK},
      {mfInformation | mfYesButton | mfNoButton, {'n'}, "Información", cmNo},
      {mfConfirmation | mfYesNoCancel, {GetAltCode('S')}, "Confirmación", cmYes},
      {mfConfirmation | mfYesNoCancel, {kbTab, kbTab, kbEnter}, "Confirmación", cmCancel},
  };
  for (const Case& c : cases) {
    TestApp t;
    std::string top;
    t.driver.WhenIdle([&] {
      top = t.driver.Text(20, 8, 40);
      for (auto k : c.keys) t.driver.PushKey(k);
    });
    EXPECT_EQ(MessageBox("x", c.options), c.result) << c.title;
    // The spaces around the title make a longer title that merely contains it fail.
    EXPECT_NE(top.find(std::string(" ") + c.title + " "), std::string::npos) << top;
  }
}

TEST(MessageBox, InsertInAppCoversTheWholeScreenContext) {
  TestApp t;
  TView* owner = nullptr;
  int row = -1;
  t.driver.WhenIdle([&] {
    // Read while the box is open, because it is the application's current view only for that time.
    owner = t.app->current ? t.app->current->owner : nullptr;
    // Looks for the top left corner of the frame in column 20; row stays -1 if there is none.
    for (int y = 0; y < 25; ++y)
      if (t.driver.Text(20, y, 1) == "╔") row = y;
    t.driver.PushKey(kbEnter);
  });
  MessageBox("x", mfInformation | mfYesButton | mfNoButton | mfInsertInApp);
  EXPECT_EQ(owner, t.app.get()) << "the box belongs to the application, not the desktop";
  EXPECT_EQ(row, 8) << "centred on the screen: (25 - 9) / 2";
}

}  // namespace
}  // namespace curvana
