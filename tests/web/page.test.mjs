// The browser edition in Debian's chromium: the page against the native
// program (the in-memory driver's first screen, curvana-render's pictures,
// recordings both ways), the controls, resizing, the end and the restart.
// Every page must stay within its site: a request elsewhere fails the test.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, afterEach, before, describe, test } from 'node:test';
import {
  addFormula, launch, openPage, pngPixels, screenText, serveSite, shownPicture, sleep, waitForFirstScreen,
  waitForPicture, waitForText,
} from './harness.mjs';
import {
  firstScreen, recordNatively, renderPicture, replayPictures, terminalRow,
} from './native.mjs';

const kVga = [0x000000, 0x0000aa, 0x00aa00, 0x00aaaa, 0xaa0000, 0xaa00aa, 0xaa5500, 0xaaaaaa,
  0x555555, 0x5555ff, 0x55ff55, 0x55ffff, 0xff5555, 0xff55ff, 0xffff55, 0xffffff];
const kFormula = 'SEN(X)*EXP(-X/5)';

const kLightRed = kVga[12];  // the default colour of a graph

let browser;
let server;
let work;
const pages = [];

before(async () => {
  server = await serveSite();
  browser = await launch();
  work = fs.mkdtempSync(path.join(os.tmpdir(), 'curvana-web-'));
});
after(async () => {
  await browser?.close();
  server?.close();
  if (work) fs.rmSync(work, { recursive: true, force: true });
});
afterEach(async () => {
  for (const page of pages.splice(0)) {
    assert.deepEqual(page.outside, [], 'requests outside the site');
    assert.deepEqual(page.errors, [], 'errors in the page');
    await page.context().close();
  }
});

async function open(options) {
  const page = await openPage(browser, server, options);
  pages.push(page);
  return page;
}

// The middle of cell (x, y) of the program's 80 x 25 screen, in the page's
// pixels, where the terminal shows it.
async function screenCell(page, x, y) {
  const terminal = await page.evaluate(() => {
    const { term, cellSize } = window.curvanaPage;
    const box = document.querySelector('.xterm-screen').getBoundingClientRect();
    const [w, h] = cellSize();
    return { cols: term.cols, rows: term.rows, left: box.left, top: box.top, w, h };
  });
  const placement = firstScreen(terminal.cols, terminal.rows);
  return { x: terminal.left + (placement.x + x + 0.5) * terminal.w,
    y: terminal.top + (terminalRow(placement, y) + 0.5) * terminal.h };
}

// The pixels of a picture that differ from another's of the same size.
const differing = (a, b) => a.filter((rgb, i) => rgb !== b[i]).length;

const ended = (page) => page.waitForSelector('#fin:not([hidden])', { timeout: 20000 });

// A new page that records a graph of kFormula on Grabar, back at the list
// of functions after it: the page and the picture it showed.
async function recordGraph() {
  const page = await open();
  await waitForFirstScreen(page);
  await page.click('#grabar');
  await waitForText(page, 'Grabando');
  await addFormula(page, kFormula);
  await page.keyboard.press('F2');
  await waitForPicture(page);
  const shown = await shownPicture(page);
  await page.keyboard.press('Space');
  await waitForText(page, 'Lista de funciones');
  return { page, shown };
}

// A downloaded recording, replayed by curvana-render, gives the one picture
// the page showed.
async function replaysAsShown(page, download, shown) {
  assert.match(download.suggestedFilename(), /^curvana-\d{8}-\d{4}\.rec$/);
  const recording = path.join(fs.mkdtempSync(path.join(work, 'download-')), download.suggestedFilename());
  await download.saveAs(recording);
  assert.equal(fs.statSync(recording).size % 12, 0);
  const pictures = replayPictures(recording, fs.mkdtempSync(path.join(work, 'replay-')));
  assert.equal(pictures.length, 1);
  const replayed = await pngPixels(page, pictures[0]);
  assert.deepEqual([replayed.width, replayed.height], [640, 480]);
  assert.equal(differing(replayed.pixels, shown.pixels), 0,
    'pixels that differ between the page and curvana-render --replay');
  return fs.readFileSync(recording);
}

