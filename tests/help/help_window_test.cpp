// The help window as the user sees it, on the in-memory driver: opening at a
// context, the colours of the references, the keys and the mouse, the
// history through Alt-F1, note windows and resizing.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/app_commands.h"
#include "app/graph_app.h"
#include "help/note_window.h"
#include "help/topic_window.h"
#include "viewer_fixture.h"
#include "ui/desktop.h"
#include "ui/frame.h"
#include "ui/driver/keys.h"
#include "ui/driver/memory_driver.h"

namespace curvana {
namespace {

constexpr GraphicsFound kVga{639, 479, 9, 2, {}};

// Attributes of the help window's text on a colour screen.
constexpr std::uint8_t kText = 0x30, kLink = 0x3E, kSelected = 0x1E, kHighlight = 0x31,
                       kNote = 0x3A;

// Both ends are included and each line ends in a newline, so Lines("larga ", 1, 8) gives eight
// numbered lines with a line break after the last one too.
std::string Lines(const std::string& prefix, int from, int to) {
  std::string out;
  for (int n = from; n <= to; ++n) out += prefix + std::to_string(n) + "\n";
  return out;
}

// In the texts, braces without a bar mark a highlight, a positive number after the bar links to
// that context, and a negative one opens a note. The note topics are stored under the same number
// cast to 16 bits, so -2 is context 65534. The plain numbers must agree with the hc constants
// above: the tests follow 15 to hcMainScreen. References count from 1 in text order, highlights
// included, so adding one to a topic shifts the Selected values the tests expect.
std::vector<FixtureTopic> Topics() {
  return {
      {{hcContents}, {{false, "\n  {Curvana 1.2}\n\n  {La lista de funciones|16}\n"}}},
      {{hcFunctionList},
       {{false, "\n  {La lista de funciones}\n  ---------------------\n"},
        {true,
         "\nLa lista de la {pantalla principal|15} guarda las fórmulas. Vea también "
         "{La lista de funciones y el ratón|17} y {La lista de funciones y el teclado|18}.\n"}}},
      {{hcMainScreen}, {{false, "\n  {La pantalla principal}\n"}}},
      {{hcListMouse}, {{false, "\n  {El ratón}\n"}}},
      {{hcListKeyboard}, {{false, "\n  {El teclado}\n"}}},
      // A link near the top and one far below the first screen.
      {{40},
       {{false, "\n  {Un tema largo}\n\nVea {el primero|15}.\n" + Lines("Línea ", 1, 40) +
                    "Vea {el lejano|41}.\n" + Lines("Más ", 1, 5)}}},
      {{41}, {{false, "\n  {El destino}\n"}}},
      // Two links on one line, the second at columns 50 to 61.
      {{42}, {{false, "\n  {a la izquierda|16}" + std::string(34, ' ') + "{a la derecha|41}\n"}}},
      // Note links low on the screen, a highlight and a link beside them.
      {{70},
       {{false, "\n  {Notas}\n" + std::string(14, '\n') +
                    "  {nota corta|-2}  {nota larga|-3}  {resaltado}  {La lista|16}\n"}}},
      {{static_cast<std::uint16_t>(-3)}, {{false, Lines("larga ", 1, 8)}}},
      {{static_cast<std::uint16_t>(-2)}, {{false, "uno\ndos\ntres"}}},
  };
}

// The driver is declared before the application, which is built on it, so that it outlives it. The
// tests queue their input and checks on the driver first and then enter the program's own loop,
// which runs them.
class HelpWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    // The application finds its help through ProgramPath, so the topics and the title go into a
    // temporary file that stands in for the program image.
    path = WriteHelpContainer(Topics(), "Curvana 1.2");
    app = std::make_unique<TGraphApp>(driver, driver, kVga);
    app->ProgramPath = path;
  }
  void TearDown() override {
    // The application goes first, while its driver and its help file still exist; only then is the
    // file deleted.
    app.reset();
    std::remove(path.c_str());
  }

  // Opens the help at context; each step runs when the program waits for
  // input (and may queue some); after the last, Esc closes the window.
  void Open(std::uint16_t context, std::vector<std::function<void()>> steps) {
    // showHelp returns only when the window has closed, so the steps have to be queued before the
    // call. For the same reason a step may capture the test's locals by reference. The last step
    // must leave the help window in front: a note on top would take the single Esc queued after
    // it, and the help window would stay open.
    for (auto& step : steps) driver.WhenIdle(std::move(step));
    driver.WhenIdle([this] { driver.PushKey(kbEsc); });
    app->showHelp(context);
  }

