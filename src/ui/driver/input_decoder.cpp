#include "ui/driver/input_decoder.h"

#include <algorithm>
#include <array>

#include "base/cp437.h"
#include "terminal/answers.h"
#include "ui/driver/keys.h"

namespace curvana {
namespace {

constexpr char kEscChar = '\x1b';
// The end of a bracketed paste (its start is CSI 200 ~).
constexpr std::string_view kPasteEnd = "\x1b[201~";

// Terminal modifier parameter (1 + bits: 1 Shift, 2 Alt, 4 Ctrl) reduced to
// the one the PC key codes tell apart.
enum class Modifier { kNone, kShift, kCtrl, kAlt };

Modifier ModifierOf(int param) {
  const int bits = param > 1 ? param - 1 : 0;
  if (bits & 2) return Modifier::kAlt;
  if (bits & 4) return Modifier::kCtrl;
  if (bits & 1) return Modifier::kShift;
  return Modifier::kNone;
}

// Scan codes of F1..F12 plain, with Shift, Ctrl and Alt.
constexpr std::array<std::array<std::uint8_t, 12>, 4> kFunctionScan = {{
    {0x3B, 0x3C, 0x3D, 0x3E, 0x3F, 0x40, 0x41, 0x42, 0x43, 0x44, 0x85, 0x86},
    {0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5A, 0x5B, 0x5C, 0x5D, 0x87, 0x88},
    {0x5E, 0x5F, 0x60, 0x61, 0x62, 0x63, 0x64, 0x65, 0x66, 0x67, 0x89, 0x8A},
    {0x68, 0x69, 0x6A, 0x6B, 0x6C, 0x6D, 0x6E, 0x6F, 0x70, 0x71, 0x8B, 0x8C},
}};

std::uint16_t FunctionKey(int number, Modifier mod) {
  if (number < 1 || number > 12) return kbNoKey;
  return static_cast<std::uint16_t>(kFunctionScan[static_cast<int>(mod)][number - 1] << 8);
}

// The editing and cursor keys, plain (Shift gives the same code), with Ctrl
// and with Alt, as the PC enhanced keyboard reports them.
enum class Nav { kUp, kDown, kRight, kLeft, kHome, kEnd, kPgUp, kPgDn, kIns, kDel };

std::uint16_t NavKey(Nav key, Modifier mod) {
  struct Codes {
    std::uint16_t plain, ctrl, alt;
  };
  static constexpr std::array<Codes, 10> kCodes = {{
      {kbUp, 0x8D00, 0x9800},
      {kbDown, 0x9100, 0xA000},
      {kbRight, 0x7400, 0x9D00},
      {kbLeft, 0x7300, 0x9B00},
      {kbHome, 0x7700, 0x9700},
      {kbEnd, 0x7500, 0x9F00},
      {kbPgUp, 0x8400, 0x9900},
      {kbPgDn, 0x7600, 0xA100},
      {kbIns, 0x9200, 0xA200},
      {kbDel, 0x9300, 0xA300},
  }};
  const Codes& c = kCodes[static_cast<int>(key)];
  return mod == Modifier::kCtrl ? c.ctrl : mod == Modifier::kAlt ? c.alt : c.plain;
}

constexpr int kMaxParam = 99999;

// Splits "a;b;c" into numbers; an empty field is -1. Sub-parameters after a
// colon are ignored. Returns how many fields there were.
int ParseParams(std::string_view params, std::array<int, 4>& out) {
  out.fill(-1);
  int count = 0;
  std::size_t i = 0;
  while (true) {
    int value = -1;
    while (i < params.size() && params[i] >= '0' && params[i] <= '9') {
      value = std::min((value < 0 ? 0 : value) * 10 + (params[i] - '0'), kMaxParam);
      ++i;
    }
    while (i < params.size() && params[i] != ';') ++i;
    if (count < static_cast<int>(out.size())) out[count] = value;
    ++count;
    if (i >= params.size()) break;
    ++i;
  }
  return count;
}

// ECMA-48's byte classes of a control sequence: parameter (0x30..0x3F) and
// intermediate (0x20..0x2F) bytes, then one final byte (0x40..0x7E).
constexpr bool IsParameterOrIntermediate(char c) {
  return c >= 0x20 && c <= 0x3F;
}
constexpr bool IsFinal(char c) {
  return c >= 0x40 && c <= 0x7E;
}

// Alt with a digit, '-' or '='; 0 when there is no PC code for it.
std::uint16_t AltSymbolKey(char c) {
  if (c >= '1' && c <= '9') return static_cast<std::uint16_t>((0x78 + (c - '1')) << 8);
  if (c == '0') return 0x8100;
  if (c == '-') return 0x8200;
  if (c == '=') return 0x8300;
  if (c == '\x7f' || c == '\b') return 0x0E00;
  return 0;
}

std::uint16_t PrintableKey(std::uint8_t ch) {
  if (ch == ' ') return kbSpace;
  return static_cast<std::uint16_t>((LetterScanCode(static_cast<char>(ch)) << 8) | ch);
}

// Length of the UTF-8 sequence that begins with lead; 0 for a byte that
// cannot begin one.
std::size_t Utf8Length(std::uint8_t lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return lead >= 0xC2 ? 2 : 0;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return lead <= 0xF4 ? 4 : 0;
  return 0;
}

}  // namespace

void InputDecoder::Feed(std::string_view bytes, std::uint64_t nowMs) {
  if (bytes.empty()) return;
  pending_.append(bytes);
  lastByteMs_ = nowMs;
  Decode();
}

std::uint64_t InputDecoder::TimeoutMs() const {
  // A paste waits for its end as long as a reply does.
  const bool reply = pasting_ || skipping_ != Skipping::kNothing ||
                     pending_.starts_with("\x1b[?") || pending_.starts_with("\x1b[>") ||
                     pending_.starts_with("\x1b_") || pending_.starts_with("\x1b]") ||
                     (pending_.size() > 2 && pending_.starts_with("\x1bP"));
  return reply ? kReplyTimeoutMs : kEscTimeoutMs;
}

void InputDecoder::Expire(std::uint64_t nowMs) {
  if ((pending_.empty() && skipping_ == Skipping::kNothing && !pasting_) ||
      nowMs < lastByteMs_ + TimeoutMs())
    return;
  if (pasting_) {
    pasting_ = false;  // its end never came: what is held of one goes too
  } else if (skipping_ != Skipping::kNothing) {
    skipping_ = Skipping::kNothing;  // the sequence's end never came: input goes on
  } else if (pending_ == "\x1b") {
    Key(kbEsc);
  } else if (pending_ == "\x1bO" || pending_ == "\x1bP") {
    Key(GetAltCode(pending_[1]));
  }
  pending_.clear();
}

int InputDecoder::MsUntilExpiry(std::uint64_t nowMs) const {
  if (pending_.empty() && skipping_ == Skipping::kNothing && !pasting_) return -1;
  const std::uint64_t due = lastByteMs_ + TimeoutMs();
  return nowMs >= due ? 0 : static_cast<int>(due - nowMs);
}

bool InputDecoder::Next(TEvent& event) {
  if (events_.empty()) return false;
  event = events_.front();
  events_.pop_front();
  return true;
}

void InputDecoder::Reset() {
  pending_.clear();
  skipping_ = Skipping::kNothing;
  pasting_ = false;
  buttons_ = 0;
}

void InputDecoder::Decode() {
  if (skipping_ != Skipping::kNothing && !SkipRest()) return;
  std::size_t at = 0;
  while (at < pending_.size()) {
    const Step step = DecodeOne(std::string_view(pending_).substr(at));
    if (step.kind == Step::kIncomplete) break;
    at += step.length;
  }
  pending_.erase(0, at);
  if (pending_.size() > kMaxSequence) {
    // Only a control sequence or a string grows this long: the rest of it is
    // dropped as it comes. Its opening ESC goes first, so that it is not
    // taken for the start of ST.
    skipping_ =
        pending_[1] == '[' || pending_[1] == 'O' ? Skipping::kControlSequence : Skipping::kString;
    pending_.erase(0, 2);
    SkipRest();
  }
}

bool InputDecoder::SkipRest() {
  if (skipping_ == Skipping::kControlSequence) {
    const auto end = std::find_if_not(pending_.begin(), pending_.end(), IsParameterOrIntermediate);
    if (end == pending_.end()) {
      pending_.clear();
      return false;
    }
    skipping_ = Skipping::kNothing;
    pending_.erase(pending_.begin(), IsFinal(*end) ? end + 1 : end);
    return true;
  }
  const std::size_t bel = pending_.find('\a');
  const std::size_t st = pending_.find("\x1b\\");
  const std::size_t end =
      std::min(bel == std::string::npos ? bel : bel + 1, st == std::string::npos ? st : st + 2);
  if (end == std::string::npos) {
    // Keep a trailing ESC: it may be the first half of ST.
    const bool escLast = !pending_.empty() && pending_.back() == '\x1b';
    pending_.erase(0, escLast ? pending_.size() - 1 : pending_.size());
    return false;
  }
  skipping_ = Skipping::kNothing;
  pending_.erase(0, end);
  return true;
}

InputDecoder::Step InputDecoder::DecodeOne(std::string_view in) {
  if (pasting_) return DecodePasted(in);
  const auto b = static_cast<std::uint8_t>(in[0]);
  if (b == 0x1B) return DecodeEscape(in);
  if (b >= 0x80) {
    std::uint8_t cp437 = 0;
    const Step step = DecodeCharacter(in, cp437);
    if (cp437 != 0) Key(PrintableKey(cp437));
    return step;
  }
  switch (b) {
    case 0x08:
    case 0x7F:
      Key(kbBack);
      break;
    case 0x09:
      Key(kbTab);
      break;
    case 0x0A:
    case 0x0D:
      Key(kbEnter);
      break;
    default:
      if (b >= 0x01 && b <= 0x1A) {
        Key(GetCtrlCode(static_cast<char>('A' + b - 1)));
      } else if (b >= 0x20) {
        Key(PrintableKey(b));
      }
      break;  // NUL and 0x1C..0x1F have no key code
  }
  return {Step::kConsumed, 1};
}

InputDecoder::Step InputDecoder::DecodeEscape(std::string_view in) {
  if (in.size() < 2) return {Step::kIncomplete, 0};
  const char second = in[1];
  if (second == '[') return DecodeCsi(in);
  if (second == 'O') return DecodeSs3(in);
  if (second == '_' || second == ']') return DecodeString(in);
  if (second == 'P') {
    // A DCS reply (XTVERSION, DECRQSS) or Alt-P.
    if (in.size() < 3) return {Step::kIncomplete, 0};
    if (IsDcsReplyStart(in[2])) return DecodeString(in);
  }
  if (second == kEscChar) {
    // The first ESC was the Esc key itself; the second starts afresh.
    Key(kbEsc);
    return {Step::kConsumed, 1};
  }
  const auto b = static_cast<std::uint8_t>(second);
  if (b >= 0x80) {
    // Alt with a character beyond ASCII has no PC code: drop both.
    std::uint8_t dropped = 0;
    const Step ch = DecodeCharacter(in.substr(1), dropped);
    if (ch.kind == Step::kIncomplete) return ch;
    return {Step::kConsumed, 1 + ch.length};
  }
  if (const std::uint16_t alt = GetAltCode(second)) {
    Key(alt);
  } else if (const std::uint16_t symbol = AltSymbolKey(second)) {
    Key(symbol);
  }
  return {Step::kConsumed, 2};
}

InputDecoder::Step InputDecoder::DecodeCsi(std::string_view in) {
  // ESC [ [ A..E: the Linux console's F1..F5.
  if (in.size() >= 3 && in[2] == '[') {
    if (in.size() < 4) return {Step::kIncomplete, 0};
    if (in[3] >= 'A' && in[3] <= 'E') Key(FunctionKey(in[3] - 'A' + 1, Modifier::kNone));
    return {Step::kConsumed, 4};
  }
  // ESC [ M b x y: a mouse report without SGR (each byte 32 + its value).
  if (in.size() >= 3 && in[2] == 'M') {
    if (in.size() < 6) return {Step::kIncomplete, 0};
    const int b = static_cast<std::uint8_t>(in[3]) - 32;
    const int x = static_cast<std::uint8_t>(in[4]) - 32;
    const int y = static_cast<std::uint8_t>(in[5]) - 32;
    if (b >= 0 && x >= 1 && y >= 1) MouseReport(b, x, y, (b & 3) == 3 && !(b & 32));
    return {Step::kConsumed, 6};
  }
  // ESC [ parameters (0x30..0x3F) intermediates (0x20..0x2F) final
  // (0x40..0x7E), read whole whatever it holds, so that none of it is typed.
  std::size_t i = 2;
  std::size_t paramsEnd = std::string_view::npos;
  bool misplaced = false;  // a parameter byte after an intermediate
  for (; i < in.size() && IsParameterOrIntermediate(in[i]); ++i) {
    if (in[i] < 0x30) {
      paramsEnd = std::min(paramsEnd, i);
    } else if (paramsEnd != std::string_view::npos) {
      misplaced = true;
    }
  }
  if (i >= in.size()) return {Step::kIncomplete, 0};
  const char final = in[i];
  // Cut by a byte no sequence holds: what came is dropped.
  if (!IsFinal(final)) return {Step::kConsumed, i};
  const std::size_t length = i + 1;
  if (misplaced) return {Step::kConsumed, length};  // means nothing
  paramsEnd = std::min(paramsEnd, i);
  const std::string_view params = in.substr(2, paramsEnd - 2);
  const bool intermediates = paramsEnd != i;
  const char prefix = params.empty() ? '\0' : params[0];
  if (final == '~' && params == "200" && !intermediates) {
    pasting_ = true;
    pastedCount_ = 0;
    return {Step::kConsumed, length};
  }
  // Answers to queries give no key: device attributes, cursor position
  // (xterm's modified F3 looks the same and is given up), window and mode
  // reports.
  const bool reply = prefix == '?' || prefix == '>' || prefix == '=' || final == 'c' ||
                     final == 'R' || final == 't' || intermediates;
  if (prefix == '<' && (final == 'M' || final == 'm') && !intermediates) {
    Mouse(params.substr(1), final == 'm');
  } else if (!reply && prefix != '<') {
    CsiKey(final, params);
  }
  return {Step::kConsumed, length};
}

InputDecoder::Step InputDecoder::DecodeSs3(std::string_view in) {
  // ESC O, then the bytes of a control sequence, read whole; terminals put
  // only a modifier's digits before the final.
  std::size_t i = 2;
  bool digits = true;
  for (; i < in.size() && IsParameterOrIntermediate(in[i]); ++i)
    digits = digits && in[i] >= '0' && in[i] <= '9';
  if (i >= in.size()) return {Step::kIncomplete, 0};
  const char final = in[i];
  if (!IsFinal(final)) {
    if (i > 2) return {Step::kConsumed, i};  // cut: drop what came
    // Not a key sequence: ESC O was Alt-O typed before something else.
    Key(GetAltCode('O'));
    return {Step::kConsumed, 2};
  }
  if (!digits) return {Step::kConsumed, i + 1};  // means nothing
  std::array<int, 4> p;
  ParseParams(in.substr(2, i - 2), p);
  const Modifier mod = ModifierOf(p[0]);
  switch (final) {
    case 'P':
    case 'Q':
    case 'R':
    case 'S':
      Key(FunctionKey(final - 'P' + 1, mod));
      break;
    case 'M':
      Key(kbEnter);
      break;
    default:
      CsiKey(final, {});
      break;
  }
  return {Step::kConsumed, i + 1};
}

InputDecoder::Step InputDecoder::DecodeString(std::string_view in) {
  // APC (ESC _), DCS (ESC P) and OSC (ESC ]) replies end with ST (ESC \)
  // or BEL, whatever they hold. They give no key.
  for (std::size_t i = 2; i < in.size(); ++i) {
    if (in[i] == '\a') return {Step::kConsumed, i + 1};
    if (in[i] == kEscChar) {
      if (i + 1 >= in.size()) return {Step::kIncomplete, 0};
      if (in[i + 1] != '\\') return {Step::kConsumed, i};  // broken off: drop it
      return {Step::kConsumed, i + 2};
    }
  }
  return {Step::kIncomplete, 0};
}

InputDecoder::Step InputDecoder::DecodePasted(std::string_view in) {
  const auto b = static_cast<std::uint8_t>(in[0]);
  if (b == 0x1B) {
    if (in.starts_with(kPasteEnd)) {
      pasting_ = false;
      return {Step::kConsumed, kPasteEnd.size()};
    }
    // The end may be cut by the read: its rest comes next.
    if (in.size() < kPasteEnd.size() && kPasteEnd.starts_with(in)) return {Step::kIncomplete, 0};
    return {Step::kConsumed, 1};  // a control byte of the text
  }
  if (b >= 0x80) {
    std::uint8_t cp437 = 0;
    const Step step = DecodeCharacter(in, cp437);
    if (cp437 >= 0x20) Pasted(cp437);
    return step;
  }
  if (b >= 0x20 && b != 0x7F) Pasted(b);  // newlines, tabs and other controls give nothing
  return {Step::kConsumed, 1};
}

InputDecoder::Step InputDecoder::DecodeCharacter(std::string_view in, std::uint8_t& cp437) {
  if (codeset_ == Codeset::kUtf8) return DecodeUtf8(in, cp437);
  // One byte a character; C1 controls (0x80..0x9F) give nothing.
  const char32_t c = SingleByteToUnicode(codeset_, static_cast<std::uint8_t>(in[0]));
  cp437 = static_cast<std::uint8_t>(std::max(UnicodeToCp437(c), 0));
  return {Step::kConsumed, 1};
}

InputDecoder::Step InputDecoder::DecodeUtf8(std::string_view in, std::uint8_t& cp437) {
  cp437 = 0;
  const auto lead = static_cast<std::uint8_t>(in[0]);
  const std::size_t length = Utf8Length(lead);
  if (length == 0) return {Step::kConsumed, 1};
  char32_t c = length == 1 ? lead : lead & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) {
    if (k >= in.size()) return {Step::kIncomplete, 0};
    const auto cont = static_cast<std::uint8_t>(in[k]);
    if ((cont & 0xC0) != 0x80) return {Step::kConsumed, k};  // broken: drop the lead
    c = (c << 6) | (cont & 0x3F);
  }
  cp437 = static_cast<std::uint8_t>(std::max(UnicodeToCp437(c), 0));
  return {Step::kConsumed, length};
}

