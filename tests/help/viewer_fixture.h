// Small help files for the viewer's tests, written from a compact markup:
// "\n" ends a stored line (CR), "{text}" is a highlight, "{text|N}" a
// reference to context N (a note for N below -1).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "help/topic.h"

namespace curvana {

struct FixtureParagraph {
  bool reflow;
  std::string markup;  // UTF-8
};

struct FixtureTopic {
  std::vector<std::uint16_t> contexts;
  std::vector<FixtureParagraph> paragraphs;
};

// The topic that markup describes.
std::unique_ptr<TTopic> BuildTopic(const std::vector<FixtureParagraph>& paragraphs);

// The bytes of a help file holding topics, in order, and its index, written
// as the help compiler writes one (an empty title block behind it).
std::vector<std::uint8_t> HelpFileBytes(const std::vector<FixtureTopic>& topics);

// A file that holds the help file block and then a title block, as the
// executable does, written by the help compiler's writer; its path.
std::string WriteHelpContainer(const std::vector<FixtureTopic>& topics, const std::string& title);

}  // namespace curvana
