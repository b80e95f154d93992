// Every screen of the program in terminals of 25, 24 and 23 rows (tmux): on
// the short ones only the lowest desktop rows are left out, so each screen
// shows what it shows on 25 rows but those rows; a dialog or a box centred
// on the desktop is centred on the rows that show, and the help window fits
// them, its lower frame with the scroll bar and the resize corner included.
#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "temp_folder.h"
#include "tmux_session.h"

namespace curvana::e2e {
namespace {

constexpr int kColumns = 80;
constexpr int kScreenRows = 25;
constexpr int kStatusRow = 24;

// How a screen's place follows the terminal's height.
enum class Place {
  kFixed,    // nothing moves: the main window, the menus, the calculator
  kCentred,  // a box centred on the desktop, over what showed before it
  kHelp,     // the help window, as tall as the desktop
};

struct Step {
  enum Kind { kKeys, kText, kWait, kDoubleClick } kind;
  std::vector<std::string> keys = {};
  std::string text = {};
  int x = 0, y = 0;  // a screen cell
};
Step Keys(std::vector<std::string> keys) { return {Step::kKeys, std::move(keys)}; }
Step Text(std::string text) { return {Step::kText, {}, std::move(text)}; }
Step Wait(std::string text) { return {Step::kWait, {}, std::move(text)}; }
Step DoubleClick(int x, int y) { return {Step::kDoubleClick, {}, {}, x, y}; }

struct Screen {
  const char* name;
  // Keys to the state beneath the screen, then those that open it and a
  // text it shows.
  std::vector<Step> before;
  std::vector<Step> open;
  const char* shows;
  Place place;
  // The program's options: "record" records into a file, "play" plays one
  // that waits a minute before its first event.
  const char* option = "";
};

std::vector<Step> AddFormula(const std::string& formula) {
  return {Keys({"M-f", "a"}), Wait("Función nueva"), Text(formula), Keys({"Enter"}),
          Wait("║   " + formula)};
}

const Screen kScreens[] = {
    {"MainWindow", {}, {}, "Lista de funciones", Place::kFixed},
    {"MenuFunciones", {}, {Keys({"M-f"})}, "Agregar...", Place::kFixed},
    {"MenuFuncionesEditar", {}, {Keys({"M-f", "Down"})}, "Alt-F1 Atrás", Place::kFixed},
    {"MenuGraficas", {}, {Keys({"M-g"})}, "Mostrar Una", Place::kFixed},
    {"MenuDatosPorDefecto", {}, {Keys({"M-g", "d"})}, "Diseminar", Place::kFixed},
    {"MenuVarios", {}, {Keys({"M-v"})}, "Fondo...", Place::kFixed},
    {"MenuAyuda", {}, {Keys({"M-a"})}, "Acerca...", Place::kFixed},
    {"MenuBarByF10", {}, {Keys({"F10"})}, "Funciones", Place::kFixed},
    {"FuncionNueva", {}, {Keys({"M-f", "a"})}, "Función nueva", Place::kCentred},
    {"EditarFuncion", AddFormula("X^2"), {Keys({"M-f", "e"})}, "Editar función", Place::kCentred},
    {"FormulaError", {Keys({"M-f", "a"}), Wait("Función nueva"), Text("2**X")}, {Keys({"Enter"})},
     "Se esperaba una expresión", Place::kCentred},
    {"VerticalLineError", {Keys({"M-f", "a"}), Wait("Función nueva"), Text("X = 1.5 ")},
     {Keys({"Enter"})}, "Error de sintaxis en la recta", Place::kCentred},
    {"NotANumber", {Keys({"Tab", "Tab", "Tab", "Tab", "Tab", "Tab"}), Text("1-2")},
     {Keys({"M-x"})}, "No se ha escrito un número correcto", Place::kCentred},
    {"CoordinateError", {Keys({"Tab", "Tab", "Tab", "Tab"}), Text("5")}, {Keys({"M-l"})},
     "Coordenadas horizontales", Place::kCentred},
    {"ColorDeFondo", {}, {Keys({"M-v", "f"})}, "Color de fondo", Place::kCentred},
    {"Calculadora", {}, {Keys({"M-v", "a"})}, "Resultado", Place::kFixed},
    {"CalculatorHistory",
     {Keys({"M-v", "a"}), Wait("Resultado"), Text("2+3*4"), Keys({"Enter"}), Wait("14 ")},
     {Keys({"Down"})}, "║ 2+3*4", Place::kFixed},
    {"AcercaDe", {}, {Keys({"M-a", "a"})}, "Continuar", Place::kCentred},
    {"HelpByF1", {}, {Keys({"F1"})}, "Esc Cerrar", Place::kHelp},
    {"HelpGeneral", {}, {Keys({"M-a", "g"})}, "Esc Cerrar", Place::kHelp},
    {"RecorderPanel", {}, {}, "Grabando", Place::kFixed, "record"},
    // The question is centred on the whole screen: it stays where it is.
    {"RecorderQuestion", {Wait("Reproduciendo")}, {DoubleClick(75, kStatusRow)},
     "¿Desea terminar la reproducción?", Place::kFixed, "play"},
};

void PrintTo(const Screen& s, std::ostream* out) { *out << s.name; }

// A capture as cells (one UTF-8 character each), rows of the terminal.
using Grid = std::vector<std::vector<std::string>>;

Grid Capture(TmuxSession& tmux, int rows) {
  Grid grid;
  for (const std::string& row : tmux.Rows()) {
    std::vector<std::string> cells;
    for (std::size_t at = 0; at < row.size();) {
      std::size_t length = 1;
      while (at + length < row.size() && (row[at + length] & 0xC0) == 0x80) ++length;
      cells.push_back(row.substr(at, length));
      at += length;
    }
    cells.resize(kColumns, " ");
    grid.push_back(cells);
  }
  grid.resize(rows, std::vector<std::string>(kColumns, " "));
  return grid;
}

std::string RowText(const std::vector<std::string>& cells, int from = 0, int to = kColumns) {
  std::string text;
  for (int x = from; x < to; ++x) text += cells[x];
  return text;
}

// The screen row a terminal row of a terminal of `rows` rows shows.
int ScreenRow(int terminalRow, int rows) {
  return terminalRow == rows - 1 ? kStatusRow : terminalRow;
}

// A rectangle of cells, inclusive.
struct Box {
  int left = kColumns, top = kScreenRows, right = -1, bottom = -1;
  bool Empty() const { return right < left; }
  int Height() const { return bottom - top + 1; }
};

// Where screen differs from what showed before it, in the desktop rows.
Box Difference(const Grid& screen, const Grid& before) {
  Box box;
  for (int y = 1; y + 1 < static_cast<int>(screen.size()); ++y) {
    for (int x = 0; x < kColumns; ++x) {
      if (screen[y][x] == before[y][x]) continue;
      box.left = std::min(box.left, x);
      box.right = std::max(box.right, x);
      box.top = std::min(box.top, y);
      box.bottom = std::max(box.bottom, y);
    }
  }
  return box;
}

struct Shown {
  Grid before;  // the state beneath the screen
  Grid screen;
};

class ShortTerminal : public testing::TestWithParam<Screen> {
 protected:
  std::vector<std::string> Command(const Screen& s) {
    std::vector<std::string> command = {CURVANA_PROGRAM};
    const std::string option = s.option;
    if (option == "record") command.push_back("/G" + (folder_.Path() / "panel.rec").string());
    if (option == "play") {
      // One key after a pause of 1100 ticks (a minute).
      const std::string file = (folder_.Path() / "wait.rec").string();
      std::ofstream(file, std::ios::binary)
          .write("\x4c\x04\x00\x00\x10\x00\x00\x3b\x00\x00\x00\x00", 12);
      command.push_back("/R" + file);
    }
    return command;
  }

