// The command line of curvana-render: every data option, the checks the data
// pane makes, and the messages of what is refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/cp437.h"
#include "render/color_names.h"
#include "render/render_options.h"

namespace curvana {
namespace {

ParsedCommandLine Parse(std::vector<std::string_view> args) {
  return ParseRenderCommandLine(args);
}

TFunctionData Defaults() {
  return InitialDefaultData(639, 479);
}

TEST(RenderOptionsTest, AFormulaAloneTakesTheProgramsDefaults) {
  const ParsedCommandLine p = Parse({"SEN(X)*EXP(-X/5)"});
  ASSERT_TRUE(p.ok) << p.error;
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
  struct Case {
    std::vector<std::string_view> options;
    std::function<void(TFunctionData&)> expect;
  };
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
    std::vector<std::string_view> args = c.options;
    args.push_back("X");
    const ParsedCommandLine p = Parse(args);
    ASSERT_TRUE(p.ok) << c.options[0] << ": " << p.error;
    TFunctionData expected = Defaults();
    c.expect(expected);
    EXPECT_EQ(p.job.formulas.at(0).Data, expected) << c.options[0];
  }
}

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

TEST(RenderOptionsTest, ReplayHelpAndVersion) {
  ParsedCommandLine p = Parse({"--replay", "s.rec", "-d", "out", "--cast=s.cast"});
  ASSERT_TRUE(p.ok) << p.error;
  EXPECT_EQ(p.job.action, RenderAction::kReplay);
  EXPECT_EQ(p.job.replayFile, "s.rec");
  EXPECT_EQ(p.job.outputDir, "out");
  EXPECT_EQ(p.job.castFile, "s.cast");
  EXPECT_EQ(Parse({"--help"}).job.action, RenderAction::kHelp);
  EXPECT_EQ(Parse({"-V"}).job.action, RenderAction::kVersion);
}

TEST(RenderOptionsTest, PictureOptions) {
  ParsedCommandLine p = Parse({"--tamano", "1920x1080", "--formato=svg", "--titulo", "Señal",
                               "--rejilla", "--sin-numeros", "X", "-c", "azul", "2*X", "X^2"});
  ASSERT_TRUE(p.ok) << p.error;
  EXPECT_EQ(p.job.width, 1920);
  EXPECT_EQ(p.job.height, 1080);
  EXPECT_EQ(p.job.format, "svg");
  EXPECT_EQ(p.job.title, Cp437("Señal"));
  EXPECT_TRUE(p.job.grid);
  EXPECT_FALSE(p.job.numbers);
  // A -c colours the formulas after it, as it sets their data.
  EXPECT_EQ(p.job.colorGiven, (std::vector<bool>{false, true, true}));

  p = Parse({"--sin-numeros", "-n", "X"});
  ASSERT_TRUE(p.ok) << p.error;
  EXPECT_TRUE(p.job.numbers);
  EXPECT_FALSE(p.job.grid);
  EXPECT_EQ(p.job.width, 0) << "no size given: the scale's";
}

// What is refused, with the message: the option as typed, then the data
// pane's own text where the pane has one.
TEST(RenderOptionsTest, RefusedCommandLines) {
  struct Case {
    std::vector<std::string_view> args;
    std::string error;
  };
  const std::vector<Case> cases = {
      {{"-w", "1,1,-5,5", "X"},
       "-w 1,1,-5,5: Coordenadas horizontales erróneas en la ventana. "},
      {{"--window=-5,5,2,-2", "X"},
       "--window -5,5,2,-2: Coordenadas verticales erróneas en la ventana. Y1 debe ser menor "
       "que Y2."},
      {{"-f", "300,0,300,479", "X"}, "-f 300,0,300,479: Coordenadas horizontales erróneas en el marco"},
      {{"-f", "0,9,639,9", "X"}, "-f 0,9,639,9: Coordenadas verticales erróneas en el marco"},
      {{"-w", "a,1,2,3", "X"}, "-w a,1,2,3: «a»: No se ha escrito un número correcto"},
      {{"-f", "0,0,1.5,9", "X"}, "-f 0,0,1.5,9: «1.5»: No se ha escrito un número correcto"},
      {{"-f", "0,0,40000,9", "X"}, "-f 0,0,40000,9: «40000»: No se ha escrito un número correcto"},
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
      {{}, "falta la fórmula (curvana-render --help)"},
      {{"--cast", "c.cast", "X"}, "--cast sólo vale con --replay"},
      {{"--replay", "s.rec", "X"}, "--replay no admite fórmulas"},
      {{"--tamano", "159x120", "X"},
       "--tamano 159x120: se esperaba ANCHOxALTO, de 160x120 a 7680x4320, no «159x120»"},
      {{"--tamano=7680x4321", "X"},
       "--tamano 7680x4321: se esperaba ANCHOxALTO, de 160x120 a 7680x4320, no «7680x4321»"},
      {{"--tamano", "800", "X"},
       "--tamano 800: se esperaba ANCHOxALTO, de 160x120 a 7680x4320, no «800»"},
      {{"--tamano", "800x6o0", "X"},
       "--tamano 800x6o0: se esperaba ANCHOxALTO, de 160x120 a 7680x4320, no «800x6o0»"},
      {{"--tamano", "800x600", "-s", "2", "X"}, "--tamano y --scale no van juntos"},
      {{"SEN(X)*(2"},
       "SEN(X)*(2: Se esperaba un operador o un \")\"\n  SEN(X)*(2\n           ^"},
      {{"2**X"}, "2**X: Se esperaba una expresión\n  2**X\n    ^"},
  };
  for (const Case& c : cases) {
    const ParsedCommandLine p = Parse(c.args);
    EXPECT_FALSE(p.ok) << c.error;
    EXPECT_EQ(p.error, c.error);
  }
}

TEST(RenderOptionsTest, AFormulaOfMoreThan100CharactersIsRefused) {
  const std::string longFormula(101, 'X');
  const ParsedCommandLine p = Parse({longFormula});
  EXPECT_FALSE(p.ok);
  EXPECT_NE(p.error.find("más de 100 caracteres"), std::string::npos);
}

TEST(ColorNamesTest, NamesAndNumbers) {
  const std::vector<std::pair<std::string_view, int>> cases = {
      {"0", 0},          {"15", 15},          {"negro", 0},      {"Marrón", 6},
      {"marron", 6},     {"brown", 6},        {"gris claro", 7}, {"light_grey", 7},
      {"DarkGray", 8},   {"cian claro", 11},  {"lightcyan", 11}, {"amarillo", 14},
      {"white", 15},     {"", -1},            {"16", -1},        {"-1", -1},
      {"rosa", -1},      {"007", -1},
  };
  for (const auto& [text, color] : cases) EXPECT_EQ(ParseColor(text), color) << text;
}

}  // namespace
}  // namespace curvana
