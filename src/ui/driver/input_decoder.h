// Turns the bytes a terminal sends into keyboard and mouse events with PC key
// codes, typed characters read in the terminal's codeset (UTF-8, or single
// bytes) and given as CP437. Pure: it is given bytes and the time, and never
// touches a terminal, so every key form can be checked with a table of byte
// sequences.
// Terminal replies (device attributes, cursor position, graphics protocol
// answers) are not input: each is consumed whole and gives no event.
// A bracketed paste (ESC [ 200 ~ text ESC [ 201 ~) gives one evPaste for
// each character of its text as it arrives, never a key: newlines, tabs and
// every other control byte (an ESC and what follows it is text) are dropped,
// characters are mapped to CP437 as typed text is.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "terminal/charset.h"
#include "ui/driver/event.h"

namespace curvana {

class InputDecoder {
 public:
  // How long a lone ESC (or any unfinished sequence) waits for its next byte
  // before it counts as the Esc key (or is dropped).
  static constexpr std::uint64_t kEscTimeoutMs = 25;
  // How long the start of a terminal reply waits for its rest: a reply split
  // across reads (a slow link) must not be cut and its tail typed as keys.
  static constexpr std::uint64_t kReplyTimeoutMs = 1000;
  // Longest sequence kept while waiting for its end; longer ones are dropped
  // up to their end.
  static constexpr std::size_t kMaxSequence = 4096;
  // Most characters a paste gives: no input line holds more, and the rest
  // of a longer one is dropped rather than queued.
  static constexpr std::size_t kMaxPaste = 255;

  // The codeset typed characters come in (UTF-8 until told otherwise).
  void SetCodeset(Codeset codeset) { codeset_ = codeset; }

  // Takes bytes that arrived at nowMs and decodes every complete event in them.
  void Feed(std::string_view bytes, std::uint64_t nowMs);
  // Settles an unfinished sequence whose time-out has run out by nowMs: a
  // lone ESC becomes the Esc key, ESC O and ESC P become Alt-O and Alt-P,
  // anything else is dropped. A paste whose end has not come within a
  // reply's time-out of its last byte is over: what follows is typed again.
  void Expire(std::uint64_t nowMs);
  // Milliseconds from nowMs until Expire has something to settle; -1 when
  // no byte is waiting and no paste is under way.
  int MsUntilExpiry(std::uint64_t nowMs) const;

  // Takes the oldest decoded event; false when there is none.
  bool Next(TEvent& event);
  bool HasEvent() const { return !events_.empty(); }

  // Drops the unfinished sequence and a paste under way, and forgets the
  // mouse buttons held.
  void Reset();

 private:
  // Outcome of looking at the front of the pending bytes.
  struct Step {
    enum Kind { kIncomplete, kConsumed } kind;
    std::size_t length;
  };

  void Decode();
  // The time-out of what is pending: a reply's, or the Esc key's.
  std::uint64_t TimeoutMs() const;
  // Drops the rest of an overlong control sequence up to its final byte, or
  // of a string up to its end (BEL or ST); false while the end has not come.
  bool SkipRest();
  Step DecodeOne(std::string_view in);
  Step DecodeEscape(std::string_view in);
  Step DecodeCsi(std::string_view in);
  Step DecodeSs3(std::string_view in);
  Step DecodeString(std::string_view in);
  // One character of a paste, or its end.
  Step DecodePasted(std::string_view in);
  // A character beyond ASCII in the codeset; cp437 is its code page 437
  // form, 0 when it has none.
  Step DecodeCharacter(std::string_view in, std::uint8_t& cp437);
  // A UTF-8 character; cp437 is its code page 437 form, 0 when it has none.
  Step DecodeUtf8(std::string_view in, std::uint8_t& cp437);
  void CsiKey(char final, std::string_view params);
  void Mouse(std::string_view params, bool release);
  // b: button (0 left, 1 middle, 2 right, 3 none) + 4 Shift + 8 Alt + 16 Ctrl
  // + 32 motion + 64 wheel (then 0 up, 1 down, 2 and 3 sideways); x and y
  // count cells from 1.
  void MouseReport(int b, int x, int y, bool release);
  void Key(std::uint16_t code);
  void Pasted(std::uint8_t cp437);

  Codeset codeset_ = Codeset::kUtf8;
  std::string pending_;
  // Inside an overlong sequence that is being dropped.
  enum class Skipping { kNothing, kString, kControlSequence } skipping_ = Skipping::kNothing;
  std::uint64_t lastByteMs_ = 0;
  std::uint8_t buttons_ = 0;
  bool pasting_ = false;         // between a paste's start and its end
  std::size_t pastedCount_ = 0;  // characters the paste has given
  std::deque<TEvent> events_;
};

}  // namespace curvana