  // Runs the steps in tmux of 80 x rows.
  void Run(TmuxSession& tmux, int rows, const std::vector<Step>& steps) {
    for (const Step& step : steps) {
      switch (step.kind) {
        case Step::kKeys:
          tmux.SendKeys(step.keys);
          break;
        case Step::kText:
          tmux.SendText(step.text);
          break;
        case Step::kWait:
          ASSERT_TRUE(tmux.WaitForText(step.text));
          break;
        case Step::kDoubleClick: {
          const int row = step.y == kStatusRow ? rows - 1 : step.y;
          tmux.Click(step.x, row);
          tmux.Click(step.x, row);
          break;
        }
      }
    }
  }

  Shown Show(const Screen& s, int rows) {
    TmuxOptions options;
    options.height = rows;
    TmuxSession tmux(Command(s), options);
    Shown shown;
    EXPECT_TRUE(tmux.Started()) << tmux.Error();
    EXPECT_TRUE(tmux.WaitForText("Lista de funciones"));
    Run(tmux, rows, s.before);
    tmux.Settle();
    shown.before = Capture(tmux, rows);
    Run(tmux, rows, s.open);
    EXPECT_TRUE(tmux.WaitForText(s.shows)) << rows << " rows";
    tmux.Settle();
    shown.screen = Capture(tmux, rows);
    return shown;
  }

