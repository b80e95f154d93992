// Finding the running program's own file: the system's name for it, else
// the first command-line element looked up as a shell looks up a command.
#include "app/program_path.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <set>
#include <string>

namespace curvana {
namespace {

TEST(ProgramPathTest, ANameIsLookedUpAsTheShellDoes) {
  const struct {
    const char* name;
    const char* path;
    std::set<std::string> programs;
    const char* found;
  } cases[] = {
      {"/opt/curvana", "/a:/b", {}, "/opt/curvana"},
      {"bin/curvana", "/a", {}, "/w/bin/curvana"},
      {"./curvana", "/a", {"/a/curvana"}, "/w/./curvana"},
      {"curvana", "/a:/b", {"/b/curvana"}, "/b/curvana"},
      {"curvana", "/a:/b", {"/a/curvana", "/b/curvana"}, "/a/curvana"},
      {"curvana", "/a::/b", {"/w/curvana", "/b/curvana"}, "/w/curvana"},
      {"curvana", "/a:", {"/w/curvana"}, "/w/curvana"},
      {"curvana", "rel:/b", {"/w/rel/curvana", "/b/curvana"}, "/w/rel/curvana"},
      {"curvana", "/a:/b", {"/w/curvana"}, ""},
      {"", "/a", {"/a/"}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " in " + c.path);
    const auto isProgram = [&](const std::string& path) { return c.programs.count(path) > 0; };
    EXPECT_EQ(ResolveProgramName(c.name, c.path, "/w", isProgram), c.found);
  }
}

TEST(ProgramPathTest, TheSystemsNameComesFirstAndTheCommandLineStandsIn) {
  EXPECT_EQ(FindProgramPath("sh"), kRunningExecutable);
  // Where the system does not name the running file, the name is looked up
  // in this process's PATH.
  const std::string sh = FindProgramPath("sh", "/nonexistent/exe");
  ASSERT_FALSE(sh.empty());
  EXPECT_EQ(sh.front(), '/');
  EXPECT_EQ(sh.substr(sh.size() - 3), "/sh");
  EXPECT_EQ(access(sh.c_str(), X_OK), 0);
  EXPECT_EQ(FindProgramPath("no-such-program-anywhere", "/nonexistent/exe"), "");
}

}  // namespace
}  // namespace curvana
