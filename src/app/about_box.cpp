/*
 * Assembles the dialog and passes its ownership to the caller without running it; the single
 * button carries cmOK and is the default one.
 */
#include "app/about_box.h"

#include "app/about_text.h"
#include "base/cp437.h"
#include "ui/button.h"
#include "ui/static_text.h"

namespace curvana {

std::unique_ptr<TDialog> MakeAboutBox() {
  auto box = std::make_unique<TDialog>(TRect(0, 0, 45, 11), "");
  box->options |= ofCentered;
  box->Insert(std::make_unique<TStaticText>(TRect(1, 1, 44, 7), BuildAboutText()));
  box->Insert(
      std::make_unique<TButton>(TRect(15, 8, 28, 10), Cp437("~C~ontinuar"), cmOK, bfDefault));
  return box;
}

}  // namespace curvana
