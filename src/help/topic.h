// A help topic: its paragraphs of CP437 text and its table of references
// (links, note links and highlighted spans), and the layout of that text
// into display lines for a given width.
//
// Text conventions: byte 13 (CR) ends a stored line; inside a span blanks
// are stored as byte 255, which shows as a blank but does not break a line;
// every paragraph starts a new display line.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/object.h"
#include "ui/stream.h"

namespace curvana {

// The bytes of the text conventions above.
inline constexpr char kCr = 13;
inline constexpr char kSpanBlank = '\xFF';

struct TTopicParagraph {
  TTopicParagraph() = default;
  TTopicParagraph(std::uint8_t reflow, std::string text) : Reflow(reflow), Text(std::move(text)) {}
  // Tears the rest of the list down one node at a time (no deep recursion).
  ~TTopicParagraph();
  TTopicParagraph(const TTopicParagraph&) = delete;
  TTopicParagraph& operator=(const TTopicParagraph&) = delete;

  std::uint16_t Size() const { return static_cast<std::uint16_t>(Text.size()); }

  std::unique_ptr<TTopicParagraph> Next;  // the following paragraph; none for the last
  std::uint8_t Reflow = 0;  // 0: lines as stored; otherwise re-broken at blanks to the width
  std::string Text;         // at most 65535 bytes; the layout sees no more
};

// A reference: a span of the topic's text and what it leads to.
struct TTopicReference {
  // 0..32766: a link to that help context; -32768..-2: a note link (the
  // note topic is indexed under the same 16 bits); -1: a highlight that
  // leads nowhere.
  std::int16_t Target = -1;
  // 1-based position of the span's first character over the texts of all
  // paragraphs concatenated (CR bytes included).
  std::int16_t TextOffset = 0;
  std::uint8_t SpanLength = 0;
};

inline constexpr int kReferenceSize = 5;  // bytes of a reference on a stream

// Where a reference lies in the display lines of its topic.
struct TReferencePlace {
  int column = 0;  // from 0
  int line = 0;    // from 1; 0 for a reference that does not exist
  int length = 0;
  std::int16_t target = -1;
};

class TTopic : public TObject {
 public:
  // An empty topic: no paragraphs, no references.
  TTopic() = default;

  // Links paragraph behind the last one (or as the first); its Next is
  // dropped.
  void AppendParagraph(std::unique_ptr<TTopicParagraph> paragraph);
  int RefCount() const { return static_cast<int>(Refs.size()); }

  // Layout. SetWrapWidth sets the width that reflowed paragraphs are broken
  // to (a width below 0 counts as 0).
  void SetWrapWidth(int width);
  // The display line of paragraph that starts at offset (0-based into its
  // text), without its final CR; offset moves to the start of the next
  // line. A line is cut only at a CR when Reflow is 0, and else after the
  // last blank within the width; a word longer than the width stays whole.
  std::string BreakLine(const TTopicParagraph& paragraph, int& offset) const;
  // Display line n (from 1); empty when the topic has fewer lines. Asking
  // for consecutive lines does not rescan the text (a line cache).
  std::string LineText(int n);
  int LineCount() const;
  // The place of reference i (1-based). A reference whose offset lies
  // outside the text gets a place outside the lines that show it.
  TReferencePlace LocateReference(int i) const;
  // Move a 1-based selection to the next (previous) reference with a
  // target of 0 or more, wrapping around; with none, the selection passes
  // over all references once and stops where it started (from 0: on the
  // last, or the first, reference).
  void SelectNextReference(int& selection) const;
  void SelectPreviousReference(int& selection) const;

  std::unique_ptr<TTopicParagraph> ParagraphList;  // file order
  std::vector<TTopicReference> Refs;               // ascending TextOffset
  std::int16_t WrapWidth = 0;

 private:
  // The line cache: CacheLine_ is the number of the line that ends at
  // CacheOffset_ in CacheParagraph_; kNoCachedLine when nothing is cached.
  static constexpr int kNoCachedLine = 32767;
  int CacheLine_ = kNoCachedLine;
  int CacheOffset_ = 0;
  const TTopicParagraph* CacheParagraph_ = nullptr;
};

// Process-wide: when set, the topic writer calls it for each reference to
// write its Target (two bytes) itself, for example after translating a
// symbolic target. None by default.
using TRefWriteHook = void (*)(TStream& stream, std::int16_t target);
extern TRefWriteHook RefWriteHook;

// The fields of a topic record (behind its object type number). A record
// that does not fit the stream leaves the stream in an error state.
std::unique_ptr<TTopic> ReadTopic(TStream& stream);
void WriteTopic(TStream& stream, const TTopic& topic);

}  // namespace curvana
