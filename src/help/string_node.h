// A string tree that a help file may carry in a bkStringTree block. This
// program never builds or interprets one; it can only write and release a
// tree that another owner of a help file put there.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "ui/stream.h"

namespace curvana {

struct TStringNode {
  std::unique_ptr<TStringNode> Left;
  std::optional<std::string> Text;  // may be missing
  std::unique_ptr<TStringNode> Right;
  std::uint8_t Tag = 0;
};

// The tree in preorder: for each node a presence byte 1, its Tag, its text
// as a length-prefixed string (a missing text as a single 0), then the Right
// subtree, then the Left one; an empty subtree is the single byte 0.
void WriteStringTree(TStream& stream, const TStringNode* node);

}  // namespace curvana
