// The two programs run as a user runs them from the shell: exit codes,
// messages, and the pictures written.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "picture_compare.h"
#include "shell_run.h"
#include "temp_folder.h"
#include "tmux_session.h"

namespace curvana {
namespace {

// The arguments go to the shell as they are, so callers must quote formulas with characters such
// as ( or * themselves.
std::string Render(const std::string& args) {
  return std::string(CURVANA_RENDER) + " " + args;
}

// Width and height from a PNG's header.
std::pair<int, int> PngSize(const std::string& bytes) {
  if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return {0, 0};
  auto word = [&](std::size_t at) {
    return (static_cast<unsigned char>(bytes[at]) << 24) |
           (static_cast<unsigned char>(bytes[at + 1]) << 16) |
           (static_cast<unsigned char>(bytes[at + 2]) << 8) |
           static_cast<unsigned char>(bytes[at + 3]);
  };
  return {static_cast<int>(word(16)), static_cast<int>(word(20))};
}

TEST(CommandLineE2eTest, PicturesToFilesAndToStandardOutput) {
  const e2e::TempFolder folder;
  const std::filesystem::path& dir = folder.Path();
  const std::string file = (dir / "f.png").string();
  Outcome run = Shell(Render("'SEN(X)*EXP(-X/5)+CUA(X)/10' -o " + file));
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(PngSize(ReadFile(file)), std::make_pair(640, 480));

  run = Shell(Render("--scale 3 -b blanco 'X^2' 'X = 1.5' -o -"));
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(PngSize(run.out), std::make_pair(1920, 1440));

  // Standard output redirected without -o: nothing is written there, and
  // the message says what to give.
  run = Shell(Render("'X'"));
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err,
            "curvana-render: la salida estándar no es un terminal: dé -o FICHERO (o -o - "
            "para escribir la imagen en ella)\n");

  // A file that cannot be written: the message names it and the cause, in
  // the language of the user's messages, which C's is the strerror here.
  const std::string inC = "LC_ALL=C ";
  const std::string missing = (dir / "missing" / "f.png").string();
  run = Shell(inC + Render("X -o " + missing));
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "curvana-render: no pudo escribirse el fichero " + missing + ": " +
                         std::strerror(ENOENT) + "\n");
  run = Shell(inC + Render("X -o - >&-"));
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "curvana-render: no pudo escribirse la imagen en la salida estándar: " +
                         std::string(std::strerror(EBADF)) + "\n");
}

// A PDF is one page of the size in points with its texts as text, and its
// lines are those of cairo's PNG of the same size, within anti-aliasing
// (poppler and cairo shape the glyphs' edges each its own way) and the two
// pixels that the PDF's quarter-pixel points may lie from the PNG's.
TEST(CommandLineE2eTest, PdfAndSvgByTheOutputsExtension) {
  const e2e::TempFolder folder;
  const std::filesystem::path& dir = folder.Path();
  // Curves that cross the grid lines rather than run along them, where a
  // quarter pixel decides which of the two shows.
  const std::string formulas = "--tamano 800x600 --rejilla 'SEN(X)*EXP(-X/5)' 'COS(X)/2+0.3' ";
  const std::string pdf = (dir / "f.pdf").string(), png = (dir / "f.png").string();
  ASSERT_EQ(Shell(Render(formulas + "-o " + pdf)).status, 0);
  std::string info = Shell("pdfinfo " + pdf).out;
  info.erase(
      std::unique(info.begin(), info.end(), [](char a, char b) { return a == ' ' && b == ' '; }),
      info.end());
  EXPECT_NE(info.find("Pages: 1\n"), std::string::npos) << info;
  EXPECT_NE(info.find("Page size: 800 x 600 pts"), std::string::npos) << info;
  const Outcome text = Shell("pdftotext " + pdf + " -");
  for (const char* expected : {"SEN(X)*EXP(-X/5)", "COS(X)/2+0.3", "-4", "3"})
    EXPECT_NE(text.out.find(expected), std::string::npos) << expected << " in " << text.out;

  const std::string lines = formulas + "--sin-numeros --no-captions ";
  ASSERT_EQ(Shell(Render(lines + "-o " + pdf)).status, 0);
  ASSERT_EQ(Shell(Render(lines + "-o " + png)).status, 0);
  ASSERT_EQ(Shell("pdftoppm -r 72 -png -singlefile " + pdf + " " + (dir / "page").string()).status,
            0);
  const test::RgbImage page = test::DecodePng(ReadFile(dir / "page.png"));
  const test::RgbImage picture = test::DecodePng(ReadFile(png));
  ASSERT_EQ(page.width, 800);
  EXPECT_EQ(test::UnmatchedInk(page, picture, {0, 0, 0}, 0.3, 2), "");
  EXPECT_EQ(test::UnmatchedInk(picture, page, {0, 0, 0}, 0.3, 2), "");

  const Outcome svg = Shell(Render("X -o " + (dir / "f.SVG").string()));
  EXPECT_EQ(svg.status, 0) << svg.err;
  EXPECT_EQ(ReadFile(dir / "f.SVG").rfind("<?xml", 0), 0u);
  const Outcome toStandardOutput = Shell(Render("X --formato pdf -o -"));
  EXPECT_EQ(toStandardOutput.out.rfind("%PDF-", 0), 0u);
}