  TTopicWindow* Window() const { return FindHelpWindow(*app->deskTop); }
  // Null once the help window is closed. The steps mostly use the result unchecked, so they have
  // to run while the window is open.
  TTopicViewer* Viewer() const { return Window() ? Window()->viewer : nullptr; }
  int HelpWindows() const {
    int count = 0;
    for (TView* v : app->deskTop->Children()) count += dynamic_cast<TTopicWindow*>(v) != nullptr;
    return count;
  }
  // The screen cell where utf8 starts (the first match, row by row);
  // (-1, -1) when it is not on the screen.
  TPoint Find(const std::string& utf8) const {
    int cells = 0;
    // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), which gives one cell per
    // character: "Atrás" has six bytes but takes five cells.
    for (unsigned char c : utf8) cells += (c & 0xC0) != 0x80;
    // The search compares within one row, so a text broken over two lines is not found. Case
    // counts, and where a text occurs twice the upper one wins: "La lista de funciones" finds the
    // heading, not the links further down that begin with the same words.
    for (int y = 0; y < 25; ++y)
      for (int x = 0; x + cells <= 80; ++x)
        if (driver.Text(x, y, cells) == utf8) return {x, y};
    return {-1, -1};
  }
  std::uint8_t AttrOf(const std::string& utf8) const {
    const TPoint at = Find(utf8);
    // EXPECT_GE does not stop the test, so a missing text is reported together with the screen,
    // and the next line returns 0 instead of reading the attribute of cell (-1, -1).
    EXPECT_GE(at.x, 0) << utf8 << " is not on the screen:\n" << driver.Screen();
    return at.x < 0 ? 0 : driver.Attr(at.x, at.y);
  }
  bool Shows(const std::string& utf8) const { return Find(utf8).x >= 0; }

  MemoryDriver driver;
  std::unique_ptr<TGraphApp> app;
  std::string path;
};

TEST_F(HelpWindowTest, F1OnTheListOpensItsTopicWithTheFirstLinkSelected) {
  // The key is queued before Run() starts the loop, so the first step below already finds the
  // window open.
  driver.PushKey(kbF1);
  driver.WhenIdle([this] {
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(Window()->GetBounds(), TRect(0, 0, 80, 23));
    // The view is four columns narrower and two rows lower than the window: 80 - 4 = 76 and 23 - 2
    // = 21.
    EXPECT_EQ(Viewer()->size, (TPoint{76, 21}));
    EXPECT_NE(driver.Row(1).find("Curvana 1.2"), std::string::npos) << driver.Screen();
    // The view's text starts at screen column 2, row 2. The heading is indented by two and follows
    // one blank line, which puts it at column 4, row 3.
    EXPECT_EQ(Find("La lista de funciones"), (TPoint{4, 3}));
    EXPECT_EQ(AttrOf("La lista de funciones"), kHighlight);
    EXPECT_EQ(AttrOf("---"), kText);
    EXPECT_EQ(AttrOf("pantalla principal"), kSelected);
    EXPECT_EQ(AttrOf("guarda"), kText);
    EXPECT_EQ(AttrOf("La lista de funciones y el ratón"), kLink);
    EXPECT_EQ(driver.Text(0, 24, 27), " Alt-F1 Atrás  Esc Cerrar  ");
    EXPECT_EQ(app->GetHelpCtx(), hcHelpWindow);
    driver.PushKey(kbF1);  // does nothing in the help window
  });
  driver.WhenIdle([this] {
    EXPECT_EQ(HelpWindows(), 1);
    // The second F1 neither opened another window nor added a topic to the history.
    EXPECT_EQ(app->helpHistory.HistoryDepth, 1);
    driver.PushKey(kbEsc);
  });
  driver.WhenIdle([this] {
    EXPECT_EQ(Window(), nullptr);
    EXPECT_FALSE(Shows("pantalla principal")) << driver.Screen();
    EXPECT_NE(driver.Row(24).find("F1 Ayuda"), std::string::npos);
    // Ends Run(); without it the test would not return from the loop.
    driver.PushKey(kbAltX);
  });
  app->Run();
}

