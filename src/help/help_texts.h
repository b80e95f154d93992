// The help's texts, as CP437 bytes.
#pragma once

#include <string>

namespace curvana {

enum class HelpTextId {
  TitleNotRead,  // the title when the title block cannot be read
  Untitled,      // the title written for a new help file that has none
};

const std::string& HelpText(HelpTextId id);

}  // namespace curvana
