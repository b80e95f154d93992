// The files of formulas that -f reads: one formula a line, each with the
// options of its own after it, its words cut as the shell cuts them.
#pragma once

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

// Reads the file, or standard input, whole.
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
