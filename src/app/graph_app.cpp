#include "app/graph_app.h"

#include <unistd.h>

#include <climits>

#include "app/about_box.h"
#include "app/app_commands.h"
#include "app/graph_palette.h"
#include "app/menus.h"
#include "app/show_help.h"
#include "app/status_line.h"
#include "ui/collection.h"
#include "ui/menu_bar.h"
#include "ui/status_line.h"

namespace curvana {

namespace {

TGraphApp* theApp = nullptr;

// The formula list starts with room for 100 formulas and grows by 50.
constexpr int kCollectionLimit = 100;
constexpr int kCollectionDelta = 50;

TProgInit GraphAppInit() {
  TProgInit init;
  init.createMenuBar = &TGraphApp::InitMenuBar;
  init.createStatusLine = &TGraphApp::InitStatusLine;
  return init;
}

// The running executable's own path; empty when the system does not tell.
std::string OwnPath() {
  char buffer[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer);
  return length > 0 ? std::string(buffer, static_cast<std::size_t>(length)) : std::string();
}

}  // namespace

TGraphApp* GraphApp() {
  return theApp;
}

TGraphApp::TGraphApp(Display& display, EventSource& input, const GraphicsFound& found)
    : TRecorderApp(display, input, GraphAppInit()), showHelp(&ShowHelp) {
  theApp = this;
  MaxX = found.MaxX;
  MaxY = found.MaxY;
  GraphDriver = found.GraphDriver;
  GraphMode = found.GraphMode;
  FunctionCollection = std::make_unique<TCollection>(kCollectionLimit, kCollectionDelta);
  DefaultData = InitialDefaultData(MaxX, MaxY);
  Selection = 0;
  SetFormulaCommands(false);
  ProgramPath = OwnPath();
}

TGraphApp::~TGraphApp() {
  if (theApp == this) theApp = nullptr;
}

void TGraphApp::SetFormulaCommands(bool haveFormulas) {
  TCommandSet needFormula;
  needFormula += cmEditFunction;
  needFormula += cmDeleteFunction;
  needFormula += cmShowOne;
  needFormula += cmShowAll;
  if (haveFormulas && MaxX > 0) {
    EnableCommands(needFormula);
  } else {
    DisableCommands(needFormula);
  }
}

std::unique_ptr<TMenuBar> TGraphApp::InitMenuBar(TRect r) {
  r.b.y = r.a.y + 1;
  return std::make_unique<TMenuBar>(r, GraphAppMenu());
}

std::unique_ptr<TStatusLine> TGraphApp::InitStatusLine(TRect r) {
  r.a.y = r.b.y - 1;
  return std::make_unique<TStatusLine>(r, GraphAppStatusDefs());
}

std::uint16_t TGraphApp::CurrentHelpContext() const {
  return GetHelpCtx();
}

void TGraphApp::GetEvent(TEvent& event) {
  TRecorderApp::GetEvent(event);
  if (event.what != evCommand || !showHelp) return;
  if (event.message.command == cmHelpRequest) {
    showHelp(CurrentHelpContext());
  } else if (event.message.command == cmHelpBack) {
    showHelp(BackContext);
  }
}

void TGraphApp::HandleEvent(TEvent& event) {
  TRecorderApp::HandleEvent(event);
  if (event.what != evCommand) return;
  switch (event.message.command) {
    case cmAbout:
      ExecuteDialog(MakeAboutBox(), nullptr);
      break;
    case cmHelpContents:
      helpCtx = hcContents;
      if (showHelp) showHelp(hcContents);
      break;
    case cmHelpBack:
      if (showHelp) showHelp(BackContext);
      break;
    default:
      return;
  }
  ClearEvent(event);
}

const TPalette& TGraphApp::GetPalette() const {
  return GraphAppPalette(Kind());
}

}  // namespace curvana
