// The framework's application palettes, 127 entries each, one for each kind
// of screen. Their layout (1-based):
//   1        desktop background
//   2..7     menus and status line: normal, disabled, hot letter, selected,
//            selected disabled, selected hot letter
//   8..15    blue window    } each: frame passive, frame active, frame icons,
//   16..23   cyan window    } scroll bar page, scroll bar arrows, scroller
//   24..31   grey window    } text, scroller selected text, reserved
//   32..63   grey dialog    } each 32 entries, see dialog.h
//   64..95   blue dialog    }
//   96..127  cyan dialog    }
// An application may append entries of its own (TPalette::extended).
#pragma once

#include "ui/driver/display.h"
#include "ui/palette.h"

namespace curvana {

const TPalette& AppPalette(ScreenKind kind);

}  // namespace curvana
