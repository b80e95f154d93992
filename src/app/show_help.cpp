/*
 * Passes a help request to the help window already on the desktop, or opens one and runs it until
 * it closes. Bounds and history belong to the application, so they outlast each window.
 */
#include "app/show_help.h"

#include <memory>
#include <string>

#include "app/app_texts.h"
#include "app/graph_app.h"
#include "help/block_stream.h"
#include "help/help_commands.h"
#include "help/topic_file.h"
#include "help/topic_window.h"
#include "ui/desktop.h"
#include "ui/message_box.h"

namespace curvana {

void ShowHelp(TGraphApp& app, std::uint16_t context) {
  if (!app.deskTop) return;
  if (FindHelpWindow(*app.deskTop)) {
    TEvent show = CommandEvent(cmShowTopic);
    show.message.SetInfoWord(context);
    app.PutEvent(show);
    return;
  }
  const std::string title = ReadHelpTitle(app.ProgramPath);
  std::unique_ptr<TTopicFile> file = OpenTopicFile(OpenBlock(app.ProgramPath, bkHelpFile));
  if (file->Source->Status() != stOk) {
    MessageBox(AppText(AppTextId::kHelpNotOpened), mfError | mfOKButton);
    return;
  }
  // Within the desktop, which a short terminal makes lower than the bounds.
  TRect bounds = app.helpHistory.HelpWindowBounds;
  // Clips a copy; the bounds kept in helpHistory stay as they were.
  bounds.Intersect(app.deskTop->GetExtent());
  // file is given up to the window here, so its status must be checked earlier.
  auto window =
      std::make_unique<TTopicWindow>(bounds, title, std::move(file), app.helpHistory, context);
  window->helpCtx = hcHelpWindow;
  if (TProgram::ValidView(window.get())) app.deskTop->ExecView(window.get());
}

}  // namespace curvana
