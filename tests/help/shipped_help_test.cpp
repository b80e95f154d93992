// The help that travels inside the built program: every context reaches its
// topic, every link leads somewhere, every menu item and control with a
// context has a topic, the kept lines fit the window and no span is broken;
// and F1 on the function list opens the real help at its topic.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/app_commands.h"
#include "app/graph_app.h"
#include "app/main_window.h"
#include "app/menus.h"
#include "base/cp437.h"
#include "help/block_stream.h"
#include "help/topic_file.h"
#include "help/topic_types.h"
#include "help/topic_window.h"
#include "ui/cluster.h"
#include "ui/desktop.h"
#include "ui/driver/keys.h"
#include "ui/driver/memory_driver.h"
#include "ui/menu.h"

namespace curvana {
namespace {

constexpr GraphicsFound kVga{639, 479, 9, 2, {}};

// gtest builds a fresh fixture object for each test, so each one opens the program's help anew and
// shares no wrap width or stream position with another test.
class ShippedHelp : public testing::Test {
 protected:
  void SetUp() override {
    RegisterTopicTypes();
    file = OpenTopicFile(OpenBlock(CURVANA_PROGRAM, bkHelpFile));
    // A fatal failure in SetUp makes gtest skip the test body, so the tests use file without
    // checking again that help was found.
    ASSERT_EQ(file->Source->Status(), stOk) << "no help inside " << CURVANA_PROGRAM;
  }
  // A context is a number the program asks by; the index turns it into a stream position. Two
  // contexts may give the same position, and then each call still returns an object of its own.
  std::unique_ptr<TTopic> Topic(std::uint16_t context) {
    return file->ReadTopicAt(file->TopicPosition(context));
  }
  // The topic's display lines at width, spans shown with plain blanks (UTF-8).
  static std::vector<std::string> Lines(TTopic& topic, int width) {
    // The wrap width decides how many lines there are, so it is set before LineCount. It also
    // stays set on the topic, which SpanText relies on.
    topic.SetWrapWidth(width);
    std::vector<std::string> lines;
    for (int n = 1; n <= topic.LineCount(); ++n) {
      std::string line = topic.LineText(n);
      // Byte 255 stands for a blank inside a span, so that wrapping does not break there. It is
      // swapped before the conversion to UTF-8, which lets the expected texts use ordinary blanks.
      std::replace(line.begin(), line.end(), '\xFF', ' ');
      lines.push_back(Cp437ToUtf8(line));
    }
    return lines;
  }
  // Counts references from 1 and needs a wrap width set beforehand. Column and length are bytes of
  // the CP437 line, so the span is cut out before conversion: in UTF-8 "á" takes two bytes and "│"
  // three, which would shift the cut.
  static std::string SpanText(TTopic& topic, int i) {
    const TReferencePlace place = topic.LocateReference(i);
    std::string line = topic.LineText(place.line);
    std::replace(line.begin(), line.end(), '\xFF', ' ');
    return Cp437ToUtf8(line.substr(place.column, place.length));
  }

