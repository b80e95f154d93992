// TTopicFile: a help file opened on a stream. It holds the index for as
// long as it is open and reads topic records by position; a stream without
// a help header is a new help file, which closing writes out completely
// (index, header, title block and, when present, string tree block).
//
// Help file layout (little-endian): "FBHF", the size of the file less 8,
// IndexOffset, the topic records, and the index record last. Topics and the
// index are object records (see topic_types.h).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "help/string_node.h"
#include "help/topic.h"
#include "help/topic_index.h"
#include "ui/stream.h"

namespace curvana {

class TTopicFile {
 public:
  TTopicFile() = default;
  // Closes the file if CloseTopicFile has not.
  ~TTopicFile();
  TTopicFile(const TTopicFile&) = delete;
  TTopicFile& operator=(const TTopicFile&) = delete;

  std::int32_t TopicPosition(std::uint16_t context) const;
  // The topic record at position, or nullptr when it cannot be read (an
  // unknown object type, a record cut short or not fitting the file). The
  // stream's error from such a record is cleared, so later reads can work.
  std::unique_ptr<TTopic> ReadTopicAt(std::int32_t position);

  // Writer side, for a new help file: writes topic as an object record at
  // IndexOffset, moves IndexOffset behind it and returns the record's
  // position.
  std::int32_t AppendTopic(const TTopic& topic);

  std::unique_ptr<TStream> Source;          // owned; closed with the file
  bool Unsaved = false;                     // a new help file: closing writes it
  bool TopicShown = false;                  // a topic has been fetched from this file
  std::optional<std::string> Title;         // for the bkTitle block of a new file
  std::unique_ptr<TStringNode> StringTree;  // for the bkStringTree block of a new file
  std::unique_ptr<TTopicIndex> TopicIndex;  // never null while open
  std::int32_t IndexOffset = 0;             // position of the index record
};

// Reads the header and the index of the help file on source. The caller
// looks at the stream's status afterwards: an index that cannot be read
// leaves it in an error state.
std::unique_ptr<TTopicFile> OpenTopicFile(std::unique_ptr<TStream> source);
// Writes a new help file out (only when Unsaved), then closes the stream
// and releases the index. Gives the stream's status just before it was
// closed (stOk when every write went through); doing it again does nothing
// and gives stOk.
int CloseTopicFile(TTopicFile& file);

}  // namespace curvana
