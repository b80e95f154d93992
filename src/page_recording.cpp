// The browser page's hold on a recording: the page drops a run for a new
// one where its program waits, without the program's end, and ends the
// run's recording first, so that it is whole when offered.
#include <emscripten.h>

#include "recorder/recorder_app.h"

extern "C" EMSCRIPTEN_KEEPALIVE void CurvanaEndRecording() {
  using namespace curvana;
  if (auto* app = dynamic_cast<TRecorderApp*>(TProgram::application)) app->EndRecording();
}
