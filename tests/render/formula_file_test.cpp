// The files of formulas of -f: their lines cut into words, the data and
// pictures their lines give, and the messages that say where a line is
// wrong.
#include "render/formula_file.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "base/cp437.h"
#include "render/render_options.h"

namespace curvana {
namespace {

TEST(FormulaFileTest, LinesAreCutAsTheShellCutsThem) {
  struct Case {
    std::string_view line;
    std::vector<std::string> words;
  };
  const std::vector<Case> cases = {
      {"SEN(X)", {"SEN(X)"}},
      {"  X = 2 \t -c azul \r", {"X", "=", "2", "-c", "azul"}},
      {"", {}},
      {"   # a comment", {}},
      {"X # after the formula", {"X"}},
      {"X#1 '#2' \\#3", {"X#1", "#2", "#3"}},
      {"'X = 2' -o 'dos x.png'", {"X = 2", "-o", "dos x.png"}},
      {R"("say \"hi\" \\ \n" x)", {R"(say "hi" \ \n)", "x"}},
      {R"(a\ b 'it''s' "")", {"a b", "its", ""}},
      {R"('\' x)", {"\\", "x"}},
  };
  for (const Case& c : cases) {
    const LineWords words = SplitLine(c.line);
    EXPECT_TRUE(words.ok) << c.line << ": " << words.error;
    EXPECT_EQ(words.words, c.words) << c.line;
  }
  for (std::string_view open : {"'X", "X \"Y", "\"\\\""}) {
    const LineWords words = SplitLine(open);
    EXPECT_FALSE(words.ok) << open;
    EXPECT_EQ(words.error.rfind("falta la ", 0), 0u) << words.error;
  }
  EXPECT_EQ(SplitLine("X 'abc").error, "falta la ' que cierre 'abc");
}

class FormulaFilesTest : public testing::Test {
 protected:
  ParsedCommandLine Parse(std::vector<std::string_view> args) {
    return ParseRenderCommandLine(args, [this](std::string_view path, std::string& cause) {
      const auto file = files_.find(std::string(path));
      if (file == files_.end()) {
        cause = "No such file or directory";
        return std::optional<std::string>();
      }
      return std::optional<std::string>(file->second);
    });
  }
  std::map<std::string, std::string> files_;
};

// A line without -o adds its formula to the command line's picture, with
// the data in force at the -f and its own options on top, which reach no
// other formula.
TEST_F(FormulaFilesTest, LinesWithoutOutputJoinTheCommandLinesPicture) {
  files_["l.txt"] = "# a list\nSEN(X)\n\nCOS(X) -c rojo --triple  # its own\n  X = 2\n";
  const ParsedCommandLine p = Parse({"-c", "azul", "-w", "-6,6,-3,3", "-f", "l.txt", "X^2"});
  ASSERT_TRUE(p.ok) << p.error;
  EXPECT_TRUE(p.linePictures.empty());
  ASSERT_EQ(p.job.formulas.size(), 4u);
  const std::vector<std::string> formulas = {"SEN(X)", "COS(X)", "X = 2", "X^2"};
  const std::vector<int> colors = {1, 4, 1, 1};
  for (std::size_t i = 0; i < formulas.size(); ++i) {
    const TFunctionData& data = p.job.formulas[i].Data;
    EXPECT_EQ(p.job.formulas[i].Formula, formulas[i]);
    EXPECT_EQ(data.GraphColor, colors[i]) << formulas[i];
    EXPECT_EQ((data.Options & foTriple) != 0, i == 1) << formulas[i];
    EXPECT_EQ(data.WinX1, -6) << formulas[i];
    EXPECT_TRUE(p.job.colorGiven[i]) << formulas[i];
  }
}

// A line with -o is a picture of its own: the command line's picture
// options (before the -f or after it) and the line's; the command line's -o
// is the other picture's.
TEST_F(FormulaFilesTest, ALineWithItsOwnOutputIsAPictureOfItsOwn) {
  files_["l.txt"] =
      "SEN(X) -o seno.png --titulo 'El seno'\n"
      "-w -1,1,-1,1 X^2 --salida=cuadrado.svg -b blanco\n"
      "COS(X)\n";
  const ParsedCommandLine p =
      Parse({"--tamano", "800x600", "-f", "l.txt", "--rejilla", "-o", "comun.pdf", "X"});
  ASSERT_TRUE(p.ok) << p.error;
  ASSERT_EQ(p.job.formulas.size(), 2u);
  EXPECT_EQ(p.job.formulas[0].Formula, "COS(X)");
  EXPECT_EQ(p.job.output, "comun.pdf");
  EXPECT_TRUE(p.job.title.empty());
  ASSERT_EQ(p.linePictures.size(), 2u);
  const RenderJob& sine = p.linePictures[0];
  EXPECT_EQ(sine.output, "seno.png");
  EXPECT_TRUE(sine.outputGiven);
  EXPECT_EQ(sine.title, "El seno");
  EXPECT_EQ(sine.width, 800);
  EXPECT_TRUE(sine.grid);
  EXPECT_EQ(sine.backgroundColor, 0);
  ASSERT_EQ(sine.formulas.size(), 1u);
  EXPECT_EQ(sine.formulas[0].Formula, "SEN(X)");
  EXPECT_EQ(sine.colorGiven, std::vector<bool>{false});
  const RenderJob& square = p.linePictures[1];
  EXPECT_EQ(square.output, "cuadrado.svg");
  EXPECT_EQ(square.backgroundColor, 15);
  EXPECT_TRUE(square.title.empty());
  EXPECT_EQ(square.formulas.at(0).Data.WinX2, 1);
  EXPECT_EQ(square.formulas.at(0).Data.WinX1, -1);
}

// A file of lines with -o alone needs no other formula; data options
// before it reach its lines, so none is left without a formula.
TEST_F(FormulaFilesTest, AFileOfPicturesAndStandardInput) {
  files_["-"] = "SEN(X) -o a.png\nCOS(X) -o b.png\n";
  const ParsedCommandLine p = Parse({"--triple", "-f", "-"});
  ASSERT_TRUE(p.ok) << p.error;
  EXPECT_TRUE(p.job.formulas.empty());
  ASSERT_EQ(p.linePictures.size(), 2u);
  EXPECT_TRUE(p.linePictures[1].formulas.at(0).Data.Options & foTriple);
  // The command line's -o then names a picture without a formula.
  EXPECT_EQ(Parse({"-o", "b.png", "-f", "-"}).error,
            "-o b.png: ninguna fórmula de la orden va a esta imagen (cada línea con -o va a la "
            "suya)");
  EXPECT_TRUE(Parse({"--tamano", "800x600", "-f", "-"}).ok) << "the lines' pictures take it";

  files_["empty.txt"] = "# nothing\n\n";
  const ParsedCommandLine empty = Parse({"-f", "empty.txt"});
  EXPECT_FALSE(empty.ok);
  EXPECT_EQ(empty.error, "falta la fórmula (curvana-render --ayuda)");
  const ParsedCommandLine dangling = Parse({"X", "--triple", "-f", "empty.txt"});
  EXPECT_EQ(dangling.error, "--triple: ninguna fórmula la sigue");
}

TEST_F(FormulaFilesTest, MessagesSayTheFileAndTheLine) {
  struct Case {
    std::string line;
    std::string error;  // after "l.txt:2: "
  };
  const std::vector<Case> cases = {
      {"sin(x) -o a.png", "sin(x): Se esperaba una expresión\n  sin(x)\n  ^\n¿Quería decir SEN?"},
      {"X -q", "opción desconocida: -q (una fórmula que empieza por «-» va detrás de «--»)"},
      {"X -c violeta", "-c violeta: «violeta» no es un color"},
      {"X -w 1,1,2,3", "-w 1,1,2,3: Coordenadas horizontales erróneas en la ventana. "},
      {"X --titulo T", "--titulo: en una línea, sólo junto a -o, para la imagen de la línea"},
      {"X -f otra.txt", "-f: no vale en un fichero de fórmulas"},
      {"X -r s.rec", "-r: no vale en un fichero de fórmulas"},
      {"X -o a.png COS(X)",
       "«COS(X)»: cada línea lleva una sola fórmula (entre comillas, si lleva algo que empieza "
       "por «-» y una letra)"},
      {"-c azul", "la línea no tiene fórmula"},
      {"'X", "falta la ' que cierre 'X"},
      {"X -o a.png -s 2 --tamano 800x600", "--tamano 800x600 y -s 2 no van juntos"},
      {"X -o", "-o: falta su valor"},
  };
  for (const Case& c : cases) {
    files_["l.txt"] = "SEN(X) -o a.png\n" + c.line + "\n";
    const ParsedCommandLine p = Parse({"-f", "l.txt"});
    EXPECT_FALSE(p.ok) << c.line;
    EXPECT_EQ(p.error, "l.txt:2: " + c.error) << c.line;
  }
  files_["-"] = "\n\nX^";
  EXPECT_EQ(Parse({"-f", "-"}).error,
            "entrada estándar:3: X^: Se esperaba una expresión\n  X^\n    ^");
  EXPECT_EQ(Parse({"--fichero=nada.txt"}).error,
            "--fichero nada.txt: no puede leerse: No such file or directory");
  // The command line's scale beside a line's size is refused at that line.
  files_["l.txt"] = "X -o a.png --tamano 800x600\n";
  EXPECT_EQ(Parse({"-s", "2", "-f", "l.txt"}).error,
            "l.txt:1: --tamano 800x600 y -s 2 no van juntos");
  // A line's size is its own picture's: the next line's scale meets the
  // command line's size.
  files_["l.txt"] = "X -o a.png --tamano 900x600\nX -o b.png -s 2\n";
  EXPECT_EQ(Parse({"--tamano", "800x600", "-f", "l.txt"}).error,
            "l.txt:2: --tamano 800x600 y -s 2 no van juntos");
}

// A file, a line or a count of lines beyond any list of formulas is refused,
// the endless /dev/zero among them, before it fills the memory.
TEST_F(FormulaFilesTest, FilesAndLinesWithinTheirBounds) {
  std::string lines;
  for (int i = 1; i < kMaxFormulaFileLines; ++i) lines += "#\n";
  files_["l.txt"] = lines + "X\n";
  EXPECT_TRUE(Parse({"-f", "l.txt"}).ok) << "the last line that may be";
  files_["l.txt"] = lines + "#\nX\n";
  EXPECT_EQ(Parse({"-f", "l.txt"}).error,
            "l.txt:10001: el fichero pasa de 10000 líneas, más de lo que lleva un fichero de "
            "fórmulas");

  // A title as long as the line may hold.
  const std::string start = "X -o a.png --titulo '";
  const std::string longest = start + std::string(8192 - start.size() - 1, 'T') + "'";
  files_["l.txt"] = "X\n" + longest + "\n";
  EXPECT_TRUE(Parse({"-f", "l.txt"}).ok);
  files_["l.txt"] = "X\n" + longest + " \n";
  EXPECT_EQ(Parse({"-f", "l.txt"}).error,
            "l.txt:2: la línea pasa de 8192 bytes (una fórmula tiene a lo sumo 100 caracteres)");

  const ParsedCommandLine endless = ParseRenderCommandLine({"-f", "/dev/zero"});
  EXPECT_EQ(endless.error,
            "-f /dev/zero: no puede leerse: pasa de 4 MB, más de lo que lleva un fichero de "
            "fórmulas");
}

}  // namespace
}  // namespace curvana
