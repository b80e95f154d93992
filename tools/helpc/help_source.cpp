/*
 * Compiles a help source in one pass over its lines, then checks what needs the whole text: link
 * targets and the index capacity. Text lines are only collected until the next directive or the
 * end of the source closes the paragraph; then markup is taken out line by line, lines are joined,
 * and the result is appended to the window form of the current topic, the page form or both.
 * Problems are added to the caller's error list and reading goes on, so one run can tell several.
 * The lines are views into the source text, which has to outlive the run.
 */
#include "help_source.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <set>

#include "base/cp437.h"

namespace curvana {

namespace {

// Offsets are stored as signed 16-bit and span lengths as unsigned 8-bit numbers; these two limits
// keep the casts in AppendParagraph from changing a value.
constexpr int kMaxTextOffset = 32767;
constexpr int kMaxSpanLength = 255;
constexpr std::size_t kMaxParagraphSize = 65535;
constexpr std::size_t kMaxTitleLength = 255;

enum class Directive { kNone, kTopic, kKeep, kReflow, kTitle, kCapacity, kUnknown };

// Where a paragraph shows: in the help window and on the web page, or in
// one of them.
enum class Audience { kBoth, kWindow, kPage };

// A span of a line: where it starts in the line's CP437 text.
struct Span {
  int start = 0;
  int length = 0;
  // -1 marks a highlight that leads nowhere, which is why Context refuses -1 as a number.
  std::int16_t target = -1;
  // Kept because lines are joined before offsets are checked, and an error there still has to name
  // the span's own line.
  int line = 0;
};

// One source line of a paragraph after the markup is taken out.
struct MarkedLine {
  std::string text;  // CP437
  std::vector<Span> spans;
};

struct Link {
  // The unsigned form, as in the keys of contexts_: note context -2 is 65534 in both.
  std::uint16_t target;
  int line;
};

class Compiler {
 public:
  Compiler(const std::string& fileName, std::vector<std::string>& errors)
      : fileName_(fileName), errors_(errors) {}

  CompiledHelp Run(std::string_view text);

 private:
  void Fail(int line, const std::string& message) {
    std::string error = fileName_ + ":" + std::to_string(line) + ": " + message;
    // A paragraph for both forms of a topic is checked in each; its errors
    // are told once.
    if (reported_.insert(error).second) errors_.push_back(std::move(error));
  }
  void OnDirective(Directive kind, std::string_view argument, int line);
  void AddContexts(std::string_view argument, int line);
  void FinishParagraph();
  // False means the error has already been told; callers then drop the line.
  bool Mark(std::string_view utf8, int line, MarkedLine& out);
  void AddToParagraph(MarkedLine marked, std::string& text, std::vector<Span>& spans);
  // Appends a finished paragraph to topic, whose text so far is textSize bytes.
  void AppendParagraph(TTopic& topic, int& textSize, const std::string& text,
                       const std::vector<Span>& spans);

