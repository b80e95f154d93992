// The demo in a real terminal multiplexer: inside tmux (no passthrough) the
// probe gets no answer from an outer terminal, the picture appears as text
// cells, and a key brings the terminal back.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>

namespace {

std::string Run(const std::string& command) {
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
  std::string out;
  if (!pipe) return out;
  char buffer[4096];
  std::size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0) out.append(buffer, n);
  return out;
}

class TmuxSession {
 public:
  explicit TmuxSession(const std::string& program)
      : tmux_("tmux -L graph_demo_test_" + std::to_string(::getpid()) + '_' +
              std::to_string(++sessions_) + " -f /dev/null ") {
    Run(tmux_ + "new-session -d -x 100 -y 40 '" + program + "; echo demo ended; sleep 30'");
  }
  ~TmuxSession() { Run(tmux_ + "kill-server 2>/dev/null"); }
  std::string Screen() const { return Run(tmux_ + "capture-pane -p"); }
  std::string Alternate() const { return Run(tmux_ + "display -p '#{alternate_on}'"); }
  void Keys(const std::string& keys) const { Run(tmux_ + "send-keys " + keys); }

  // Waits up to 5 s for the text to appear on the screen.
  bool WaitFor(const std::string& text) const {
    for (int i = 0; i < 100; ++i) {
      if (Screen().find(text) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }

 private:
  // Each session has its own server: a server being killed cannot take the
  // next session with it.
  static inline int sessions_ = 0;
  std::string tmux_;
};

TEST(GraphDemoTmuxTest, TextCellPictureAppearsAndAKeyRestoresTheTerminal) {
  TmuxSession session(GRAPH_DEMO);
  ASSERT_TRUE(session.WaitFor("\u2580\u2580\u2580\u2580"))
      << session.Screen();  // the frame's top edge
  EXPECT_EQ(session.Alternate(), "1\n");
  const std::string picture = session.Screen();
  EXPECT_NE(picture.find("\u2599\u2584\u2584\u2584"), std::string::npos)
      << "bottom-left corner of the frame";
  session.Keys("x");
  ASSERT_TRUE(session.WaitFor("demo ended")) << session.Screen();
  EXPECT_NE(session.Screen().find("graph_demo: shown with text cells"), std::string::npos);
  EXPECT_EQ(session.Alternate(), "0\n");
}

TEST(GraphDemoTmuxTest, TerminalWithoutColorsGetsTheMessageAndAKeyWait) {
  TmuxSession session(std::string("TERM=vt100 ") + GRAPH_DEMO);
  ASSERT_TRUE(
      session.WaitFor("No pudo cargarse el controlador de gráficos. No podrán verse las gráficas."))
      << session.Screen();
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_EQ(session.Screen().find("demo ended"), std::string::npos) << "it waits for a key";
  session.Keys("x");
  EXPECT_TRUE(session.WaitFor("demo ended")) << session.Screen();
}

}  // namespace
