// The show commands on the in-memory driver, with the graphics mode drawing
// into its framebuffer and writing its picture into a string.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/app_commands.h"
#include "app/data_pane.h"
#include "app/function_list.h"
#include "app/graph_app.h"
#include "app/graphics_found.h"
#include "app/main_window.h"
#include "plot/screen/graphics_mode.h"
#include "terminal/memory_terminal.h"
#include "ui/driver/keys.h"
#include "ui/driver/memory_driver.h"

namespace curvana {
namespace {

class ShowGraphsTest : public testing::Test {
 protected:
  ShowGraphsTest() {
    terminal.facts.colors = ColorDepth::kTrueColor;
    const GraphicsProbe probe = ProbeGraphics(terminal.facts);
    EXPECT_TRUE(probe.ok);
    found = FoundFrom(probe);
    app = std::make_unique<TGraphApp>(driver, driver, found, &terminal);
    mode = app->Graphics();
    app->showHelp = [this](std::uint16_t context) { helpCalls.push_back(context); };
  }

  // Keys a tenth of a second apart, as typed.
  void Type(std::initializer_list<std::uint16_t> keys) {
    for (std::uint16_t key : keys) driver.PushKey(key, at_ += 100);
  }
  void TypeText(const std::string& text) {
    for (char c : text) driver.PushKey(static_cast<unsigned char>(c), at_ += 100);
  }
  // Funciones|Agregar... with the formula; its graph colour set afterwards.
  void AddFormula(const std::string& formula) {
    Type({GetAltCode('F'), 'a'});
    TypeText(formula);
    Type({kbEnter});
  }
  // Runs the program through the steps: each runs once the program waits for
  // input, and types what comes next; after the last, Alt-X.
  void Run(std::vector<std::function<void()>> steps) {
    for (std::function<void()>& step : steps) {
      driver.WhenIdle([this, step] {
        at_ = static_cast<std::int64_t>(driver.NowMs());
        step();
      });
    }
    driver.WhenIdle([this] { driver.PushKey(kbAltX); });
    app->Run();
  }
  TFunctionRec& Formula(int index) { return *FunctionRecAt(app->FunctionCollection.get(), index); }
  // Pixels of colour in the 16-pixel-high caption line at (18, y).
  int CaptionPixels(int y, int color, int width = 48) const {
    int count = 0;
    for (int py = y; py < y + 16; ++py)
      for (int px = 18; px < 18 + width; ++px) count += mode->Frame().At(px, py) == color;
    return count;
  }

