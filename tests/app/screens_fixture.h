// A running application on the in-memory driver for the working screen's
// tests: a plain group on the desktop to hold views, helpers that queue input
// and let the application handle it, and a record of the message boxes shown
// (each is read off the screen and closed with Enter).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/cp437.h"
#include "ui/desktop.h"
#include "ui/driver/keys.h"
#include "ui/driver/memory_driver.h"
#include "ui/group.h"
#include "ui/program.h"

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

  // The next `count` modal waits for input each take the screen as a
  // message and answer with Enter.
  void AnswerMessages(int count = 1) {
    for (int i = 0; i < count; ++i) {
      driver.WhenIdle([this] {
        messages.push_back(driver.Screen());
        driver.PushKey(kbEnter);
      });
    }
  }
  // Whether the one message shown contains text (UTF-8).
  bool ShownOnce(std::string_view text) const {
    return messages.size() == 1 && messages[0].find(text) != std::string::npos;
  }

  MemoryDriver driver;
  TProgram app;
  std::vector<std::string> messages;
};

}  // namespace curvana
