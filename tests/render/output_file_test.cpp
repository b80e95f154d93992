// Writing a picture's file: over one that is there, in place of it, or not
// at all when it must be kept.
#include "render/output_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>

#include "shell_run.h"
#include "temp_folder.h"

namespace curvana {
namespace {

TEST(OutputFileTest, AFileIsWrittenOverToItsNewLengthOrKept) {
  const e2e::TempFolder folder;
  const std::string path = (folder.Path() / "f.png").string();
  struct Step {
    std::string_view bytes;
    Existing existing;
    int result;
    std::string_view content;  // after the step
  };
  const std::vector<Step> steps = {
      {"a new file", Existing::kKeep, 0, "a new file"},
      {"kept", Existing::kKeep, EEXIST, "a new file"},
      {"shorter", Existing::kReplace, 0, "shorter"},
      {"a longer one", Existing::kReplace, 0, "a longer one"},
  };
  for (const Step& step : steps) {
    EXPECT_EQ(WriteOutput(step.bytes, path, step.existing), step.result) << step.bytes;
    EXPECT_EQ(ReadFile(path), step.content) << step.bytes;
  }
  // Written through a link, the file it names is written; its mode stays.
  chmod(path.c_str(), 0640);
  const std::filesystem::path link = folder.Path() / "link.png";
  std::filesystem::create_symlink(path, link);
  EXPECT_EQ(WriteOutput("linked", link.string()), 0);
  EXPECT_EQ(ReadFile(path), "linked");
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  struct stat status {};
  stat(path.c_str(), &status);
  EXPECT_EQ(status.st_mode & 0777, 0640u);

  EXPECT_EQ(WriteOutput("x", folder.Path().string()), EISDIR);
  EXPECT_EQ(WriteOutput("x", (folder.Path() / "no" / "f.png").string()), ENOENT);
  EXPECT_EQ(WriteOutput("x", "/dev/null"), 0);
}

}  // namespace
}  // namespace curvana
