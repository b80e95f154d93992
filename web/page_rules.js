// The page's small rules, apart so that they can be checked on their own.

// The font size (CSS pixels) at which the 80 x 25 screen fills as much of a
// width x height area as it can, for a monospace font whose cell is about
// 0.6 by 1.17 of its size; never below 10 (a smaller window shows the
// program's notice) nor above 32.
export function chooseFontSize(width, height) {
  const size = Math.floor(Math.min(width / (80 * 0.6), height / (25 * 1.17)));
  return Math.max(10, Math.min(32, size));
}

// The name a recording made at date is offered under: curvana-AAAAMMDD-HHMM.rec.
export function recordingName(date) {
  const two = (n) => String(n).padStart(2, '0');
  return `curvana-${date.getFullYear()}${two(date.getMonth() + 1)}${two(date.getDate())}` +
    `-${two(date.getHours())}${two(date.getMinutes())}.rec`;
}

// A file name the program can take as its /R parameter: letters, digits,
// dots, dashes and underscores only.
export function safeFileName(name) {
  const clean = String(name || '').replace(/[^A-Za-z0-9._-]/g, '_').slice(0, 64);
  return clean && !/^\.+$/.test(clean) ? clean : 'grabacion.rec';
}

// The recording a page's address names (index.html?r=leccion.rec), search
// being the address's query: the name as given (URLSearchParams decodes
// its percent-encoding), the name the program plays it under, and the path
// it is fetched from beside the page; that path is null for a name that
// would reach elsewhere (a path, '.' or '..'), which is not fetched. Null
// when the address names none.
export function addressedRecording(search) {
  const wanted = new URLSearchParams(search).get('r');
  if (!wanted) return null;
  const plain = !/[/\\]/.test(wanted) && wanted !== '.' && wanted !== '..';
  return { wanted, name: safeFileName(wanted), path: plain ? encodeURIComponent(wanted) : null };
}
