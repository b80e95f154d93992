// The browser edition's speed and size, side by side in one run, in headless
// Debian chromium against a local server: load to the first screen, a key to
// its screen change, F2 to the finished picture at 1x and 2x, the formula
// evaluator in the page and natively (in turn, with the ratio of each
// pair), and the site's size raw and compressed. Medians with min and max
// over ROUNDS rounds (9 by default).
//
// Usage: node bench/web/page_timing.mjs [ROUNDS]   (after scripts/build-web.sh
// and the bench preset's formula_timing: cmake --build --preset bench
// --target formula_timing; cmake --build --preset web --target formula_timing)
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import {
  addFormula, launch, openPage, root, serveSite, site, waitForFirstScreen, waitForText,
} from '../../tests/web/harness.mjs';

const rounds = Number(process.argv[2] || 9);
const stats = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const median = sorted.length % 2 ? sorted[(sorted.length - 1) / 2]
    : (sorted[sorted.length / 2 - 1] + sorted[sorted.length / 2]) / 2;
  return { median: +median.toFixed(2), min: +sorted[0].toFixed(2), max: +sorted[sorted.length - 1].toFixed(2) };
};

// Times in the page from a key's keydown to the terminal's first render in
// which `done` holds (xterm.js renders the rows in its render pass; the
// program's picture is drawn on its canvas before the terminal renders the
// cleared cells under it).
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
// A picture is finished when the program's canvas shows; its own size in
// pixels, and the size it is shown at (CSS pixels).
const pictureShown = `() => !!document.querySelector('canvas.grafica:not([hidden])')`;
const pictureSize = `(() => { const c = document.querySelector('canvas.grafica');
  return [c.width, c.height, parseFloat(c.style.width), parseFloat(c.style.height)]; })()`;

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
    await addFormula(page, 'SEN(X)*EXP(-X/5)');
    const graphs = [];
    let picture = null;
    for (let i = 0; i < rounds; ++i) {
      graphs.push(await keyToFrame(page, 'F2', pictureShown));
      picture ??= await page.evaluate(pictureSize);
      await page.keyboard.press('Space');
      await waitForText(page, 'Lista de funciones');
    }
    figures[`${scale}x`] = { keyToScreenMs: stats(keys), f2ToPictureMs: stats(graphs), picture };
    await page.context().close();
  }
  return figures;
}

// The evaluator in the page and natively, round for round in turn (a round
// in the page, then one native, ROUNDS times), so that a change of the
// machine's load falls on both alike; the ratio of each pair, and the
// rounds themselves. The page's program stays loaded, its first rounds a
// warm-up; each native round is a process of its own.
async function evaluatorFigures(browser) {
  const bench = await serveFolder(path.join(root, 'build/web/bench'));
  const kWarmUp = 3;
  const nsOf = (line) => Number(line.split(' ')[1]);
  try {
    const page = await (await browser.newContext()).newPage();
    await page.goto(`${bench.url}formula_timing.html?rondas=${kWarmUp}`);
    await page.waitForFunction(() => document.getElementById('salida').textContent.includes('checksum'),
      null, { timeout: 120000 });
    const web = [];
    const native = [];
    const ratios = [];
    for (let i = 0; i < rounds; ++i) {
      web.push(nsOf(await page.evaluate(() => {
        const out = document.getElementById('salida');
        out.textContent = '';
        Module.callMain(['1']);
        return out.textContent;
      })));
      native.push(nsOf(execFileSync(path.join(root, 'build/bench/bench/web/formula_timing'), ['1'],
        { encoding: 'utf8' })));
      ratios.push(web[i] / native[i]);
    }
    return { pageNsPerEvaluation: stats(web), nativeNsPerEvaluation: stats(native), ratio: stats(ratios) };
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
