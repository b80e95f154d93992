// A recorder application on the in-memory driver, with a private folder for
// recording files, a log of every event the program took, and helpers that
// read and answer the message boxes.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "base/cp437.h"
#include "recorder/recorder_app.h"
#include "ui/desktop.h"
#include "ui/dialog.h"
#include "ui/driver/keys.h"
#include "ui/driver/memory_driver.h"
#include "ui/static_text.h"

namespace curvana {

// Logs what each fetch handed out (evNothing left out), as "key 0x2d00",
// "command 1", "down 10,5 double"...
class LoggingApp : public TRecorderApp {
 public:
  using TRecorderApp::TRecorderApp;
  void GetEvent(TEvent& event) override {
    TRecorderApp::GetEvent(event);
    if (event.what != evNothing) log.push_back(Describe(event));
  }
  static std::string Describe(const TEvent& e) {
    char text[64];
    if (e.what & evMouse)
      std::snprintf(text, sizeof text, "mouse %d %d,%d%s", e.what, e.mouse.where.x, e.mouse.where.y,
                    e.mouse.doubleClick ? " double" : "");
    else if (e.what == evKeyDown)
      std::snprintf(text, sizeof text, "key 0x%04x", e.keyDown.keyCode);
    else
      std::snprintf(text, sizeof text, "%s %d", e.what == evCommand ? "command" : "broadcast",
                    e.message.command);
    return text;
  }
  std::vector<std::string> log;
};

class RecorderFixture : public ::testing::Test {
 protected:
  RecorderFixture() {
    char pattern[] = "/tmp/curvana-recorder-XXXXXX";
    folder = mkdtemp(pattern);
  }
  ~RecorderFixture() override { std::filesystem::remove_all(folder); }

  std::string PathOf(const std::string& name) const { return folder + "/" + name; }
  std::vector<std::uint8_t> ReadFile(const std::string& name) const {
    std::ifstream in(PathOf(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void WriteFile(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
    std::ofstream out(PathOf(name), std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }

  // The text of the message box in front (UTF-8), empty when none is open.
  static std::string BoxText() {
    TProgram* app = TProgram::application;
    TView* front = app->current == app->deskTop ? app->deskTop->current : app->current;
    auto* box = dynamic_cast<TDialog*>(front);
    if (box == nullptr) return {};
    std::string text;
    for (TView* child : box->Children())
      if (auto* t = dynamic_cast<TStaticText*>(child)) text += Cp437ToUtf8(t->text);
    return Cp437ToUtf8(box->title) + ": " + text;
  }
  // A fresh driver and no boxes seen, for the next case of a table.
  void StartOver() {
    driver = MemoryDriver();
    boxes.clear();
    boxTimes.clear();
  }
  // When the program next waits for input: notes the box in front and the
  // time, then answers with the key.
  void AnswerBox(std::uint16_t key) {
    driver.WhenIdle([this, key] {
      boxes.push_back(BoxText());
      boxTimes.push_back(driver.NowMs());
      driver.PushKey(key);
    });
  }

  std::string folder;
  MemoryDriver driver;
  std::vector<std::string> boxes;
  std::vector<std::uint64_t> boxTimes;
};

}  // namespace curvana
