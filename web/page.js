// Curvana's page: an xterm.js terminal filling the window, the program
// (curvana.js and curvana.wasm, built with Emscripten) running in it through
// TerminalPort, and three controls: record, play a recording, the help as a
// web page. Each run is a new instance of the program; when it ends the page
// says so and offers to start again (and the recording, if one was made).

import { Terminal } from '@xterm/xterm';
import { FitAddon } from '@xterm/addon-fit';
import { TerminalPort } from './terminal_port.js';
import { addressedRecording, chooseFontSize, recordingName, safeFileName } from './page_rules.js';

// The 16 VGA colours, for whatever the program paints by palette number
// (it paints the text screen in exact 24-bit colours).
const kVga = ['#000000', '#0000aa', '#00aa00', '#00aaaa', '#aa0000', '#aa00aa', '#aa5500', '#aaaaaa',
  '#555555', '#5555ff', '#55ff55', '#55ffff', '#ff5555', '#ff55ff', '#ffff55', '#ffffff'];
// xterm.js's names of the ANSI colours, in ANSI order.
const kAnsiNames = ['black', 'red', 'green', 'yellow', 'blue', 'magenta', 'cyan', 'white'];

// The program's folder, where it keeps its files and the played ones are
// put; its help (the file its ProgramPath names) is kept apart, where no
// played file can take its place.
const kHome = '/curvana';
const kHelpFolder = '/ayuda';
const kHelpFile = 'curvana-ayuda.bin';

function vgaTheme() {
  // The VGA colour of each ANSI colour: ANSI swaps blue and red, and cyan
  // and brown (its yellow).
  const ansi = [0, 4, 2, 6, 1, 5, 3, 7];
  const theme = { background: kVga[0], foreground: kVga[7], cursor: kVga[7], cursorAccent: kVga[0] };
  kAnsiNames.forEach((name, i) => {
    theme[name] = kVga[ansi[i]];
    theme['bright' + name[0].toUpperCase() + name.slice(1)] = kVga[ansi[i] + 8];
  });
  return theme;
}

const screen = document.getElementById('pantalla');
const term = new Terminal({
  fontFamily: '"DejaVu Sans Mono", "Liberation Mono", Menlo, Consolas, monospace',
  fontSize: chooseFontSize(screen.clientWidth, screen.clientHeight),
  lineHeight: 1,
  theme: vgaTheme(),
  cursorBlink: false,
  scrollback: 0,
  allowProposedApi: true,
  macOptionIsMeta: true,
});
const fit = new FitAddon();
term.loadAddon(fit);
term.open(screen);
fit.fit();

// Esc goes to the program as CSI 27 u (the kitty keyboard protocol's Esc),
// which it takes at once, where a lone ESC waits to be told from the start
// of a sequence.
const kEscKey = new TextEncoder().encode('\x1b[27u');
term.attachCustomKeyEventHandler((event) => {
  const lone = event.key === 'Escape' && !event.altKey && !event.ctrlKey && !event.metaKey &&
    !event.shiftKey;
  if (event.type === 'keydown' && current) current.touched = true;
  if (!lone) return true;
  if (event.type === 'keydown' && current) current.port.push(kEscKey);
  return false;
});
// A run the user has pressed a key, clicked or pasted in has work in it.
for (const type of ['mousedown', 'paste', 'wheel']) {
  screen.addEventListener(type, () => {
    if (current) current.touched = true;
  }, { capture: true, passive: true });
}

// The pixel size of one cell, from the laid-out screen of the terminal.
function cellSize() {
  const area = screen.querySelector('.xterm-screen');
  if (!area || term.cols === 0 || term.rows === 0) return [0, 0];
  const box = area.getBoundingClientRect();
  return [box.width / term.cols, box.height / term.rows];
}

function followWindow() {
  const size = chooseFontSize(screen.clientWidth, screen.clientHeight);
  if (term.options.fontSize !== size) term.options.fontSize = size;
  fit.fit();
}
new ResizeObserver(followWindow).observe(screen);

const helpChain = fetch(kHelpFile).then((r) => (r.ok ? r.arrayBuffer() : null)).catch(() => null);

const end = document.getElementById('fin');
const endRecording = document.getElementById('fin-grabacion');
const endLink = document.getElementById('fin-enlace');
const endText = document.getElementById('fin-texto');
const status = document.getElementById('estado');
let current = null;
let offeredUrl = null;  // the download of the last recording offered

