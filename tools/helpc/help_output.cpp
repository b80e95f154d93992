/*
 * Writes a compiled help to disk and adds finished blocks to the end of another file.
 * WriteHelpFile appends the topics first and collects the position each append returns; the index
 * is built from those positions and set before the file is closed. It works on a temporary file
 * and renames it last, while AppendBlocks changes its target in place.
 */
#include "help_output.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

#include "help/topic_file.h"
#include "help/topic_types.h"
#include "ui/stream.h"

namespace curvana {

namespace {

// The index: every context with the position of its topic, in ascending
// unsigned order, then the spare entries (context 65535, position -1).
std::unique_ptr<TTopicIndex> BuildIndex(const CompiledHelp& help,
                                        const std::vector<std::int32_t>& positions) {
  std::vector<std::pair<std::uint16_t, std::int32_t>> entries;
  for (std::size_t t = 0; t < help.topics.size(); ++t)
    for (const std::uint16_t context : help.topics[t].contexts)
      entries.emplace_back(context, positions[t]);
  // Pairs sort by context first, so note contexts, stored as large unsigned values (-2 is 65534),
  // come after the topic contexts.
  std::sort(entries.begin(), entries.end());
  auto index = std::make_unique<TTopicIndex>();
  index->UsedCount = static_cast<std::uint16_t>(entries.size());
  // Sized by capacity, not by use: with 3 contexts and a capacity of 5, slots 3 and 4 keep the
  // spare values. The copy below needs a capacity of at least entries.size().
  index->ContextTable.assign(static_cast<std::size_t>(help.capacity), 65535);
  index->PositionTable.assign(static_cast<std::size_t>(help.capacity), -1);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    index->ContextTable[i] = entries[i].first;
    index->PositionTable[i] = entries[i].second;
  }
  return index;
}

}  // namespace

bool WriteHelpFile(const CompiledHelp& help, const std::string& path, std::string& error) {
  RegisterTopicTypes();
  const std::string temporary = path + ".tmp";
  auto stream = std::make_unique<TBufStream>(temporary, stCreate);
  if (stream->Status() != stOk) {
    error = temporary + ": " + std::strerror(stream->ErrorInfo());
    return false;
  }
  std::unique_ptr<TTopicFile> file = OpenTopicFile(std::move(stream));
  std::vector<std::int32_t> positions;
  // The order matters: BuildIndex pairs positions[t] with help.topics[t].
  for (const CompiledTopic& topic : help.topics) positions.push_back(file->AppendTopic(*topic.topic));
  file->TopicIndex = BuildIndex(help, positions);
  file->Title = help.title;
  const int status = CloseTopicFile(*file);
  // Checked before the rename, so a failed write does not replace an existing file at path.
  if (status != stOk) {
    error = temporary + ": the help file could not be written";
    std::remove(temporary.c_str());
    return false;
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    error = path + ": " + std::strerror(errno);
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}

bool AppendBlocks(const std::string& blocksPath, const std::string& executablePath,
                  std::string& error) {
  std::ifstream in(blocksPath, std::ios::binary);
  const std::string blocks((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!in.good() && !in.eof()) {
    error = blocksPath + ": cannot be read";
    return false;
  }
  if (blocks.empty()) {
    error = blocksPath + ": empty";
    return false;
  }
  std::ofstream out(executablePath, std::ios::binary | std::ios::app);
  out.write(blocks.data(), static_cast<std::streamsize>(blocks.size()));
  out.close();
  // Tested after close, because buffered bytes may fail only when they are flushed.
  if (!out) {
    error = executablePath + ": cannot be appended to";
    return false;
  }
  return true;
}

}  // namespace curvana
