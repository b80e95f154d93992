// The about box: the program's name, version and authors in a small modal
// box with one button.
#pragma once

#include <memory>

#include "ui/dialog.h"

namespace curvana {

// A 45 x 11 dialog without title or help context, centred, with the about
// text and the default button "~C~ontinuar".
std::unique_ptr<TDialog> MakeAboutBox();

}  // namespace curvana
