// The running program finds its help inside its own executable: the file
// that /proc/PID/exe names for it (what the program takes as its path)
// holds the help title and a help file whose index leads to topics.
#include <unistd.h>

#include <climits>
#include <string>

#include "help/block_stream.h"
#include "help/topic_file.h"
#include "help/topic_types.h"
#include "program_test.h"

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

}  // namespace
}  // namespace curvana::e2e
