// The help as a web page: every topic is there under its contexts, and every
// link leads to an anchor of the page.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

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

// The shipped page: its first section says how to move about a web page,
// and every topic can be reached from it by following links.
TEST(HelpHtmlTest, TheShippedPageLeadsFromItsContentsToEveryTopic) {
  std::ifstream in(HELP_SOURCE, std::ios::binary);
  const std::string page = HelpHtml(Compile(std::string(std::istreambuf_iterator<char>(in), {})));
  // Each section: its text, the anchors it holds, and those its links lead to.
  struct Section {
    std::string body;
    std::set<std::string> anchors, links;
  };
  std::vector<Section> sections;
  for (std::size_t at = page.find("<section"); at != std::string::npos;
       at = page.find("<section", at + 1)) {
    const std::string body = page.substr(at, page.find("</section>", at) - at);
    sections.push_back({body, Values(body, " id=\""), Values(body, "href=\"#")});
  }
  ASSERT_FALSE(sections.empty());
  ASSERT_TRUE(sections.front().anchors.count(HtmlAnchor(1))) << "the contents come first";
  const std::string& contents = sections.front().body;
  EXPECT_NE(contents.find("navegador"), std::string::npos) << contents;
  for (const char* windowKey : {"Tab", "Alt-F1", "Intro", "Esc"})
    EXPECT_EQ(contents.find(windowKey), std::string::npos) << windowKey;

  std::set<std::size_t> reached = {0};
  std::vector<std::size_t> toVisit = {0};
  while (!toVisit.empty()) {
    const Section& from = sections[toVisit.back()];
    toVisit.pop_back();
    for (const std::string& link : from.links)
      for (std::size_t i = 0; i < sections.size(); ++i)
        if (sections[i].anchors.count(link) && reached.insert(i).second) toVisit.push_back(i);
  }
  for (std::size_t i = 0; i < sections.size(); ++i)
    EXPECT_TRUE(reached.count(i)) << "not reached: " << *sections[i].anchors.begin();
}

}  // namespace
}  // namespace curvana
