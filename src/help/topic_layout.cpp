// The layout of a topic's text into display lines.
#include <algorithm>

#include "help/topic.h"

namespace curvana {

namespace {

// The search for the end of a stored line looks this far ahead at most.
constexpr int kLookAhead = 256;

// Blanks for line breaking; byte 255 (inside spans) is not one.
bool IsBlank(char c) {
  return c == ' ' || c == kCr || c == '\n';
}

}  // namespace

void TTopic::SetWrapWidth(int width) {
  const auto wrap = static_cast<std::int16_t>(std::clamp(width, 0, 32767));
  // Lines cached for another width would be wrong.
  if (wrap != WrapWidth) CacheLine_ = kNoCachedLine;
  WrapWidth = wrap;
}

std::string TTopic::BreakLine(const TTopicParagraph& paragraph, int& offset) const {
  const std::string& text = paragraph.Text;
  const int size = paragraph.Size();
  if (offset < 0 || offset >= size) return {};
  const int width = WrapWidth;
  const int window = std::min(size - offset, kLookAhead);
  int i = window;
  for (int k = 0; k < window; ++k) {
    if (text[offset + k] == kCr) {
      i = k + 1;
      break;
    }
  }
  if (i > width && paragraph.Reflow != 0) {
    // More than the width remains in this run, so offset + width is inside
    // the text.
    int end = offset + width;
    while (end > offset && !IsBlank(text[end])) --end;
    if (end == offset) {
      // No blank within the width: the line is the whole word.
      end = offset + width;
      while (end < size && !IsBlank(text[end])) ++end;
      if (end < size) ++end;
    } else {
      ++end;  // the blank stays at the end of this line
    }
    i = end - offset;
  }
  std::string line = text.substr(static_cast<std::size_t>(offset), static_cast<std::size_t>(i));
  if (!line.empty() && line.back() == kCr) line.pop_back();
  offset += i;
  return line;
}

std::string TTopic::LineText(int n) {
  int k = n;
  const TTopicParagraph* paragraph = ParagraphList.get();
  int offset = 0;
  if (CacheLine_ < n && CacheParagraph_ != nullptr) {
    k = n - CacheLine_;
    paragraph = CacheParagraph_;
    offset = CacheOffset_;
  }
  for (; paragraph != nullptr; paragraph = paragraph->Next.get(), offset = 0) {
    while (offset < paragraph->Size()) {
      std::string line = BreakLine(*paragraph, offset);
      if (--k == 0) {
        CacheLine_ = n;
        CacheParagraph_ = paragraph;
        CacheOffset_ = offset;
        return line;
      }
    }
  }
  CacheLine_ = kNoCachedLine;
  return {};
}

int TTopic::LineCount() const {
  int count = 0;
  for (const TTopicParagraph* p = ParagraphList.get(); p != nullptr; p = p->Next.get()) {
    int offset = 0;
    while (offset < p->Size()) {
      BreakLine(*p, offset);
      ++count;
    }
  }
  return count;
}

TReferencePlace TTopic::LocateReference(int i) const {
  if (i < 1 || i > RefCount()) return {};
  const TTopicReference& reference = Refs[static_cast<std::size_t>(i - 1)];
  const int target = reference.TextOffset;
  int base = 0;
  int offset = 0;
  int lineStart = 0;
  int line = 0;
  const TTopicParagraph* paragraph = ParagraphList.get();
  while (base + offset < target && paragraph != nullptr) {
    // An empty paragraph shows no line.
    if (paragraph->Size() > 0) {
      lineStart = base + offset;
      BreakLine(*paragraph, offset);
      ++line;
    }
    if (offset >= paragraph->Size()) {
      base += paragraph->Size();
      paragraph = paragraph->Next.get();
      offset = 0;
    }
  }
  return {target - lineStart - 1, line, reference.SpanLength, reference.Target};
}

void TTopic::SelectNextReference(int& selection) const {
  const int count = RefCount();
  if (count <= 0) return;
  const int start = selection > 0 && selection <= count ? selection : count;
  if (selection < 0 || selection > count) selection = 0;
  do {
    if (++selection > count) selection = 1;
  } while (Refs[static_cast<std::size_t>(selection - 1)].Target < 0 && selection != start);
}

void TTopic::SelectPreviousReference(int& selection) const {
  const int count = RefCount();
  if (count <= 0) return;
  const int start = selection > 0 && selection <= count ? selection : 1;
  if (selection < 1 || selection > count) selection = count + 1;
  do {
    if (--selection < 1) selection = count;
  } while (Refs[static_cast<std::size_t>(selection - 1)].Target < 0 && selection != start);
}

}  // namespace curvana
