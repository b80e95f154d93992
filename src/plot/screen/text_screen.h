// The text screen as the graphics mode sees it: something that stops
// showing while a picture takes the terminal, and comes back.
#pragma once

namespace curvana {

class TextScreen {
 public:
  virtual ~TextScreen() = default;
  // Stops the text screen's services: nothing of it is drawn until Resume;
  // input keeps flowing.
  virtual void Suspend() = 0;
  // Takes the terminal back and redraws the whole text screen.
  virtual void Resume() = 0;
};

// For a program without a text screen: nothing gives way to the picture,
// and what the terminal showed stays until the picture is drawn over it.
class NoTextScreen final : public TextScreen {
 public:
  void Suspend() override {}
  void Resume() override {}
};

}  // namespace curvana
