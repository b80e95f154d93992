// A recorder application on the in-memory driver, with a private folder for
// recording files, a log of every event the program took, entries built by
// hand, and helpers that read and answer the message boxes.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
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
// "command 1", "mouse 1 10,5 double", "wheel down 3,4", "paste 0x0058"...,
// and keeps the events for their fields.
class LoggingApp : public TRecorderApp {
 public:
  using TRecorderApp::TRecorderApp;
  void GetEvent(TEvent& event) override {
    TRecorderApp::GetEvent(event);
    if (event.what == evNothing) return;
    log.push_back(Describe(event));
    taken.push_back(event);
  }
  static std::string Describe(const TEvent& e) {
    char text[64];
    if (e.what == evMouseWheel)
      std::snprintf(text, sizeof text, "wheel %s %d,%d", e.mouse.wheel == mwUp ? "up" : "down",
                    e.mouse.where.x, e.mouse.where.y);
    else if (e.what & evMouse)
      std::snprintf(text, sizeof text, "mouse %d %d,%d%s", e.what, e.mouse.where.x, e.mouse.where.y,
                    e.mouse.doubleClick ? " double" : "");
    else if (e.what & evKeyboard)
      std::snprintf(text, sizeof text, "%s 0x%04x", e.what == evKeyDown ? "key" : "paste",
                    e.keyDown.keyCode);
    else
      std::snprintf(text, sizeof text, "%s %d", e.what == evCommand ? "command" : "broadcast",
                    e.message.command);
    return text;
  }
  std::vector<std::string> log;
  std::vector<TEvent> taken;
};

using Bytes = std::vector<std::uint8_t>;

// Entries spelt out from the file layout: ticks, What, then the first word
// of the body (the rest zero).
inline Bytes EntryOf(std::uint32_t ticks, std::uint16_t what, std::uint16_t word) {
  Bytes entry(12, 0);
  for (int i = 0; i < 4; ++i) entry[i] = static_cast<std::uint8_t>(ticks >> (8 * i));
  entry[4] = static_cast<std::uint8_t>(what);
  entry[5] = static_cast<std::uint8_t>(what >> 8);
  entry[6] = static_cast<std::uint8_t>(word);
  entry[7] = static_cast<std::uint8_t>(word >> 8);
  return entry;
}
inline Bytes KeyEntry(std::uint32_t ticks, std::uint16_t key) {
  return EntryOf(ticks, 0x0010, key);
}
inline Bytes CommandEntry(std::uint32_t ticks, std::uint16_t command) {
  return EntryOf(ticks, 0x0100, command);
}
inline Bytes QuitEntry(std::uint32_t ticks) {
  return CommandEntry(ticks, 0x0001);
}
inline Bytes Join(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

class RecorderFixture : public ::testing::Test {
 protected:
  RecorderFixture() {
    char pattern[] = "/tmp/curvana-recorder-XXXXXX";
    folder = mkdtemp(pattern);
  }
  ~RecorderFixture() override { std::filesystem::remove_all(folder); }

  std::string PathOf(const std::string& name) const { return folder + "/" + name; }
  Bytes ReadFile(const std::string& name) const {
    std::ifstream in(PathOf(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void WriteFile(const std::string& name, const Bytes& bytes) const {
    std::ofstream out(PathOf(name), std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }

  // The text of the dialog run modally (a message box), UTF-8; empty when
  // none is.
  static std::string BoxText() {
    auto* box = dynamic_cast<TDialog*>(TView::modalView);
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
  // When the program next waits for input: notes the box in front (marked
  // when a picture hides it) and the time, then answers with the key.
  void AnswerBox(std::uint16_t key) {
    driver.WhenIdle([this, key] {
      boxes.push_back((driver.DisplaySuspended() ? "(hidden) " : "") + BoxText());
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