TEST(CommandLineE2eTest, RefusalsEndWithCode2AndTheMessage) {
  Outcome run = Shell(Render("'SEN(X' -o /dev/null"));
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err,
            "curvana-render: SEN(X: Se esperaba un operador o un \")\"\n  SEN(X\n       ^\n");
  run = Shell(Render("-w 1,1,0,2 X"));
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err,
            "curvana-render: -w 1,1,0,2: Coordenadas horizontales erróneas en la ventana. \n");
  EXPECT_TRUE(run.out.empty());
  run = Shell(Render("X -o f.jpg"));
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err,
            "curvana-render: -o f.jpg: la extensión ha de ser .png, .svg o .pdf (o dé "
            "--formato)\n");
  EXPECT_FALSE(std::filesystem::exists("f.jpg"));
}

// A list of formulas through a pipe, one picture a line, and a file of them
// with comments beside formulas of the command line.
TEST(CommandLineE2eTest, FormulasFromAFileAndAPipe) {
  const e2e::TempFolder folder;
  const std::filesystem::path& dir = folder.Path();
  const Outcome piped = Shell("(cd " + dir.string() + " && printf '" +
                              "SEN(X) -o seno.png\\nCOS(X) -c azul -o coseno.svg\\n" +
                              "X^2 --tamano 800x600 -o parabola.png\\n' | " + Render("-f -)"));
  EXPECT_EQ(piped.status, 0) << piped.err;
  EXPECT_EQ(PngSize(ReadFile(dir / "seno.png")), std::make_pair(640, 480));
  EXPECT_EQ(PngSize(ReadFile(dir / "parabola.png")), std::make_pair(800, 600));
  EXPECT_EQ(ReadFile(dir / "coseno.svg").rfind("<?xml", 0), 0u);

  std::ofstream(dir / "lista.txt") << "# dos curvas\nSEN(X)\n\nCOS(X) --triple  # gruesa\n";
  const Outcome listed =
      Shell(Render("-f " + (dir / "lista.txt").string() + " X -o " + (dir / "tres.png").string()));
  EXPECT_EQ(listed.status, 0) << listed.err;
  EXPECT_EQ(PngSize(ReadFile(dir / "tres.png")), std::make_pair(640, 480));
  // A picture that cannot be written does not keep the next from being made.
  const Outcome partly =
      Shell("(printf 'SEN(X) -o " + (dir / "no" / "a.png").string() + "\\nCOS(X) -o " +
            (dir / "b.png").string() + "\\n' | " + Render("--fichero -)"));
  EXPECT_EQ(partly.status, 1);
  EXPECT_NE(partly.err.find("no pudo escribirse el fichero"), std::string::npos) << partly.err;
  EXPECT_EQ(PngSize(ReadFile(dir / "b.png")), std::make_pair(640, 480));
}