void InputDecoder::CsiKey(char final, std::string_view params) {
  std::array<int, 4> p;
  ParseParams(params, p);
  const Modifier mod = ModifierOf(p[1]);
  switch (final) {
    case 'A':
      return Key(NavKey(Nav::kUp, mod));
    case 'B':
      return Key(NavKey(Nav::kDown, mod));
    case 'C':
      return Key(NavKey(Nav::kRight, mod));
    case 'D':
      return Key(NavKey(Nav::kLeft, mod));
    case 'H':
      return Key(NavKey(Nav::kHome, mod));
    case 'F':
      return Key(NavKey(Nav::kEnd, mod));
    case 'Z':
      return Key(kbShiftTab);
    case 'P':
    case 'Q':
    case 'S':
      return Key(FunctionKey(final - 'P' + 1, mod));
    case 'u':
      // The kitty keyboard protocol's Esc: unlike a lone ESC, it needs no
      // time-out to tell it from the start of a sequence.
      if (p[0] == 27) Key(kbEsc);
      return;
    case '~':
      break;
    default:
      return;
  }
  switch (p[0]) {
    case 1:
    case 7:
      return Key(NavKey(Nav::kHome, mod));
    case 2:
      return Key(NavKey(Nav::kIns, mod));
    case 3:
      return Key(NavKey(Nav::kDel, mod));
    case 4:
    case 8:
      return Key(NavKey(Nav::kEnd, mod));
    case 5:
      return Key(NavKey(Nav::kPgUp, mod));
    case 6:
      return Key(NavKey(Nav::kPgDn, mod));
    default:
      break;
  }
  // F1..F5 are 11..15, F6..F10 are 17..21, F11 and F12 are 23 and 24.
  static constexpr std::array<std::pair<int, int>, 12> kTilde = {{
      {11, 1},
      {12, 2},
      {13, 3},
      {14, 4},
      {15, 5},
      {17, 6},
      {18, 7},
      {19, 8},
      {20, 9},
      {21, 10},
      {23, 11},
      {24, 12},
  }};
  for (const auto& [param, number] : kTilde) {
    if (param == p[0]) return Key(FunctionKey(number, mod));
  }
}

