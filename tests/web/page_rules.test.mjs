// The page's small rules: the font size for a window, the name a recording
// is offered under, and the file names a recording may be played under.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { chooseFontSize, recordingName, safeFileName } from '../../web/page_rules.js';

test('the font size fills the window with 80 x 25 cells, within 10 and 32', () => {
  for (const [width, height, size] of [[1000, 700, 20], [1920, 1080, 32], [640, 480, 13], [300, 200, 10],
    [2000, 500, 17]]) {
    assert.equal(chooseFontSize(width, height), size, `${width} x ${height}`);
  }
});

test('a recording is named by its local date and time', () => {
  assert.equal(recordingName(new Date(2027, 0, 5, 9, 7)), 'curvana-20270105-0907.rec');
  assert.equal(recordingName(new Date(2026, 11, 31, 23, 59)), 'curvana-20261231-2359.rec');
});

test('a played file keeps a plain name, and no path or odd character reaches the program', () => {
  for (const [name, safe] of [['leccion-1.rec', 'leccion-1.rec'], ['../../etc/passwd', '.._.._etc_passwd'],
    ['clase de hoy.rec', 'clase_de_hoy.rec'], ['año.rec', 'a_o.rec'], ['..', 'grabacion.rec'], ['', 'grabacion.rec'],
    [undefined, 'grabacion.rec'], ['/Gx.rec', '_Gx.rec'], ['x'.repeat(100), 'x'.repeat(64)]]) {
    assert.equal(safeFileName(name), safe, String(name));
  }
});
