// The program's status line definitions, chosen by the current help context.
#pragma once

#include <vector>

#include "ui/status_line.h"

namespace curvana {

std::vector<TStatusDef> GraphAppStatusDefs();

}  // namespace curvana
