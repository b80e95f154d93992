#include "app/graph_app.h"

#include <algorithm>
#include <vector>

#include "app/about_box.h"
#include "app/app_commands.h"
#include "app/background_dialog.h"
#include "app/data_pane.h"
#include "app/function_list.h"
#include "app/graph_palette.h"
#include "app/main_window.h"
#include "app/menus.h"
#include "app/program_path.h"
#include "app/show_help.h"
#include "app/status_line.h"
#include "calculator/calculator_dialog.h"
#include "help/topic_types.h"
#include "plot/graphs.h"
#include "plot/screen/graphics_mode.h"
#include "ui/collection.h"
#include "ui/desktop.h"
#include "ui/list_box.h"
#include "ui/menu_bar.h"
#include "ui/message_box.h"
#include "ui/status_line.h"

namespace curvana {

namespace {

// The formula list starts with room for 100 formulas and grows by 50.
constexpr int kCollectionLimit = 100;
constexpr int kCollectionDelta = 50;

TProgInit GraphAppInit() {
  TProgInit init;
  init.createMenuBar = &TGraphApp::InitMenuBar;
  init.createStatusLine = &TGraphApp::InitStatusLine;
  init.holdDrawing = true;
  return init;
}

}  // namespace

// The application's text screen as the graphics mode sees it.
class TGraphApp::AppTextScreen final : public TextScreen {
 public:
  explicit AppTextScreen(TApplication& app) : app_(app) {}
  void Suspend() override { app_.Suspend(); }
  void Resume() override { app_.Resume(); }

