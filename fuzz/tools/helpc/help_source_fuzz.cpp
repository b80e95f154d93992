// Any text as a help source: the compiler must never crash; each error
// names a line of the source; and what it accepts keeps the format's
// promises (contexts once each, references in order inside their topic's
// text and never across a line end, links only to contexts that exist,
// kept lines within the help window; for the window's topics and the
// page's alike), is written as a help file that the
// program reads back as it was compiled, and becomes a web page whose tags
// nest and whose links all lead to an anchor of the page.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/require.h"
#include "fuzz/tags_nest.h"
#include "help/block_stream.h"
#include "help/help_texts.h"
#include "help/topic_file.h"
#include "help_html.h"
#include "help_output.h"
#include "help_source.h"

namespace {

using namespace curvana;
using fuzz::Require;

const std::string kSourceName = "topics.txt";

const std::string& HelpPath() {
  static const std::string kPath = "/tmp/help_source_fuzz." + std::to_string(getpid());
  return kPath;
}

void CheckErrors(const std::vector<std::string>& errors, std::string_view text) {
  const std::size_t lines =
      static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
  for (const std::string& message : errors) {
    Require(message.starts_with(kSourceName + ":"), "an error names the source");
    const std::size_t line = std::strtoul(message.c_str() + kSourceName.size() + 1, nullptr, 10);
    Require(line >= 1 && line <= lines, "an error names a line of the source");
  }
}

// The topic's text: its paragraphs one after the other.
std::string TopicText(const TTopic& topic) {
  std::string text;
  for (const TTopicParagraph* p = topic.ParagraphList.get(); p; p = p->Next.get()) {
    Require(p->Text.empty() || p->Text.back() == kCr, "a stored line ends with CR");
    text += p->Text;
  }
  return text;
}

// One form of a topic (the window's or the page's).
void CheckTopic(TTopic& topic, const std::set<std::uint16_t>& contexts) {
  const std::string text = TopicText(topic);
  int end = 0;
  for (const TTopicReference& ref : topic.Refs) {
    Require(ref.TextOffset > end, "references in order, apart");
    end = ref.TextOffset + ref.SpanLength - 1;
    Require(end <= static_cast<int>(text.size()), "a reference inside its topic's text");
    const std::string_view span = std::string_view(text).substr(ref.TextOffset - 1, ref.SpanLength);
    Require(span.find(kCr) == std::string_view::npos, "a span within one line");
    Require(span.find(' ') == std::string_view::npos, "a span's blanks kept together");
    if (ref.Target != -1)
      Require(contexts.contains(static_cast<std::uint16_t>(ref.Target)), "a link that leads on");
  }
  for (const TTopicParagraph* p = topic.ParagraphList.get(); p; p = p->Next.get()) {
    if (p->Reflow != 0) continue;
    for (std::size_t start = 0, cr; (cr = p->Text.find(kCr, start)) != std::string::npos;
         start = cr + 1)
      Require(cr - start <= static_cast<std::size_t>(kKeptLineWidth), "a kept line that fits");
  }
}

void CheckCompiled(const CompiledHelp& help) {
  std::set<std::uint16_t> contexts;
  for (const CompiledTopic& topic : help.topics) {
    Require(!topic.contexts.empty(), "a topic has a context");
    for (const std::uint16_t context : topic.contexts) {
      Require(context != 0x7FFF && context != 0xFFFF, "a context of a topic or a note");
      Require(contexts.insert(context).second, "a context used once");
    }
  }
  Require(help.capacity >= static_cast<int>(contexts.size()), "room for every context");
  Require(!help.title || help.title->size() <= 255, "a title that fits its block");
  for (const CompiledTopic& topic : help.topics) {
    CheckTopic(*topic.topic, contexts);
    CheckTopic(*topic.page, contexts);
  }
}

bool SameTopic(const TTopic& a, const TTopic& b) {
  const TTopicParagraph* p = a.ParagraphList.get();
  const TTopicParagraph* q = b.ParagraphList.get();
  for (; p && q; p = p->Next.get(), q = q->Next.get())
    if (p->Reflow != q->Reflow || p->Text != q->Text) return false;
  if (p || q || a.Refs.size() != b.Refs.size()) return false;
  for (std::size_t i = 0; i < a.Refs.size(); ++i) {
    const TTopicReference& r = a.Refs[i];
    const TTopicReference& s = b.Refs[i];
    if (r.Target != s.Target || r.TextOffset != s.TextOffset || r.SpanLength != s.SpanLength)
      return false;
  }
  return true;
}

// The help file as the program opens it: every context leads to its topic.
void CheckWritten(const CompiledHelp& help) {
  std::string error;
  Require(WriteHelpFile(help, HelpPath(), error), "the help file written");
  std::unique_ptr<TTopicFile> file = OpenTopicFile(OpenBlock(HelpPath(), bkHelpFile));
  Require(file->Source->Status() == stOk && !file->Unsaved, "the help file opens");
  Require(file->TopicIndex->Capacity() == help.capacity, "the index as large as asked");
  for (const CompiledTopic& topic : help.topics) {
    for (const std::uint16_t context : topic.contexts) {
      const std::unique_ptr<TTopic> read = file->ReadTopicAt(file->TopicPosition(context));
      Require(read && SameTopic(*read, *topic.topic), "a topic read back as compiled");
    }
  }
  CloseTopicFile(*file);
  const std::string title = ReadHelpTitle(HelpPath());
  if (help.title && !help.title->empty()) Require(title == *help.title, "the title read back");
}

// The page's tags nest, and every link has its anchor (the page's texts
// are escaped: a quote stands only around a value).
void CheckPage(const std::string& page) {
  Require(fuzz::TagsNest(page, {"meta"}), "the page's tags nest");
  std::set<std::string> ids, targets;
  for (const auto& [attribute, into] : {std::pair{std::string_view(" id=\""), &ids},
                                        std::pair{std::string_view(" href=\"#"), &targets}}) {
    for (std::size_t at = page.find(attribute); at != std::string::npos;
         at = page.find(attribute, at + 1)) {
      const std::size_t from = at + attribute.size();
      into->insert(page.substr(from, page.find('"', from) - from));
    }
  }
  for (const std::string& target : targets) Require(ids.contains(target), "a link to an anchor");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> errors;
  const CompiledHelp help = CompileHelpSource(text, kSourceName, errors);
  CheckErrors(errors, text);
  if (!errors.empty()) return 0;
  CheckCompiled(help);
  CheckWritten(help);
  CheckPage(HelpHtml(help));
  return 0;
}
