/*
 * Records each query and returns the preset answers, whatever was asked.
 */
#include "terminal/memory_terminal.h"

namespace curvana {

TerminalAnswers MemoryTerminal::Ask(std::string_view queries) {
  asked.append(queries);
  return answers;
}

}  // namespace curvana
