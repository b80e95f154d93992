// A small program on the framework with the real terminal: a menu bar, a
// status line, a dialog with an input line, check boxes, a list and buttons,
// message boxes. It shows what the framework does in a terminal and is driven
// by the end-to-end test beside it. Alt-X quits.
#include <array>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "base/cp437.h"
#include "ui/button.h"
#include "ui/check_boxes.h"
#include "ui/collection.h"
#include "ui/desktop.h"
#include "ui/dialog.h"
#include "ui/driver/keys.h"
#include "terminal/terminal.h"
#include "ui/driver/terminal_driver.h"
#include "ui/input_line.h"
#include "ui/label.h"
#include "ui/list_box.h"
#include "ui/menu_bar.h"
#include "ui/message_box.h"
#include "ui/program.h"
#include "ui/scroll_bar.h"
#include "ui/status_line.h"
#include "ui/string_item.h"

namespace curvana {
namespace {

enum : std::uint16_t { cmDemoDialog = 200, cmDemoAbout = 201 };

// Limits the input line's text and sizes its field in the record. At 20 the boxes start at byte 21
// and the list at byte 23, so changing it moves both.
constexpr int kNameLength = 20;

// The dialog's byte record, in the order of its controls: the input line
// (length byte and text), the check boxes (16 bits), the list box.
constexpr std::size_t kNameAt = 0, kBoxesAt = kNameAt + kNameLength + 1, kListAt = kBoxesAt + 2;
using DemoData = std::array<std::uint8_t, kListAt + TListBoxRec::kSize>;

// Shows the chosen item of its list in a message box.
class DemoDialog : public TDialog {
 public:
  DemoDialog() : TDialog(TRect(0, 0, 60, 18), "Demo") {
    // Centred on the 80-column screen, whose desktop is rows 1 to 23, a 60 by 18 dialog has its
    // corner at cell (10, 3). The end-to-end test clicks at cells counted from there, so a new
    // size or a moved list breaks it.
    options |= ofCentered;
    // Input line, check boxes and list must go in in this order, which is the order of their
    // fields in DemoData. Each label follows its control because it needs the pointer that Insert
    // returns.
    name = Insert(std::make_unique<TInputLine>(TRect(3, 3, 27, 4), kNameLength));
    Insert(std::make_unique<TLabel>(TRect(2, 2, 12, 3), "~N~ame", name));
    auto* boxes = Insert(std::make_unique<TCheckBoxes>(
        TRect(3, 6, 27, 9), std::vector<std::string>{"~R~ed", "~G~reen", "~B~lue"}));
    Insert(std::make_unique<TLabel>(TRect(2, 5, 12, 6), "~C~olours", boxes));
    auto* bar = Insert(std::make_unique<TScrollBar>(TRect(56, 3, 57, 12)));
    list = Insert(std::make_unique<TListBox>(TRect(32, 3, 56, 12), 1, bar));
    Insert(std::make_unique<TLabel>(TRect(31, 2, 40, 3), "~I~tems", list));
    Insert(std::make_unique<TButton>(TRect(15, 14, 27, 16), "~O~K", cmOK, bfDefault));
    Insert(std::make_unique<TButton>(TRect(32, 14, 44, 16), "Cancel", cmCancel, bfNormal));
    // The test types the name as soon as the dialog opens, so the focus has to start here and not
    // on a control inserted later.
    name->Focus();
  }

  void HandleEvent(TEvent& event) override {
    TDialog::HandleEvent(event);
    // Comparing infoPtr with the list ignores the same broadcast from another list.
    if (event.what == evBroadcast && event.message.command == cmListItemSelected &&
        event.message.infoPtr == list) {
      // The event is consumed before the message box starts handling events of its own.
      ClearEvent(event);
      MessageBox(
          "\x03"
          "Chosen: " +
              list->GetText(list->Focused, 30),
          mfInformation | mfOKButton);
    }
  }

  TInputLine* name;
  TListBox* list;
};

class DemoApp : public TApplication {
 public:
  // The collection is filled in the body because members do not exist yet while the base
  // constructor runs.
  DemoApp(Display& display, EventSource& input) : TApplication(display, input, Init()) {
    for (int i = 1; i <= 10; ++i)
      items.Insert(std::make_unique<TStringItem>("Item " + std::to_string(i)));
  }

