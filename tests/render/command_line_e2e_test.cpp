// The two programs run as a user runs them from the shell: exit codes,
// messages, and the pictures written.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

struct Outcome {
  // The exit code, or -1 when the shell did not exit normally.
  int status;
  std::string out;  // standard output
  std::string err;  // standard error
};

// Runs a shell command line with standard input from /dev/null.
Outcome Shell(const std::string& command) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path();
  // popen hands back standard output only, so standard error goes through a file; the process id
  // in its name keeps test processes running at the same time apart.
  const std::string errPath = (dir / ("render-e2e-err-" + std::to_string(getpid()))).string();
  FILE* pipe = popen((command + " </dev/null 2>" + errPath).c_str(), "r");
  Outcome run{};
  char buffer[4096];
  // Reads to the end before pclose, so the program cannot block on a full pipe. Appending by
  // length keeps the zero bytes of a PNG.
  for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.out.append(buffer, n);
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream err(errPath, std::ios::binary);
  run.err.assign(std::istreambuf_iterator<char>(err), {});
  std::filesystem::remove(errPath);
  return run;
}

// The arguments go to the shell as they are, so callers must quote formulas with characters such
// as ( or * themselves.
std::string Render(const std::string& args) {
  return std::string(CURVANA_RENDER) + " " + args;
}

// Width and height from a PNG's header.
std::pair<int, int> PngSize(const std::string& bytes) {
  // A PNG has its width at byte 16 and its height at 20, so 24 bytes are needed. Anything else
  // yields 0 x 0, which matches no expected size.
  if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return {0, 0};
  // Big-endian. The casts matter where char is signed: 640 is 00 00 02 80, and 0x80 taken as -128
  // would turn the whole word negative.
  auto word = [&](std::size_t at) {
    return (static_cast<unsigned char>(bytes[at]) << 24) |
           (static_cast<unsigned char>(bytes[at + 1]) << 16) |
           (static_cast<unsigned char>(bytes[at + 2]) << 8) | static_cast<unsigned char>(bytes[at + 3]);
  };
  return {static_cast<int>(word(16)), static_cast<int>(word(20))};
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(CommandLineE2eTest, PicturesToFilesAndToStandardOutput) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("render-e2e-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::string file = (dir / "f.png").string();
  Outcome run = Shell(Render("'SEN(X)*EXP(-X/5)+CUA(X)/10' -o " + file));
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(PngSize(ReadFile(file)), std::make_pair(640, 480));

  // Scale 3 turns 640 x 480 into 1920 x 1440; "-o -" names standard output.
  run = Shell(Render("--scale 3 -b blanco 'X^2' 'X = 1.5' -o -"));
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(PngSize(run.out), std::make_pair(1920, 1440));

  // Standard output redirected without -o: the PNG goes there.
  run = Shell(Render("'X'"));
  EXPECT_EQ(PngSize(run.out), std::make_pair(640, 480));

  // The folder "missing" is never created, so the write fails: code 1, as against 2 for refused
  // arguments.
  run = Shell(Render("X -o " + (dir / "missing" / "f.png").string()));
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("no pudo escribirse el fichero"), std::string::npos) << run.err;
  std::filesystem::remove_all(dir);
}

TEST(CommandLineE2eTest, RefusalsEndWithCode2AndTheMessage) {
  Outcome run = Shell(Render("'SEN(X' -o /dev/null"));
  EXPECT_EQ(run.status, 2);
  // The caret stands under the position just past the end of the formula, where the parser still
  // expected something: two columns of indent plus five characters.
  EXPECT_EQ(run.err, "curvana-render: SEN(X: Se esperaba un operador o un \")\"\n  SEN(X\n       ^\n");
  // The first two numbers are the horizontal limits; 1 and 1 leave no width.
  run = Shell(Render("-w 1,1,0,2 X"));
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "curvana-render: -w 1,1,0,2: Coordenadas horizontales erróneas en la ventana. \n");
  EXPECT_TRUE(run.out.empty());
}

// --help and --version print and end without a byte for the terminal, even
// with no terminal at all.
TEST(CommandLineE2eTest, HelpAndVersionOfBothPrograms) {
  for (const std::string program : {CURVANA, CURVANA_RENDER}) {
    Outcome run = Shell(program + " --version");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, std::filesystem::path(program).filename().string() + " 1.2\n");
    run = Shell(program + " --help");
    EXPECT_EQ(run.status, 0);
    // rfind with position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(run.out.rfind("Uso: ", 0), 0u) << run.out;
    // Terminal control sequences begin with the escape character.
    EXPECT_EQ(run.out.find('\x1b'), std::string::npos);
    EXPECT_TRUE(run.err.empty());
  }
}

}  // namespace