void InputDecoder::Mouse(std::string_view params, bool release) {
  // b ; x ; y, as MouseReport takes them.
  std::array<int, 4> p;
  if (ParseParams(params, p) != 3 || p[0] < 0 || p[1] < 1 || p[2] < 1) return;
  MouseReport(p[0], p[1], p[2], release);
}

void InputDecoder::MouseReport(int b, int x, int y, bool release) {
  if (b & 128) return;  // extra buttons
  const int button = b & 3;
  if (b & 64) {
    // A notch of the wheel comes as a press alone; sideways has no use here.
    if (release || (b & 32) || button > 1) return;
    TEvent event;
    event.what = evMouseWheel;
    event.mouse.wheel = button == 0 ? mwUp : mwDown;
    event.mouse.buttons = buttons_;
    event.mouse.where = {x - 1, y - 1};
    events_.push_back(event);
    return;
  }
  const std::uint8_t bit = button == 0 ? mbLeftButton : button == 2 ? mbRightButton : 0;
  TEvent event;
  event.mouse.where = {x - 1, y - 1};
  if (release) {
    // Without SGR a release does not say which button (3): all are up.
    if (button == 3) {
      buttons_ = 0;
    } else if (bit == 0) {
      return;
    }
    buttons_ &= static_cast<std::uint8_t>(~bit);
    event.what = evMouseUp;
  } else if (b & 32) {
    event.what = evMouseMove;
    buttons_ |= bit;
  } else {
    if (bit == 0) return;
    buttons_ |= bit;
    event.what = evMouseDown;
  }
  event.mouse.buttons = buttons_;
  events_.push_back(event);
}

void InputDecoder::Pasted(std::uint8_t cp437) {
  if (pastedCount_ >= kMaxPaste) return;
  ++pastedCount_;
  TEvent event;
  event.what = evPaste;
  event.keyDown.keyCode = cp437;
  events_.push_back(event);
}

void InputDecoder::Key(std::uint16_t code) {
  if (code == kbNoKey) return;
  TEvent event;
  event.what = evKeyDown;
  event.keyDown.keyCode = code;
  events_.push_back(event);
}

}  // namespace curvana
