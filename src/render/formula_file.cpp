/*
 * Reading a file of formulas and cutting its lines into words are two separate steps here.
 * ReadFormulaFile returns the whole text or a cause, and SplitLine takes one line at a time,
 * keeping the words found before an unclosed quote in its result.
 */
#include "render/formula_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "render/error_cause.h"
#include "render/render_texts.h"

namespace curvana {

std::optional<std::string> ReadFormulaFile(std::string_view path, std::string& cause) {
  const bool standardInput = path == "-";
  const int fd =
      standardInput ? STDIN_FILENO : open(std::string(path).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    cause = ErrorCause(errno);
    return std::nullopt;
  }
  std::string text;
  char buffer[65536];
  for (;;) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n > 0) {
      text.append(buffer, static_cast<std::size_t>(n));
      // The size is checked after each read, so the text passes the bound by less than one buffer
      // before it is refused.
      if (text.size() <= kMaxFormulaFileBytes) continue;
      cause =
          RenderMessage(RenderTextId::kFileTooLarge, {std::to_string(kMaxFormulaFileBytes >> 20)});
    } else if (n == 0) {
      break;
    } else if (errno == EINTR) {
      continue;
    } else {
      cause = ErrorCause(errno);
    }
    // Standard input belongs to the process and stays open on both ways out.
    if (!standardInput) close(fd);
    return std::nullopt;
  }
  if (!standardInput) close(fd);
  return text;
}

LineWords SplitLine(std::string_view line) {
  LineWords result;
  std::string word;
  bool inWord = false;
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (blank(c)) {
      if (inWord) result.words.push_back(std::move(word));
      // A moved-from string has no promised content, so it is cleared before the next word.
      word.clear();
      inWord = false;
      continue;
    }
    if (c == '#' && !inWord) break;
    // Set before the quotes are looked at, so that '' gives an empty word and the # in a#b is an
    // ordinary character.
    inWord = true;
    if (c == '\\') {
      // A backslash at the very end of the line is dropped.
      if (i + 1 < line.size()) word += line[++i];
    } else if (c == '\'' || c == '"') {
      const std::size_t start = ++i;
      while (i < line.size() && line[i] != c) {
        if (c == '"' && line[i] == '\\' && i + 1 < line.size() &&
            (line[i + 1] == '"' || line[i + 1] == '\\'))
          ++i;
        word += line[i++];
      }
      if (i >= line.size()) {
        result.ok = false;
        // The message shows the line from the opening quote on.
        result.error = RenderMessage(RenderTextId::kQuoteNotClosed,
                                     {std::string_view(&c, 1), line.substr(start - 1)});
        return result;
      }
    } else {
      word += c;
    }
  }
  if (inWord) result.words.push_back(std::move(word));
  return result;
}

}  // namespace curvana