  // Static because its result is an argument to the base constructor: neither it nor its lambdas
  // may use a member of DemoApp.
  static TProgInit Init() {
    TProgInit init;
    init.createMenuBar = [](TRect r) {
      r.b.y = r.a.y + 1;
      return std::make_unique<TMenuBar>(
          r, MakeMenu(
                 SubMenu("~F~ile", 0,
                         MakeMenu(MenuItem("~D~ialog...", cmDemoDialog, kbF3, 0, "F3"),
                                  MenuSeparator(), MenuItem("E~x~it", cmQuit, kbAltX, 0, "Alt-X"))),
                 SubMenu("~H~elp", 0, MakeMenu(MenuItem("~A~bout...", cmDemoAbout)))));
    };
    init.createStatusLine = [](TRect r) {
      // Keeps just the bottom row of the rectangle, as the menu bar keeps the top one.
      r.a.y = r.b.y - 1;
      std::vector<TStatusDef> defs;
      defs.push_back({0,
                      0xFFFF,
                      {{"~Alt-X~ Exit", kbAltX, cmQuit},
                       {"~F3~ Dialog", kbF3, cmDemoDialog},
                       {"", kbF10, cmMenu}}});
      return std::make_unique<TStatusLine>(r, std::move(defs));
    };
    return init;
  }

  // The base class goes first, so the switch sees the commands that it left unhandled.
  void HandleEvent(TEvent& event) override {
    TApplication::HandleEvent(event);
    if (event.what != evCommand) return;
    switch (event.message.command) {
      case cmDemoDialog:
        ClearEvent(event);
        RunDialog();
        break;
      case cmDemoAbout:
        ClearEvent(event);
        MessageBox(Cp437("\x03The framework demo\r\r\x03Menus, dialogs, mouse"),
                   mfInformation | mfOKButton);
        break;
      default:
        break;
    }
  }

  // Only the list's part of the record is rebuilt here. The name and the boxes stay in data from
  // the previous run, which is how they reappear when the dialog opens again.
  void RunDialog() {
    TListBoxRec rec{&items, selection};
    rec.Store(data.data() + kListAt);
    // Leaving here on Cancel keeps the old selection and shows no summary.
    if (ExecuteDialog(std::make_unique<DemoDialog>(), data.data()) == cmCancel) return;
    selection = TListBoxRec::Load(data.data() + kListAt).selection;
    // The first byte is the length and the text follows without needing a terminator: "abc" is 3,
    // 'a', 'b', 'c'.
    const std::string name(reinterpret_cast<const char*>(data.data() + kNameAt + 1), data[kNameAt]);
    std::uint16_t boxes;
    // Copied bytewise because offset 21 is odd and may not suit a 16-bit read through a pointer.
    std::memcpy(&boxes, data.data() + kBoxesAt, sizeof(boxes));
    std::string colors;
    const char* names[] = {"red", "green", "blue"};
    // Bit i belongs to the i-th box of DemoDialog, so names must keep the order of its items; bits
    // 0b101 give "red blue".
    for (int i = 0; i < 3; ++i)
      if (boxes & (1 << i)) colors += std::string(colors.empty() ? "" : " ") + names[i];
    // The selection counts from 0: two Downs from the first item store 2 and show "Item: 3".
    MessageBox("Name: " + name + "\rColours: " + (colors.empty() ? "none" : colors) +
                   "\rItem: " + std::to_string(selection + 1),
               mfInformation | mfOKButton);
  }

  // The record holds a pointer to this collection, so it has to outlive the dialog that shows it.
  TCollection items{10, 5};
  std::uint16_t selection = 0;
  DemoData data{};
};

}  // namespace
}  // namespace curvana

int main() {
  std::string error;
  auto terminal =
      curvana::Terminal::Open(0, 1, curvana::TerminalEnvironment::FromProcess(), &error);
  if (!terminal) {
    std::fprintf(stderr, "ui_demo: %s\n", error.c_str());
    return 1;
  }
  {
    // The driver refers to the terminal and the application to the driver; leaving the block
    // destroys the application first, then the driver, while the terminal is still open.
    curvana::TerminalDriver driver(*terminal);
    curvana::DemoApp app(driver, driver);
    app.Run();
  }
  return 0;
}