 private:
  TempFolder folder_;
};

TEST_P(ShortTerminal, ShowsAllButTheLowestDesktopRows) {
  const Screen& s = GetParam();
  const Shown full = Show(s, kScreenRows);
  for (const int rows : {24, 23}) {
    SCOPED_TRACE(testing::Message() << rows << " rows");
    const Shown small = Show(s, rows);
    const int last = rows - 1;
    switch (s.place) {
      case Place::kFixed:
        for (int r = 0; r < rows; ++r)
          EXPECT_EQ(RowText(small.screen[r]), RowText(full.screen[ScreenRow(r, rows)])) << "row " << r;
        break;
      case Place::kCentred: {
        // The box: the same cells, centred on the desktop rows that show;
        // around it what showed before.
        const Box was = Difference(full.screen, full.before);
        const Box is = Difference(small.screen, small.before);
        ASSERT_FALSE(was.Empty());
        EXPECT_EQ(is.left, was.left);
        EXPECT_EQ(is.right, was.right);
        EXPECT_EQ(is.Height(), was.Height());
        const int desktopRows = rows - 2;
        EXPECT_EQ(is.top, 1 + (desktopRows - is.Height()) / 2) << "centred on what shows";
        EXPECT_LE(is.bottom, rows - 2) << "whole";
        for (int i = 0; i < was.Height() && is.top + i < last; ++i) {
          EXPECT_EQ(RowText(small.screen[is.top + i], is.left, is.right + 1),
                    RowText(full.screen[was.top + i], was.left, was.right + 1))
              << "box row " << i;
        }
        EXPECT_EQ(RowText(small.screen[last]), RowText(full.screen[kStatusRow]));
        break;
      }
      case Place::kHelp: {
        // Its frame's lower row, with the scroll bar and the resize corner,
        // on the last desktop row that shows; above it the same rows of
        // text, but the vertical scroll bar, which is shorter.
        const int bottom = rows - 2;
        EXPECT_EQ(RowText(small.screen[bottom]), RowText(full.screen[kStatusRow - 1]));
        EXPECT_NE(RowText(small.screen[bottom]).find("─┘"), std::string::npos);
        for (int r = 0; r < bottom; ++r)
          EXPECT_EQ(RowText(small.screen[r], 0, kColumns - 1),
                    RowText(full.screen[r], 0, kColumns - 1))
              << "row " << r;
        EXPECT_EQ(small.screen[1][kColumns - 1], full.screen[1][kColumns - 1]);
        EXPECT_EQ(small.screen[2][kColumns - 1], "▲");
        EXPECT_EQ(small.screen[bottom - 1][kColumns - 1], "▼");
        EXPECT_EQ(RowText(small.screen[last]), RowText(full.screen[kStatusRow]));
        break;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, ShortTerminal, testing::ValuesIn(kScreens),
                         [](const testing::TestParamInfo<Screen>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace curvana::e2e