  const std::string& fileName_;
  std::vector<std::string>& errors_;
  // Every message told so far, with file and line.
  std::set<std::string> reported_;
  CompiledHelp help_;
  std::map<std::uint16_t, int> contexts_;  // context and the line that gave it
  // Links wait here until the end of the source, since one may lead to a topic that comes later.
  std::vector<Link> links_;
  // Stays 0 without a .capacity line; the capacity then equals the contexts used, so no message
  // can show the 0.
  int capacityLine_ = 0;
  std::optional<int> capacity_;
  // The paragraph being read: whether it is open, its kind, its lines.
  bool inParagraph_ = false;
  bool reflow_ = false;
  Audience audience_ = Audience::kBoth;
  // Raw lines with their numbers, markup still in them.
  std::vector<std::pair<std::string_view, int>> lines_;
  // Bytes of the current topic's paragraphs so far, in each form.
  int windowTextSize_ = 0;
  // Kept apart from the window's count because a paragraph for one form moves the offsets in that
  // form only.
  int pageTextSize_ = 0;
};

bool IsBlankText(std::string_view text) {
  return text.find_first_not_of(' ') == std::string_view::npos;
}

// The word ends at the first blank and has to match a name exactly. Just that one blank is taken
// off, so the rest reaches the caller as written. For a text line argument is left untouched.
Directive DirectiveOf(std::string_view line, std::string_view& argument) {
  if (line.empty() || line[0] != '.') return Directive::kNone;
  const std::size_t end = line.find(' ');
  const std::string_view word = line.substr(0, end);
  argument = end == std::string_view::npos ? std::string_view() : line.substr(end + 1);
  static const std::pair<std::string_view, Directive> kNames[] = {
      {".topic", Directive::kTopic},       {".keep", Directive::kKeep},
      {".reflow", Directive::kReflow},     {".title", Directive::kTitle},
      {".capacity", Directive::kCapacity},
  };
  for (const auto& [name, kind] : kNames)
    if (word == name) return kind;
  return Directive::kUnknown;
}

// A whole decimal number, optionally negative.
std::optional<int> Number(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check refuses "12x", which from_chars would read as 12; a number too large for an int
  // comes back as an error. Leading blanks and a plus sign are refused too.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return {};
  return value;
}

// A help context: 0..32766 for a topic, -32768..-2 for a note topic.
std::optional<std::uint16_t> Context(std::string_view text) {
  const std::optional<int> value = Number(text);
  if (!value || *value < -32768 || *value > 32766 || *value == -1) return {};
  // Negative contexts wrap to the upper half: -32768 becomes 32768 and -2 becomes 65534. 65535
  // would be -1 and cannot occur.
  return static_cast<std::uint16_t>(*value);
}

CompiledHelp Compiler::Run(std::string_view text) {
  int number = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    // Counted before comments are skipped, so that messages give the line as an editor shows it.
    ++number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Comes before the paragraph test, so a comment inside a paragraph neither ends it nor leaves
    // an empty line in it.
    if (!line.empty() && line[0] == '#') continue;
    std::string_view argument;
    const Directive kind = DirectiveOf(line, argument);
    if (kind != Directive::kNone) {
      OnDirective(kind, argument, number);
    } else if (inParagraph_) {
      lines_.emplace_back(line, number);
    } else if (!IsBlankText(line)) {
      Fail(number, help_.topics.empty() ? "text before the first .topic"
                                        : "text outside a paragraph (.keep or .reflow first)");
    }
  }
  // No directive follows the last paragraph, so it is closed here.
  FinishParagraph();
  for (const Link& link : links_) {
    // Links in both forms of a topic are checked alike, since Mark runs once per source line.
    if (!contexts_.contains(link.target))
      Fail(link.line, "a link to context " +
                          std::to_string(static_cast<std::int16_t>(link.target)) +
                          ", which no topic has");
  }
  const int used = static_cast<int>(contexts_.size());
  help_.capacity = capacity_.value_or(used);
  if (help_.capacity < used)
    Fail(capacityLine_, "capacity " + std::to_string(help_.capacity) + " is smaller than the " +
                            std::to_string(used) + " contexts used");
  // The result is moved out of the member, so a Compiler serves for one run.
  return std::move(help_);
}

void Compiler::OnDirective(Directive kind, std::string_view argument, int line) {
  // Has to come before anything else: the open paragraph belongs to the topic that is still last
  // in the list, and its kind and audience are about to be overwritten. Every directive ends a
  // paragraph, also an unknown one.
  FinishParagraph();
  switch (kind) {
    case Directive::kTopic:
      help_.topics.push_back({{}, std::make_unique<TTopic>(), std::make_unique<TTopic>()});
      // Offsets count from the start of a topic, in each form.
      windowTextSize_ = 0;
      pageTextSize_ = 0;
      AddContexts(argument, line);
      break;
    case Directive::kKeep:
    case Directive::kReflow:
      if (help_.topics.empty()) {
        Fail(line, "text before the first .topic");
        break;
      }
      if (argument.empty()) {
        audience_ = Audience::kBoth;
      } else if (argument == "window") {
        audience_ = Audience::kWindow;
      } else if (argument == "page") {
        audience_ = Audience::kPage;
      } else {
        Fail(line, "a paragraph is for the window or the page, not '" + std::string(argument) + "'");
        break;
      }
      inParagraph_ = true;
      reflow_ = kind == Directive::kReflow;
      break;
    case Directive::kTitle: {
      MarkedLine title;
      // Titles go through the same markup reader, so {{ gives one brace and the length below
      // counts CP437 bytes.
      if (!Mark(argument, line, title)) break;
      if (!title.spans.empty()) Fail(line, "a title has no spans");
      if (title.text.size() > kMaxTitleLength) Fail(line, "a title longer than 255 characters");
      help_.title = title.text;
      break;
    }
    case Directive::kCapacity: {
      const std::optional<int> value = Number(argument);
      if (!value || *value < 0 || *value > 65535) {
        Fail(line, "bad number '" + std::string(argument) + "'");
        break;
      }
      capacity_ = *value;
      capacityLine_ = line;
      break;
    }
    case Directive::kUnknown:
      Fail(line, "unknown directive (a text line that starts with a dot is written \\.)");
      break;
    case Directive::kNone:
      break;
  }
}

void Compiler::AddContexts(std::string_view argument, int line) {
  CompiledTopic& topic = help_.topics.back();
  // Keeps a topic whose number was already reported as bad from also being reported as having no
  // context.
  bool bad = false;
  while (!argument.empty()) {
    const std::size_t start = argument.find_first_not_of(' ');
    if (start == std::string_view::npos) break;
    argument.remove_prefix(start);
    // Without a further blank find gives npos, the largest value, and min turns it into the rest
    // of the argument.
    const std::size_t end = std::min(argument.find(' '), argument.size());
    const std::string_view word = argument.substr(0, end);
    argument.remove_prefix(end);
    const std::optional<std::uint16_t> context = Context(word);
    bad = bad || !context;
    if (!context) {
      Fail(line, "bad number '" + std::string(word) + "'");
    } else if (const auto known = contexts_.find(*context); known != contexts_.end()) {
      Fail(line, "context " + std::string(word) + " is used twice (first on line " +
                     std::to_string(known->second) + ")");
    } else {
      contexts_.emplace(*context, line);
      topic.contexts.push_back(*context);
    }
  }
  if (topic.contexts.empty() && !bad) Fail(line, ".topic without a context");
}

// Takes the markup out of one line: {text} a highlight, {text|N} a link,
// {{ and }} literal braces. Blanks inside a span become byte 255.
bool Compiler::Mark(std::string_view utf8, int line, MarkedLine& out) {
  out = {};
  const std::string text = Cp437(utf8);
  // The round trip finds characters the conversion could not keep. From here on one byte is one
  // character, so positions and lengths are character counts.
  if (Cp437ToUtf8(text) != utf8) {
    Fail(line, "a character without a CP437 form (or a control character)");
    return false;
  }
  bool inSpan = false;
  std::string span;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // Pairs are taken from the left before single braces are looked at, inside a span as well:
    // "{{x}}" gives the text {x} and no span.
    const bool doubled = i + 1 < text.size() && text[i + 1] == c;
    if ((c == '{' || c == '}') && doubled) {
      (inSpan ? span : out.text).push_back(c);
      ++i;
    } else if (c == '{') {
      if (inSpan) {
        Fail(line, "unbalanced braces: '{' inside a span");
        return false;
      }
      inSpan = true;
      span.clear();
    } else if (c == '}') {
      if (!inSpan) {
        Fail(line, "unbalanced braces: '}' without '{'");
        return false;
      }
      inSpan = false;
      // For "See {the index|16}." the span starts at 4, has length 9 and target 16; the bar and
      // the number never reach the text.
      Span marked{static_cast<int>(out.text.size()), 0, -1, line};
      // The last bar counts, so the shown text may hold bars itself: {a|b|16} shows a|b.
      const std::size_t bar = span.rfind('|');
      if (bar != std::string::npos) {
        const std::string number = span.substr(bar + 1);
        const std::optional<std::uint16_t> target = Context(number);
        if (!target) {
          Fail(line, "bad number '" + number + "'");
          return false;
        }
        marked.target = static_cast<std::int16_t>(*target);
        links_.push_back({*target, line});
        span.resize(bar);
      }
      // Done after the number is cut off, and one byte replaces one byte, so the length stays the
      // same.
      std::replace(span.begin(), span.end(), ' ', kSpanBlank);
      marked.length = static_cast<int>(span.size());
      if (marked.length > kMaxSpanLength) {
        Fail(line, "a span longer than 255 characters");
        return false;
      }
      out.text += span;
      out.spans.push_back(marked);
    } else {
      (inSpan ? span : out.text).push_back(c);
    }
  }
  if (inSpan) {
    Fail(line, "a span with a line end inside it");
    return false;
  }
  return true;
}

