// The help compiler: what a help source turns into, read back through the
// program's own help file reader, and the errors it reports.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "base/cp437.h"
#include "help/block_stream.h"
#include "help/topic_file.h"
#include "help/topic_types.h"
#include "help_fixtures.h"
#include "help_output.h"
#include "help_source.h"

namespace curvana {
namespace {

using Lines = std::vector<std::string>;

const char kSource[] = R"(# a comment
.title Ayuda de prueba
.capacity 7
.topic 3 4
.keep

  {Orden Funciones│Agregar...}
  ---------------------------
.reflow

Abre un cuadro de diálogo para escribir la {fórmula|30} de una función
que se añade a la lista.

Vea la {nota sobre {{X}}|-2}.


.topic 30
.keep
\.un punto y {{llaves}}
.topic -2
.reflow
Una nota.
)";

// Read back through the help file reader; every topic of kSource shows the
// lines its source says, and its references lie on the right words.
TEST(HelpCompilerTest, WritesAHelpFileThatReadsBackAsTheSourceSays) {
  std::vector<std::string> errors;
  const CompiledHelp help = CompileHelpSource(kSource, "ayuda.txt", errors);
  ASSERT_TRUE(errors.empty()) << errors.front();
  TempFile output({});
  std::string error;
  ASSERT_TRUE(WriteHelpFile(help, output.Path(), error)) << error;

  RegisterTopicTypes();
  EXPECT_EQ(ReadHelpTitle(output.Path()), "Ayuda de prueba");
  std::unique_ptr<TTopicFile> file = OpenTopicFile(OpenBlock(output.Path(), bkHelpFile));
  ASSERT_EQ(file->Source->Status(), stOk);
  const TTopicIndex& index = *file->TopicIndex;
  EXPECT_EQ(index.UsedCount, 4);
  EXPECT_EQ(index.ContextTable,
            (std::vector<std::uint16_t>{3, 4, 30, 65534, 65535, 65535, 65535}));
  EXPECT_EQ(index.PositionTable[4], -1);
  EXPECT_EQ(file->TopicPosition(3), file->TopicPosition(4));

  std::unique_ptr<TTopic> first = file->ReadTopicAt(file->TopicPosition(4));
  ASSERT_NE(first, nullptr);
  const std::string s = "\xFF";
  EXPECT_EQ(AllLines(*first, 76),
            (Lines{"", "  Orden" + s + "Funciones" + Cp437("│") + "Agregar...",
                   "  ---------------------------", "",
                   Cp437("Abre un cuadro de diálogo para escribir la fórmula de una función que se "),
                   Cp437("añade a la lista."), "", "Vea la nota" + s + "sobre" + s + "{X}."}));
  ASSERT_EQ(first->RefCount(), 3);
  const struct {
    int column, line, length, target;
  } places[] = {{2, 2, 26, -1}, {43, 5, 7, 30}, {7, 8, 14, -2}};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const TReferencePlace place = first->LocateReference(i + 1);
    EXPECT_EQ(place.column, places[i].column);
    EXPECT_EQ(place.line, places[i].line);
    EXPECT_EQ(place.length, places[i].length);
    EXPECT_EQ(place.target, places[i].target);
  }
  std::unique_ptr<TTopic> second = file->ReadTopicAt(file->TopicPosition(30));
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(AllLines(*second, 76), (Lines{".un punto y {llaves}"}));
  std::unique_ptr<TTopic> note = file->ReadTopicAt(file->TopicPosition(65534));
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(AllLines(*note, 56), (Lines{"Una nota."}));
}

// A paragraph for the window only goes into the help file's topic, one for
// the page only into the web page's; each form places its references over
// its own text.
TEST(HelpCompilerTest, ParagraphsForTheWindowOrThePageOnly) {
  std::vector<std::string> errors;
  const CompiledHelp help = CompileHelpSource(
      ".topic 1\n.keep\nambos\n.reflow window\nen la {ventana|2}\n.keep page\nen la {página|2}\n"
      ".reflow\n{fin}\n.topic 2\n.keep\nx\n",
      "t.txt", errors);
  ASSERT_TRUE(errors.empty()) << errors.front();
  const CompiledTopic& topic = help.topics.front();
  const struct {
    TTopic* form;
    Lines lines;
    Lines spans;
  } forms[] = {
      {topic.topic.get(), {"ambos", "en la ventana", "fin"}, {"ventana", "fin"}},
      {topic.page.get(), {"ambos", Cp437("en la página"), "fin"}, {Cp437("página"), "fin"}},
  };
  for (const auto& f : forms) {
    SCOPED_TRACE(f.lines[1]);
    EXPECT_EQ(AllLines(*f.form, 76), f.lines);
    Lines spans;
    for (int i = 1; i <= f.form->RefCount(); ++i) {
      const TReferencePlace place = f.form->LocateReference(i);
      spans.push_back(f.form->LineText(place.line).substr(place.column, place.length));
    }
    EXPECT_EQ(spans, f.spans);
  }
}

