// A pseudo-terminal for tests of the terminal layers: the code under test
// on the slave side, the test playing the terminal on the master side
// (non-blocking, so that reading what was written never hangs).
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <unistd.h>

#include <string_view>

namespace curvana {

// Writes text to fd; whether all of it was written.
inline bool Say(int fd, std::string_view text) {
  return write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
}

class PtyTest : public ::testing::Test {
 protected:
  explicit PtyTest(winsize size) : size_(size) {}

  void SetUp() override {
    ASSERT_EQ(openpty(&master_, &slave_, nullptr, nullptr, &size_), 0);
    fcntl(master_, F_SETFL, O_NONBLOCK);
  }
  void TearDown() override {
    if (master_ >= 0) close(master_);
    close(slave_);
  }

  // Bytes from the terminal to the code under test.
  void Type(std::string_view bytes) { ASSERT_TRUE(Say(master_, bytes)); }

  int master_ = -1, slave_ = -1;

 private:
  winsize size_;
};

}  // namespace curvana
