// The files of formulas that -f reads: one formula a line, each with the
// options of its own after it, its words cut as the shell cuts them.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace curvana {

// Gives the text of the file path ("-": standard input), or none with the
// reason in cause (UTF-8).
using FormulaFileReader =
    std::function<std::optional<std::string>(std::string_view path, std::string& cause)>;

// The bounds of a file of formulas, far beyond any list of them (a formula
// has at most 100 characters): a file past them, a device that never ends
// or a file given by mistake, is refused before it fills the memory.
inline constexpr std::size_t kMaxFormulaFileBytes = 4 << 20;
inline constexpr int kMaxFormulaFileLines = 10000;
inline constexpr std::size_t kMaxFormulaLineBytes = 8192;

// Reads the file, or standard input, whole; none, with the cause, when it
// holds more than kMaxFormulaFileBytes.
std::optional<std::string> ReadFormulaFile(std::string_view path, std::string& cause);

struct LineWords {
  bool ok = true;
  std::vector<std::string> words;  // none: a blank line or a comment
  std::string error;               // when !ok (UTF-8)
};

// A line's words, as a POSIX shell cuts them without expanding anything:
// blanks (spaces, tabs, a carriage return) part words; '...' holds every
// character as it is, "..." every character but \" and \\, which stand for
// the quote and the backslash; outside quotes a backslash holds the next
// character; a # that starts a word starts a comment to the end of the line.
LineWords SplitLine(std::string_view line);

}  // namespace curvana
