/*
 * Builds the inputs of the help tests as plain byte vectors, puts them on disk when a test needs a
 * path, and makes topics directly in memory. Multi-byte numbers go through the append helpers, low
 * byte first, and the block and help file builders stack on those. A temporary file owns its
 * folder and must outlive every use of its path. Nothing here checks its arguments, which lets
 * tests build damaged files on purpose.
 */
#include "help_fixtures.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace curvana {

// The first cast keeps only the low 8 bits, so 10000 (0x2710) goes out as 0x10, 0x27.
void Append16(Bytes& bytes, std::uint16_t value) {
  bytes.push_back(static_cast<std::uint8_t>(value));
  bytes.push_back(static_cast<std::uint8_t>(value >> 8));
}

void Append32(Bytes& bytes, std::uint32_t value) {
  Append16(bytes, static_cast<std::uint16_t>(value));
  Append16(bytes, static_cast<std::uint16_t>(value >> 16));
}

void AppendText(Bytes& bytes, const std::string& text) {
  bytes.insert(bytes.end(), text.begin(), text.end());
}

// The length counts the bytes behind this 8-byte header. It is signed so that a test can ask for a
// negative one: -8 is stored as F8 FF FF FF.
Bytes BlockHeader(std::uint16_t kind, std::int32_t length) {
  Bytes bytes = {'F', 'B'};
  Append16(bytes, kind);
  Append32(bytes, static_cast<std::uint32_t>(length));
  return bytes;
}

// The payload is a length byte and the text, hence size() + 1: "A" gives length 2, then 1, 'A'.
// One byte holds the count, so a title may have at most 255 bytes.
Bytes TitleBlock(const std::string& title) {
  Bytes bytes = BlockHeader(0x1001, static_cast<std::int32_t>(title.size() + 1));
  bytes.push_back(static_cast<std::uint8_t>(title.size()));
  AppendText(bytes, title);
  return bytes;
}

// Contexts are written in the order given, so pass them ascending, as the index lookup expects.
Bytes SmallHelpFile(const std::vector<std::uint16_t>& contexts) {
  Bytes bytes = {'F', 'B', 'H', 'F'};
  Append32(bytes, 0);  // the size, filled in below
  Append32(bytes, 18);
  Append16(bytes, 10000);  // an empty topic at 12
  Append16(bytes, 0);
  Append16(bytes, 0);
  Append16(bytes, 10001);  // the index at 18
  // The used count comes first and the capacity second; equal values mean an index without spare
  // entries.
  Append16(bytes, static_cast<std::uint16_t>(contexts.size()));
  Append16(bytes, static_cast<std::uint16_t>(contexts.size()));
  for (const std::uint16_t context : contexts) Append16(bytes, context);
  for (std::size_t i = 0; i < contexts.size(); ++i) Append32(bytes, 12);
  // The size field leaves out the first 8 bytes: with one context the file has 30 bytes and the
  // field says 22.
  const auto size = static_cast<std::uint32_t>(bytes.size() - 8);
  for (int i = 0; i < 4; ++i) bytes[4 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(size >> (8 * i));
  return bytes;
}

TempFile::TempFile(const Bytes& bytes, const std::string& name) {
  std::string pattern = (std::filesystem::temp_directory_path() / "curvana-help-XXXXXX").string();
  // mkdtemp replaces the X characters in the buffer itself, which is why pattern is a modifiable
  // string. On failure folder_ stays empty and the destructor removes nothing.
  folder_ = ::mkdtemp(pattern.data()) ? pattern : std::string();
  path_ = folder_ + "/" + name;
  std::ofstream out(path_, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

TempFile::~TempFile() {
  std::error_code ignored;
  // The error_code overload reports a failed removal in ignored instead of throwing out of the
  // destructor.
  if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
}

// A file that cannot be opened gives an empty vector, so callers that need content check the size.
Bytes ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::unique_ptr<TTopic> MakeTopic(const std::vector<std::pair<int, std::string>>& paragraphs,
                                  const std::vector<TTopicReference>& refs) {
  auto topic = std::make_unique<TTopic>();
  for (const auto& [reflow, text] : paragraphs)
    topic->AppendParagraph(std::make_unique<TTopicParagraph>(static_cast<std::uint8_t>(reflow), text));
  topic->Refs = refs;
  return topic;
}

std::vector<std::string> AllLines(TTopic& topic, int width) {
  // The width comes first because the number of lines depends on it. Lines count from 1, and the
  // topic keeps this width afterwards.
  topic.SetWrapWidth(width);
  std::vector<std::string> lines;
  const int count = topic.LineCount();
  for (int n = 1; n <= count; ++n) lines.push_back(topic.LineText(n));
  return lines;
}

}  // namespace curvana
