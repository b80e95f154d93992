// What the page's tests share: the site served from a folder of its own
// (the built site's files, and whatever recordings a test puts beside
// them), Debian's chromium driven by playwright-core, and reading the
// program's screen out of xterm.js's buffer.
import { spawn, execFileSync } from 'node:child_process';
import { createRequire } from 'node:module';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import readline from 'node:readline';

const require = createRequire(new URL('../../web/package.json', import.meta.url));
const { chromium } = require('playwright-core');

export const root = path.resolve(new URL('../..', import.meta.url).pathname);
export const site = process.env.CURVANA_WEB_SITE || path.join(root, 'build/web/site');
export const nativeBuild = process.env.CURVANA_NATIVE_BUILD || path.join(root, 'build/test');

// The site in a new folder (links to the built files), served on a free
// port of localhost: dir is the site's folder, top the served one, which
// is dir or, with under, the folder that holds dir as its subfolder under.
export async function serveSite({ under = '' } = {}) {
  const top = fs.mkdtempSync(path.join(os.tmpdir(), 'curvana-site-'));
  const dir = path.join(top, under);
  fs.mkdirSync(dir, { recursive: true });
  for (const name of fs.readdirSync(site)) fs.symlinkSync(path.join(site, name), path.join(dir, name));
  const server = spawn('python3', [path.join(root, 'scripts/serve_site.py'), top, '0'],
    { stdio: ['ignore', 'pipe', 'inherit'] });
  const line = await new Promise((resolve, reject) => {
    readline.createInterface({ input: server.stdout }).once('line', resolve);
    server.once('exit', (code) => reject(new Error(`the server ended (${code})`)));
  });
  return {
    url: line.trim() + (under ? `${under}/` : ''),
    dir,
    top,
    close() {
      server.kill();
      fs.rmSync(top, { recursive: true, force: true });
    },
  };
}

function chromiumPath() {
  return execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
}

export async function launch() {
  return chromium.launch({
    executablePath: chromiumPath(),
    headless: true,
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', '--enable-precise-memory-info'],
  });
}

// A virtual X server of its own (Xvfb picks a free display and tells its
// number), with chromium in a window on it, and xdotool to send it real key
// and mouse events, which the browser sees as a user's (its own shortcuts
// included). No window manager runs: windowFocus gives the window the
// keyboard.
export async function launchWindowed() {
  const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1280x1024x24', '-nolisten', 'tcp'],
    { stdio: ['ignore', 'ignore', 'ignore', 'pipe'] });
  const number = await new Promise((resolve, reject) => {
    xvfb.stdio[3].once('data', (data) => resolve(String(data).trim()));
    xvfb.once('exit', (code) => reject(new Error(`Xvfb ended (${code})`)));
  });
  const env = { ...process.env, DISPLAY: `:${number}` };
  const xdotool = (...args) => execFileSync('xdotool', args, { env, encoding: 'utf8' }).trim();
  let browser;
  try {
    browser = await chromium.launch({
      executablePath: chromiumPath(), headless: false, env,
      args: ['--disable-gpu', '--no-first-run', '--disable-background-networking', '--disable-sync',
        '--disable-component-update', '--window-position=0,0', '--window-size=1100,800'],
    });
  } catch (error) {
    xvfb.kill();
    throw error;
  }
  return {
    browser,
    display: env.DISPLAY,
    xdotool,
    windowFocus: () => xdotool('windowfocus', '--sync', xdotool('search', '--onlyvisible', '--class', 'chromium')
      .split('\n').pop()),
    async close() {
      await browser.close();
      xvfb.kill();
    },
  };
}

// A page of a new context (a new empty profile) that records every request
// (page.requests) and those that leave the site's origin (page.outside;
// data: and blob: stay in the page).
// (A windowed browser's page takes the window's size: viewport null.)
export async function openPage(browser, server, { query = '', width = 1000, height = 700, scale = 1 } = {}) {
  const context = await browser.newContext({ viewport: width ? { width, height } : null,
    deviceScaleFactor: width ? scale : undefined, acceptDownloads: true });
  const page = await context.newPage();
  const origin = new URL(server.url).origin;
  page.requests = [];
  page.outside = [];
  page.errors = [];
  context.on('request', (request) => {
    const url = request.url();
    page.requests.push(url);
    if (url.startsWith('data:') || url.startsWith('blob:')) return;
    if (new URL(url).origin !== origin) page.outside.push(url);
  });
  page.on('pageerror', (error) => page.errors.push(error.message));
  await page.goto(server.url + 'index.html' + query);
  return page;
}

