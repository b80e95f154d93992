// A framework application over the in-memory driver, for the tests.
#pragma once

#include <memory>

#include "ui/driver/memory_driver.h"
#include "ui/program.h"

namespace curvana::testing {

struct TestApp {
  explicit TestApp(const TProgInit& init = {}, ScreenKind kind = ScreenKind::kColor)
      : driver(kind), app(std::make_unique<TApplication>(driver, driver, init)) {}

  // Runs the main loop until it ends or the queued input is used up.
  void RunInput() {
    try {
      app->Run();
    } catch (const InputExhausted&) {
    }
  }

  MemoryDriver driver;
  std::unique_ptr<TApplication> app;
};

}  // namespace curvana::testing
