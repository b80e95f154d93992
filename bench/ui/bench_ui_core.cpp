// The cost of the framework's own work, without a terminal: redrawing the
// whole screen through the clipping chain, moving the focus in a dialog, and
// taking a key through GetEvent and the three-phase routing.
#include <benchmark/benchmark.h>

#include <memory>

#include "ui/button.h"
#include "ui/desktop.h"
#include "ui/dialog.h"
#include "ui/driver/keys.h"
#include "ui/driver/memory_driver.h"
#include "ui/label.h"
#include "ui/program.h"
#include "ui/static_text.h"

namespace curvana {
namespace {

// A selectable field of one line.
class Field : public TView {
 public:
  explicit Field(const TRect& r) : TView(r) { options |= ofSelectable; }
  void Draw() override {
    TDrawBuffer b;
    b.MoveChar(0, '.', MapColor(1), size.x);
    WriteLine(0, 0, size.x, size.y, b);
  }
};

// An application with two overlapping windows and a dialog of 12 fields,
// 12 labels and two buttons in front.
struct Scene {
  MemoryDriver driver;
  TApplication app{driver, driver};
  TDialog* dialog = nullptr;

  Scene() {
    app.InsertWindow(std::make_unique<TWindow>(TRect(0, 0, 60, 20), "one", 1));
    app.InsertWindow(std::make_unique<TWindow>(TRect(10, 3, 78, 22), "two", 2));
    auto d = std::make_unique<TDialog>(TRect(5, 1, 75, 21), "dialog");
    for (int i = 0; i < 12; ++i) {
      auto* f = d->Insert(std::make_unique<Field>(TRect(20, 1 + i, 60, 2 + i)));
      d->Insert(std::make_unique<TLabel>(TRect(2, 1 + i, 18, 2 + i), "~F~ield", f));
    }
    d->Insert(std::make_unique<TButton>(TRect(20, 16, 30, 18), "~O~K", cmOK, bfDefault));
    d->Insert(std::make_unique<TButton>(TRect(35, 16, 45, 18), "Cancel", cmCancel, bfNormal));
    dialog = static_cast<TDialog*>(app.InsertWindow(std::move(d)));
  }
};

void BM_RedrawWholeScreen(benchmark::State& state) {
  Scene s;
  for (auto _ : state) s.app.DrawView();
  state.SetItemsProcessed(state.iterations() * Display::kWidth * Display::kHeight);
}
BENCHMARK(BM_RedrawWholeScreen);

void BM_TabThroughTheDialog(benchmark::State& state) {
  Scene s;
  for (auto _ : state) s.dialog->FocusNext(true);
}
BENCHMARK(BM_TabThroughTheDialog);

void BM_KeyThroughGetEventAndRouting(benchmark::State& state) {
  Scene s;
  for (auto _ : state) {
    s.driver.PushKey('x');
    s.app.Step();
  }
}
BENCHMARK(BM_KeyThroughGetEventAndRouting);

}  // namespace
}  // namespace curvana

BENCHMARK_MAIN();
