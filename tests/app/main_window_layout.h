// The main window with the default data of a 640 x 480 graphics mode, screen
// rows 2 to 22 as the terminal shows them (UTF-8).
#pragma once

namespace curvana {

// Entry i of the array below is compared with screen row 2 + i, so the last of its 21 entries
// belongs to row 22. When the window moves down or up, this number has to move with it.
inline constexpr int kMainWindowFirstRow = 2;
// Each entry must equal the whole screen row, so the borders and the spaces before the right one
// count too. The texts also hold the default data, and a changed default needs a change here: the
// frame ends at 639 and 479, the last pixel each way. The colour marks follow the same rule: with
// four cells of three columns a row, the Gráfica mark in the fourth row's first cell means 3 * 4 +
// 0 = colour 12.
inline constexpr const char* kMainWindowRows[] = {
    "║   Lista de funciones                          Características                ║",
    "║                                            ▲  [ ] Datos en grados            ║",
    "║                                            ■  [ ] Función discontínua        ║",
    "║                                            ▒  [X] Mostrar ejes               ║",
    "║                                            ▒  [X] Graduar eje X              ║",
    "║                                            ▼  [X] Graduar eje Y              ║",
    "║                                               [X] Enmarcar gráfica           ║",
    "║  Y2: 5    ┌--------------┐  A:  -5            [ ] Grosor triple              ║",
    "║           │ Ventana      │  B:  5                                            ║",
    "║           │              │  P:  0.1                                          ║",
    "║  Y1: -5   │ (Plano real) │                                                   ║",
    "║           └--------------┘  U:  1                                            ║",
    "║        X1: -5    X2: 5      V:  1                                            ║",
    "║                                                                              ║",
    "║  Y1: 0    ┌--------------┐                                                   ║",
    "║           │ Marco        │    Gráfica      Ejes         Marco                ║",
    "║           │              │   ████████████ ███████○████ ██████████○█          ║",
    "║  Y2: 479  │  (Pantalla)  │   ████████████ ████████████ ████████████          ║",
    "║           └--------------┘   ████████████ ████████████ ████████████          ║",
    "║        X1: 0     X2: 639     █○██████████ ████████████ ████████████          ║",
    "║                                                                              ║",
};

}  // namespace curvana
