// Reading a help source: the topics with their contexts, paragraphs and
// references, the title and the index capacity (the format is described at
// the top of main.cpp).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "help/topic.h"

namespace curvana {

struct CompiledTopic {
  std::vector<std::uint16_t> contexts;  // in source order
  std::unique_ptr<TTopic> topic;        // as the help window shows it
  // As the web page shows it: without the paragraphs for the window only,
  // with those for the page only.
  std::unique_ptr<TTopic> page;
};

struct CompiledHelp {
  std::optional<std::string> title;  // CP437
  int capacity = 0;                  // index entries, the used ones and the spare
  std::vector<CompiledTopic> topics;  // in source order
};

// The widest line of a paragraph kept as written.
inline constexpr int kKeptLineWidth = 71;

// Compiles text (UTF-8). The errors, one "FILE:LINE: message" each in the
// order of the source, go to errors; the result is usable only when there
// are none.
CompiledHelp CompileHelpSource(std::string_view text, const std::string& fileName,
                               std::vector<std::string>& errors);

}  // namespace curvana
