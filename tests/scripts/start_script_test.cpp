// scripts/start.sh builds in the checkout but starts the program where the
// user is: a recording named after /G is written there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

void WriteScript(const fs::path& path, const std::string& body) {
  fs::create_directories(path.parent_path());
  std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
  fs::permissions(path, fs::perms::owner_all);
}

TEST(StartScriptTest, ARelativeRecordingNameIsTakenFromTheCallersDirectory) {
  char pattern[] = "/tmp/curvana-start-XXXXXX";
  const fs::path scratch = mkdtemp(pattern);
  const fs::path checkout = scratch / "checkout";
  const fs::path user = scratch / "user";
  fs::create_directories(checkout / "scripts");
  fs::create_directories(user);
  fs::copy_file(START_SCRIPT, checkout / "scripts" / "start.sh");
  WriteScript(checkout / "scripts" / "ensure-packages.sh", "exit 0");
  WriteScript(checkout / "scripts" / "build-quietly.sh", "exit 0");
  // The program: creates the file its /G names, as a recording does.
  WriteScript(checkout / "build" / "release" / "curvana",
              "for a; do case $a in /G*) : > \"${a#/G}\";; esac; done");

  const std::string command = "cd '" + user.string() + "' && ../checkout/scripts/start.sh " +
                              "/Gsession.rec >/dev/null";
  EXPECT_EQ(std::system(command.c_str()), 0);
  EXPECT_TRUE(fs::exists(user / "session.rec"));
  EXPECT_FALSE(fs::exists(checkout / "session.rec"));
  fs::remove_all(scratch);
}

}  // namespace