// A reflowed line's trailing blanks are dropped; an empty span among them
// stays at the end of the line's text, in order before what the next line
// brings, not where the blanks were.
TEST(HelpCompilerTest, AnEmptySpanInTrailingBlanksStaysAtTheLineEnd) {
  std::vector<std::string> errors;
  const CompiledHelp help = CompileHelpSource(
      ".topic 1\n.reflow\nuno     {}   \n{dos}  {|1}  \ntres\n", "t.txt", errors);
  ASSERT_TRUE(errors.empty()) << errors.front();
  TTopic& topic = *help.topics.front().topic;
  EXPECT_EQ(AllLines(topic, 76), (Lines{"uno dos tres"}));
  const struct {
    int column, length, target;
  } places[] = {{3, 0, -1}, {4, 3, -1}, {7, 0, 1}};
  ASSERT_EQ(topic.RefCount(), 3);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const TReferencePlace place = topic.LocateReference(i + 1);
    EXPECT_EQ(place.line, 1);
    EXPECT_EQ(place.column, places[i].column);
    EXPECT_EQ(place.length, places[i].length);
    EXPECT_EQ(place.target, places[i].target);
  }
}

TEST(HelpCompilerTest, ReportsErrorsWithTheirLines) {
  const std::string wide(72, 'w');
  // 460 kept lines of 71 characters and their line ends: 33,120 bytes.
  std::string farText;
  for (int i = 0; i < 460; ++i) farText += std::string(71, 'w') + "\n";
  const struct {
    const char* name;
    std::string source;
    std::string error;
  } cases[] = {
      {"a link to a missing context", ".topic 1\n.reflow\nver {esto|9}\n",
       "t.txt:3: a link to context 9, which no topic has"},
      {"a span with a line end inside it", ".topic 1\n.reflow\nun {span\npartido}\n",
       "t.txt:3: a span with a line end inside it"},
      {"a kept line too wide", ".topic 1\n.keep\n" + wide + "\n",
       "t.txt:3: a kept line wider than 71 characters"},
      {"unbalanced braces", ".topic 1\n.keep\nun } suelto\n",
       "t.txt:3: unbalanced braces: '}' without '{'"},
      {"a bad context", ".topic 1 32767\n", "t.txt:1: bad number '32767'"},
      {"a bad link number", ".topic 1\n.keep\n{x|-1}\n", "t.txt:3: bad number '-1'"},
      {"a context used twice", ".topic 1\n.topic 2 1\n",
       "t.txt:2: context 1 is used twice (first on line 1)"},
      {"text before the first topic", "\nhola\n.topic 1\n", "t.txt:2: text before the first .topic"},
      {"capacity too small", ".capacity 1\n.topic 1 2\n",
       "t.txt:1: capacity 1 is smaller than the 2 contexts used"},
      {"a character without CP437 form", ".topic 1\n.keep\nmás € caro\n",
       "t.txt:3: a character without a CP437 form (or a control character)"},
      {"a paragraph for neither form", ".topic 1\n.keep ventana\n",
       "t.txt:2: a paragraph is for the window or the page, not 'ventana'"},
      {"an unknown directive", ".topic 1\n.keep\n.punto\n",
       "t.txt:3: unknown directive (a text line that starts with a dot is written \\.)"},
      // A paragraph for both forms is checked in each, its errors told once.
      {"two spans too far in a paragraph of both forms",
       ".topic 1\n.keep\n" + farText + "{a}\n{b}\n",
       "t.txt:463: a span beyond the first 32767 bytes of its topic"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> errors;
    CompileHelpSource(c.source, "t.txt", errors);
    // The first error is the one the case is about (a broken span can
    // leave a stray brace behind it).
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.front(), c.error);
    // Each error once.
    for (const std::string& error : errors)
      EXPECT_EQ(std::count(errors.begin(), errors.end(), error), 1) << error;
  }
}

TEST(HelpCompilerTest, AHelpWithoutTitleAndCapacityHasNoSpareEntries) {
  std::vector<std::string> errors;
  const CompiledHelp help = CompileHelpSource(".topic 5 2\n.keep\nx\n", "t.txt", errors);
  ASSERT_TRUE(errors.empty());
  TempFile output({});
  std::string error;
  ASSERT_TRUE(WriteHelpFile(help, output.Path(), error)) << error;
  EXPECT_EQ(ReadHelpTitle(output.Path()), Cp437("Sin título"));
  std::unique_ptr<TTopicFile> file = OpenTopicFile(OpenBlock(output.Path(), bkHelpFile));
  EXPECT_EQ(file->TopicIndex->ContextTable, (std::vector<std::uint16_t>{2, 5}));
}

TEST(HelpCompilerTest, AFailedWriteLeavesNothingBehind) {
  std::vector<std::string> errors;
  const CompiledHelp help = CompileHelpSource(".topic 1\n.keep\nx\n", "t.txt", errors);
  std::string error;
  EXPECT_FALSE(WriteHelpFile(help, "/nonexistent/folder/help.bin", error));
  EXPECT_FALSE(error.empty());
  // The temporary file opens, and every write to it fails: a full device.
  TempFile temporary({}, "help.bin.tmp");
  std::filesystem::remove(temporary.Path());
  std::filesystem::create_symlink("/dev/full", temporary.Path());
  const std::filesystem::path folder = std::filesystem::path(temporary.Path()).parent_path();
  error.clear();
  EXPECT_FALSE(WriteHelpFile(help, (folder / "help.bin").string(), error));
  EXPECT_FALSE(error.empty());
  EXPECT_TRUE(std::filesystem::is_empty(folder)) << "left behind in " << folder;
}

}  // namespace
}  // namespace curvana
