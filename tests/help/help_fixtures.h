// Helpers shared by the help tests: files of given bytes, little-endian
// byte building, help files in memory.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "help/topic.h"
#include "help/topic_file.h"

namespace curvana {

using Bytes = std::vector<std::uint8_t>;

void Append16(Bytes& bytes, std::uint16_t value);
void Append32(Bytes& bytes, std::uint32_t value);
void AppendText(Bytes& bytes, const std::string& text);
// An "FB" block header.
Bytes BlockHeader(std::uint16_t kind, std::int32_t length);
// A bkTitle block holding title.
Bytes TitleBlock(const std::string& title);
// A help file whose index maps each of contexts to the one empty topic.
Bytes SmallHelpFile(const std::vector<std::uint16_t>& contexts);

// A file in a private temporary folder, removed with the fixture.
class TempFile {
 public:
  explicit TempFile(const Bytes& bytes, const std::string& name = "file");
  ~TempFile();
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  const std::string& Path() const { return path_; }

 private:
  std::string folder_;
  std::string path_;
};

Bytes ReadFileBytes(const std::string& path);

// A topic of the given paragraphs (reflow flag and text) and references.
std::unique_ptr<TTopic> MakeTopic(const std::vector<std::pair<int, std::string>>& paragraphs,
                                  const std::vector<TTopicReference>& refs = {});

// Every display line of topic at width.
std::vector<std::string> AllLines(TTopic& topic, int width);

}  // namespace curvana
