// The running program finds its help inside its own executable: the file
// that /proc/PID/exe names for it holds the help title and a help file
// whose index leads to topics; F1 finds it after the file on disk has been
// replaced, and without /proc through the command line.
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "help/block_stream.h"
#include "help/topic_file.h"
#include "help/topic_types.h"
#include "program_test.h"
#include "temp_folder.h"

namespace curvana::e2e {
namespace {

using HelpInProgram = ProgramTest;

TEST_F(HelpInProgram, TheRunningProgramCarriesItsTitleAndHelpFile) {
  const std::string link = "/proc/" + tmux.Format("#{pane_pid}") + "/exe";
  char buffer[PATH_MAX];
  const ssize_t length = readlink(link.c_str(), buffer, sizeof buffer);
  ASSERT_GT(length, 0) << link;
  const std::string programPath(buffer, static_cast<std::size_t>(length));

  EXPECT_EQ(ReadHelpTitle(programPath), "Curvana 1.2");
  RegisterTopicTypes();
  std::unique_ptr<TTopicFile> help = OpenTopicFile(OpenBlock(programPath, bkHelpFile));
  ASSERT_EQ(help->Source->Status(), stOk);
  ASSERT_GT(help->TopicIndex->UsedCount, 0);
  // The contents topic (context 1) is there and has text.
  std::unique_ptr<TTopic> contents = help->ReadTopicAt(help->TopicPosition(1));
  ASSERT_NE(contents, nullptr);
  contents->SetWrapWidth(76);
  EXPECT_GT(contents->LineCount(), 0);
}

// Starts command, F1 on the list: the list's topic opens; then Esc and Alt-X.
void ExpectF1OpensTheListsTopic(TmuxSession& tmux, const std::function<void()>& beforeF1 = {}) {
  ASSERT_TRUE(tmux.Started()) << tmux.Error();
  ASSERT_TRUE(tmux.WaitForText("Alt-X Salir"));
  if (beforeF1) beforeF1();
  tmux.SendKeys({"F1"});
  EXPECT_TRUE(tmux.WaitForText("La lista de funciones"));
  tmux.SendKeys({"Escape"});
  ASSERT_TRUE(tmux.WaitForText("F1 Ayuda"));
  tmux.SendKeys({"M-x"});
  EXPECT_TRUE(tmux.WaitForExit());
}

// An upgrade while the program runs writes the new file beside the old one
// and renames it over it: the running program keeps its own help.
TEST(HelpOfTheRunningFile, F1AfterTheFileOnDiskWasReplaced) {
  TempFolder folder;
  const std::filesystem::path program = folder.Path() / "curvana";
  std::filesystem::copy_file(CURVANA_PROGRAM, program);
  TmuxSession tmux({program.string()});
  ExpectF1OpensTheListsTopic(tmux, [&] {
    std::ofstream(folder.Path() / "curvana.new") << "not this program";
    std::filesystem::rename(folder.Path() / "curvana.new", program);
  });
}

// Without /proc (a mount namespace with an empty one over it), the program
// is found as the shell found it: by a bare name through PATH, or by a name
// with a slash from the working directory.
TEST(HelpOfTheRunningFile, F1WithoutProc) {
  if (std::system("unshare -rm sh -c 'mount -t tmpfs none /proc' >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "no mount namespace with a /proc of its own here";
  TempFolder folder;
  std::filesystem::create_directories(folder.Path() / "bin");
  std::filesystem::create_directories(folder.Path() / "empty");
  std::filesystem::copy_file(CURVANA_PROGRAM, folder.Path() / "bin" / "curvana");
  const std::string bin = (folder.Path() / "bin").string();
  const std::string empty = (folder.Path() / "empty").string();
  const struct {
    const char* how;
    std::string directory, path, name;
  } cases[] = {
      {"a bare name through PATH", "/", empty + ":" + bin, "curvana"},
      {"a relative name", folder.Path().string(), empty, "bin/curvana"},
  };
  // LeakSanitizer, in the test build, needs /proc when the program ends; the
  // sanitizers' warnings about it would show on the screen.
  const std::string script =
      "mount -t tmpfs none /proc && cd \"$1\" && "
      "PATH=\"$2\" ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\" "
      "exec \"$3\" 2>/dev/null";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    TmuxSession tmux({"unshare", "-rm", "/bin/sh", "-c", script, "sh", c.directory, c.path, c.name});
    ExpectF1OpensTheListsTopic(tmux);
  }
}

}  // namespace
}  // namespace curvana::e2e
