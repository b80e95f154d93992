/*
 * Recognises terminal replies in a byte stream that may also hold typed input. ScanReply judges
 * only the front of the bytes it is given; ParseAnswers and WithoutReplies both step through the
 * stream with it, one collecting the values and the other keeping what is left over. No state
 * survives between calls, so a reply split over two reads is recognised only once the caller
 * passes its bytes joined.
 */
#include "terminal/answers.h"

#include <algorithm>

namespace curvana {
namespace {

// Splits at semicolons, with an empty field counting as 0, so "1;;3" gives 1, 0, 3 and empty text
// gives a single 0. The result therefore has at least one value. Other characters, such as the $
// of a mode report, are skipped.
std::vector<int> Parameters(std::string_view text) {
  std::vector<int> values;
  int value = 0;
  bool any = false;
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      // The cap keeps a long row of digits from overflowing: even 1048576 * 10 + 9 fits an int.
      value = std::min(value * 10 + (c - '0'), 1 << 20);
      any = true;
    } else if (c == ';') {
      values.push_back(any ? value : 0);
      value = 0;
      any = false;
    }
  }
  values.push_back(any ? value : 0);
  return values;
}

// A string reply (APC or DCS) ends with ST.
ReplyScan ScanString(std::string_view bytes) {
  const std::size_t end = bytes.find("\x1b\\", 2);
  if (end == std::string_view::npos) return {ReplyScan::kPartial, 0};
  return {ReplyScan::kComplete, end + 2};
}

// A cursor position report: CSI row ; column R.
ReplyScan ScanCursorPosition(std::string_view bytes) {
  std::size_t i = 2;
  int semicolons = 0;
  for (; i < bytes.size() && ((bytes[i] >= '0' && bytes[i] <= '9') || bytes[i] == ';'); ++i)
    semicolons += bytes[i] == ';';
  if (i >= bytes.size()) return {ReplyScan::kPartial, 0};
  // Requiring exactly one semicolon guarantees the two values that ParseAnswers indexes without
  // checking.
  if (bytes[i] != 'R' || semicolons != 1) return {};
  return {ReplyScan::kComplete, i + 1};
}

}  // namespace

ReplyScan ScanReply(std::string_view bytes) {
  if (bytes.empty() || bytes[0] != '\x1b') return {};
  // A lone ESC may be the key or the start of a reply; only further bytes can tell.
  if (bytes.size() == 1) return {ReplyScan::kPartial, 0};
  if (bytes[1] == '_') return ScanString(bytes);
  if (bytes[1] == 'P') {
    if (bytes.size() == 2) return {ReplyScan::kPartial, 0};
    return IsDcsReplyStart(bytes[2]) ? ScanString(bytes) : ReplyScan{};
  }
  if (bytes[1] != '[') return {};
  if (bytes.size() == 2) return {ReplyScan::kPartial, 0};
  if (bytes[2] >= '0' && bytes[2] <= '9') return ScanCursorPosition(bytes);
  if (bytes[2] != '?' && bytes[2] != '>') return {};
  std::size_t i = 3;
  while (i < bytes.size() && ((bytes[i] >= '0' && bytes[i] <= '9') || bytes[i] == ';')) ++i;
  if (i < bytes.size() && bytes[i] == '$') ++i;  // DECRPM: CSI ? mode ; value $ y
  if (i >= bytes.size()) return {ReplyScan::kPartial, 0};
  const char final = bytes[i];
  if (final == 'c' || final == 'S' || final == 'y') return {ReplyScan::kComplete, i + 1};
  return {};
}

TerminalAnswers ParseAnswers(std::string_view bytes) {
  TerminalAnswers answers;
  std::size_t at = 0;
  while ((at = bytes.find('\x1b', at)) != std::string_view::npos) {
    const std::string_view rest = bytes.substr(at);
    const ReplyScan scan = ScanReply(rest);
    if (scan.kind != ReplyScan::kComplete) {
      // Steps over the ESC alone, so a complete reply that follows a broken one is still found.
      ++at;
      continue;
    }
    const std::string_view reply = rest.substr(0, scan.length);
    at += scan.length;
    if (reply.starts_with("\x1b_G")) {
      // Drops the three introducer bytes and the two of ST: what remains of a good answer is like
      // "i=31;OK".
      const std::string_view body = reply.substr(3, reply.size() - 5);
      const std::size_t semicolon = body.find(';');
      if (semicolon != std::string_view::npos && body.substr(semicolon + 1) == "OK")
        answers.kitty = true;
    } else if (reply.back() == 'R') {
      const std::vector<int> values = Parameters(reply.substr(2, reply.size() - 3));
      // The report gives the column after the character, counted from 1, so column 2 means one
      // cell and column 3 means two. Reports for other rows are not the probe's.
      if (values[0] == kUtf8ProbeRow && values[1] > 1) answers.probeColumns = values[1] - 1;
    } else if (reply.starts_with("\x1bP>|")) {
      answers.version = std::string(reply.substr(4, reply.size() - 6));
    } else if (reply.starts_with("\x1b[?")) {
      const char final = reply.back();
      const std::vector<int> values = Parameters(reply.substr(3, reply.size() - 4));
      if (final == 'c') answers.attributes.push_back(values);
      if (final == 'S' && values.size() >= 4 && values[0] == 2 && values[1] == 0) {
        answers.graphicsWidth = values[2];
        answers.graphicsHeight = values[3];
      }
      if (final == 'y' && values.size() == 2 && values[0] == 1036 &&
          (values[1] == 1 || values[1] == 2)) {
        answers.metaSendsEscape = values[1];
      }
    }
  }
  return answers;
}

std::string WithoutReplies(std::string_view bytes) {
  std::string input;
  std::size_t at = 0;
  while (at < bytes.size()) {
    const ReplyScan scan = ScanReply(bytes.substr(at));
    if (scan.kind == ReplyScan::kComplete) {
      at += scan.length;
    } else {
      // Moves on by a single byte, so key sequences pass through whole and a reply right behind
      // them is still recognised.
      input += bytes[at++];
    }
  }
  return input;
}

std::string TmuxPassthrough(std::string_view sequence) {
  std::string out = "\x1bPtmux;";
  out.reserve(sequence.size() + 16);
  for (char c : sequence) {
    // Without the doubling, an ESC backslash inside the sequence would end the wrapper early. ESC
    // [ c goes out as ESC ESC [ c.
    if (c == '\x1b') out += '\x1b';
    out += c;
  }
  out += "\x1b\\";
  return out;
}

}  // namespace curvana
