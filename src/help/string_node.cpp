/*
 * Writes the tree recursively; the presence bytes mark where each branch ends, so no node count
 * has to go first.
 */
#include "help/string_node.h"

namespace curvana {

void WriteStringTree(TStream& stream, const TStringNode* node) {
  if (node == nullptr) {
    stream.WriteU8(0);
    return;
  }
  stream.WriteU8(1);
  stream.WriteU8(node->Tag);
  stream.WriteString(node->Text.value_or(std::string()));
  WriteStringTree(stream, node->Right.get());
  WriteStringTree(stream, node->Left.get());
}

}  // namespace curvana
