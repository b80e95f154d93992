// scripts/start.sh builds in the checkout but starts the program where the
// user is: a recording named after /G is written there; it says that it
// builds only when there is something to build.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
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

  const std::string command =
      "cd '" + user.string() + "' && ../checkout/scripts/start.sh " + "/Gsession.rec >/dev/null";
  EXPECT_EQ(std::system(command.c_str()), 0);
  EXPECT_TRUE(fs::exists(user / "session.rec"));
  EXPECT_FALSE(fs::exists(checkout / "session.rec"));
  fs::remove_all(scratch);
}

// A stand-in for ninja's dry run in a build that CMake's CONFIGURE_DEPENDS
// globs watch: of build.ninja itself it lists only the re-checking of the
// globs and re-running CMake, every time; of the build read through another
// file (-f), the steps given.
std::string StandInNinja(const std::string& steps) {
  return "case \" $* \" in\n"
         "  *' -f '*) printf '" +
         steps +
         "' ;;\n"
         "  *) printf '[0/2] Re-checking globbed directories...\\n"
         "[1/2] Re-running CMake...\\n' ;;\n"
         "esac";
}

TEST(StartScriptTest, SaysItBuildsOnlyWhenThereIsWork) {
  struct Case {
    const char* name;
    bool configured;    // build.ninja is there
    std::string steps;  // what the dry run lists
    bool says;
  };
  const Case cases[] = {
      {"nothing to build", true, "ninja: no work to do.\\n", false},
      {"a file changed", true,
       "[1/2] Building CXX object src/a.o\\n[2/2] Linking CXX executable curvana\\n", true},
      {"the first build", false, "", true},
  };
  for (const Case& c : cases) {
    char pattern[] = "/tmp/curvana-start-XXXXXX";
    const fs::path scratch = mkdtemp(pattern);
    const fs::path checkout = scratch / "checkout";
    fs::create_directories(checkout / "scripts");
    fs::copy_file(START_SCRIPT, checkout / "scripts" / "start.sh");
    WriteScript(checkout / "scripts" / "ensure-packages.sh", "exit 0");
    WriteScript(checkout / "scripts" / "build-quietly.sh", "exit 0");
    WriteScript(checkout / "build" / "release" / "curvana", "exit 0");
    if (c.configured) std::ofstream(checkout / "build" / "release" / "build.ninja");
    WriteScript(scratch / "bin" / "ninja", StandInNinja(c.steps));

    const std::string command = "PATH='" + (scratch / "bin").string() + ":'\"$PATH\" '" +
                                (checkout / "scripts" / "start.sh").string() + "' >'" +
                                (scratch / "out").string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << c.name;
    std::ifstream out(scratch / "out");
    const std::string said((std::istreambuf_iterator<char>(out)), {});
    EXPECT_EQ(said.find("Building Curvana") != std::string::npos, c.says) << c.name << ": " << said;
    fs::remove_all(scratch);
  }
}

}  // namespace