 private:
  TApplication& app_;
};

TGraphApp::TGraphApp(Display& display, EventSource& input, const GraphicsFound& found,
                     TerminalPort* terminal, const std::vector<std::string>& parameters,
                     std::string_view programName)
    : TRecorderApp(display, input, GraphAppInit(), parameters),
      showHelp([this](std::uint16_t context) { ShowHelp(*this, context); }),
      textScreen_(std::make_unique<AppTextScreen>(*this)) {
  if (found.MaxX > 0 && terminal != nullptr) {
    // The pane is watched on the events' clock, the program's one time base.
    graphics_ = std::make_unique<GraphicsMode>(*textScreen_, *terminal, found.Caps,
                                               [this] { return queue_.Source().NowMs(); });
  }
  MaxX = found.MaxX;
  MaxY = found.MaxY;
  GraphDriver = found.GraphDriver;
  GraphMode = found.GraphMode;
  FunctionCollection = std::make_unique<TCollection>(kCollectionLimit, kCollectionDelta);
  DefaultData = InitialDefaultData(MaxX, MaxY);
  Selection = 0;
  auto window = std::make_unique<TMainWindow>(DefaultData, MaxX, MaxY);
  std::vector<unsigned char> record = MainWindowRecord(window->DataSize());
  window->SetData(record.data());
  MainWindow = static_cast<TMainWindow*>(InsertWindow(std::move(window)));
  // The list is empty: nothing to edit, delete or show. The function list
  // enables these once it holds a formula, and only with a graphics mode.
  TFunctionList::EnableFormulaCommands(false);
  RegisterTopicTypes();
  ProgramPath = FindProgramPath(programName);
  // Built: the first screen is drawn now, once (the hold began in TProgram).
  Unlock();
}

TGraphApp::~TGraphApp() {
  // Taking the window away draws nothing: the screen is being given back.
  Lock();
  if (MainWindow) {
    std::vector<unsigned char> record(
        std::max(MainWindow->DataSize(), kFunctionDataRecordSize + TListBoxRec::kSize));
    MainWindow->GetData(record.data());
    DefaultData = LoadFunctionData(record.data());
    Selection = static_cast<std::int16_t>(
        TListBoxRec::Load(record.data() + kFunctionDataRecordSize).selection);
    // The list borrows the collection: the window goes before the collection
    // it shows.
    deskTop->Delete(MainWindow);
    MainWindow = nullptr;
  }
  FunctionCollection.reset();
}

std::vector<unsigned char> TGraphApp::MainWindowRecord(std::size_t size) const {
  std::vector<unsigned char> record(std::max(size, kFunctionDataRecordSize + TListBoxRec::kSize));
  StoreFunctionData(DefaultData, record.data());
  TListBoxRec list;
  list.items = FunctionCollection.get();
  list.selection = static_cast<std::uint16_t>(Selection);
  list.Store(record.data() + kFunctionDataRecordSize);
  return record;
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
  if (event.what != evCommand || !showHelp || Suspended()) return;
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
    case cmShowOne:
      ShowGraphs(false);
      break;
    case cmShowAll:
      ShowGraphs(true);
      break;
    case cmSaveDefaults:
      if (MainWindow) MainWindow->DataPane->SaveDefaults(DefaultData);
      break;
    case cmRecoverDefaults:
      if (MainWindow) MainWindow->DataPane->RecoverDefaults(DefaultData);
      break;
    case cmSpreadDefaults:
      if (MainWindow) MainWindow->DataPane->SpreadDefaults(FunctionCollection.get());
      break;
    case cmBackground:
      RunBackgroundDialog(BackgroundColor);
      break;
    case cmCalculator:
      RunCalculator();
      break;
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

void TGraphApp::ShowGraphs(bool all) {
  if (!graphics_ || !MainWindow) return;
  // Leaving the data pane checks it and stores it into the focused formula.
  TFunctionList* list = MainWindow->FunctionList;
  if (!list->Focus()) return;
  std::vector<const TFunctionRec*> formulas;
  for (int i = 0; i < FunctionCollection->Count(); ++i) {
    if (all || i == list->Focused) {
      if (const TFunctionRec* rec = FunctionRecAt(FunctionCollection.get(), i))
        formulas.push_back(rec);
    }
  }
  if (formulas.empty()) return;
  // The drawing takes no events, however long it takes.
  WriteOutRecording();
  if (!graphics_->StartGraphics()) {
    GraphDevice& device = graphics_->Device();
    MessageBox(device.GraphErrorMsg(graphics_->GraphResult()) + ".", mfError | mfOKButton);
    return;
  }
  CancelCheck cancel([this] { return InputStopsDrawing(); });
  DrawGraphs(graphics_->Device(), BackgroundColor, MaxX, MaxY, formulas, &cancel);
  graphics_->Present(PreferredColors(formulas, BackgroundColor));
  WaitForKeyOrClick();
  graphics_->StopGraphics();
}

void TGraphApp::WaitForKeyOrClick() {
  TEvent event;
  do {
    GetEvent(event);
    // A resize shows the picture again, fitted; a tmux pane left holds it back.
    graphics_->FollowTerminal();
  } while (graphics_->PictureShown() && event.what != evKeyDown && event.what != evMouseDown);
}

// Only a graph suspends this application's text screen, so graphics_ is
// there whenever the player asks.
void TGraphApp::LeavePicture() {
  graphics_->HidePicture();
}

void TGraphApp::ReturnToPicture() {
  graphics_->ShowPictureAgain();
}

int TGraphApp::FollowTerminal() {
  if (!graphics_) return -1;
  graphics_->FollowTerminal();
  return graphics_->FollowIntervalMs();
}

bool TGraphApp::InputStopsDrawing() {
  // While a recording plays, what the user types is not the program's input
  // (the player drops it). While one is made, a stop could not be played
  // back alike (the player's drawing keeps its own time), so the key waits
  // for the picture instead, played back there too.
  if (Playing || Recording) return false;
  TEvent event;
  if (!queue_.Next(event, 0)) return false;
  // Handed on through the application's own fetch, as every event the
  // program takes; hot keys become commands there and stop nothing.
  PutEvent(event);
  GetEvent(event);
  return event.what == evKeyDown || event.what == evMouseDown;
}

const TPalette& TGraphApp::GetPalette() const {
  return GraphAppPalette(Kind());
}

}  // namespace curvana
