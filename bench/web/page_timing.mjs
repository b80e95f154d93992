// The browser edition's speed and size, side by side in one run, in headless
// Debian chromium against a local server: load to the first screen, a key to
// its screen change, F2 to the finished picture at 1x and 2x, a canvas
// picture's page-side cost beside it, the formula evaluator in the page and
// natively, and the site's size raw and compressed. Medians with min and max
// over ROUNDS rounds (9 by default).
//
// Usage: node bench/web/page_timing.mjs [ROUNDS]   (after scripts/build-web.sh
// and the bench preset's formula_timing: cmake --build --preset bench
// --target formula_timing; cmake --build --preset web --target formula_timing)
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { launch, openPage, root, serveSite, site, waitForFirstScreen, waitForText } from '../../tests/web/harness.mjs';

const rounds = Number(process.argv[2] || 9);
const stats = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const median = sorted.length % 2 ? sorted[(sorted.length - 1) / 2]
    : (sorted[sorted.length / 2 - 1] + sorted[sorted.length / 2]) / 2;
  return { median: +median.toFixed(2), min: +sorted[0].toFixed(2), max: +sorted[sorted.length - 1].toFixed(2) };
};

// Times in the page from a key's keydown to the terminal's first render in
// which `done` holds (xterm.js renders the rows, and the image addon its
// pictures, in its render pass).
async function keyToFrame(page, key, done) {
  await page.evaluate((doneText) => {
    const done = eval(doneText);
    window.timing = new Promise((resolve) => {
      window.addEventListener('keydown', () => {
        const start = performance.now();
        const watch = window.curvanaPage.term.onRender(() => {
          if (!done()) return;
          watch.dispose();
          resolve(performance.now() - start);
        });
      }, { once: true, capture: true });
    });
  }, done.toString());
  await page.keyboard.press(key);
  return page.evaluate(() => window.timing);
}

const hasText = (wanted) => `() => { const t = window.curvanaPage.term, b = t.buffer.active;
  for (let y = 0; y < t.rows; ++y) if (b.getLine(b.viewportY + y).translateToString(true).includes(${JSON.stringify(wanted)})) return true;
  return false; }`;
const pictureShown = `() => { const { term, images } = window.curvanaPage;
  for (let y = 0; y < term.rows; ++y) for (let x = 0; x < term.cols; ++x)
    if (images.getImageAtBufferCell(x, term.buffer.active.viewportY + y)) return true;
  return false; }`;

// The page side of a canvas presenter, for comparison: a 640 x 480 picture
// of colour numbers sent as base64 through the terminal (an OSC string),
// decoded and drawn on a canvas over the terminal, scaled by nearest pixels
// to the same size as the sixel picture.
async function canvasPicture(page, width, height) {
  return page.evaluate(({ width, height }) => new Promise((resolve) => {
    const { term } = window.curvanaPage;
    const packed = new Uint8Array(640 * 480 / 2);
    for (let i = 0; i < packed.length; ++i) packed[i] = (i * 7) & 0x77;
    let text = '';
    for (let i = 0; i < packed.length; i += 0x8000) text += String.fromCharCode(...packed.subarray(i, i + 0x8000));
    const payload = btoa(text);
    const vga = [0x000000, 0x0000aa, 0x00aa00, 0x00aaaa, 0xaa0000, 0xaa00aa, 0xaa5500, 0xaaaaaa,
      0x555555, 0x5555ff, 0x55ff55, 0x55ffff, 0xff5555, 0xff55ff, 0xffff55, 0xffffff];
    const canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    canvas.style.cssText = 'position:fixed;left:0;top:0;image-rendering:pixelated';
    document.body.appendChild(canvas);
    const start = performance.now();
    const handler = term.parser.registerOscHandler(7777, (data) => {
      const bytes = Uint8Array.from(atob(data), (c) => c.charCodeAt(0));
      const image = new ImageData(640, 480);
      const rgba = new Uint32Array(image.data.buffer);
      for (let i = 0; i < bytes.length; ++i) {
        for (const [k, c] of [[0, bytes[i] >> 4], [1, bytes[i] & 15]]) {
          const v = vga[c];
          rgba[i * 2 + k] = 0xff000000 | ((v & 0xff) << 16) | (v & 0xff00) | (v >> 16);
        }
      }
      const source = document.createElement('canvas');
      source.width = 640;
      source.height = 480;
      source.getContext('2d').putImageData(image, 0, 0);
      const context = canvas.getContext('2d');
      context.imageSmoothingEnabled = false;
      context.drawImage(source, 0, 0, width, height);
      requestAnimationFrame(() => {
        const took = performance.now() - start;
        handler.dispose();
        canvas.remove();
        resolve(took);
      });
      return true;
    });
    term.write(`\x1b]7777;${payload}\x07`);
  }), { width, height });
}

