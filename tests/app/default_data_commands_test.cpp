// The default-data commands as the application carries them out on the main
// window's data pane, the formulas and DefaultData.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/app_commands.h"
#include "app/data_pane.h"
#include "app/function_list.h"
#include "app/graph_app.h"
#include "app/main_window.h"
#include "ui/collection.h"
#include "ui/driver/memory_driver.h"

namespace curvana {
namespace {

constexpr GraphicsFound kVga{639, 479, 9, 2, {}};

// Runs a whole application on the in-memory driver and sends it commands. The data in other
// differs from the defaults in several fields, so a copy in either direction is visible, and its
// window stays in order (-2 < 3), so the pane's check accepts it.
class DefaultDataCommands : public testing::Test {
 protected:
  DefaultDataCommands() : app(driver, driver, kVga) {
    other = app.DefaultData;
    other.WinX1 = -2;
    other.WinX2 = 3;
    other.P = 0.5;
    // Flipping the bit makes the options differ whatever the default is.
    other.Options ^= foGradX;
    other.AxesColor = 4;
  }
  void Command(std::uint16_t command) {
    TEvent event;
    event.what = evCommand;
    event.message.command = command;
    // The event is only queued here; the single Step makes the application fetch it and carry it
    // out before Command returns.
    app.PutEvent(event);
    app.Step();
  }
  void AddFormulas(int count) {
    for (int i = 0; i < count; ++i) {
      TFunctionRec rec;
      rec.Formula = "X^" + std::to_string(i + 1);
      rec.Data = app.DefaultData;
      app.FunctionCollection->Insert(std::make_unique<TFunctionListItem>(rec));
    }
    // The items went straight into the collection, so the list has to be told the new count.
    app.MainWindow->FunctionList->SetRange(app.FunctionCollection->Count());
  }
  TDataPane& Pane() { return *app.MainWindow->DataPane; }

  // Declared before app, which is constructed with it and must be destroyed first.
  MemoryDriver driver;
  TGraphApp app;
  TFunctionData other;
};

TEST_F(DefaultDataCommands, GrabarStoresThePanesValuesAsTheDefaults) {
  Pane().SetValues(other);
  Command(cmSaveDefaults);
  EXPECT_EQ(app.DefaultData, other);
}

// Grabar and Diseminar copy nothing when the pane's check refuses its data.
TEST_F(DefaultDataCommands, GrabarAndDiseminarCopyNothingWhenThePaneIsRefused) {
  AddFormulas(2);
  const TFunctionData before = app.DefaultData;
  TFunctionData bad = other;
  bad.WinY1 = bad.WinY2;  // check 2 fails
  for (std::uint16_t command : {cmSaveDefaults, cmSpreadDefaults}) {
    Pane().SetValues(bad);
    bool shown = false;
    // Has to be set up before Command: the message box waits for its answer inside that call. The
    // flag also proves that the refusal was reported, not just silently skipped.
    driver.WhenIdle([this, &shown] {
      shown = driver.Screen().find("Error") != std::string::npos;
      driver.PushKey(0x1C0D);  // the message box's OK
    });
    Command(command);
    EXPECT_TRUE(shown) << command;
    EXPECT_EQ(app.DefaultData, before) << command;
    for (int i = 0; i < 2; ++i)
      EXPECT_EQ(FunctionRecAt(app.FunctionCollection.get(), i)->Data, before)
          << command << " " << i;
  }
}

// Recuperar only loads the pane; leaving the pane then stores the defaults
// into the focused formula.
TEST_F(DefaultDataCommands, RecuperarLoadsTheDefaultsIntoThePaneOnly) {
  AddFormulas(1);
  FunctionRecAt(app.FunctionCollection.get(), 0)->Data = other;
  // The pane must hold the focus first, because it is losing the focus that stores its values into
  // the formula.
  ASSERT_TRUE(Pane().Focus());
  Pane().SetValues(other);
  Command(cmRecoverDefaults);
  EXPECT_EQ(Pane().Values(), app.DefaultData);
  // The formula still has its old data here, although the pane already shows the defaults.
  EXPECT_EQ(FunctionRecAt(app.FunctionCollection.get(), 0)->Data, other);
  ASSERT_TRUE(app.MainWindow->FunctionList->Focus());
  EXPECT_EQ(FunctionRecAt(app.FunctionCollection.get(), 0)->Data, app.DefaultData);
}

TEST_F(DefaultDataCommands, DiseminarGivesEveryFormulaThePanesValues) {
  AddFormulas(3);
  Pane().SetValues(other);
  Command(cmSpreadDefaults);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(FunctionRecAt(app.FunctionCollection.get(), i)->Data, other) << i;
  }
  // What is spread comes from the pane, and the stored defaults are not changed on the way.
  EXPECT_NE(app.DefaultData, other);
}

}  // namespace
}  // namespace curvana
