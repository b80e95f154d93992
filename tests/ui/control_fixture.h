// A running application on the in-memory driver with a dialog covering the
// desktop to hold the controls under test (so that they take the dialog's
// colours), and a view in it that records the broadcasts the controls send
// to their owner.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/desktop.h"
#include "ui/dialog.h"
#include "ui/driver/memory_driver.h"
#include "ui/group.h"
#include "ui/program.h"

namespace curvana {

// Records every broadcast that reaches it.
class BroadcastLog : public TView {
 public:
  struct Entry {
    std::uint16_t command;
    void* infoPtr;
  };
  BroadcastLog() : TView(TRect(0, 0, 0, 0)) { eventMask = evBroadcast; }
  void HandleEvent(TEvent& event) override {
    if (event.what == evBroadcast)
      entries.push_back({event.message.command, event.message.infoPtr});
  }
  std::vector<std::uint16_t> Commands() const {
    std::vector<std::uint16_t> commands;
    for (const Entry& e : entries) commands.push_back(e.command);
    return commands;
  }
  int CountOf(std::uint16_t command) const {
    int n = 0;
    for (const Entry& e : entries) n += e.command == command;
    return n;
  }
  std::vector<Entry> entries;
};

// A group that counts the wheel notches its children leave to it.
class WheelOwner : public TGroup {
 public:
  using TGroup::TGroup;
  void HandleEvent(TEvent& event) override {
    TGroup::HandleEvent(event);
    if (event.what == evMouseWheel) ++left;
  }
  int left = 0;
};

class ControlFixture : public ::testing::Test {
 protected:
  // The panel covers the desktop from its top-left corner, so a control at
  // (x, y) in the panel is at screen cell (x, y + 1).
  static constexpr int kTop = 1;

  ControlFixture() : app(driver, driver) {
    auto dialog = std::make_unique<TDialog>(TRect(0, 0, 80, 23), "");
    dialog->eventMask = 0xFFFF;
    panel = app.deskTop->Insert(std::move(dialog));
    log = panel->Insert(std::make_unique<BroadcastLog>());
    panel->Select();
  }

  // Inserts a view into the panel; it shares the panel's active state, as
  // if it had been there when the panel was put on the desktop.
  template <class T>
  T* Add(std::unique_ptr<T> view) {
    T* p = panel->Insert(std::move(view));
    if (panel->GetState(sfActive)) p->SetState(sfActive, true);
    return p;
  }

  // Queues input and lets the application handle all of it.
  void Run() {
    while (driver.InputPending()) app.Step();
  }
  void Key(std::uint16_t keyCode) {
    driver.PushKey(keyCode);
    Run();
  }
  void Type(const std::string& cp437) {
    driver.PushText(cp437);
    Run();
  }
  void Click(int x, int y) {
    driver.PushClick(x, y);
    Run();
  }
  void Wheel(int x, int y, std::uint8_t direction, int notches = 1) {
    for (int i = 0; i < notches; ++i) driver.PushWheel(x, y, direction);
    Run();
  }

  MemoryDriver driver;
  TProgram app;
  TDialog* panel = nullptr;
  BroadcastLog* log = nullptr;
};

}  // namespace curvana
