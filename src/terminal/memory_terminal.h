// An in-memory terminal for tests of the picture side: keeps what is written,
// has a size the test sets, and answers every question (the terminal's, and
// tmux's about the pane) with the answers the test gives.
#pragma once

#include <string>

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

  std::string written;
  TerminalSize size{80, 25, 640, 400};
  TerminalFacts facts;
  TerminalAnswers answers;  // what Ask gives
  std::string asked;        // every query asked, in order
  int continues = 0;
  std::optional<TmuxPane> pane;  // what Pane gives
  mutable int paneAsks = 0;
  std::string deviceWritten;  // "path: bytes" of each write to a device
};

}  // namespace curvana
