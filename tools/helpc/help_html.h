// The help as one self-contained web page: every topic a section whose id
// is its help context, links as links, highlights and colours as the help
// window shows them.
#pragma once

#include <string>

#include "help_source.h"

namespace curvana {

// The anchor of a help context ("c16", or "c-2" for a note).
std::string HtmlAnchor(int context);

// The page, in UTF-8.
std::string HelpHtml(const CompiledHelp& help);

}  // namespace curvana