  MemoryDriver driver;
  MemoryTerminal terminal;
  GraphicsFound found;
  std::string& bytes = terminal.written;
  GraphicsMode* mode = nullptr;
  std::unique_ptr<TGraphApp> app;
  std::vector<std::uint16_t> helpCalls;
  std::int64_t at_ = 0;
};

TEST_F(ShowGraphsTest, ShowAllDrawsEveryFormulaWithItsCaptionUntilAKey) {
  Run({
      [this] {
        AddFormula("X^2");
        AddFormula("X^3");
        AddFormula("X^4");
      },
      [this] {
        ASSERT_EQ(app->FunctionCollection->Count(), 3);
        Formula(1).Data.GraphColor = 14;
        Formula(2).Data.GraphColor = 10;
        app->BackgroundColor = 1;
        Type({kbF2});
      },
      [this] {
        // The picture is up and the text screen suspended.
        EXPECT_TRUE(driver.DisplaySuspended());
        EXPECT_FALSE(bytes.empty());
        const int colors[] = {12, 14, 10};
        for (int k = 0; k < 3; ++k) {
          for (int other = 0; other < 3; ++other) {
            const int pixels = CaptionPixels(18 * (k + 1), colors[other]);
            if (other == k) {
              EXPECT_GT(pixels, 0) << "caption " << k + 1;
            } else {
              EXPECT_EQ(pixels, 0) << "caption " << k + 1 << " colour " << colors[other];
            }
          }
        }
        EXPECT_EQ(mode->Frame().At(100, 100), 1);  // the background
        // Status-line keys come as commands and change nothing.
        Type({kbAltX, kbF1});
      },
      [this] {
        EXPECT_TRUE(driver.DisplaySuspended());
        EXPECT_TRUE(helpCalls.empty());
        Type({kbEsc});
      },
      [this] {
        EXPECT_FALSE(driver.DisplaySuspended());
        EXPECT_NE(driver.Row(0).find("Funciones"), std::string::npos) << driver.Screen();
        EXPECT_NE(driver.Row(3).find("X^2"), std::string::npos) << driver.Screen();
      },
  });
}

TEST_F(ShowGraphsTest, ShowOneDrawsTheFocusedFormulaOnlyAndTheEndingKeyIsConsumed) {
  Run({
      [this] {
        AddFormula("X^2");
        AddFormula("X^3");
      },
      [this] {
        Formula(1).Data.GraphColor = 14;
        app->MainWindow->FunctionList->FocusItemNum(1);
        Type({kbAltF2});
      },
      [this] {
        EXPECT_TRUE(driver.DisplaySuspended());
        EXPECT_GT(CaptionPixels(18, 14), 0);
        EXPECT_EQ(CaptionPixels(18, 12), 0);
        EXPECT_EQ(CaptionPixels(36, 14), 0);
        EXPECT_EQ(CaptionPixels(36, 12), 0);
        // Alt-F2 is a key here: it ends the picture and goes no further.
        Type({kbAltF2});
      },
      [this] { EXPECT_FALSE(driver.DisplaySuspended()); },
  });
}

// Values typed into the pane are stored into the focused formula before it
// is drawn, and the focus ends on the list.
TEST_F(ShowGraphsTest, ThePanesValuesAreStoredBeforeTheGraphIsDrawn) {
  TFunctionData shown;
  Run({
      [this] { AddFormula("X^2"); },
      [this] { Type({kbTab}); },
      [this, &shown] {
        shown = app->MainWindow->DataPane->Values();
        shown.FrameX1 = 100;
        shown.GraphColor = 14;
        app->MainWindow->DataPane->SetValues(shown);
        Type({kbF2});
      },
      [this, &shown] {
        EXPECT_TRUE(driver.DisplaySuspended());
        EXPECT_EQ(Formula(0).Data, shown);
        EXPECT_GT(CaptionPixels(18, 14), 0);  // drawn with the new colour
        EXPECT_TRUE(app->MainWindow->FunctionList->GetState(sfFocused));
        Type({kbEsc});
      },
  });
}

TEST_F(ShowGraphsTest, RejectedPaneDataShowNoGraph) {
  Run({
      [this] { AddFormula("X^2"); },
      [this] {
        Type({kbTab});  // into the pane
      },
      [this] {
        TFunctionData bad = app->MainWindow->DataPane->Values();
        bad.WinX2 = bad.WinX1;
        app->MainWindow->DataPane->SetValues(bad);
        Type({kbF2});
      },
      [this] {
        EXPECT_FALSE(driver.DisplaySuspended());
        EXPECT_TRUE(bytes.empty()) << "no picture was written";
        Type({kbEnter});  // the message box
      },
      [this] {
        EXPECT_FALSE(driver.DisplaySuspended());
        EXPECT_TRUE(bytes.empty());
        // Put the data right so that Alt-X is accepted.
        TFunctionData good = app->MainWindow->DataPane->Values();
        good.WinX2 = good.WinX1 + 1;
        app->MainWindow->DataPane->SetValues(good);
      },
  });
}

// A key during a long drawing stops it: what was drawn shows, and the key
// is consumed there (it does not end the picture as well).
TEST_F(ShowGraphsTest, AKeyStopsALongDrawingAndThePictureDrawnSoFarWaits) {
  Run({
      [this] {
        AddFormula("X^2");
        AddFormula("X^3");
      },
      [this] {
        Formula(0).Data.P = 0;
        Formula(1).Data.P = 0;
        // Esc is waiting as soon as the drawing starts.
        driver.PushKey(kbF2, at_ + 100);
        driver.PushKey(kbEsc, at_ + 100);
      },
      [this] {
        EXPECT_TRUE(driver.DisplaySuspended());
        EXPECT_GT(CaptionPixels(18, 12), 0) << "the formula being drawn keeps its caption";
        EXPECT_EQ(CaptionPixels(36, 12), 0) << "the next formula is not drawn";
        // The parabola's vertex, had the drawing gone on.
        EXPECT_NE(mode->Frame().At(320, 240), 12);
        Type({kbEsc});
      },
      [this] {
        EXPECT_FALSE(driver.DisplaySuspended());
        EXPECT_EQ(app->FunctionCollection->Count(), 2);
      },
  });
}

// A key during a drawing that is being recorded: the session plays back to
// the same end, though the player takes no keys and its drawing keeps its
// own time.
TEST_F(ShowGraphsTest, ARecordedKeyDuringADrawingPlaysBackToTheSameEnd) {
  char pattern[] = "/tmp/curvana-show-graphs-XXXXXX";
  const std::string folder = mkdtemp(pattern);
  const std::string file = folder + "/drawing.rec";
  int formulas[2] = {};
  for (int pass = 0; pass < 2; ++pass) {
    app.reset();
    driver = MemoryDriver();
    at_ = 0;
    app = std::make_unique<TGraphApp>(driver, driver, found, &terminal,
                                      std::vector<std::string>{(pass ? "/R" : "/G") + file});
    mode = app->Graphics();
    // 10,001 samples: the drawing looks at the input on its way.
    app->DefaultData.P = 0.001;
    if (pass == 0) {
      Run({
          [this] { AddFormula("X^2"); },
          [this] {
            driver.PushKey(kbF2, at_ + 100);
            driver.PushKey(kbEsc, at_ + 100);
          },
          [this] { Type({kbDel}); },
      });
    } else {
      app->Run();
    }
    formulas[pass] = app->FunctionCollection->Count();
  }
  app.reset();
  std::filesystem::remove_all(folder);
  EXPECT_EQ(formulas[1], formulas[0]);
}

}  // namespace
}  // namespace curvana
