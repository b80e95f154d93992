// The page's small rules: the font size for a window, the name a recording
// is offered under, the file names a recording may be played under, and
// the recording a page's address names.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { addressedRecording, chooseFontSize, recordingName, safeFileName } from '../../web/page_rules.js';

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

test('an address names a recording beside the page by its decoded name, and nothing elsewhere', () => {
  for (const [search, name, fetched] of [
    ['?r=leccion.rec', 'leccion.rec', 'leccion.rec'],
    ['?r=lecci%C3%B3n%20uno.rec', 'lecci_n_uno.rec', 'lecci%C3%B3n%20uno.rec'],
    ['?r=clase+de+hoy.rec', 'clase_de_hoy.rec', 'clase%20de%20hoy.rec'],
    ['?r=100%25.rec', '100_.rec', '100%25.rec'],
    ['?r=..%2Fotro%2Fx.rec', '.._otro_x.rec', null], ['?r=../otro/x.rec', '.._otro_x.rec', null],
    ['?r=%2E%2E%2Fotro%2Fx.rec', '.._otro_x.rec', null], ['?r=/otro/x.rec', '_otro_x.rec', null],
    ['?r=..%5Cotro%5Cx.rec', '.._otro_x.rec', null], ['?r=//example.invalid/x.rec', '__example.invalid_x.rec', null],
    ['?r=..', 'grabacion.rec', null], ['?r=.', 'grabacion.rec', null],
  ]) {
    assert.deepEqual(addressedRecording(search), { wanted: new URLSearchParams(search).get('r'), name, path: fetched },
      search);
  }
  for (const search of ['', '?r=', '?otra=x.rec']) assert.equal(addressedRecording(search), null, search);
});
