// The help as a web page: every topic is there under its contexts, and every
// link leads to an anchor of the page.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>

#include "help_html.h"
#include "help_source.h"

namespace curvana {
namespace {

CompiledHelp Compile(const std::string& text) {
  std::vector<std::string> errors;
  CompiledHelp help = CompileHelpSource(text, "test.txt", errors);
  EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors[0]);
  return help;
}

// Every value that follows prefix up to the next double quote.
std::set<std::string> Values(const std::string& page, const std::string& prefix) {
  std::set<std::string> found;
  for (std::size_t at = page.find(prefix); at != std::string::npos; at = page.find(prefix, at)) {
    at += prefix.size();
    found.insert(page.substr(at, page.find('"', at) - at));
  }
  return found;
}

TEST(HelpHtmlTest, SpansLinksAndKeptLines) {
  const std::string page = HelpHtml(Compile(R"(.title Ayuda <1>
.capacity 4
.topic 3 4
.keep

  {Orden Funciones│Agregar...}
  ---------------------------
.reflow

Abre un cuadro para la {fórmula|30} de la función
que se añade & se ve.
.topic 30
.reflow
Una {nota|-2}.
.topic -2
.reflow
Texto de la nota.
)"));
  EXPECT_NE(page.find("<title>Ayuda &lt;1&gt;</title>"), std::string::npos);
  EXPECT_NE(page.find("<pre>\n  <span class=\"highlight\">Orden Funciones│Agregar...</span>\n"
                      "  ---------------------------</pre>"),
            std::string::npos)
      << page;
  EXPECT_NE(page.find("<p class=\"empty\"></p>\n<p>Abre un cuadro para la <a class=\"link\" "
                      "href=\"#c30\">fórmula</a> de la función que se añade &amp; se ve.</p>"),
            std::string::npos)
      << page;
  EXPECT_NE(page.find("<a class=\"note\" href=\"#c-2\">nota</a>"), std::string::npos);
  EXPECT_NE(page.find("<section id=\"c3\">\n<span id=\"c4\"></span>"), std::string::npos);
}

// The shipped help: 38 contexts, each an anchor, and no link into nowhere.
TEST(HelpHtmlTest, TheShippedHelpIsWholeAndItsLinksResolve) {
  std::ifstream in(HELP_SOURCE, std::ios::binary);
  const std::string source((std::istreambuf_iterator<char>(in)), {});
  const CompiledHelp help = Compile(source);
  const std::string page = HelpHtml(help);
  const std::set<std::string> ids = Values(page, " id=\"");
  const std::set<std::string> hrefs = Values(page, "href=\"#");
  std::size_t contexts = 0;
  for (const CompiledTopic& topic : help.topics) {
    for (std::uint16_t c : topic.contexts) {
      ++contexts;
      EXPECT_TRUE(ids.count(HtmlAnchor(static_cast<std::int16_t>(c)))) << c;
    }
  }
  EXPECT_EQ(ids.size(), contexts);
  EXPECT_FALSE(hrefs.empty());
  for (const std::string& href : hrefs) EXPECT_TRUE(ids.count(href)) << href;
}

}  // namespace
}  // namespace curvana