// The terminal's rows as text.
export function screenText(page) {
  return page.evaluate(() => {
    const { term } = window.curvanaPage;
    const buffer = term.buffer.active;
    const rows = [];
    for (let y = 0; y < term.rows; ++y) rows.push(buffer.getLine(buffer.viewportY + y).translateToString(true));
    return rows.join('\n');
  });
}

// Waits until a row shows text (or one of several texts).
export async function waitForText(page, text, timeout = 10000) {
  await page.waitForFunction((wanted) => {
    const term = window.curvanaPage?.term;
    if (!term) return false;
    const buffer = term.buffer.active;
    for (let y = 0; y < term.rows; ++y) {
      const row = buffer.getLine(buffer.viewportY + y)?.translateToString(true) ?? '';
      if (wanted.some((w) => row.includes(w))) return true;
    }
    return false;
  }, [text].flat(), { timeout, polling: 10 });
}

// Adds a formula through Funciones|Agregar.
export async function addFormula(page, formula) {
  await page.keyboard.press('Alt+f');
  await waitForText(page, 'Agregar');
  await page.keyboard.press('a');
  await waitForText(page, 'Fórmula');
  await page.keyboard.type(formula);
  await page.keyboard.press('Enter');
  await waitForText(page, `   ${formula}`);
}

// The first screen of the program: the menu bar is drawn.
export const waitForFirstScreen = (page) => waitForText(page, 'Funciones  Gráficas');
// The first screen, or in a small window the notice in its place.
export const waitForStart = (page) => waitForText(page, ['Funciones  Gráficas', 'Amplíe el terminal']);

// The program's own files: a native build's programs.
export function nativeProgram(name) {
  const candidates = {
    'curvana': [path.join(nativeBuild, 'curvana')],
    'curvana-render': [path.join(nativeBuild, 'src/render/curvana-render')],
    'first_screen': [path.join(nativeBuild, 'tests/web/first_screen')],
  }[name];
  const found = candidates.find((p) => fs.existsSync(p));
  if (!found) throw new Error(`${name} is not built in ${nativeBuild}`);
  return found;
}

// The program's picture as the page shows it: the canvas over the terminal,
// with its own pixels as 0xRRGGBB numbers (width x height, the colour
// numbers it was given), the rectangle it is shown at (CSS pixels from the
// viewport's top left), and its screen cell's pixel size; null when no
// picture shows.
export function shownPicture(page) {
  return page.evaluate(() => {
    const canvas = document.querySelector('canvas.grafica:not([hidden])');
    if (!canvas) return null;
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    const pixels = [];
    for (let i = 0; i < data.length; i += 4) pixels.push((data[i] << 16) | (data[i + 1] << 8) | data[i + 2]);
    const box = canvas.getBoundingClientRect();
    return { width: canvas.width, height: canvas.height, left: box.left, top: box.top,
      shownWidth: box.width, shownHeight: box.height, pixels };
  });
}

export const waitForPicture = (page) =>
  page.waitForSelector('canvas.grafica:not([hidden])', { state: 'attached', timeout: 10000 });

// A PNG's pixels as 0xRRGGBB numbers, decoded by the browser.
export function pngPixels(page, file) {
  const data = fs.readFileSync(file).toString('base64');
  return page.evaluate(async (base64) => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + base64;
    await image.decode();
    const canvas = document.createElement('canvas');
    canvas.width = image.width;
    canvas.height = image.height;
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const rgba = context.getImageData(0, 0, image.width, image.height).data;
    const pixels = [];
    for (let i = 0; i < rgba.length; i += 4) pixels.push((rgba[i] << 16) | (rgba[i + 1] << 8) | rgba[i + 2]);
    return { width: image.width, height: image.height, pixels };
  }, data);
}

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
