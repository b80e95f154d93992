// The native programs beside the page: a recording made by curvana in tmux,
// the first screen of the in-memory driver, and curvana-render's pictures
// of a recording.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { nativeProgram, sleep } from './harness.mjs';

// Records a session of the native program in a detached tmux of 80 x 25:
// each step is tmux key names sent at once, then a pause in milliseconds.
export async function recordNatively(file, steps) {
  const socket = path.join(path.dirname(file), 'tmux.sock');
  const tmux = (...args) => execFileSync('tmux', ['-f', '/dev/null', '-S', socket, ...args]);
  tmux('new-session', '-d', '-x', '80', '-y', '25', `${nativeProgram('curvana')} /G${file}`);
  try {
    await sleep(1500);
    for (const [keys, pause] of steps) {
      tmux('send-keys', ...keys);
      await sleep(pause);
    }
    for (let waited = 0; waited < 5000; waited += 100) {
      try {
        tmux('has-session');
      } catch {
        return;  // the program ended, and tmux with it
      }
      await sleep(100);
    }
    throw new Error('the native program did not end');
  } finally {
    try {
      tmux('kill-server');
    } catch {
      // already gone
    }
  }
}

// The in-memory driver's first screen for a terminal of columns x rows.
// Of a terminal shorter than the screen, the rows from shownRows - 1 to 23
// are left out, and the status line is its last row (terminalRow).
export function firstScreen(columns, rows) {
  const lines = execFileSync(nativeProgram('first_screen'), [String(columns), String(rows)],
    { encoding: 'utf8' }).split('\n');
  const [x, y, shownRows] = lines[0].split(' ').map(Number);
  const text = lines.slice(1, 26).map((row) => Array.from(row));
  const attrs = lines.slice(26, 51).map((row) => row.match(/../g).map((h) => parseInt(h, 16)));
  return { x, y, shownRows, text, attrs };
}

// curvana-render's pictures of a recording: the PNG files, in order.
export function replayPictures(recording, dir) {
  execFileSync(nativeProgram('curvana-render'), ['--replay', recording, '--output-dir', dir]);
  return fs.readdirSync(dir).filter((f) => f.endsWith('.png')).sort()
    .map((f) => path.join(dir, f));
}

// curvana-render's picture of formulas drawn as "Mostrar todas" draws them.
export function renderPicture(file, ...formulas) {
  execFileSync(nativeProgram('curvana-render'), [...formulas, '-o', file]);
  return file;
}

// The terminal row that shows screen row y of a screen placed as firstScreen
// gives it; null for a row that is left out.
export function terminalRow(screen, y) {
  if (y === 24) return screen.y + screen.shownRows - 1;
  return y < screen.shownRows - 1 ? screen.y + y : null;
}