// Cairo (and with it X's libraries) is loaded only for the pictures it
// draws: the screen-sized PNG and the SVG start without it.
TEST(CommandLineE2eTest, CairoIsLoadedOnlyForThePicturesItDraws) {
  const e2e::TempFolder folder;
  struct Case {
    std::string args;
    bool cairo;
  };
  const std::vector<Case> cases = {
      {"-o f.png", false}, {"-s 2 -o f.png", false},
      {"-o f.svg", false}, {"--tamano 800x600 -o f.png", true},
      {"-o f.pdf", true},
  };
  for (const Case& c : cases) {
    // The loader names every library it loads.
    const Outcome run = Shell("cd " + folder.Path().string() + " && LD_DEBUG=files " +
                              Render("'SEN(X)' " + c.args));
    EXPECT_EQ(run.status, 0) << c.args;
    EXPECT_EQ(run.err.find("file=libcairo.so.2") != std::string::npos, c.cairo) << c.args;
    EXPECT_EQ(run.err.find("file=libX11.so.6") != std::string::npos, c.cairo) << c.args;
  }
}

// Shown in the terminal, the picture keeps the last two rows for what the
// shell writes next; with standard input redirected (the formulas coming
// through a pipe) the terminal's answers come from /dev/tty.
TEST(CommandLineE2eTest, InlineWithStandardInputRedirected) {
  // The shell stays, as after a command typed at its prompt (tmux's note on
  // a pane whose program ended would scroll the screen).
  for (const std::string& command :
       {Render("'SEN(X)'; echo FIN; sleep 20"), Render("'SEN(X)' </dev/null; echo FIN; sleep 20"),
        "echo 'SEN(X)' | " + Render("-f -; echo FIN; sleep 20")}) {
    SCOPED_TRACE(command);
    e2e::TmuxSession session({"sh", "-c", command});
    ASSERT_TRUE(session.Started()) << session.Error();
    ASSERT_TRUE(session.WaitForText("FIN"));
    const std::vector<std::string> rows = session.Rows();
    ASSERT_EQ(rows.size(), 25u);
    EXPECT_EQ(rows[23].substr(0, 3), "FIN") << session.Screen();
    EXPECT_EQ(rows[24].find_first_not_of(' '), std::string::npos) << session.Screen();
    // The picture, in text cells inside tmux, from the top row (the frame's
    // upper edge, not scrolled away) down to the row above (its lower edge).
    const auto blocks = [](const std::string& row) {
      return std::count_if(row.begin(), row.end(),
                           [](char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; });
    };
    for (int row : {0, 22}) EXPECT_GT(blocks(rows[row]), 100) << "row " << row << session.Screen();
    EXPECT_EQ(session.Screen().find("curvana-render:"), std::string::npos) << session.Screen();
  }
}

// -o - with a terminal there is refused, as compressors refuse it: the
// picture's bytes would only garble the screen.
TEST(CommandLineE2eTest, NoPictureFileOntoATerminal) {
  for (const std::string& command :
       {Render("X -o -; echo FIN $?; sleep 20"),
        "echo 'X -o -' | " + Render("-f -; echo FIN $?; sleep 20")}) {
    SCOPED_TRACE(command);
    e2e::TmuxSession session({"sh", "-c", command});
    ASSERT_TRUE(session.Started()) << session.Error();
    ASSERT_TRUE(session.WaitForText("FIN"));
    const std::string screen = session.Screen();
    EXPECT_NE(screen.find("FIN 2"), std::string::npos) << screen;
    EXPECT_NE(screen.find("curvana-render: -o -: la imagen no se escribe en un terminal"),
              std::string::npos)
        << screen;
  }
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
}  // namespace curvana
