// helpc: the help compiler, run by the build.
//
//   helpc SOURCE OUTPUT            compiles a help source into OUTPUT: the
//                                  help file followed by its title block
//   helpc --append BLOCKS PROGRAM  appends the bytes of BLOCKS to PROGRAM
//   helpc --html SOURCE PAGE       writes the help as one web page (UTF-8)
//
// The help source is UTF-8 text; every character is turned into CP437 (one
// without a CP437 form is an error). Lines:
//   # ...            in column 0: a comment, ignored everywhere
//   .title TEXT      the help title, for the title block
//   .capacity N      index entries; those beyond the used contexts are spare
//                    (context 65535, position -1); at least the contexts used
//   .topic C [C...]  starts a topic (written in source order) with its help
//                    contexts: 0..32766, or -32768..-2 for a note topic; a
//                    context may be used only once
//   .keep [FOR]      starts a paragraph whose lines are shown as written; each
//                    line is stored followed by CR
//   .reflow [FOR]    starts a paragraph re-broken at blanks to the view's
//                    width; each run of non-empty lines is joined with single
//                    blanks into one stored line followed by CR, each empty
//                    line is a CR of its own
//                    FOR: "window" for the help window only (the help file),
//                    "page" for the web page only; without it, both
// A paragraph is every line after .keep or .reflow up to the next directive
// line. Its trailing empty lines are dropped, its leading ones kept (each
// is an empty display line). A paragraph line that starts with a dot is
// written with a backslash first (\.).
//
// Markup in paragraph text: {text} a highlighted span that leads nowhere;
// {text|N} a link to help context N (a note link for N in -32768..-2); {{
// and }} literal braces. Blanks inside a span are stored as byte 255, so a
// span is never broken across lines.
//
// Errors, each as FILE:LINE: message, exit code 1 and nothing written: a link
// to a context that no topic has, a span with a line end inside it, a kept
// line wider than 71 characters (markup removed), unbalanced braces, a bad
// number, a context used twice, text before the first .topic, a capacity
// below the number of contexts.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "help_html.h"
#include "help_output.h"
#include "help_source.h"

int main(int argc, char** argv) {
  using namespace curvana;
  const std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  if (args.size() == 3 && args[0] == "--append") {
    if (AppendBlocks(args[1], args[2], error)) return 0;
    std::fprintf(stderr, "helpc: %s\n", error.c_str());
    return 1;
  }
  const bool html = args.size() == 3 && args[0] == "--html";
  if (args.size() != 2 && !html) {
    std::fprintf(stderr,
                 "usage: helpc SOURCE OUTPUT | helpc --append BLOCKS PROGRAM | helpc --html SOURCE "
                 "PAGE\n");
    return 2;
  }
  const std::string& sourcePath = args[html ? 1 : 0];
  const std::string& outputPath = args[html ? 2 : 1];
  std::ifstream in(sourcePath, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "helpc: %s: cannot be read\n", sourcePath.c_str());
    return 1;
  }
  const std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::string> errors;
  const CompiledHelp help = CompileHelpSource(source, sourcePath, errors);
  for (const std::string& message : errors) std::fprintf(stderr, "%s\n", message.c_str());
  if (!errors.empty()) return 1;
  if (html) {
    std::ofstream page(outputPath, std::ios::binary | std::ios::trunc);
    page << HelpHtml(help);
    page.close();
    if (page) return 0;
    std::fprintf(stderr, "helpc: %s: cannot be written\n", outputPath.c_str());
    return 1;
  }
  if (!WriteHelpFile(help, outputPath, error)) {
    std::fprintf(stderr, "helpc: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