void Compiler::AddToParagraph(MarkedLine marked, std::string& text, std::vector<Span>& spans) {
  // Starts are moved by the length of the text before this line is added; adding the text first
  // would shift each span too far.
  for (Span span : marked.spans) {
    span.start += static_cast<int>(text.size());
    spans.push_back(span);
  }
  text += marked.text;
}

void Compiler::FinishParagraph() {
  if (!inParagraph_) return;
  inParagraph_ = false;
  while (!lines_.empty() && IsBlankText(lines_.back().first)) lines_.pop_back();
  std::string text;
  std::vector<Span> spans;
  bool inRun = false;  // reflow: a run of non-empty lines is being joined
  // In a reflowed paragraph the lines "a b", "c", an empty one and "d" become "a b c" CR CR "d"
  // CR: the first CR ends the run, the second is the empty line.
  for (auto [source, line] : lines_) {
    // Only the backslash goes; the dot stays as text. DirectiveOf has already seen the line with
    // its backslash and so took it for text.
    if (source.starts_with("\\.")) source.remove_prefix(1);
    if (reflow_ && IsBlankText(source)) {
      if (inRun) text.push_back(kCr);
      inRun = false;
      text.push_back(kCr);
      continue;
    }
    MarkedLine marked;
    if (!Mark(source, line, marked)) continue;
    if (!reflow_) {
      if (static_cast<int>(marked.text.size()) > kKeptLineWidth)
        Fail(line, "a kept line wider than " + std::to_string(kKeptLineWidth) + " characters");
      AddToParagraph(std::move(marked), text, spans);
      text.push_back(kCr);
      continue;
    }
    // Trailing blanks would double the blank that joins the lines. An empty
    // span among them stays at the end of the text that is kept, so that the
    // references keep their order.
    const std::size_t keep = marked.text.find_last_not_of(' ') + 1;
    marked.text.resize(keep);
    // For "word {}" the empty span starts at 5 while 4 characters are kept, so it moves to 4.
    for (Span& span : marked.spans) span.start = std::min(span.start, static_cast<int>(keep));
    if (inRun) text.push_back(' ');
    AddToParagraph(std::move(marked), text, spans);
    inRun = true;
  }
  if (inRun) text.push_back(kCr);
  const int firstLine = lines_.empty() ? 0 : lines_.front().second;
  // Cleared before the size check can return, or these lines would turn up in the next paragraph.
  lines_.clear();
  if (text.size() > kMaxParagraphSize) {
    Fail(firstLine, "a paragraph longer than 65535 bytes");
    return;
  }
  CompiledTopic& topic = help_.topics.back();
  // An empty paragraph is appended too. Each call works out its own offsets from the same spans.
  if (audience_ != Audience::kPage) AppendParagraph(*topic.topic, windowTextSize_, text, spans);
  if (audience_ != Audience::kWindow) AppendParagraph(*topic.page, pageTextSize_, text, spans);
}

void Compiler::AppendParagraph(TTopic& topic, int& textSize, const std::string& text,
                               const std::vector<Span>& spans) {
  for (const Span& span : spans) {
    // Offsets are 1-based and count the CRs: after a first paragraph "abc" CR of 4 bytes, a span
    // at the start of the next one gets 5. Spans arrive in text order, so Refs stays sorted, which
    // the page writer's forward search relies on.
    const int offset = textSize + span.start + 1;
    if (offset > kMaxTextOffset) {
      Fail(span.line, "a span beyond the first 32767 bytes of its topic");
      continue;
    }
    topic.Refs.push_back(
        {span.target, static_cast<std::int16_t>(offset), static_cast<std::uint8_t>(span.length)});
  }
  // Added only after the spans, which need the size before this paragraph. Text without spans may
  // run past the offset limit.
  textSize += static_cast<int>(text.size());
  topic.AppendParagraph(std::make_unique<TTopicParagraph>(reflow_ ? 1 : 0, text));
}

}  // namespace

CompiledHelp CompileHelpSource(std::string_view text, const std::string& fileName,
                               std::vector<std::string>& errors) {
  return Compiler(fileName, errors).Run(text);
}

}  // namespace curvana
