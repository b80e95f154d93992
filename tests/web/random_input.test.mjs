// The page under random input for a bounded time (CURVANA_WEB_RANDOM_SECONDS,
// 120 by default): keys, clicks, double clicks, drags and window sizes at
// random from a fixed seed. The page must keep answering and the program
// keep running (or, after a random Alt-X, start again from the page's
// button), and the memory must stay flat: the tab's JS heap after a garbage
// collection and the program's wasm memory, read in each run after a
// warm-up and again at the end of its input, before the page starts
// another; and the JS heap of a fresh run after it all against the first's.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { launch, openPage, serveSite, waitForFirstScreen, waitForStart } from './harness.mjs';

const seconds = Number(process.env.CURVANA_WEB_RANDOM_SECONDS || 120);
const kKeys = ['Enter', 'Escape', 'Tab', 'Shift+Tab', 'ArrowUp', 'ArrowDown', 'ArrowLeft', 'ArrowRight',
  'Home', 'End', 'PageUp', 'PageDown', 'Backspace', 'Delete', 'Insert', 'Space', 'F1', 'F2', 'F3', 'F4',
  'F5', 'F6', 'F7', 'F8', 'F9', 'F10', 'Alt+F1', 'Alt+f', 'Alt+g', 'Alt+v', 'Alt+a', 'x', 'X', '1', '(',
  ')', '*', '/', '-', '+', '.', '=', 's', 'e', 'n', 'a', 'c', 'o', 'Alt+x'];
const kSizes = [[1000, 700], [1280, 800], [800, 600], [640, 420], [420, 260], [1400, 1000]];

let server;
let browser;
before(async () => {
  server = await serveSite();
  browser = await launch();
});
after(async () => {
  await browser?.close();
  server?.close();
});

test(`the page keeps working under ${seconds} s of random input with flat memory`, async () => {
  const page = await openPage(browser, server);
  const cdp = await page.context().newCDPSession(page);
  // The memory now, and the run it was read in (each run is a new instance
  // of the program, with a memory of its own).
  const memory = async () => {
    await cdp.send('HeapProfiler.collectGarbage');
    const heap = await cdp.send('Runtime.getHeapUsage');
    const { run, wasm } = await page.evaluate(() => {
      const current = window.curvanaPage.run;
      current.number ??= (window.runs = (window.runs || 0) + 1);
      return { run: current.number, wasm: current.module?.HEAPU8?.length || 0 };
    });
    return { run, jsHeap: heap.usedSize, wasm };
  };
  await waitForFirstScreen(page);
  const first = await memory();
  // Runs compared: their memory after kWarmUpActions of input, and at the end of it.
  const kWarmUpActions = 40;
  const runs = [];
  let warm = null;
  let actions = 0;
  const compareRun = async () => {
    if (warm) runs.push({ warm, last: await memory() });
    warm = null;
    actions = 0;
  };

  let seed = 2027;
  const random = (n) => {
    seed = (seed * 1103515245 + 12345) % 2147483648;
    return Math.floor((seed / 2147483648) * n);
  };
  const counts = { keys: 0, clicks: 0, doubleClicks: 0, drags: 0, resizes: 0, restarts: 0, checks: 0 };
  const end = Date.now() + seconds * 1000;
  let nextCheck = Date.now() + 5000;
  while (Date.now() < end) {
    if (await page.isVisible('#fin')) {
      // It may have ended behind the small window's notice (Alt-X there).
      await compareRun();
      await page.click('#otra-vez');
      await waitForStart(page);
      ++counts.restarts;
    }
    if (++actions === kWarmUpActions) warm = await memory();
    const viewport = page.viewportSize();
    const x = random(viewport.width);
    const y = random(viewport.height - 40);
    const action = random(20);
    if (action < 12) {
      await page.keyboard.press(kKeys[random(kKeys.length)]);
      ++counts.keys;
    } else if (action < 15) {
      await page.mouse.click(x, y);
      ++counts.clicks;
    } else if (action < 17) {
      await page.mouse.dblclick(x, y);
      ++counts.doubleClicks;
    } else if (action < 19) {
      await page.mouse.move(x, y);
      await page.mouse.down();
      await page.mouse.move(random(viewport.width), random(viewport.height - 40), { steps: 4 });
      await page.mouse.up();
      ++counts.drags;
    } else {
      const [width, height] = kSizes[random(kSizes.length)];
      await page.setViewportSize({ width, height });
      ++counts.resizes;
    }
    await page.waitForTimeout(random(40));
    if (Date.now() >= nextCheck) {
      const started = Date.now();
      await page.evaluate(() => window.curvanaPage.term.cols);
      assert.ok(Date.now() - started < 2000, 'the page answers within 2 s');
      ++counts.checks;
      nextCheck = Date.now() + 5000;
    }
  }
  await compareRun();
  // Back to a known state: the end's button, or Alt-X; then a fresh run.
  await page.setViewportSize({ width: 1000, height: 700 });
  if (!(await page.isVisible('#fin'))) {
    await page.evaluate(() => {
      window.curvanaPage.start();  // resolves only when that run ends
    });
  } else {
    await page.click('#otra-vez');
  }
  await waitForFirstScreen(page);
  const last = await memory();
  console.log(JSON.stringify({ seconds, counts, first, last, runs }));
  assert.deepEqual(page.outside, []);
  assert.deepEqual(page.errors, []);
  // Flat: a run's memory at the end of its input is what it was after its
  // warm-up, give or take what the engine keeps of its compiled code and
  // caches (its wasm memory only grows); and a fresh run after all that
  // holds no more than the first one did (no old run is kept).
  assert.ok(runs.length > 0, 'no run had its warm-up');
  for (const { warm: before, last: after } of runs) {
    const where = `run ${before.run}`;
    assert.equal(after.run, before.run, where);
    assert.ok(after.jsHeap < before.jsHeap + 8 * 1024 * 1024, `${where}: JS heap ${before.jsHeap} -> ${after.jsHeap}`);
    assert.ok(after.wasm <= before.wasm * 2, `${where}: wasm memory ${before.wasm} -> ${after.wasm}`);
  }
  assert.ok(last.jsHeap < first.jsHeap + 8 * 1024 * 1024, `JS heap ${first.jsHeap} -> ${last.jsHeap}`);
});
