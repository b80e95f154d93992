/* The floor of the start-up timing: prints the marker and ends, so that its
   time is what the harness itself costs (the fork, the pseudo-terminal, the
   loader's least work, the reading of the output). */
#include <unistd.h>

int main(void) {
  static const char kMarker[] = "Salir";
  return write(1, kMarker, sizeof kMarker - 1) == sizeof kMarker - 1 ? 0 : 1;
}