describe('the page', () => {
  test('shows the first screen of the in-memory driver, cell by cell and in its colours', async () => {
    // Windows of 83 x 27, 89 x 25, 86 x 24 and 83 x 23 cells: the shorter
    // two show the screen without its lowest desktop rows.
    for (const [width, height] of [[1000, 700], [700, 420], [520, 300], [500, 290]]) {
      const page = await open({ width, height });
      await waitForFirstScreen(page);
      const shown = await page.evaluate(() => {
        const { term } = window.curvanaPage;
        const buffer = term.buffer.active;
        const rows = [];
        for (let y = 0; y < term.rows; ++y) {
          const line = buffer.getLine(buffer.viewportY + y);
          const cells = [];
          for (let x = 0; x < term.cols; ++x) {
            const cell = line.getCell(x);
            cells.push([cell.getChars() || ' ', cell.isFgRGB() ? cell.getFgColor() : -1,
              cell.isBgRGB() ? cell.getBgColor() : -1]);
          }
          rows.push(cells);
        }
        return { cols: term.cols, rows: term.rows, cells: rows };
      });
      const expected = firstScreen(shown.cols, shown.rows);
      let differences = 0;
      for (let y = 0; y < 25; ++y) {
        const row = terminalRow(expected, y);
        if (row === null) continue;
        for (let x = 0; x < 80; ++x) {
          const [ch, fg, bg] = shown.cells[row][expected.x + x];
          const attr = expected.attrs[y][x];
          const same = ch === expected.text[y][x] && bg === kVga[attr >> 4] &&
            (ch === ' ' || fg === kVga[attr & 15]);
          if (!same && differences++ < 5)
            console.log(`cell ${x},${y}: shown ${ch} ${fg} ${bg}, expected ${expected.text[y][x]} ${attr}`);
        }
      }
      assert.equal(differences, 0, `${width} x ${height}: ${shown.cols} x ${shown.rows} cells`);
    }
  });

  test('F2 shows the graph exactly as the framebuffer has it, filling the window; a key returns; F1 opens the help', async () => {
    const page = await open();
    await waitForFirstScreen(page);
    await addFormula(page, kFormula);
    await page.keyboard.press('F2');
    await waitForPicture(page);
    const picture = await shownPicture(page);
    // As the program draws it: without curvana-render's numbers on the axes.
    const frame = await pngPixels(page, renderPicture(path.join(work, 'graph.png'), '--sin-numeros', kFormula));
    assert.deepEqual([picture.width, picture.height], [640, 480]);
    assert.equal(differing(picture.pixels, frame.pixels), 0, 'pixels that differ from the framebuffer\'s');
    // On the screen every pixel shows in its colour, enlarged by nearest
    // pixels: the middle of each pixel's place has it.
    const shot = path.join(work, 'graph-shot.png');
    await page.screenshot({ path: shot });
    const screen = await pngPixels(page, shot);
    const at = (fx, fy) => {
      const x = Math.floor(picture.left + (fx + 0.5) * picture.shownWidth / 640);
      const y = Math.floor(picture.top + (fy + 0.5) * picture.shownHeight / 480);
      return screen.pixels[y * screen.width + x];
    };
    let wrong = 0;
    for (let fy = 0; fy < 480; ++fy)
      for (let fx = 0; fx < 640; ++fx) if (at(fx, fy) !== frame.pixels[fy * 640 + fx]) ++wrong;
    assert.equal(wrong, 0, 'pixels that the screen shows otherwise');
    assert.ok(frame.pixels.filter((rgb) => rgb === kLightRed).length > 500, 'the curve is there');
    // It fills the terminal but its last row, as in a terminal (whose cells
    // are whole pixels: each of the page's loses its fraction of a pixel),
    // and follows the window.
    const terminal = await page.evaluate(() => {
      const { term, cellSize } = window.curvanaPage;
      const box = document.querySelector('.xterm-screen').getBoundingClientRect();
      const [, h] = cellSize();
      return { width: box.width, height: box.height - h, cols: term.cols, rows: term.rows - 1 };
    });
    const { pixels, ...place } = picture;
    assert.ok(picture.shownWidth <= terminal.width && picture.shownHeight <= terminal.height &&
      (picture.shownWidth >= terminal.width - terminal.cols ||
        picture.shownHeight >= terminal.height - terminal.rows), JSON.stringify({ place, terminal }));
    await page.setViewportSize({ width: 800, height: 560 });
    await page.waitForFunction((before) =>
      document.querySelector('canvas.grafica').getBoundingClientRect().width < before, picture.shownWidth);

    await page.keyboard.press('Space');
    await waitForText(page, 'Lista de funciones');
    assert.equal(await shownPicture(page), null, 'the picture is taken off');
    await page.keyboard.press('F1');
    await waitForText(page, 'Curvana 1.2');
    await waitForText(page, 'La lista de funciones');
  });

  test('a key stops a long drawing, as in a terminal', async () => {
    const page = await open();
    await waitForFirstScreen(page);
    await addFormula(page, kFormula);
    // The step P of 0.000005 takes the whole budget of samples: a drawing
    // of some tenths of a second.
    const p = await screenCell(page, 35, 11);  // the field P of the data pane
    await page.mouse.click(p.x, p.y);
    await page.keyboard.press('End');
    for (let i = 0; i < 4; ++i) await page.keyboard.press('Backspace');
    await page.keyboard.type('0.000005');
    await waitForText(page, 'P: ◄0005');  // the field scrolls its text
    await page.keyboard.press('F2');
    await page.keyboard.press('Escape');
    // The stopped drawing is shown, and waits for a key (the Esc stopped it).
    await waitForPicture(page);
    await sleep(1000);
    const shown = await shownPicture(page);
    assert.ok(shown, 'the stopped picture is still shown');
    const full = await pngPixels(page, renderPicture(path.join(work, 'full.png'), '-p', '0.000005', kFormula));
    const curve = (pixels) => pixels.filter((rgb) => rgb === kLightRed).length;
    assert.ok(curve(shown.pixels) < curve(full.pixels), 'the curve is cut short');
    await page.keyboard.press('Space');
    await waitForText(page, 'Lista de funciones');
  });

  test('a recording made on the page replays natively to the pictures the page showed', async () => {
    const { page, shown } = await recordGraph();
    const download = page.waitForEvent('download');
    await page.keyboard.press('Alt+x');
    const file = await download;
    await replaysAsShown(page, file, shown);
    // The end's link keeps the download until the next run, which lets it go.
    const offered = await page.getAttribute('#fin-enlace', 'href');
    const fetchable = (url) => page.evaluate((u) => fetch(u).then(() => true, () => false), url);
    assert.equal(await fetchable(offered), true);
    await page.click('#otra-vez');
    await waitForFirstScreen(page);
    assert.equal(await fetchable(offered), false, 'the download is revoked');
  });

  test('a recording in progress is offered when another run takes its place, and leaving the page asks first', async () => {
    const { page, shown } = await recordGraph();
    // A close (a reload alike) asks; dismissed, the page stays.
    const asked = page.waitForEvent('dialog');
    await page.close({ runBeforeUnload: true });
    const dialog = await asked;
    assert.equal(dialog.type(), 'beforeunload');
    await dialog.dismiss();
    // Another run at once, its last key not yet a second old: the whole
    // recording comes with the download.
    await page.keyboard.press('Alt+f');
    await waitForText(page, 'Agregar');
    await page.keyboard.press('Escape');
    const download = page.waitForEvent('download');
    await page.setInputFiles('#fichero', { name: 'otra.rec', mimeType: 'application/octet-stream',
      buffer: Buffer.alloc(24) });
    const recorded = await replaysAsShown(page, await download, shown);
    // It ends as at Alt-X, on the quit (a command, 0x0100, cmQuit), after
    // the last key: a key down (0x0010) of Esc (0x011B).
    assert.equal(recorded.subarray(-8, -4).toString('hex'), '00010100', 'the quit ends the recording');
    assert.equal(recorded.subarray(-20, -16).toString('hex'), '10001b01', 'the last key is in the recording');
    await waitForText(page, 'Se produjo un error al leer la');  // the new run plays its file
  });

  test('Grabar asks before it ends a session with work in it, and a fresh one not', async () => {
    const page = await open();
    await waitForFirstScreen(page);
    await addFormula(page, kFormula);
    await page.click('#grabar');
    await page.waitForSelector('#pregunta-grabar[open]');
    assert.match(await page.textContent('#pregunta-grabar'), /se perderán/);
    await page.click('#pregunta-grabar button[value=cancelar]');
    await page.waitForSelector('#pregunta-grabar:not([open])', { state: 'attached' });
    assert.equal(await page.textContent('#estado'), '');
    await waitForText(page, `   ${kFormula}`);  // the session goes on
    await page.click('#grabar');
    await page.click('#pregunta-grabar button[value=grabar]');
    await waitForText(page, 'Grabando');
    assert.match(await page.textContent('#estado'), /^Grabando en curvana-\d{8}-\d{4}\.rec$/);
    // The new run has no work in it yet: Grabar starts again at once.
    await page.click('#grabar');
    await waitForText(page, 'Grabando');
    assert.equal(await page.isVisible('#pregunta-grabar'), false);
  });

  test('a native recording plays on the page to its recorded end, from the address and dropped', async () => {
    const recording = path.join(server.dir, 'native.rec');
    await recordNatively(recording, [
      [['M-f'], 400], [['a'], 400], [['-l', kFormula], 200], [['Enter'], 400], [['F2'], 1200],
      [['Space'], 600], [['M-x'], 200],
    ]);
    const page = await open({ query: '?r=native.rec' });
    await waitForText(page, 'Reproduciendo');
    await waitForPicture(page);
    await ended(page);
    assert.equal(await page.textContent('#fin-texto'), 'Curvana ha terminado.');

    // The same file dropped on the page plays too.
    const dropped = await page.evaluateHandle((bytes) => {
      const transfer = new DataTransfer();
      transfer.items.add(new File([new Uint8Array(bytes)], 'soltada.rec'));
      return transfer;
    }, [...fs.readFileSync(recording)]);
    await page.dispatchEvent('body', 'drop', { dataTransfer: dropped });
    await waitForText(page, 'Reproduciendo');
    await waitForPicture(page);
    await ended(page);
  });

  test('an address plays only a recording beside the page, and fetches nothing elsewhere', async () => {
    const host = await serveSite({ under: 'curvana' });
    try {
      fs.mkdirSync(path.join(host.top, 'otro'));
      fs.writeFileSync(path.join(host.top, 'otro', 'ajena.rec'), Buffer.alloc(24));
      for (const name of ['../otro/ajena.rec', '/otro/ajena.rec', '%2E%2E%2Fotro%2Fajena.rec', '..%5Cotro%5Cajena.rec']) {
        const page = await openPage(browser, host, { query: `?r=${name}` });
        pages.push(page);
        await waitForFirstScreen(page);
        assert.match(await page.textContent('#estado'), /^No se reproduce «.*ajena\.rec»: la dirección solo puede/, name);
        const elsewhere = page.requests.filter((url) => url.startsWith('http') &&
          !new URL(url).pathname.startsWith('/curvana/'));
        assert.deepEqual(elsewhere, [], name);
      }
    } finally {
      host.close();
    }
  });

  test('a recording played under the help\'s file name leaves the help in place', async () => {
    // A native recording whose first pause is a minute long: stopped there,
    // the program goes on with the user.
    const whole = path.join(work, 'menu.rec');
    await recordNatively(whole, [[['M-f'], 300], [['Escape'], 300], [['M-x'], 200]]);
    const bytes = fs.readFileSync(whole);
    bytes.writeUInt32LE(1092, 0);  // ticks of 55 ms
    const page = await open();
    await waitForFirstScreen(page);
    await page.setInputFiles('#fichero', { name: 'curvana-ayuda.bin', mimeType: 'application/octet-stream',
      buffer: bytes });
    await waitForText(page, 'Reproduciendo');
    const panel = await screenCell(page, 75, 24);
    await page.mouse.dblclick(panel.x, panel.y);
    await waitForText(page, '¿Desea terminar la reproducción?');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => !document.querySelector('.xterm-screen').textContent.includes('Reproduciendo'),
      null, { timeout: 10000 });
    await page.keyboard.press('F1');
    await waitForText(page, 'Curvana 1.2');
  });

  test('the Ayuda link opens the help as a web page', async () => {
    const page = await open();
    await waitForFirstScreen(page);
    const [help] = await Promise.all([page.context().waitForEvent('page'), page.click('#ayuda')]);
    await help.waitForLoadState();
    assert.equal(await help.title(), 'Curvana 1.2');
    assert.ok((await help.textContent('body')).includes('La lista de funciones'));
  });

  test('a damaged recording gives the program\'s message; a random one leaves the page working', async () => {
    const whole = path.join(work, 'whole.rec');
    await recordNatively(whole, [[['M-f'], 300], [['Escape'], 300], [['M-x'], 200]]);
    const bytes = fs.readFileSync(whole);
    const page = await open();
    await waitForFirstScreen(page);
    await page.setInputFiles('#fichero', { name: 'cortada.rec', mimeType: 'application/octet-stream',
      buffer: bytes.subarray(0, 12 + 7) });  // the first entry and a piece of the next
    await waitForText(page, 'Se produjo un error al leer la');  // the box wraps the line

    let seed = 23;
    const random = Buffer.alloc(600, 0).map(() => (seed = (seed * 1103515245 + 12345) & 0x7fffffff) >> 16);
    await page.setInputFiles('#fichero', { name: 'azar.rec', mimeType: 'application/octet-stream',
      buffer: random });
    // Its first pause is long (years, at random ticks): the page must keep
    // answering, and a double click on the panel offers to stop.
    await waitForText(page, 'Reproduciendo');
    await sleep(500);
    const started = Date.now();
    await page.evaluate(() => 1);
    assert.ok(Date.now() - started < 1000, 'the page answers');
    const panel = await screenCell(page, 75, 24);  // the panel at the bottom right
    await page.mouse.dblclick(panel.x, panel.y);
    await waitForText(page, '¿Desea terminar la reproducción?');
  });

  test('the wheel scrolls the help text; a paste goes into the formula as text', async () => {
    const page = await open();
    await waitForFirstScreen(page);
    // Ayuda|General, then its second link, the long tree of the menus.
    await page.keyboard.press('Alt+a');
    await waitForText(page, 'General');
    await page.keyboard.press('Enter');
    await waitForText(page, 'Menús del programa');
    await page.keyboard.press('Tab');
    await page.keyboard.press('Enter');
    await waitForText(page, 'El programa tiene el siguiente árbol de menús');
    const text = await screenCell(page, 20, 10);
    await page.mouse.move(text.x, text.y);
    await page.mouse.wheel(0, 100);
    await waitForText(page, 'Barra de menús');
    assert.ok(!(await screenText(page)).includes('El programa tiene el siguiente árbol'), 'scrolled down');
    await page.mouse.wheel(0, -100);
    await waitForText(page, 'El programa tiene el siguiente árbol de menús');
    await page.keyboard.press('Escape');
    await waitForText(page, 'F1 Ayuda');

    // A paste reaches the terminal as the browser's paste event; the
    // terminal brackets it (the program asks it to), so its newline presses
    // no Enter, and the text is typed into the dialog's line.
    await page.keyboard.press('Alt+f');
    await waitForText(page, 'Agregar');
    await page.keyboard.press('a');
    await waitForText(page, 'Fórmula');
    await page.evaluate(() => {
      const clipboardData = new DataTransfer();
      clipboardData.setData('text/plain', 'SEN(X)*\nEXP(-X/5)');
      document.querySelector('.xterm-helper-textarea').dispatchEvent(
        new ClipboardEvent('paste', { clipboardData, bubbles: true, cancelable: true }));
    });
    await waitForText(page, `   ${kFormula} `);
    assert.ok((await screenText(page)).includes('Fórmula'), 'the dialog is still open');
    await page.keyboard.press('Enter');
    await waitForText(page, `   ${kFormula}`);
    await page.waitForFunction(() => !document.querySelector('.xterm-screen').textContent.includes('Fórmula'));
  });

  test('resizing the window lays the screen out again; a small one shows the notice', async () => {
    const page = await open({ width: 1000, height: 700 });
    await waitForFirstScreen(page);
    const size = () => page.evaluate(() => [window.curvanaPage.term.cols, window.curvanaPage.term.rows]);
    const before = await size();
    // 70 x 22 and 81 x 22 cells: too small; 83 x 23 shows the screen.
    for (const [width, height] of [[420, 260], [490, 280]]) {
      await page.setViewportSize({ width, height });
      await waitForText(page, 'Amplíe el terminal');
      await page.setViewportSize({ width: 500, height: 290 });
      await waitForFirstScreen(page);
    }
    await page.setViewportSize({ width: 1300, height: 600 });
    await waitForFirstScreen(page);
    const after = await size();
    assert.notDeepEqual(after, before);
    const expected = firstScreen(after[0], after[1]);
    const rows = (await screenText(page)).split('\n');
    assert.ok(rows[expected.y].startsWith(' '.repeat(expected.x) + expected.text[0].join('').trimEnd()),
      `the menu bar at column ${expected.x} of row ${expected.y}: ${rows[expected.y]}`);
  });

  test('Alt-X ends the program with the page\'s notice, behind the small window\'s notice too, and the program starts again', async () => {
    for (const small of [false, true]) {
      const page = await open();
      await waitForFirstScreen(page);
      if (small) {
        // With a dialog open: every loop of the program is left at once.
        await page.keyboard.press('Alt+f');
        await waitForText(page, 'Agregar');
        await page.keyboard.press('a');
        await waitForText(page, 'Fórmula');
        await page.setViewportSize({ width: 420, height: 260 });
        await waitForText(page, 'Amplíe el terminal');
      }
      await page.keyboard.press('Alt+x');
      await ended(page);
      assert.equal(await page.textContent('#fin-texto'), 'Curvana ha terminado.', `small: ${small}`);
      await page.setViewportSize({ width: 1000, height: 700 });
      await page.click('#otra-vez');
      await waitForFirstScreen(page);
      assert.ok(await page.isHidden('#fin'));
      await page.keyboard.press('F1');
      await waitForText(page, 'Curvana 1.2');
    }
  });
});
