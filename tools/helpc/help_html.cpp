#include "help_html.h"

#include <vector>

#include "base/cp437.h"

namespace curvana {
namespace {

// The help window's colours: text black on cyan, links yellow, the selected
// link yellow on blue (here: under the pointer), highlights blue, note links
// light green; the frame white on cyan.
constexpr const char* kStyle = R"(body { background: #000; margin: 0; font-family: monospace; }
main { background: #00AAAA; color: #000; max-width: 80ch; margin: 1em auto; padding: 0 1ch;
       border: 3px double #FFFFFF; }
h1 { color: #FFFFFF; text-align: center; font-size: 100%; margin: 0.3em 0; }
section { border-top: 1px solid #55FFFF; padding: 0.2em 0; }
pre { margin: 0; font: inherit; white-space: pre-wrap; }
p { margin: 0; }
p.empty { height: 1.2em; }
a.link { color: #FFFF55; text-decoration: none; }
a.link:hover, a.link:focus { background: #0000AA; }
a.note { color: #55FF55; text-decoration: none; }
span.highlight { color: #0000AA; }
)";

void AppendEscaped(std::string& out, std::string_view utf8) {
  for (char c : utf8) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
}

std::string OpenReference(const TTopicReference& ref) {
  if (ref.Target == -1) return "<span class=\"highlight\">";
  const std::string cls = ref.Target < 0 ? "note" : "link";
  return "<a class=\"" + cls + "\" href=\"#" + HtmlAnchor(ref.Target) + "\">";
}

std::string CloseReference(const TTopicReference& ref) {
  return ref.Target == -1 ? "</span>" : "</a>";
}

// Writes the topic's text with its references; offsets count over the whole
// topic's text (1-based), as the references do.
class BodyWriter {
 public:
  explicit BodyWriter(const TTopic& topic) : topic_(topic) {}

  // A kept paragraph as preformatted lines, a reflowed one as a paragraph a
  // stored line (an empty one keeps its height).
  std::string Body() {
    for (const TTopicParagraph* p = topic_.ParagraphList.get(); p; p = p->Next.get()) {
      const bool kept = p->Reflow == 0;
      std::vector<std::string> lines;
      std::string line;
      for (char c : p->Text) {
        if (c == kCr) {
          Step();
          lines.push_back(std::move(line));
          line.clear();
        } else {
          Character(c, line);
        }
      }
      if (!line.empty() || lines.empty()) lines.push_back(std::move(line));
      CloseOpenSpan(lines.back());
      if (kept) {
        out_ += "<pre>";
        for (std::size_t i = 0; i < lines.size(); ++i) out_ += (i ? "\n" : "") + lines[i];
        out_ += "</pre>\n";
      } else {
        for (const std::string& l : lines)
          out_ += l.empty() ? "<p class=\"empty\"></p>\n" : "<p>" + l + "</p>\n";
      }
    }
    return std::move(out_);
  }

 private:
  // Moves past one character of the text; opens a span that starts there.
  void Step() {
    ++offset_;
    if (spanLeft_ > 0) return;
    while (ref_ < topic_.Refs.size() && topic_.Refs[ref_].TextOffset < offset_) ++ref_;
  }
  void Character(char c, std::string& line) {
    Step();
    if (spanLeft_ == 0 && ref_ < topic_.Refs.size() && topic_.Refs[ref_].TextOffset == offset_ &&
        topic_.Refs[ref_].SpanLength > 0) {
      line += OpenReference(topic_.Refs[ref_]);
      spanLeft_ = topic_.Refs[ref_].SpanLength;
    }
    AppendEscaped(line, c == kSpanBlank ? std::string(" ") : Cp437ToUtf8(std::string(1, c)));
    if (spanLeft_ > 0 && --spanLeft_ == 0) line += CloseReference(topic_.Refs[ref_++]);
  }
  // A span that would run past its paragraph ends with it.
  void CloseOpenSpan(std::string& line) {
    if (spanLeft_ == 0) return;
    line += CloseReference(topic_.Refs[ref_++]);
    spanLeft_ = 0;
  }

  const TTopic& topic_;
  std::string out_;
  std::size_t ref_ = 0;
  int offset_ = 0;
  int spanLeft_ = 0;
};

}  // namespace

std::string HtmlAnchor(int context) {
  return "c" + std::to_string(context);
}

std::string HelpHtml(const CompiledHelp& help) {
  std::string title;
  AppendEscaped(title, Cp437ToUtf8(help.title.value_or("")));
  std::string out =
      "<!DOCTYPE html>\n<html lang=\"es\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + title +
      "</title>\n<style>\n" + kStyle + "</style>\n</head>\n<body>\n<main>\n<h1>" + title +
      "</h1>\n";
  for (const CompiledTopic& topic : help.topics) {
    out += "<section";
    for (std::size_t i = 0; i < topic.contexts.size(); ++i) {
      const int context = static_cast<std::int16_t>(topic.contexts[i]);
      if (i == 0) {
        out += " id=\"" + HtmlAnchor(context) + "\">\n";
      } else {
        out += "<span id=\"" + HtmlAnchor(context) + "\"></span>\n";
      }
    }
    if (topic.contexts.empty()) out += ">\n";
    out += BodyWriter(*topic.page).Body();
    out += "</section>\n";
  }
  out += "</main>\n</body>\n</html>\n";
  return out;
}

}  // namespace curvana
