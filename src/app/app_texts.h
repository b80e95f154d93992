// The application shell's messages (CP437).
#pragma once

#include <string_view>

namespace curvana {

enum class AppTextId {
  kGraphicsUnavailable,  // on the plain terminal when no graphics mode is found
  kHelpNotOpened,
};

std::string_view AppText(AppTextId id);

}  // namespace curvana