// Starts a new run of the program with its parameters, in place of the one
// running; files are put into its folder first ({name: bytes}); notice is
// what the status shows meanwhile.
async function start({ args = [], files = {}, recording = null, notice = '' } = {}) {
  end.hidden = true;
  if (offeredUrl) URL.revokeObjectURL(offeredUrl);
  offeredUrl = null;
  if (current) leave(current);
  term.reset();
  const port = new TerminalPort(term, cellSize);
  const run = { port, recording, exited: false, touched: false };
  current = run;
  const help = await helpChain;
  const module = {
    pageTerminal: port,
    preRun: [() => {
      const fs = module.FS;
      fs.mkdir(kHome);
      fs.mkdir(kHelpFolder);
      if (help) fs.writeFile(`${kHelpFolder}/${kHelpFile}`, new Uint8Array(help));
      // The program reads its help from its own file, as on Linux.
      fs.symlink(`${kHelpFolder}/${kHelpFile}`, '/proc/self/exe');
      fs.chdir(kHome);
      for (const [name, bytes] of Object.entries(files)) fs.writeFile(name, bytes);
    }],
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    onAbort: () => finished(run, module, 'Curvana se ha detenido por un error.'),
  };
  run.module = module;
  status.textContent = recording ? `Grabando en ${recording}` : notice;
  await window.CurvanaModule(module);
  term.focus();
  // main(argc, argv) as an asynchronous call: it ends when the program does.
  const argv = ['curvana', ...args].map((arg) => module.allocateUTF8(arg));
  const pointers = module._malloc(4 * (argv.length + 1));
  argv.forEach((pointer, i) => module.HEAP32.set([pointer], (pointers >> 2) + i));
  module.HEAP32.set([0], (pointers >> 2) + argv.length);
  await module.ccall('main', 'number', ['number', 'number'], [argv.length, pointers], { async: true });
  finished(run, module, 'Curvana ha terminado.');
}

// A run left for a new one: a recording in progress is ended as the
// program's end would end it, and offered as at that end, before the run
// is dropped.
function leave(run) {
  if (run.recording && !run.exited) {
    run.module?._CurvanaEndRecording?.();
    offerRecording(run.module, run.recording);
  }
  run.port.close();
}

function finished(run, module, text) {
  if (run.exited || current !== run) return;
  run.exited = true;
  run.port.close();
  endText.textContent = text;
  endRecording.hidden = true;
  if (run.recording) offerRecording(module, run.recording);
  status.textContent = '';
  end.hidden = false;
  document.getElementById('otra-vez').focus();
}

function offerRecording(module, name) {
  let bytes;
  try {
    bytes = module.FS.readFile(`${kHome}/${name}`);
  } catch {
    return;
  }
  // Kept for the link of the end's notice until the next run starts.
  offeredUrl = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
  endLink.href = offeredUrl;
  endLink.download = name;
  endLink.textContent = name;
  endRecording.hidden = false;
  endLink.click();
}

function play(name, bytes) {
  const file = safeFileName(name);
  start({ args: [`/R${file}`], files: { [file]: new Uint8Array(bytes) } });
}

async function playFile(file) {
  if (file) play(file.name, await file.arrayBuffer());
}

// A recording named in the address (index.html?r=leccion.rec) beside the
// page is played at once; one that cannot be had is left to the program's
// own message, and one elsewhere is not fetched: the page says why.
async function startFromAddress() {
  const named = addressedRecording(location.search);
  if (!named) return start();
  if (!named.path) {
    return start({ notice: `No se reproduce «${named.wanted}»: la dirección solo puede nombrar ` +
      'una grabación que esté junto a la página.' });
  }
  let bytes = null;
  try {
    const response = await fetch(named.path);
    if (response.ok) bytes = await response.arrayBuffer();
  } catch {
    bytes = null;
  }
  if (bytes) return play(named.name, bytes);
  return start({ args: [`/R${named.name}`] });
}

// Recording starts the program again: a run with work in it is ended only
// once the user says so.
function startRecording() {
  const name = recordingName(new Date());
  start({ args: [`/G${name}`], recording: name });
}
const askRecording = document.getElementById('pregunta-grabar');
document.getElementById('grabar').addEventListener('click', () => {
  if (current && current.touched && !current.exited) {
    askRecording.returnValue = '';
    askRecording.showModal();
  } else {
    startRecording();
  }
});
askRecording.addEventListener('close', () => {
  if (askRecording.returnValue === 'grabar') startRecording();
  else term.focus();
});
const picker = document.getElementById('fichero');
document.getElementById('reproducir').addEventListener('click', () => picker.click());
picker.addEventListener('change', () => {
  playFile(picker.files[0]);
  picker.value = '';
});
document.getElementById('otra-vez').addEventListener('click', () => start());
document.addEventListener('dragover', (e) => {
  e.preventDefault();
  document.body.classList.add('soltar');
});
document.addEventListener('dragleave', () => document.body.classList.remove('soltar'));
document.addEventListener('drop', (e) => {
  e.preventDefault();
  document.body.classList.remove('soltar');
  playFile(e.dataTransfer.files[0]);
});
screen.addEventListener('contextmenu', (e) => e.preventDefault());
// A recording in progress would be lost with the page: a reload or a close
// asks first.
window.addEventListener('beforeunload', (e) => {
  if (current?.recording && !current.exited) e.preventDefault();
});
// A press on the controls' bar, its buttons and link included, leaves the
// keyboard with the terminal (their clicks still act): else the next F1 or
// Alt-F would go to the browser (its help, its menu) instead of the program.
document.getElementById('mandos').addEventListener('mousedown', (e) => e.preventDefault());

// For the page's tests and measures.
window.curvanaPage = { term, start, cellSize, get run() { return current; } };

startFromAddress();
