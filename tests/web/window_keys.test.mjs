// Keys in a windowed chromium (on a virtual X server, the keys sent by
// xdotool as a user's): the Alt keys, the function keys and Esc reach the
// program, and the browser takes none of them (its menu on Alt-F and F10,
// its help on F1, a reload on F5, full screen on F11), also after a click
// on the page's controls. A key the browser took would open something of
// its own, which the next key would go to: each key's bytes must come to
// the program, with the page alone in the browser.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { launchWindowed, openPage, serveSite, sleep, waitForFirstScreen, waitForText } from './harness.mjs';

let server;
let windowed;
before(async () => {
  server = await serveSite();
  windowed = await launchWindowed();
});
after(async () => {
  await windowed?.close();
  server?.close();
});

test('the Alt keys, the function keys and Esc of a browser window reach the program', async () => {
  const page = await openPage(windowed.browser, server, { width: 0 });
  await waitForFirstScreen(page);
  windowed.windowFocus();
  // What the terminal gives the program, key by key.
  await page.evaluate(() => {
    const port = window.curvanaPage.run.port;
    const push = port.push.bind(port);
    window.input = '';
    port.push = (bytes) => {
      window.input += new TextDecoder().decode(bytes);
      push(bytes);
    };
  });
  const press = async (key, bytes) => {
    windowed.xdotool('key', key);
    try {
      await page.waitForFunction((wanted) => window.input === wanted, bytes, { timeout: 3000 });
    } catch {
      assert.fail(`${key}: ${JSON.stringify(await page.evaluate(() => window.input))} came, not ${JSON.stringify(bytes)}`);
    }
    await page.evaluate(() => { window.input = ''; });
    assert.equal(page.context().pages().length, 1, `${key} opened nothing of the browser's`);
  };
  const visible = async (text) => (await page.evaluate(() => document.querySelector('.xterm-screen').textContent))
    .includes(text);

  // A press on the controls' bar, beside its buttons.
  const bar = await page.evaluate(() => {
    const box = document.getElementById('mandos').getBoundingClientRect();
    return { x: Math.round(window.screenX + box.right - 20),
      y: Math.round(window.screenY + window.outerHeight - window.innerHeight + box.top + box.height / 2) };
  });
  windowed.xdotool('mousemove', String(bar.x), String(bar.y), 'click', '1');
  await sleep(200);

  await press('F1', '\x1bOP');
  await waitForText(page, 'Curvana 1.2');
  await press('Escape', '\x1b[27u');
  await page.waitForFunction(() => !document.querySelector('.xterm-screen').textContent.includes('Curvana 1.2'));
  await press('alt+f', '\x1bf');
  await waitForText(page, 'Agregar...');
  await press('Escape', '\x1b[27u');
  await press('F10', '\x1b[21~');
  await press('Escape', '\x1b[27u');
  assert.ok(!(await visible('Agregar...')), 'the menus are closed');
  const others = [['F3', '\x1bOR'], ['F4', '\x1bOS'], ['F5', '\x1b[15~'], ['F6', '\x1b[17~'], ['F7', '\x1b[18~'],
    ['F8', '\x1b[19~'], ['F9', '\x1b[20~'], ['F11', '\x1b[23~'], ['F12', '\x1b[24~'], ['alt+F1', '\x1b[1;3P'],
    ['alt+Left', '\x1b[1;3D'], ['alt+g', '\x1bg'], ['Escape', '\x1b[27u'], ['alt+v', '\x1bv'],
    ['Escape', '\x1b[27u'], ['alt+a', '\x1ba'], ['Escape', '\x1b[27u']];
  for (const [key, bytes] of others) await press(key, bytes);

  // A formula, its graph on F2, and a key back.
  await press('alt+f', '\x1bf');
  await press('a', 'a');
  await waitForText(page, 'Fórmula');
  windowed.xdotool('type', 'SEN(X)');
  await page.waitForFunction(() => window.input === 'SEN(X)');
  await page.evaluate(() => { window.input = ''; });
  await press('Return', '\r');
  await waitForText(page, '   SEN(X)');
  await press('F2', '\x1bOQ');
  await page.waitForSelector('canvas.grafica:not([hidden])', { state: 'attached' });
  await press('space', ' ');
  await page.waitForSelector('canvas.grafica[hidden]', { state: 'attached' });
  await press('alt+x', '\x1bx');
  await page.waitForSelector('#fin:not([hidden])');
  assert.equal(await page.textContent('#fin-texto'), 'Curvana ha terminado.');
  assert.deepEqual(page.outside, [], 'requests outside the site');
  assert.deepEqual(page.errors, [], 'errors in the page');
});
