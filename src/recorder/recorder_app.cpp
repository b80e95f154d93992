#include "recorder/recorder_app.h"

namespace curvana {

TRecorderApp::TRecorderApp(Display& display, EventSource& input, const TProgInit& init)
    : TApplication(display, input, init) {}

TRecorderApp::~TRecorderApp() = default;

}  // namespace curvana
