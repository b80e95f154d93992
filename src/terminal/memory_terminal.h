// An in-memory terminal for tests of the picture side: keeps what is written
// (and the pictures it is given to show itself), has a size the test sets,
// and answers every question (the terminal's, and tmux's about the pane)
// with the answers the test gives.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "terminal/terminal_port.h"

namespace curvana {

class MemoryTerminal final : public TerminalPort {
 public:
  void Write(std::string_view bytes) override { written.append(bytes); }
  TerminalSize Size() const override { return size; }
  TerminalAnswers Ask(std::string_view queries) override;
  const TerminalFacts& Facts() const override { return facts; }
  int Continues() const override { return continues; }
  std::optional<TmuxPane> Pane() const override {
    ++paneAsks;
    return pane;
  }
  void WriteToDevice(const std::string& path, std::string_view bytes) override {
    deviceWritten += path + ": " + std::string(bytes);
  }
  void ShowPixels(const PixelPicture& picture) override;
  void RemovePixels() override { ++pixelRemoves; }

  std::string written;
  TerminalSize size{80, 25, 640, 400};
  TerminalFacts facts;
  TerminalAnswers answers;  // what Ask gives
  std::string asked;        // every query asked, in order
  int continues = 0;
  std::optional<TmuxPane> pane;  // what Pane gives
  mutable int paneAsks = 0;
  std::string deviceWritten;  // "path: bytes" of each write to a device
  // The last picture given to ShowPixels (its pixels copied into
  // pixelData), how many were, and how many times one was removed.
  PixelPicture shownPixels;
  std::vector<std::uint8_t> pixelData;
  int pixelShows = 0;
  int pixelRemoves = 0;
};

}  // namespace curvana