async function pageFigures(browser, server) {
  const load = [];
  for (let i = 0; i < rounds; ++i) {
    const page = await openPage(browser, server);
    await waitForFirstScreen(page);
    load.push(await page.evaluate(`new Promise((resolve) => { const poll = () => (${hasText('Funciones  Gráficas')})()
      ? resolve(performance.now()) : requestAnimationFrame(poll); poll(); })`));
    await page.context().close();
  }
  const figures = { loadToFirstScreenMs: stats(load) };
  for (const scale of [1, 2]) {
    const page = await openPage(browser, server, { scale });
    await waitForFirstScreen(page);
    const keys = [];
    for (let i = 0; i < rounds; ++i) {
      keys.push(await keyToFrame(page, 'Alt+f', hasText('Agregar...')));
      await page.keyboard.press('Escape');
      await page.waitForFunction(`!(${hasText('Agregar...')})()`);
    }
    await page.keyboard.press('Alt+f');
    await waitForText(page, 'Agregar');
    await page.keyboard.press('a');
    await waitForText(page, 'Fórmula');
    await page.keyboard.type('SEN(X)*EXP(-X/5)');
    await page.keyboard.press('Enter');
    await waitForText(page, '   SEN(X)');
    const graphs = [];
    let picture = null;
    for (let i = 0; i < rounds; ++i) {
      graphs.push(await keyToFrame(page, 'F2', pictureShown));
      picture ??= await page.evaluate(`(() => { const { term, images } = window.curvanaPage;
        for (let y = 0; y < term.rows; ++y) for (let x = 0; x < term.cols; ++x) {
          const c = images.getImageAtBufferCell(x, y); if (c) return [c.width, c.height]; } })()`);
      await page.keyboard.press('Space');
      await waitForText(page, 'Lista de funciones');
    }
    const canvas = [];
    for (let i = 0; i < rounds; ++i) canvas.push(await canvasPicture(page, ...picture));
    figures[`${scale}x`] = { keyToScreenMs: stats(keys), f2ToPictureMs: stats(graphs), sixelPicture: picture,
      canvasPictureMs: stats(canvas) };
    await page.context().close();
  }
  return figures;
}

async function evaluatorFigures(browser) {
  const bench = await serveFolder(path.join(root, 'build/web/bench'));
  try {
    const page = await (await browser.newContext()).newPage();
    await page.goto(`${bench.url}formula_timing.html?rondas=${rounds}`);
    await page.waitForFunction(() => document.getElementById('salida').textContent.includes('checksum'),
      null, { timeout: 120000 });
    const web = (await page.textContent('#salida')).split(' ').slice(1, 1 + rounds).map(Number);
    const native = execFileSync(path.join(root, 'build/bench/bench/web/formula_timing'), [String(rounds)],
      { encoding: 'utf8' }).split(' ').slice(1, 1 + rounds).map(Number);
    return { pageNsPerEvaluation: stats(web), nativeNsPerEvaluation: stats(native),
      ratio: +(stats(web).median / stats(native).median).toFixed(2) };
  } finally {
    bench.close();
  }
}

async function serveFolder(folder) {
  const { spawn } = await import('node:child_process');
  const readline = await import('node:readline');
  const server = spawn('python3', [path.join(root, 'scripts/serve_site.py'), folder, '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
  const url = await new Promise((resolve) => readline.createInterface({ input: server.stdout }).once('line', resolve));
  return { url: url.trim(), close: () => server.kill() };
}

function siteSize() {
  const files = fs.readdirSync(site).map((name) => {
    const bytes = fs.readFileSync(path.join(site, name));
    return { name, bytes: bytes.length, gzip: zlib.gzipSync(bytes, { level: 9 }).length,
      brotli: zlib.brotliCompressSync(bytes).length };
  });
  const sum = (key) => files.reduce((total, f) => total + f[key], 0);
  return { files, total: { bytes: sum('bytes'), gzip: sum('gzip'), brotli: sum('brotli') } };
}

const load = fs.readFileSync('/proc/loadavg', 'utf8').trim();
const server = await serveSite();
const browser = await launch();
try {
  const result = { loadavg: load, rounds, page: await pageFigures(browser, server),
    evaluator: await evaluatorFigures(browser), site: siteSize(),
    loadavgAfter: fs.readFileSync('/proc/loadavg', 'utf8').trim() };
  console.log(JSON.stringify(result, null, 2));
} finally {
  await browser.close();
  server.close();
}
