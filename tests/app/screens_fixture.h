// A running application on the in-memory driver for the working screen's
// tests: a plain group on the desktop to hold views, helpers that queue input
// and let the application handle it, and a record of the message boxes shown
// (each is read from the modal box on the desktop and closed with Enter).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/cp437.h"
#include "ui/button.h"
#include "ui/desktop.h"
#include "ui/driver/keys.h"
#include "ui/driver/memory_driver.h"
#include "ui/group.h"
#include "ui/label.h"
#include "ui/program.h"
#include "ui/static_text.h"
#include "ui/window.h"

namespace curvana {

class ScreensFixture : public ::testing::Test {
 protected:
  ScreensFixture() : app(driver, driver) {}

  // A selectable group covering the desktop (screen rows 1 to 23).
  TGroup* AddPanel() {
    auto group = std::make_unique<TGroup>(TRect(0, 0, 80, 23));
    group->options |= ofSelectable;
    TGroup* panel = app.deskTop->Insert(std::move(group));
    panel->Select();
    return panel;
  }

  // Lets the application handle all queued input.
  void Run() {
    while (driver.InputPending()) app.Step();
  }
  void Key(std::uint16_t keyCode) {
    driver.PushKey(keyCode);
    Run();
  }
  void Type(std::string_view utf8) {
    driver.PushText(Cp437(utf8));
    Run();
  }

  // What a message box showed (UTF-8).
  struct Message {
    std::string title;
    std::string text;
    std::vector<std::string> buttons;
  };
  // The modal window in front on the desktop, read as a message box.
  Message ReadMessage() const {
    Message m;
    auto* box = dynamic_cast<TWindow*>(app.deskTop->current);
    if (box == nullptr) return m;
    m.title = Cp437ToUtf8(box->title);
    for (TView* child : box->Children()) {
      if (auto* button = dynamic_cast<TButton*>(child)) {
        m.buttons.push_back(Cp437ToUtf8(button->title));
      } else if (auto* text = dynamic_cast<TStaticText*>(child);
                 text != nullptr && dynamic_cast<TLabel*>(child) == nullptr) {
        m.text += Cp437ToUtf8(text->text);
      }
    }
    return m;
  }
  // The next `count` modal waits for input each read the box in front as a
  // message and answer with Enter.
  void AnswerMessages(int count = 1) {
    for (int i = 0; i < count; ++i) {
      driver.WhenIdle([this] {
        messages.push_back(ReadMessage());
        driver.PushKey(kbEnter);
      });
    }
  }
  // Whether exactly one message was shown, an error box with one OK button
  // whose text contains text (UTF-8).
  bool ShownOnce(std::string_view text) const {
    return messages.size() == 1 && messages[0].text.find(text) != std::string::npos &&
           messages[0].title == "Error" &&
           messages[0].buttons == std::vector<std::string>{"~A~ceptar"};
  }

  MemoryDriver driver;
  TProgram app;
  std::vector<Message> messages;
};

}  // namespace curvana