TEST_F(HelpWindowTest, TabAndShiftTabWrapOverTheLinksOnly) {
  std::vector<int> seen;
  auto press = [&](std::uint16_t key) {
    // The key is copied because press has returned by the time the step runs; seen may be a
    // reference, as it lives until Open returns. The selection is noted before the key is pushed,
    // so each entry shows the effect of the key before it.
    return [this, &seen, key] {
      seen.push_back(Viewer()->Selected);
      driver.PushKey(key);
    };
  };
  // References: 1 the heading (a highlight), 2..4 the links.
  Open(hcFunctionList, {press(kbTab), press(kbTab), press(kbTab), press(kbShiftTab),
                        press(kbShiftTab), press(kbShiftTab), [&] {
                          seen.push_back(Viewer()->Selected);
                          EXPECT_EQ(AttrOf("pantalla principal"), kSelected);
                          EXPECT_EQ(AttrOf("La lista de funciones y el teclado"), kLink);
                        }});
  // Six keys give seven entries. Tab goes 2, 3, 4 and wraps to 2, then Shift-Tab wraps back to 4
  // and goes down to 2. Reference 1, the heading, is passed over both ways.
  EXPECT_EQ(seen, (std::vector<int>{2, 3, 4, 2, 4, 3, 2}));
}

TEST_F(HelpWindowTest, EnterFollowsALinkAndAltF1ComesBackToTheSelectedLinkInView) {
  Open(40, {[this] { driver.PushKeys({kbTab}); },
            [this] {
              EXPECT_EQ(Viewer()->Selected, 3);
              EXPECT_GT(Viewer()->ScrollOffset.y, 0);  // scrolled down to it
              EXPECT_EQ(AttrOf("el lejano"), kSelected);
              driver.PushKey(kbEnter);
            },
            [this] {
              EXPECT_TRUE(Shows("El destino")) << driver.Screen();
              // Following the link added a second topic; going back takes it off again, which
              // leaves a depth of 1 below.
              EXPECT_EQ(app->helpHistory.HistoryDepth, 2);
              EXPECT_TRUE(TView::CommandEnabled(cmHelpBack));
              driver.PushKey(kbAltF1);
            },
            [this] {
              EXPECT_EQ(Viewer()->Selected, 3);
              EXPECT_EQ(AttrOf("el lejano"), kSelected) << driver.Screen();
              EXPECT_EQ(app->helpHistory.HistoryDepth, 1);
              EXPECT_EQ(HelpWindows(), 1);
            }});
}

TEST_F(HelpWindowTest, TabAndShiftTabScrollSidewaysToTheSelectedLink) {
  Open(42, {[this] {
              Window()->Locate(TRect(0, 0, 40, 23));  // a view 36 columns wide
              // This topic has no heading, so its first link is reference 1 and not 2 as in the
              // other topics.
              EXPECT_EQ(Viewer()->Selected, 1);
              driver.PushKey(kbTab);
            },
            [this] {
              // The link ends on the view's last column but one.
              EXPECT_EQ(Viewer()->ScrollOffset.x, 50 + 12 - 36 + 1);
              EXPECT_EQ(Find("a la derecha"), (TPoint{2 + 50 - 27, 3}));
              EXPECT_EQ(AttrOf("a la derecha"), kSelected);
              driver.PushKey(kbShiftTab);
            },
            [this] {
              // Back to the first link's column.
              EXPECT_EQ(Viewer()->ScrollOffset.x, 2);
              EXPECT_EQ(Find("a la izquierda"), (TPoint{2, 3}));
              EXPECT_EQ(AttrOf("a la izquierda"), kSelected);
            }});
}

TEST_F(HelpWindowTest, AltF1WithOneTopicShowsTheMissingTopicAndDisablesBack) {
  Open(hcListMouse, {[this] { driver.PushKey(kbAltF1); },
                     [this] {
                       EXPECT_EQ(HelpWindows(), 1);
                       EXPECT_EQ(driver.Text(2, 3, 60),
                                 " La información que debía mostrarse aquí no está disponible.");
                       // The history has nothing further back to offer, so the command is switched
                       // off until there is a topic to return to.
                       EXPECT_FALSE(TView::CommandEnabled(cmHelpBack));
                       // The status line shows "Atrás" dimmed.
                       EXPECT_NE(AttrOf("Atrás"), AttrOf("Cerrar"));
                       driver.PushKeys({kbTab, kbEnter});  // no references: nothing happens
                     },
                     [this] {
                       EXPECT_TRUE(Shows("no está disponible"));
                       // 0 means that no reference is selected, since they are numbered from 1.
                       EXPECT_EQ(Viewer()->Selected, 0);
                     }});
}

