// The show commands on the in-memory driver, with the graphics mode drawing
// into its framebuffer and writing its picture into a string.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/app_commands.h"
#include "app/data_pane.h"
#include "app/function_list.h"
#include "app/graph_app.h"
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
    const GraphicsFound found{static_cast<std::int16_t>(probe.maxX),
                              static_cast<std::int16_t>(probe.maxY), 9, 2, probe.caps};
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
  int CaptionPixels(int y, int colour, int width = 48) const {
    int count = 0;
    for (int py = y; py < y + 16; ++py)
      for (int px = 18; px < 18 + width; ++px) count += mode->Frame().At(px, py) == colour;
    return count;
  }

  MemoryDriver driver;
  MemoryTerminal terminal;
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
        const int colours[] = {12, 14, 10};
        for (int k = 0; k < 3; ++k) {
          for (int other = 0; other < 3; ++other) {
            const int pixels = CaptionPixels(18 * (k + 1), colours[other]);
            if (other == k) {
              EXPECT_GT(pixels, 0) << "caption " << k + 1;
            } else {
              EXPECT_EQ(pixels, 0) << "caption " << k + 1 << " colour " << colours[other];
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

}  // namespace
}  // namespace curvana