  std::unique_ptr<TTopicFile> file;
};

TEST_F(ShippedHelp, EveryContextReachesItsTopic) {
  // The context, the topic's first highlighted span (its heading) and a
  // text that tells topics with the same heading apart.
  struct Case {
    std::uint16_t context;
    const char* heading;
    const char* also;
  };
  const Case cases[] = {
      {1, "Curvana 1.2", "F1 no hace nada"},
      {2, "El programa tiene el siguiente árbol de menús", "Diseminar"},
      {3, "Orden Funciones│Agregar...", "fórmula"},
      {4, "Orden Funciones│Editar", "Editar función"},
      {5, "Orden Funciones│Borrar", "No se pide confirmación"},
      {6, "Orden Funciones│Salir", "el cursor pasa a ese dato"},
      {7, "Orden Gráficas│Mostrar una", "Alt-F2"},
      {8, "Orden Gráficas│Mostrar todas", "Mientras se graba"},
      {9, "Orden Gráficas│Datos por defecto│Grabar éstos", "los guarda como datos por defecto"},
      {10, "Orden Gráficas│Datos por defecto│Recuperar", "Su fórmula no cambia"},
      {11, "Orden Gráficas│Datos por defecto│Diseminar", "la misma graduación"},
      {12, "Fondo", "El blanco"},
      {13, "Orden Ayuda│General", "F1 no hace nada"},
      {14, "Orden Ayuda│Acerca...", "Continuar"},
      {15, "La pantalla principal", "Graduación de los ejes"},
      {16, "La lista de funciones", "pantalla principal"},
      {17, "La lista de funciones y el ratón", "doble clic"},
      {18, "La lista de funciones y el teclado", "hacen lo siguiente"},
      {19, "Datos para la ventana", "plano real"},
      {20, "Datos para el marco", "números enteros"},
      {21, "Datos para el intervalo", "A+2P"},
      {22, "Datos para graduación de los ejes", "unidad de graduación"},
      {23, "Opciones para la gráfica", "Datos en grados"},
      {24, "Opciones para la gráfica", "Datos en grados"},
      {25, "Opciones para la gráfica", "Mostrar ejes"},
      {26, "Opciones para la gráfica", "Mostrar ejes"},
      {27, "Opciones para la gráfica", "Grosor triple"},
      {28, "Opciones para la gráfica", "Grosor triple"},
      {29, "Color para la gráfica", "arriba a la derecha"},
      {30, "Entrada de fórmula", "X=cte"},
      {31, "Entrada de fórmula", "Resultado anterior"},
      {32, "Resultado anterior", "Anterior"},
      {33, "Orden Varios│Calculadora", "calculadora científica"},
      {34, "Orden Varios│Fondo", "color de fondo"},
      {35, "Submenu Gráficas│Datos por defecto", "rojo claro"},
      {36, "ABS", "Las siguientes funciones"},
      {37, "Grabar y reproducir", "si ya existe"},
      {38, "Interrupción de una grabación", "Reproduciendo"},
  };
  for (const Case& c : cases) {
    std::unique_ptr<TTopic> topic = Topic(c.context);
    ASSERT_NE(topic, nullptr) << c.context;
    std::string text;
    // Lines are joined with a line break, so a text to look for must stand on one display line at
    // width 76. A rewording that moves it across a break fails here although the words are still
    // there.
    for (const std::string& line : Lines(*topic, 76)) text += line + "\n";
    int firstHighlight = 1;
    // Links may come before the heading, so references are passed over until one has target -1.
    // With no highlight among 3 references the loop stops at 4, and the check below fails before
    // SpanText is asked for a reference that does not exist.
    while (firstHighlight <= topic->RefCount() && topic->Refs[firstHighlight - 1].Target != -1)
      ++firstHighlight;
    ASSERT_LE(firstHighlight, topic->RefCount()) << c.context;
    EXPECT_EQ(SpanText(*topic, firstHighlight), c.heading) << c.context;
    EXPECT_NE(text.find(c.also), std::string::npos) << c.context << ": " << c.also;
  }
  // The shared topics are one record each.
  for (std::uint16_t c : {23, 25, 27}) EXPECT_EQ(file->TopicPosition(c), file->TopicPosition(c + 1));
  const TTopicIndex& index = *file->TopicIndex;
  EXPECT_EQ(index.UsedCount, 38);
  EXPECT_EQ(index.Capacity(), 40);
  // Slots 38 and 39 are the unused tail of the table and must still hold the filler values.
  for (int i = 38; i < 40; ++i) {
    EXPECT_EQ(index.ContextTable[i], 65535);
    EXPECT_EQ(index.PositionTable[i], -1);
  }
}

TEST_F(ShippedHelp, LinksLeadToTopicsLinesFitAndSpansStayWhole) {
  const TTopicIndex& index = *file->TopicIndex;
  // Stops at UsedCount, since the filler position -1 behind it would count as one more topic and
  // then be read as a place in the file.
  std::set<std::int32_t> positions(index.PositionTable.begin(),
                                   index.PositionTable.begin() + index.UsedCount);
  // 38 contexts less the three shared pairs 23/24, 25/26 and 27/28 leave 35 different positions.
  // The set also makes the loop visit a shared topic once.
  EXPECT_EQ(positions.size(), 35u);
  for (std::int32_t position : positions) {
    std::unique_ptr<TTopic> topic = file->ReadTopicAt(position);
    ASSERT_NE(topic, nullptr) << position;
    for (const TTopicReference& ref : topic->Refs) {
      EXPECT_GE(ref.Target, -1) << "no note links in the shipped help";
      // Target -1 marks a highlight, which leads nowhere; from 0 up the target is a context that
      // the index must know.
      if (ref.Target >= 0) {
        EXPECT_GT(file->TopicPosition(ref.Target), 0) << ref.Target;
      }
    }
    for (const TTopicParagraph* p = topic->ParagraphList.get(); p; p = p->Next.get()) {
      // Reflowed paragraphs are broken again at the window's width, so their stored line lengths
      // do not matter. Kept ones are cut at CR and could run past the window.
      if (p->Reflow != 0) continue;
      std::size_t from = 0;
      // Measures the pieces that end in CR; the check after the loop takes what follows the last
      // one. For "ab\rcdef" the loop sees 2 bytes, moves from to 3, and the rest is 7 - 3 = 4.
      for (std::size_t cr; (cr = p->Text.find('\r', from)) != std::string::npos; from = cr + 1)
        EXPECT_LE(cr - from, 71u) << Cp437ToUtf8(p->Text.substr(from, cr - from));
      EXPECT_LE(p->Text.size() - from, 71u);
    }
    for (int width : {56, 76}) {
      topic->SetWrapWidth(width);
      for (int i = 1; i <= topic->RefCount(); ++i) {
        const TReferencePlace place = topic->LocateReference(i);
        const std::string line = topic->LineText(place.line);
        // LocateReference gives the line where the span starts. Had wrapping split it, that line
        // would end too early: a span of 10 at column 50 needs a line of at least 60 bytes.
        EXPECT_GE(line.size(), static_cast<std::size_t>(place.column + place.length))
            << "split at width " << width << ": " << Cp437ToUtf8(line);
      }
    }
  }
}

// Each help context that a menu item, a dialog or a control asks for.
void MenuContexts(const TMenu& menu, std::set<std::uint16_t>& contexts) {
  // An item that opens a submenu has a context of its own, so it is added before going down into
  // the submenu.
  for (const TMenuItem& item : menu.items) {
    contexts.insert(item.helpCtx);
    if (item.subMenu) MenuContexts(*item.subMenu, contexts);
  }
}
void ViewContexts(TView* view, std::set<std::uint16_t>& contexts) {
  contexts.insert(view->helpCtx);
  // The items of a cluster take consecutive contexts from the cluster's own: with context 23 and
  // six items it stands for 23 to 28. Without a context there is nothing to count from, so the
  // items are left out.
  if (auto* cluster = dynamic_cast<TCluster*>(view); cluster && view->helpCtx != hcNoContext)
    for (int i = 0; i < cluster->Count(); ++i)
      contexts.insert(static_cast<std::uint16_t>(view->helpCtx + i));
  if (auto* group = dynamic_cast<TGroup*>(view))
    for (TView* child : group->Children()) ViewContexts(child, contexts);
}

TEST_F(ShippedHelp, EveryMenuItemAndControlWithAContextHasATopic) {
  MemoryDriver driver;
  TGraphApp app(driver, driver, kVga);
  app.showHelp = nullptr;
  std::set<std::uint16_t> contexts;
  MenuContexts(GraphAppMenu(), contexts);
  ViewContexts(app.MainWindow, contexts);
  // The dialogs, each looked at while it runs.
  for (std::uint16_t command : {cmAddFunction, cmCalculator, cmBackground}) {
    // Set up before the command is posted, because the dialog runs inside Step. The callback
    // collects the contexts while the dialog is the desktop's current view, then pushes Esc so
    // that the dialog ends and Step can return.
    driver.WhenIdle([&] {
      ViewContexts(app.deskTop->current, contexts);
      driver.PushKey(kbEsc);
    });
    TEvent event;
    event.what = evCommand;
    event.message.command = command;
    app.PutEvent(event);
    app.Step();
  }
  // Items and views without help put this value in the set; it needs no topic.
  contexts.erase(hcNoContext);
  // Everything but the contents (asked for by Ayuda|General) and the topics
  // reached through links only.
  EXPECT_EQ(contexts, (std::set<std::uint16_t>{3,  4,  5,  6,  7,  8,  9,  10, 12, 13, 14,
                                                16, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28,
                                                29, 30, 31, 33, 34, 35}));
  // The comparison above fixes which contexts are asked for, and this loop that they have topics.
  // A control with a new context needs both a topic and an entry in the list.
  for (std::uint16_t c : contexts) EXPECT_GT(file->TopicPosition(c), 0) << c;
}

TEST(ShippedHelpWindow, F1OnTheListOpensLaListaDeFunciones) {
  MemoryDriver driver;
  TGraphApp app(driver, driver, kVga);
  // Points the application at the built program, whose help the window is to show.
  app.ProgramPath = CURVANA_PROGRAM;
  // F1 is queued before Run starts; the callback comes when the input is used up, so it sees the
  // help window already drawn.
  driver.PushKey(kbF1);
  driver.WhenIdle([&] {
    ASSERT_NE(FindHelpWindow(*app.deskTop), nullptr);
    EXPECT_NE(driver.Row(1).find(" Curvana 1.2 "), std::string::npos) << driver.Screen();
    EXPECT_EQ(driver.Text(4, 3, 21), "La lista de funciones") << driver.Screen();
    EXPECT_EQ(driver.Attr(4, 3), 0x31);
    const std::size_t link = driver.Row(6).find("pantalla principal");
    ASSERT_NE(link, std::string::npos) << driver.Screen();
    // The row holds only one-byte characters before the link.
    EXPECT_EQ(driver.Attr(static_cast<int>(link), 6), 0x1E);
    // Esc leaves the help window first, then Alt-X ends the application, which lets Run return.
    driver.PushKeys({kbEsc, kbAltX});
  });
  app.Run();
}

}  // namespace
}  // namespace curvana
