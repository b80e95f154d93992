/* The peer of the start-up timing: a minimal ncurses program that draws an
   80 x 25 screen like the program's first one (a menu row, a patterned
   desktop in colour, a status row) and waits for a key. */
#include <curses.h>

int main(void) {
  initscr();
  raw();
  noecho();
  keypad(stdscr, TRUE);
  start_color();
  init_pair(1, COLOR_BLACK, COLOR_WHITE);
  init_pair(2, COLOR_BLUE, COLOR_CYAN);
  attron(COLOR_PAIR(1));
  mvaddstr(0, 0, "  Funciones  Graficas  Varios  Ayuda");
  for (int x = 36; x < 80; ++x) addch(' ');
  attron(COLOR_PAIR(2));
  for (int y = 1; y < 24; ++y) {
    move(y, 0);
    for (int x = 0; x < 80; ++x) addch(ACS_CKBOARD);
  }
  attron(COLOR_PAIR(1));
  mvaddstr(24, 0, " F1 Ayuda  Alt-X Salir");
  for (int x = 22; x < 79; ++x) addch(' ');
  refresh();
  getch();
  endwin();
  return 0;
}
