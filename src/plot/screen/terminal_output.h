// Where presenters write: the terminal's byte stream. Pictures go through
// WritePicture, everything else (cursor moves, colours, text) through Write,
// so that inside tmux only the pictures are wrapped for the outer terminal.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace curvana {

class TerminalOutput {
 public:
  virtual ~TerminalOutput() = default;
  virtual void Write(std::string_view bytes) = 0;
  // One complete escape sequence that carries a picture or a picture command.
  virtual void WritePicture(std::string_view sequence) { Write(sequence); }
};

// A TerminalOutput over a function that takes the bytes.
class FunctionOutput : public TerminalOutput {
 public:
  explicit FunctionOutput(std::function<void(std::string_view)> write) : write_(std::move(write)) {}
  void Write(std::string_view bytes) override { write_(bytes); }

 private:
  std::function<void(std::string_view)> write_;
};

// Wraps a sequence in tmux's passthrough: ESC P tmux ; <sequence with every
// ESC doubled> ESC backslash.
std::string TmuxPassthrough(std::string_view sequence);

// Passes pictures through tmux to the outer terminal; the rest goes to tmux.
class TmuxOutput : public TerminalOutput {
 public:
  explicit TmuxOutput(TerminalOutput& inner) : inner_(inner) {}
  void Write(std::string_view bytes) override { inner_.Write(bytes); }
  void WritePicture(std::string_view sequence) override { inner_.Write(TmuxPassthrough(sequence)); }

 private:
  TerminalOutput& inner_;
};

}  // namespace curvana
