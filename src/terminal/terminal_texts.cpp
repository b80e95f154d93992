/*
 * Messages are looked up by enum value in one constant table, as views of string literals that
 * stay valid for the whole run.
 */
#include "terminal/terminal_texts.h"

#include <iterator>

namespace curvana {

std::string_view TerminalText(TerminalTextId id) {
  // In the order of TerminalTextId. The halves around TERM bring their own spaces: "dumb" gives
  // "el terminal de tipo dumb no sabe...".
  static constexpr std::string_view kTexts[] = {
      "la entrada no es un terminal: ejecute el programa en xterm, kitty u otro terminal, sin "
      "redirigir su entrada",
      "la salida no es un terminal: ejecute el programa en xterm, kitty u otro terminal, sin "
      "redirigir su salida",
      "TERM no dice qué terminal es: ejecute el programa en xterm, kitty u otro terminal, o dé a "
      "TERM el tipo del suyo (por ejemplo, TERM=xterm-256color)",
      "el terminal de tipo ",
      " no sabe situar el cursor: ejecute el programa en xterm, kitty u otro terminal de pantalla "
      "completa",
      "el terminal ya está abierto en este programa",
      "no pudo prepararse el aviso de las señales",
      "la página no le ha dado un terminal al programa",
  };
  // Stops an id without a text, or a lost comma joining two; it cannot see a wrong order.
  static_assert(std::size(kTexts) == static_cast<std::size_t>(TerminalTextId::kCount));
  return kTexts[static_cast<std::size_t>(id)];
}

}  // namespace curvana
