// TRecorderApp: the application between the framework and the program, the
// place where every event the program takes can be recorded to a file or
// played back from one. For now it adds nothing to the framework's
// application.
#pragma once

#include "ui/program.h"

namespace curvana {

class TRecorderApp : public TApplication {
 public:
  TRecorderApp(Display& display, EventSource& input, const TProgInit& init = {});
  ~TRecorderApp() override;
};

}  // namespace curvana
