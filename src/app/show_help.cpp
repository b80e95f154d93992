#include "app/show_help.h"

#include "app/app_texts.h"
#include "ui/message_box.h"

namespace curvana {

void ShowHelp(std::uint16_t) {
  MessageBox(AppText(AppTextId::kHelpNotOpened), mfError | mfOKButton);
}

}  // namespace curvana