TEST_F(HelpWindowTest, AClickSelectsADoubleClickFollowsPlainTextAndHighlightsDoNotReact) {
  Open(hcFunctionList,
       {[this] {
          // The first "ratón" on the screen lies inside reference 3, so the click also shows that
          // any part of a link selects it, not just its start.
          const TPoint mouse = Find("ratón");
          driver.PushClick(mouse.x, mouse.y);
        },
        [this] {
          EXPECT_EQ(Viewer()->Selected, 3);
          EXPECT_EQ(AttrOf("La lista de funciones y el ratón"), kSelected);
          EXPECT_TRUE(Shows("guarda"));  // still the same topic
          // A press on plain text and one on the heading are left to others.
          for (const char* text : {"guarda", "La lista de funciones"}) {
            // The event is built by hand and given straight to the viewer, because the test has to
            // see it afterwards: what is still evMouseDown when the viewer has not consumed the
            // press.
            TEvent press;
            press.what = evMouseDown;
            press.mouse.buttons = mbLeftButton;
            press.mouse.where = Find(text);
            Viewer()->HandleEvent(press);
            EXPECT_EQ(press.what, evMouseDown) << text;
            EXPECT_EQ(Viewer()->Selected, 3) << text;
          }
          const TPoint link = Find("pantalla principal");
          driver.PushDoubleClick(link.x + 3, link.y);
        },
        [this] {
          // The capital matters: the topic left behind has "de la pantalla principal", which this
          // search does not match.
          EXPECT_TRUE(Shows("La pantalla principal")) << driver.Screen();
          EXPECT_EQ(app->helpHistory.HistoryDepth, 2);
        }});
}

TEST_F(HelpWindowTest, ARequestWhileTheWindowRunsGoesToIt) {
  // This call comes from inside the loop of the first showHelp. It has to hand the topic to the
  // open window and return; a second window would show up in the count below.
  Open(hcFunctionList, {[this] { app->showHelp(hcListKeyboard); },
                        [this] {
                          EXPECT_EQ(HelpWindows(), 1);
                          EXPECT_TRUE(Shows("El teclado")) << driver.Screen();
                        }});
  // Checked after the window has closed: the history belongs to the application and survives it.
  EXPECT_EQ(app->helpHistory.HistoryDepth, 2);
}

TEST_F(HelpWindowTest, ReopeningWithBackShowsTheLastTopicAndItsSelection) {
  Open(hcFunctionList, {[this] { driver.PushKey(kbTab); }});
  // Esc closed the first window, yet the history still holds its topic with reference 3 selected.
  // Reopening with BackContext takes up that entry and adds none, so the depth stays 1.
  Open(BackContext, {[this] {
         EXPECT_EQ(app->helpHistory.HistoryDepth, 1);
         EXPECT_EQ(Viewer()->Selected, 3);
         EXPECT_EQ(AttrOf("La lista de funciones y el ratón"), kSelected);
       }});
}

