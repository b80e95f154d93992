// The command line of curvana-render: every option by each of its names,
// every data option, the checks the data pane makes, and the messages of
// what is refused.
#include "render/render_options.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "base/cp437.h"
#include "render/color_names.h"
#include "render/render_texts.h"

namespace curvana {
namespace {

// Every -f file holds one formula.
ParsedCommandLine Parse(std::vector<std::string_view> args) {
  // The reader passed in returns the same text whatever file name it gets and leaves its error
  // string untouched, so -f can be tested with no file on the disk.
  return ParseRenderCommandLine(
      args, [](std::string_view, std::string&) { return std::optional<std::string>("COS(X)"); });
}

// What a command line asks for, as text, for comparing two of them.
std::string Described(const ParsedCommandLine& p) {
  // Starts with the refusal, so a refused line cannot read the same as an accepted one. Tests that
  // compare spellings see only what is written here: a job field left out of this text could
  // differ between two spellings and still pass.
  std::string text = p.ok ? "" : "refused: " + p.error;
  const RenderJob& j = p.job;
  text += " action " + std::to_string(static_cast<int>(j.action)) + " background " +
          std::to_string(j.backgroundColor) + " captions " + std::to_string(j.captions) +
          " numbers " + std::to_string(j.numbers) + " grid " + std::to_string(j.grid) + " title " +
          j.title + " output " + std::to_string(j.outputGiven) + j.output + " format " + j.format +
          " scale " + std::to_string(j.scale) + " size " + std::to_string(j.width) + "x" +
          std::to_string(j.height) + " replay " + j.replayFile + " dir " + j.outputDir + " cast " +
          j.castFile + " force " + std::to_string(j.force);
  // Relies on colorGiven holding one entry per formula, in the same order, since both are read
  // with the same index.
  for (std::size_t i = 0; i < j.formulas.size(); ++i) {
    const TFunctionData& d = j.formulas[i].Data;
    text += " | " + j.formulas[i].Formula + " color given " + std::to_string(j.colorGiven[i]);
    // The values go in by position and without names, so a swap of two of them, such as A and B,
    // changes the text.
    for (Real v : {d.WinX1, d.WinX2, d.WinY1, d.WinY2, d.A, d.B, d.P, d.U, d.V, d.FrameX1,
                   d.FrameY1, d.FrameX2, d.FrameY2})
      text += " " + std::to_string(v);
    // The casts give the list a single type, which the deduction of its element type needs, and
    // make the option bits and colours print as plain numbers.
    for (int v : {static_cast<int>(d.Options), static_cast<int>(d.GraphColor),
                  static_cast<int>(d.AxesColor), static_cast<int>(d.FrameColor)})
      text += " " + std::to_string(v);
  }
  return text;
}

// The arguments are the last column and the last row of a 640x480 picture, not its size. They are
// also the limits to which a larger frame is trimmed in the tests below.
TFunctionData Defaults() {
  return InitialDefaultData(639, 479);
}

// Compares the whole data structure with the defaults, so a parser that altered a field nobody
// asked for would fail here.
TEST(RenderOptionsTest, AFormulaAloneTakesTheProgramsDefaults) {
  const ParsedCommandLine p = Parse({"SEN(X)*EXP(-X/5)"});
  ASSERT_TRUE(p.ok) << p.error;
  // An ASSERT and not an EXPECT, because the lines after it index formulas[0], which must not
  // happen on an empty list.
  ASSERT_EQ(p.job.formulas.size(), 1u);
  EXPECT_EQ(p.job.formulas[0].Formula, "SEN(X)*EXP(-X/5)");
  EXPECT_EQ(p.job.formulas[0].Data, Defaults());
  EXPECT_EQ(p.job.action, RenderAction::kDraw);
  EXPECT_TRUE(p.job.captions);
  EXPECT_FALSE(p.job.outputGiven);
}

// Each option sets its fields for the formulas after it, in the order of the
// data pane's diagrams.
TEST(RenderOptionsTest, DataOptionsSetTheirFields) {
  // A row holds the options to parse and a function that applies their expected effect to a copy
  // of the defaults. As the complete structures are then compared, a row also proves that its
  // options changed no other field.
  struct Case {
    std::vector<std::string_view> options;
    std::function<void(TFunctionData&)> expect;
  };
  // The two rectangles take their numbers in different orders: a window is X1,X2,Y1,Y2 and a frame
  // is X1,Y1,X2,Y2. A frame that reaches past the picture is trimmed, not refused: 0,0,700,500
  // ends at 639,479. An interval of two numbers leaves the step P at its default, and a third sets
  // it. Steps of zero and below zero are accepted. The empty function after --degrees --radians
  // means that the second option takes the data back to the defaults.
  const std::vector<Case> cases = {
      {{"--window=-10,10,-2,3"},
       [](TFunctionData& d) { d.WinX1 = -10, d.WinX2 = 10, d.WinY1 = -2, d.WinY2 = 3; }},
      {{"-w", "-1,1,-.5,.5"},
       [](TFunctionData& d) { d.WinX1 = -1, d.WinX2 = 1, d.WinY1 = -.5, d.WinY2 = .5; }},
      {{"--frame", "10,20,300,200"},
       [](TFunctionData& d) { d.FrameX1 = 10, d.FrameY1 = 20, d.FrameX2 = 300, d.FrameY2 = 200; }},
      {{"--frame=0,0,700,500"}, [](TFunctionData& d) { d.FrameX2 = 639, d.FrameY2 = 479; }},
      {{"-i", "-1,2"}, [](TFunctionData& d) { d.A = -1, d.B = 2; }},
      {{"--interval=-1,2,0.01"}, [](TFunctionData& d) { d.A = -1, d.B = 2, d.P = 0.01; }},
      {{"-p0"}, [](TFunctionData& d) { d.P = 0; }},
      {{"--step=-0.5"}, [](TFunctionData& d) { d.P = -0.5; }},
      {{"-u", "0.5,2"}, [](TFunctionData& d) { d.U = 0.5, d.V = 2; }},
      {{"--degrees"}, [](TFunctionData& d) { d.Options |= foDegrees; }},
      {{"--degrees", "--radians"}, [](TFunctionData&) {}},
      {{"--discontinuous"}, [](TFunctionData& d) { d.Options |= foDiscontinuous; }},
      {{"--no-axes"}, [](TFunctionData& d) { d.Options &= ~foShowAxes; }},
      {{"--no-grad-x", "--no-grad-y"}, [](TFunctionData& d) { d.Options &= ~(foGradX | foGradY); }},
      {{"--no-box"}, [](TFunctionData& d) { d.Options &= ~foFrame; }},
      {{"--triple"}, [](TFunctionData& d) { d.Options |= foTriple; }},
      {{"-c", "azul"}, [](TFunctionData& d) { d.GraphColor = 1; }},
      {{"--color=14"}, [](TFunctionData& d) { d.GraphColor = 14; }},
      {{"--axes-color", "light-gray"}, [](TFunctionData& d) { d.AxesColor = 7; }},
      {{"--frame-color=Rojo Claro"}, [](TFunctionData& d) { d.FrameColor = 12; }},
  };
  for (const Case& c : cases) {
    // A copy, since the table is const. The formula goes last because options reach the formulas
    // that follow them, and a data option with none after it is refused.
    std::vector<std::string_view> args = c.options;
    args.push_back("X");
    const ParsedCommandLine p = Parse(args);
    ASSERT_TRUE(p.ok) << c.options[0] << ": " << p.error;
    TFunctionData expected = Defaults();
    c.expect(expected);
    EXPECT_EQ(p.job.formulas.at(0).Data, expected) << c.options[0];
  }
}

// Each formula keeps the data in force when it is met, and options go on accumulating. Here X
// keeps the default colour 12, -c blue makes it 1 for X^2, and X^3 and -X still have 1, with
// --triple added from X^3 on. The "--" is needed because -X would otherwise be read as an option.
TEST(RenderOptionsTest, AnOptionReachesOnlyTheFormulasAfterIt) {
  const ParsedCommandLine p = Parse({"X", "-c", "blue", "X^2", "--triple", "X^3", "--", "-X"});
  ASSERT_TRUE(p.ok) << p.error;
  ASSERT_EQ(p.job.formulas.size(), 4u);
  EXPECT_EQ(p.job.formulas[0].Data.GraphColor, 12);
  EXPECT_EQ(p.job.formulas[1].Data.GraphColor, 1);
  EXPECT_FALSE(p.job.formulas[1].Data.Options & foTriple);
  EXPECT_TRUE(p.job.formulas[2].Data.Options & foTriple);
  EXPECT_EQ(p.job.formulas[2].Formula, "X^3");
  EXPECT_EQ(p.job.formulas[3].Formula, "-X");
  EXPECT_EQ(p.job.formulas[3].Data.GraphColor, 1);
}

// The colour name blanco gives 15, and a formula with spaces and an equals sign is kept exactly as
// typed.
TEST(RenderOptionsTest, OutputOptions) {
  const ParsedCommandLine p =
      Parse({"-o", "f.png", "--scale=3", "--no-captions", "-b", "blanco", "X = 2"});
  ASSERT_TRUE(p.ok) << p.error;
  EXPECT_TRUE(p.job.outputGiven);
  EXPECT_EQ(p.job.output, "f.png");
  EXPECT_EQ(p.job.scale, 3);
  EXPECT_FALSE(p.job.captions);
  EXPECT_EQ(p.job.backgroundColor, 15);
  EXPECT_EQ(p.job.formulas.at(0).Formula, "X = 2");
}

// A replay is accepted with no formula, and the action is also set for --help and -V when they
// stand alone.
TEST(RenderOptionsTest, ReplayHelpAndVersion) {
  ParsedCommandLine p = Parse({"--replay", "s.rec", "-d", "out", "--cast=s.cast"});
  ASSERT_TRUE(p.ok) << p.error;
  EXPECT_EQ(p.job.action, RenderAction::kReplay);
  EXPECT_EQ(p.job.replayFile, "s.rec");
  EXPECT_EQ(p.job.outputDir, "out");
  EXPECT_EQ(p.job.castFile, "s.cast");
  // Parsed apart from the replay above, as a job carries a single action.
  EXPECT_EQ(Parse({"--help"}).job.action, RenderAction::kHelp);
  EXPECT_EQ(Parse({"-V"}).job.action, RenderAction::kVersion);
}

TEST(RenderOptionsTest, PictureOptions) {
  // The first X stands before -c and the other two formulas after it, which is what the check of
  // colorGiven below needs.
  ParsedCommandLine p = Parse({"--tamano", "1920x1080", "--formato=svg", "--titulo", "Señal",
                               "--rejilla", "--sin-numeros", "X", "-c", "azul", "2*X", "X^2"});
  ASSERT_TRUE(p.ok) << p.error;
  EXPECT_EQ(p.job.width, 1920);
  EXPECT_EQ(p.job.height, 1080);
  EXPECT_EQ(p.job.format, "svg");
  // The title is held in code page 437, where ñ takes one byte against two in UTF-8, so the
  // expected text must pass through the same conversion before it is compared.
  EXPECT_EQ(p.job.title, Cp437("Señal"));
  EXPECT_TRUE(p.job.grid);
  EXPECT_FALSE(p.job.numbers);
  // A -c colours the formulas after it, as it sets their data.
  EXPECT_EQ(p.job.colorGiven, (std::vector<bool>{false, true, true}));

  // Of two opposite options the last one wins: --sin-numeros turns the numbers off and -n turns
  // them on again. A width of 0 stands for no --tamano given.
  p = Parse({"--sin-numeros", "-n", "X"});
  ASSERT_TRUE(p.ok) << p.error;
  EXPECT_TRUE(p.job.numbers);
  EXPECT_FALSE(p.job.grid);
  EXPECT_EQ(p.job.width, 0) << "no size given: the scale's";
}

// What is refused, with the message: the option as typed, then the data
// pane's own text where the pane has one.
TEST(RenderOptionsTest, RefusedCommandLines) {
  // The error is the full expected message. It repeats the option as it was typed, abbreviation
  // included, and then its value after a space, even if "=" joined them: --color=16 is reported as
  // "--color 16".
  struct Case {
    std::vector<std::string_view> args;
    std::string error;
  };
  // Equal limits are refused like reversed ones, as in 1,1 for a window or 9 and 9 for a frame.
  // Frame coordinates must be whole numbers, and 40000 is refused although 700 is merely trimmed.
  // Units must be above zero. Options that clash with -r are refused whether they come before or
  // after it. In the last row the caret has 11 spaces before it, 2 of indent and 9 for SEN(X)*(2,
  // so it points just past the end, where the bracket is missing.
  const std::vector<Case> cases = {
      {{"-w", "1,1,-5,5", "X"}, "-w 1,1,-5,5: Coordenadas horizontales erróneas en la ventana. "},
      {{"--window=-5,5,2,-2", "X"},
       "--window -5,5,2,-2: Coordenadas verticales erróneas en la ventana. Y1 debe ser menor "
       "que Y2."},
      {{"-m", "300,0,300,479", "X"},
       "-m 300,0,300,479: Coordenadas horizontales erróneas en el marco"},
      {{"-m", "0,9,639,9", "X"}, "-m 0,9,639,9: Coordenadas verticales erróneas en el marco"},
      {{"-w", "a,1,2,3", "X"}, "-w a,1,2,3: «a»: No se ha escrito un número correcto"},
      {{"-m", "0,0,1.5,9", "X"}, "-m 0,0,1.5,9: «1.5»: No se ha escrito un número correcto"},
      {{"-m", "0,0,40000,9", "X"}, "-m 0,0,40000,9: «40000»: No se ha escrito un número correcto"},
      {{"-u", "0,1", "X"}, "-u 0,1: «0»: No se ha escrito un número correcto"},
      {{"--units=1,-1", "X"}, "--units 1,-1: «-1»: No se ha escrito un número correcto"},
      {{"-w", "1,2,3", "X"}, "-w 1,2,3: se esperaba X1,X2,Y1,Y2, no «1,2,3»"},
      {{"-w", "{},1,2,3", "X"}, "-w {},1,2,3: «{}»: No se ha escrito un número correcto"},
      {{"-c", "violeta", "X"}, "-c violeta: «violeta» no es un color"},
      {{"--color=16", "X"}, "--color 16: «16» no es un color"},
      {{"-s", "0", "X"}, "-s 0: el factor ha de ser un número entero de 1 a 10"},
      {{"--scale=11", "X"}, "--scale 11: el factor ha de ser un número entero de 1 a 10"},
      {{"X", "-c", "azul"}, "-c azul: ninguna fórmula la sigue"},
      {{"-q", "X"}, "opción desconocida: -q (una fórmula que empieza por «-» va detrás de «--»)"},
      {{"X", "-o"}, "-o: falta su valor"},
      {{"--triple=1", "X"}, "--triple: no lleva valor"},
      {{}, "falta la fórmula (curvana-render --ayuda)"},
      {{"--cast", "c.cast", "X"}, "--cast c.cast: sólo vale con --reproducir (-r)"},
      {{"-d", "graficas", "X"}, "-d graficas: sólo vale con --reproducir (-r)"},
      {{"--forz", "X"}, "--forz: sólo vale con --reproducir (-r)"},
      {{"--replay", "s.rec", "X"}, "--replay s.rec: no admite fórmulas"},
      // A replay writes the graphs as the recording showed them.
      {{"-r", "s.rec", "-o", "f.png"},
       "-o f.png: no vale con --reproducir (-r), que escribe las gráficas como se vieron, en "
       "DIR/grafica-N.png (-d DIR)"},
      {{"--tamano", "800x600", "-r", "s.rec"},
       "--tamano 800x600: no vale con --reproducir (-r), que escribe las gráficas como se "
       "vieron, en DIR/grafica-N.png (-d DIR)"},
      {{"-r", "s.rec", "-w", "-1,1,-1,1"},
       "-w -1,1,-1,1: no vale con --reproducir (-r): cada gráfica lleva los datos de la "
       "grabación"},
      {{"--triple", "-r", "s.rec"},
       "--triple: no vale con --reproducir (-r): cada gráfica lleva los datos de la grabación"},
      {{"--tamano", "159x120", "X"},
       "--tamano 159x120: se esperaba ANCHOxALTO, de 160x120 a 7680x4320, no «159x120»"},
      {{"--tamano=7680x4321", "X"},
       "--tamano 7680x4321: se esperaba ANCHOxALTO, de 160x120 a 7680x4320, no «7680x4321»"},
      {{"--tamano", "800", "X"},
       "--tamano 800: se esperaba ANCHOxALTO, de 160x120 a 7680x4320, no «800»"},
      {{"--tamano", "800x6o0", "X"},
       "--tamano 800x6o0: se esperaba ANCHOxALTO, de 160x120 a 7680x4320, no «800x6o0»"},
      {{"--tamano", "800x600", "-s", "2", "X"}, "--tamano 800x600 y -s 2 no van juntos"},
      {{"SEN(X)*(2"}, "SEN(X)*(2: Se esperaba un operador o un \")\"\n  SEN(X)*(2\n           ^"},
  };
  for (const Case& c : cases) {
    const ParsedCommandLine p = Parse(c.args);
    // Prints the expected message, which tells the row that failed, as the rows have no names.
    EXPECT_FALSE(p.ok) << c.error;
    EXPECT_EQ(p.error, c.error);
  }
}

// Each option by its short name (its value joined or apart), its Spanish and
// English long names (the value after "=" or apart) and abbreviations of
// them: every spelling of a row means the same, and the first means what
// the row says. Every option of the program has a row.
TEST(RenderOptionsTest, EveryOptionByEachOfItsNames) {
  // The first spelling is checked by means, and the others are checked by having the same
  // description as the first, so means runs once per row.
  struct Row {
    std::vector<std::vector<std::string_view>> spellings;  // each before the formula X
    std::function<bool(const ParsedCommandLine&)> means;
    // False for the replay rows, because a replay refuses formulas and the added X would make the
    // line fail.
    bool formula = true;  // a formula follows
  };
  // Returns a copy of the first formula's data. With at(0), a line that gave no formula throws
  // instead of reading past the end.
  const auto data = [](const ParsedCommandLine& p) { return p.job.formulas.at(0).Data; };
  // The inner function captures by copy because bit and on are parameters, gone by the time a row
  // calls it. The mask is compared with 0 first, so that a bit of any value becomes a bool that
  // can be compared with on.
  const auto option = [&](std::uint16_t bit, bool on) {
    return [=](const ParsedCommandLine& p) { return ((data(p).Options & bit) != 0) == on; };
  };
  // Rows for an option that turns something on give its opposite first, as in --sin-numeros -n, so
  // there is something to undo; alone it could do nothing and go unnoticed. The -f row expects two
  // formulas, the one from the file and the added X. An abbreviation may fit several names of one
  // option, as --form fits --formato and --format. A complete name wins over longer ones: --color
  // is accepted though --color-ejes starts with it.
  const std::vector<Row> rows = {
      {{{"-o", "f.svg"}, {"-of.svg"}, {"--salida", "f.svg"}, {"--output=f.svg"}, {"--sa=f.svg"}},
       [](auto& p) { return p.job.outputGiven && p.job.output == "f.svg"; }},
      {{{"-f", "l.txt"}, {"-fl.txt"}, {"--fichero=l.txt"}, {"--file", "l.txt"}, {"--fic=l.txt"}},
       [](auto& p) { return p.job.formulas.size() == 2 && p.job.formulas[0].Formula == "COS(X)"; }},
      {{{"-s", "3"}, {"-s3"}, {"--escala=3"}, {"--scale", "3"}, {"--esc=3"}, {"--sc", "3"}},
       [](auto& p) { return p.job.scale == 3; }},
      {{{"--tamano=800x600"}, {"--size", "800x600"}, {"--tam", "800x600"}, {"--siz=800x600"}},
       [](auto& p) { return p.job.width == 800 && p.job.height == 600; }},
      {{{"--formato", "svg"}, {"--format=svg"}, {"--form=svg"}},
       [](auto& p) { return p.job.format == "svg"; }},
      {{{"--titulo", "T"}, {"--title=T"}, {"--tit=T"}}, [](auto& p) { return p.job.title == "T"; }},
      {{{"--rejilla"}, {"--grid"}, {"--rej"}, {"--gri"}}, [](auto& p) { return p.job.grid; }},
      {{{"--sin-numeros", "-n"},
        {"--no-numbers", "--numeros"},
        {"--sin-n", "--numbers"},
        {"--sin-n", "--nu"}},
       [](auto& p) { return p.job.numbers; }},
      {{{"--sin-numeros"}, {"--no-numbers"}, {"--sin-n"}, {"--no-nu"}},
       [](auto& p) { return !p.job.numbers; }},
      {{{"--sin-rotulos", "--rotulos"}, {"--no-captions", "--captions"}, {"--sin-r", "--ro"}},
       [](auto& p) { return p.job.captions; }},
      {{{"--sin-rotulos"}, {"--no-captions"}, {"--sin-r"}, {"--no-ca"}},
       [](auto& p) { return !p.job.captions; }},
      {{{"-b", "blanco"},
        {"-bblanco"},
        {"--fondo=blanco"},
        {"--background", "white"},
        {"--fon=15"},
        {"--ba", "15"}},
       [](auto& p) { return p.job.backgroundColor == 15; }},
      {{{"-w", "-1,1,-2,2"},
        {"-w-1,1,-2,2"},
        {"--ventana=-1,1,-2,2"},
        {"--window", "-1,1,-2,2"},
        {"--ven=-1,1,-2,2"},
        {"--wi", "-1,1,-2,2"}},
       [&](auto& p) { return data(p).WinX1 == -1 && data(p).WinY2 == 2; }},
      {{{"-m", "10,20,300,200"},
        {"-m10,20,300,200"},
        {"--marco=10,20,300,200"},
        {"--frame", "10,20,300,200"},
        {"--mar", "10,20,300,200"}},
       [&](auto& p) { return data(p).FrameX1 == 10 && data(p).FrameY2 == 200; }},
      {{{"-i", "-1,2"}, {"--intervalo=-1,2"}, {"--interval", "-1,2"}, {"--int=-1,2"}},
       [&](auto& p) { return data(p).A == -1 && data(p).B == 2; }},
      {{{"-p", "0.5"}, {"-p0.5"}, {"--paso=0.5"}, {"--step", "0.5"}, {"--pa=0.5"}, {"--st=0.5"}},
       [&](auto& p) { return data(p).P == 0.5; }},
      {{{"-u", "2,3"}, {"--unidades=2,3"}, {"--units", "2,3"}, {"--un=2,3"}},
       [&](auto& p) { return data(p).U == 2 && data(p).V == 3; }},
      {{{"-c", "azul"}, {"-cazul"}, {"--color=azul"}, {"--color", "blue"}},
       [&](auto& p) { return data(p).GraphColor == 1 && p.job.colorGiven[0]; }},
      {{{"--color-ejes=amarillo"}, {"--axes-color", "yellow"}, {"--color-e=14"}, {"--axes-c=14"}},
       [&](auto& p) { return data(p).AxesColor == 14; }},
      {{{"--color-marco=amarillo"},
        {"--frame-color", "yellow"},
        {"--color-m=14"},
        {"--frame-c=14"}},
       [&](auto& p) { return data(p).FrameColor == 14; }},
      {{{"--grados"}, {"--degrees"}, {"--grado"}, {"--deg"}}, option(foDegrees, true)},
      {{{"--grados", "--radianes"}, {"--degrees", "--radians"}, {"--grados", "--rad"}},
       option(foDegrees, false)},
      {{{"--discontinua"}, {"--discontinuous"}, {"--disc"}}, option(foDiscontinuous, true)},
      {{{"--disc", "--continua"}, {"--disc", "--continuous"}, {"--disc", "--cont"}},
       option(foDiscontinuous, false)},
      {{{"--sin-ejes", "--ejes"}, {"--no-axes", "--axes"}, {"--sin-ejes", "--ej"}},
       option(foShowAxes, true)},
      {{{"--sin-ejes"}, {"--no-axes"}, {"--sin-ej"}, {"--no-ax"}}, option(foShowAxes, false)},
      {{{"--sin-graduar-x", "--graduar-x"}, {"--no-grad-x", "--grad-x"}}, option(foGradX, true)},
      {{{"--sin-graduar-x"}, {"--no-grad-x"}}, option(foGradX, false)},
      {{{"--sin-graduar-y", "--graduar-y"}, {"--no-grad-y", "--grad-y"}}, option(foGradY, true)},
      {{{"--sin-graduar-y"}, {"--no-grad-y"}}, option(foGradY, false)},
      {{{"--sin-enmarcar", "--enmarcar"}, {"--no-box", "--box"}, {"--no-box", "--en"}},
       option(foFrame, true)},
      {{{"--sin-enmarcar"}, {"--no-box"}, {"--sin-en"}, {"--no-b"}}, option(foFrame, false)},
      {{{"--triple"}, {"--tr"}}, option(foTriple, true)},
      {{{"--tr", "--sin-triple"}, {"--tr", "--no-triple"}, {"--tr", "--sin-t"}, {"--tr", "--no-t"}},
       option(foTriple, false)},
      {{{"-r", "s.rec"},
        {"-rs.rec"},
        {"--reproducir=s.rec"},
        {"--replay", "s.rec"},
        {"--rep", "s.rec"}},
       [](auto& p) { return p.job.action == RenderAction::kReplay && p.job.replayFile == "s.rec"; },
       false},
      {{{"-r", "s.rec", "-d", "out"},
        {"-r", "s.rec", "-dout"},
        {"-r", "s.rec", "--directorio=out"},
        {"-r", "s.rec", "--output-dir", "out"},
        {"-r", "s.rec", "--dir=out"},
        {"-r", "s.rec", "--output-d=out"}},
       [](auto& p) { return p.job.outputDir == "out"; },
       false},
      {{{"-r", "s.rec", "--pelicula", "s.cast"},
        {"-r", "s.rec", "--cast=s.cast"},
        {"-r", "s.rec", "--pel=s.cast"},
        {"-r", "s.rec", "--cas", "s.cast"}},
       [](auto& p) { return p.job.castFile == "s.cast"; },
       false},
      {{{"-r", "s.rec", "--forzar"}, {"-r", "s.rec", "--force"}, {"-r", "s.rec", "--forz"}},
       [](auto& p) { return p.job.force; },
       false},
      {{{"-h"}, {"--ayuda"}, {"--help"}, {"--ay"}, {"--he"}},
       [](auto& p) { return p.job.action == RenderAction::kHelp; }},
      {{{"-V"}, {"--version"}, {"--vers"}},
       [](auto& p) { return p.job.action == RenderAction::kVersion; }},
  };
  // Gathers the option names that the rows use, to be compared with the parser's own list at the
  // end.
  std::set<std::string> spelled;
  for (const Row& row : rows) {
    std::string first;
    for (const auto& spelling : row.spellings) {
      std::vector<std::string_view> args = spelling;
      if (row.formula) args.push_back("X");
      const ParsedCommandLine p = Parse(args);
      const std::string described = Described(p);
      ASSERT_TRUE(p.ok) << spelling[0] << ": " << p.error;
      // An empty first marks the first spelling of the row. This works because a description
      // always contains at least its field labels.
      if (first.empty()) {
        first = described;
        EXPECT_TRUE(row.means(p)) << spelling[0];
      }
      EXPECT_EQ(described, first) << spelling.back() << " stands for " << row.spellings[0].back();
      // Cuts the argument at "=", so --ventana=-1,1,-2,2 is stored as --ventana; with no "=", find
      // gives npos and substr keeps the whole. Values that start with a dash, and joined forms
      // such as -of.svg, get in too, but they do no harm, since the set is only searched for
      // complete names.
      for (std::string_view arg : spelling)
        if (arg.starts_with("-")) spelled.insert(std::string(arg.substr(0, arg.find('='))));
    }
  }
  // Makes an option added to the program fail this test until it has a row. Each long name must
  // appear in full in some spelling, as an abbreviation does not count, and the short name must
  // appear apart from its value.
  for (const RenderOptionNames& names : RenderOptionList()) {
    if (names.shortName != 0) {
      // The std::string is needed: adding a char to the literal "-" would move a pointer instead
      // of joining text.
      const std::string shortName = std::string("-") + names.shortName;
      EXPECT_TRUE(spelled.contains(shortName)) << shortName << " has no row";
    }
    for (std::string_view name : names.longNames)
      EXPECT_TRUE(spelled.contains("--" + std::string(name))) << name << " has no row";
  }
}

TEST(RenderOptionsTest, ShortOptionsGroupAndAParameterIsAnOptionWhenALetterFollowsItsDash) {
  // A letter that takes no value lets the next one be read as another option, so -nh is -n -h. A
  // letter that takes one uses the rest of the argument, f.png in -nof.png, or the next argument
  // if nothing is left, as in -no f.png.
  EXPECT_EQ(Described(Parse({"-nh"})), Described(Parse({"-n", "-h"})));
  EXPECT_EQ(Described(Parse({"-no", "f.png", "X"})), Described(Parse({"-n", "-o", "f.png", "X"})));
  EXPECT_EQ(Described(Parse({"-nof.png", "X"})), Described(Parse({"-n", "-o", "f.png", "X"})));
  // A dash before anything but a letter starts a formula.
  for (std::string_view formula : {"-2*X", "-(X)", "-.5*X", "-"}) {
    const ParsedCommandLine p = Parse({formula});
    // A lone dash is read as a formula too, and fails as one: the message starts with the formula
    // itself and not with the text for an unknown option.
    if (formula == "-") {
      EXPECT_FALSE(p.ok);
      // With a start position of 0, rfind can match only at the beginning, so this tests what the
      // message starts with, not its whole wording.
      EXPECT_EQ(p.error.rfind("-: ", 0), 0u) << p.error;
      continue;
    }
    ASSERT_TRUE(p.ok) << p.error;
    EXPECT_EQ(p.job.formulas.at(0).Formula, formula);
  }
  // After "--" every parameter is a formula, "-c" too.
  const ParsedCommandLine afterDashes = Parse({"--", "-X", "-c"});
  EXPECT_FALSE(afterDashes.ok);
  EXPECT_EQ(afterDashes.error.rfind("-c: Se esperaba una expresión", 0), 0u) << afterDashes.error;
  const ParsedCommandLine formulas = Parse({"--", "-X", "-X^2"});
  ASSERT_TRUE(formulas.ok) << formulas.error;
  EXPECT_EQ(formulas.job.formulas.size(), 2u);
}

// An abbreviation is ambiguous when it fits names of different options, and the message then lists
// every name it fits, both languages included: --for fits --formato and --format, but also
// --forzar and --force.
TEST(RenderOptionsTest, NamesThatStandForNoneOrForSeveral) {
  struct Case {
    std::vector<std::string_view> args;
    std::string error;
  };
  // The tail shared by the messages for unknown options, which tells how to write a formula that
  // starts with a dash.
  const std::string unknown = " (una fórmula que empieza por «-» va detrás de «--»)";
  // The name ends at "=" before it is looked up, so --grad-=1 is reported as --grad-. In a group
  // the message names the letter that failed and not the group: -nq gives -q, and in -nh=1 the "="
  // is itself taken as a letter. The accented --tamaño is not a form of --tamano. A missing value
  // is reported with the abbreviation as typed, as in --sal.
  const std::vector<Case> cases = {
      {{"--co", "azul", "X"},
       "opción ambigua: --co (puede ser --color, --color-ejes, --color-marco, --continua, "
       "--continuous)"},
      {{"--grad-=1", "X"}, "opción ambigua: --grad- (puede ser --grad-x, --grad-y)"},
      {{"--out", "f.png", "X"}, "opción ambigua: --out (puede ser --output, --output-dir)"},
      {{"--fr", "1,2,3,4", "X"}, "opción ambigua: --fr (puede ser --frame, --frame-color)"},
      {{"--for=png", "X"},
       "opción ambigua: --for (puede ser --formato, --format, --forzar, --force)"},
      {{"--tamaño=800x600", "X"}, "opción desconocida: --tamaño" + unknown},
      {{"--xyz", "X"}, "opción desconocida: --xyz" + unknown},
      {{"-X"}, "opción desconocida: -X" + unknown},
      {{"-nq", "X"}, "opción desconocida: -q" + unknown},
      {{"--rej=sí", "X"}, "--rej: no lleva valor"},
      {{"-nh=1"}, "opción desconocida: -=" + unknown},
      {{"X", "--sal"}, "--sal: falta su valor"},
      {{"X", "-n", "-s"}, "-s: falta su valor"},
  };
  for (const Case& c : cases) {
    const ParsedCommandLine p = Parse(c.args);
    EXPECT_FALSE(p.ok) << c.error;
    EXPECT_EQ(p.error, c.error);
  }
}

// The usage and both manual pages name every option by each of its names.
TEST(RenderOptionsTest, EveryNameIsInTheUsageAndTheManualPages) {
  // Whether text has dash + name where the name ends (no more letters,
  // digits or dashes after it); dash is "-" in the usage, "\-" in a page.
  const auto names = [](const std::string& text, const std::string& dash, std::string name) {
    // Rewrites each dash of the name in the manner of the text: --no-box is sought as \-\-no\-box
    // in a manual page.
    std::string spelled;
    for (char c : name) spelled += c == '-' ? dash : std::string(1, c);
    // Goes on after a rejected match, since a longer name may come first: --color is found inside
    // --color-ejes, where a dash follows it, and the search must continue to a place where it
    // stands alone.
    for (std::size_t at = text.find(spelled); at != std::string::npos;
         at = text.find(spelled, at + 1)) {
      const std::size_t end = at + spelled.size();
      // The size test comes first so that text[end] is not read when the name closes the text. The
      // cast is needed because isalnum is undefined for negative values, which the bytes of
      // accented letters can be where char is signed.
      const bool more = end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) ||
                                              text.compare(end, dash.size(), dash) == 0);
      if (!more) return true;
    }
    return false;
  };
  // A file that cannot be opened gives an empty string, which the ASSERT in the loop below turns
  // into a failure that names the page.
  const auto read = [](const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  // CURVANA_SOURCE_DIR must be a string literal, as the compiler joins it to the path that
  // follows.
  const std::vector<std::pair<std::string, std::string>> texts = {
      {"--help", std::string(RenderText(RenderTextId::kUsage))},
      {"man/es", read(CURVANA_SOURCE_DIR "/man/es/curvana-render.1")},
      {"man/en", read(CURVANA_SOURCE_DIR "/man/en/curvana-render.1")},
  };
  for (const auto& [where, text] : texts) {
    ASSERT_FALSE(text.empty()) << where;
    // In C++ "\\-" is a backslash and a dash, the way the manual pages write a dash that must stay
    // a plain one.
    const std::string dash = where == "--help" ? "-" : "\\-";
    for (const RenderOptionNames& option : RenderOptionList()) {
      if (option.shortName != 0) {
        EXPECT_TRUE(names(text, dash, std::string("-") + option.shortName))
            << where << " lacks -" << option.shortName;
      }
      for (std::string_view name : option.longNames)
        EXPECT_TRUE(names(text, dash, "--" + std::string(name))) << where << " lacks --" << name;
    }
  }
}

TEST(RenderOptionsTest, AFormulaOfMoreThan100CharactersIsRefused) {
  // One character over the limit of 100, the shortest formula that must be refused for its length.
  const std::string longFormula(101, 'X');
  const ParsedCommandLine p = Parse({longFormula});
  EXPECT_FALSE(p.ok);
  EXPECT_NE(p.error.find("más de 100 caracteres"), std::string::npos);
}

TEST(ColorNamesTest, NamesAndNumbers) {
  // Case, accents and the separator make no difference: Marrón and marron are both 6, and
  // light_grey, gris claro and DarkGray are read with an underscore, a space or nothing between
  // the words. Numbers run from 0 to 15 and must be in plain form, so 007 is refused although it
  // amounts to 7. The result for anything refused, empty text included, is -1.
  const std::vector<std::pair<std::string_view, int>> cases = {
      {"0", 0},          {"15", 15},        {"negro", 0},      {"Marrón", 6},   {"marron", 6},
      {"brown", 6},      {"gris claro", 7}, {"light_grey", 7}, {"DarkGray", 8}, {"cian claro", 11},
      {"lightcyan", 11}, {"amarillo", 14},  {"white", 15},     {"", -1},        {"16", -1},
      {"-1", -1},        {"rosa", -1},      {"007", -1},
  };
  for (const auto& [text, color] : cases) EXPECT_EQ(ParseColor(text), color) << text;
}

}  // namespace
}  // namespace curvana
