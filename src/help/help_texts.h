// The help's texts, as CP437 bytes.
#pragma once

#include <string_view>

namespace curvana {

enum class HelpTextId {
  kTitleNotRead,  // the title when the title block cannot be read
  kUntitled,      // the title written for a new help file that has none
  kCount,         // the number of texts
};

std::string_view HelpText(HelpTextId id);

}  // namespace curvana