TEST_F(HelpWindowTest, NotesOpenAboveTheClickSizedToTheirText) {
  TPoint shortNote, longNote;
  Open(70,
       {[&] {
          EXPECT_EQ(AttrOf("nota corta"), kNote);
          EXPECT_EQ(AttrOf("resaltado"), kHighlight);
          // Both positions are kept for the later steps, which click there and measure the note's
          // place from them.
          shortNote = Find("nota corta");
          longNote = Find("nota larga");
          driver.PushClick(shortNote.x, shortNote.y);
        },
        [&] {
          auto* note = dynamic_cast<TNoteWindow*>(app->deskTop->current);
          ASSERT_NE(note, nullptr);
          // Three lines of text and two rows of frame make the height of 5.
          EXPECT_EQ(note->size, (TPoint{60, 5}));
          EXPECT_EQ(note->origin.x, 10);
          // Bounds are relative to the desktop, which starts at screen row 1, and b.y is
          // exclusive. With the link on screen row 18, b.y is 16 and the note's last row is screen
          // row 16, so one row stays free between them.
          EXPECT_EQ(note->GetBounds().b.y, shortNote.y - 2);
          EXPECT_EQ(note->viewer->vScrollBar, nullptr);
          EXPECT_EQ(note->frame->size, note->size);
          // The top frame is five rows above b.y, on screen row 12, so the text starts on row 13,
          // which is 18 - 5. The column is the note's origin 10 plus 2.
          EXPECT_EQ(Find("uno"), (TPoint{12, shortNote.y - 5}));
          EXPECT_EQ(AttrOf("dos"), 0x70);
          // A press outside closes the note and then selects the link there.
          const TPoint link = Find("La lista");
          driver.PushClick(link.x, link.y);
        },
        [&] {
          EXPECT_EQ(app->deskTop->current, Window());
          EXPECT_FALSE(Shows("uno"));
          // The one press does both jobs. It selects the link without following it, unlike a click
          // on a note link, which opens the note at once.
          EXPECT_EQ(Viewer()->Selected, 5);
          driver.PushClick(longNote.x, longNote.y);
        },
        [&] {
          auto* note = dynamic_cast<TNoteWindow*>(app->deskTop->current);
          ASSERT_NE(note, nullptr);
          EXPECT_EQ(note->size, (TPoint{60, 11}));
          EXPECT_NE(note->viewer->vScrollBar, nullptr);
          EXPECT_TRUE(Shows("larga 1"));
          driver.PushKey(kbEsc);  // closes the note only
        },
        [&] {
          EXPECT_EQ(app->deskTop->current, Window());
          EXPECT_FALSE(Shows("larga 1"));
          EXPECT_TRUE(Shows("nota corta"));
        }});
}

// A notch of the wheel over the text, or over the window's bar, scrolls the
// text three lines; the selected link stays selected.
TEST_F(HelpWindowTest, TheWheelScrollsTheTextThreeLinesANotch) {
  TPoint text, bar;
  int selected = 0;
  Open(40, {[&] {
              selected = Viewer()->Selected;
              text = Viewer()->MakeGlobal({10, 5});
              bar = Viewer()->vScrollBar->MakeGlobal({0, 3});
              driver.PushWheel(text.x, text.y, mwDown);
              driver.PushWheel(text.x, text.y, mwDown);
            },
            [&] {
              EXPECT_EQ(Viewer()->ScrollOffset.y, 6);
              EXPECT_EQ(Find("Línea 3").y, Viewer()->MakeGlobal({0, 0}).y) << driver.Screen();
              driver.PushWheel(bar.x, bar.y, mwDown);
            },
            [&] {
              EXPECT_EQ(Viewer()->ScrollOffset.y, 9);
              EXPECT_EQ(Viewer()->vScrollBar->value, 9);
              driver.PushWheel(text.x, text.y, mwUp);
            },
            [&] {
              EXPECT_EQ(Viewer()->ScrollOffset.y, 6);
              EXPECT_EQ(Viewer()->Selected, selected);
            }});
}

TEST_F(HelpWindowTest, ResizingBreaksTheTextAgainAndKeepsTheScrollWidth) {
  Open(hcFunctionList, {[this] {
         TTopic& topic = *Viewer()->CurrentTopic;
         // Taken before the resize, because the same topic object is broken again for the new
         // width and its count changes.
         const int wide = topic.LineCount();
         Window()->Locate(TRect(0, 0, 40, 23));
         EXPECT_EQ(Viewer()->size.x, 36);
         EXPECT_GT(topic.LineCount(), wide);
         // The limit's width stays at 78 although the view is now 36 wide; only the number of
         // lines follows the new breaks.
         EXPECT_EQ(Viewer()->ScrollLimit, (TPoint{78, topic.LineCount()}));
         // Broken at 36 columns: the last link starts a line of its own.
         EXPECT_EQ(Find("La lista de funciones y el teclado."), (TPoint{2, 9})) << driver.Screen();
         // The view ends at column 37. Column 38 lies between it and the frame, and a character
         // there would mean that a line ran past the width.
         for (int y = 2; y < 22; ++y) EXPECT_EQ(driver.Text(38, y, 1), " ") << y;
         EXPECT_EQ(AttrOf("pantalla principal"), kSelected);
       }});
}

}  // namespace
}  // namespace curvana
