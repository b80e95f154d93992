// The program's menu tree: Funciones, Gráficas (with the submenu Datos por
// defecto), Varios and Ayuda.
#pragma once

#include "ui/menu.h"

namespace curvana {

TMenu GraphAppMenu();

}  // namespace curvana
