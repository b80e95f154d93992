#include "render/error_cause.h"

#include <locale.h>

#include <cstring>

namespace curvana {
namespace {

// The user's language of messages, in UTF-8; null: the C library's own.
locale_t MessagesLocale() {
  const locale_t user = newlocale(LC_MESSAGES_MASK, "", nullptr);
  if (user == nullptr) return nullptr;
  const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", user);
  return utf8 != nullptr ? utf8 : user;
}

}  // namespace

std::string ErrorCause(int errorNumber) {
  // A locale of its own: the program's stays "C", which the C library's
  // reading and writing of numbers depends on.
  static const locale_t messages = MessagesLocale();
  return messages != nullptr ? strerror_l(errorNumber, messages) : std::strerror(errorNumber);
}

}  // namespace curvana
