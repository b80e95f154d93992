// The two programs run as a user runs them from the shell: exit codes,
// messages, and the pictures written.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include "picture_compare.h"
#include "shell_run.h"
#include "temp_folder.h"

namespace curvana {
namespace {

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
  EXPECT_EQ(run.err, "curvana-render: la salida estándar no es un terminal: dé -o FICHERO (o -o - "
                     "para escribir la imagen en ella)\n");

  // A file that cannot be written: the message names it and the cause.
  const std::string missing = (dir / "missing" / "f.png").string();
  run = Shell(Render("X -o " + missing));
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "curvana-render: no pudo escribirse el fichero " + missing + ": " +
                         std::strerror(ENOENT) + "\n");
  run = Shell(Render("X -o - >&-"));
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
  info.erase(std::unique(info.begin(), info.end(), [](char a, char b) { return a == ' ' && b == ' '; }),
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
  EXPECT_EQ(run.err, "curvana-render: -o f.jpg: la extensión ha de ser .png, .svg o .pdf (o dé "
                     "--formato)\n");
  EXPECT_FALSE(std::filesystem::exists("f.jpg"));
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
    EXPECT_EQ(run.out.rfind("Uso: ", 0), 0u) << run.out;
    EXPECT_EQ(run.out.find('\x1b'), std::string::npos);
    EXPECT_TRUE(run.err.empty());
  }
}

}  // namespace
}  // namespace curvana
