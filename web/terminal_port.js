// The page's side of the program's terminal (BrowserTerminal in
// src/terminal): the program writes to the xterm.js terminal, and reads what
// the terminal sends (keys, mouse reports, pastes) from a queue. A wait
// resolves when input comes, when the terminal's size changes, or when its
// time runs out; a closed port (its program was left behind for
// a new one) never wakes its program again. The program's graphs are
// pictures of colour numbers that the port draws on a canvas over the
// terminal's cells, enlarged by nearest pixels.

const encoder = new TextEncoder();

export class TerminalPort {
  constructor(term, cellSize) {
    this.term = term;
    this.cellSize = cellSize;  // () => [width, height] of a cell in pixels
    this.picture = null;  // the canvas of the program's picture, once it has shown one
    this.chunks = [];
    this.size_ = 0;
    this.resized = false;
    this.closed = false;
    this.wake = null;
    this.written = 0;  // bytes the program wrote, for the page's measures
    this.disposers = [
      term.onData((data) => this.push(encoder.encode(data))),
      term.onBinary((data) => this.push(Uint8Array.from(data, (c) => c.charCodeAt(0)))),
      term.onResize(() => {
        this.resized = true;
        this.wakeUp();
      }),
    ];
  }

  push(bytes) {
    if (this.closed || bytes.length === 0) return;
    this.chunks.push(bytes);
    this.size_ += bytes.length;
    this.wakeUp();
  }

  wakeUp() {
    const wake = this.wake;
    this.wake = null;
    if (wake) wake();
  }

  // --- what the program calls ---
  write(bytes) {
    if (this.closed) return;
    this.written += bytes.length;
    this.term.write(bytes);
  }

  inputSize() {
    return this.size_;
  }

  takeInput(count) {
    const out = new Uint8Array(count);
    let done = 0;
    while (done < count) {
      const chunk = this.chunks[0];
      const take = Math.min(chunk.length, count - done);
      out.set(chunk.subarray(0, take), done);
      done += take;
      if (take === chunk.length) this.chunks.shift();
      else this.chunks[0] = chunk.subarray(take);
    }
    this.size_ -= count;
    return out;
  }

  waitInput(timeoutMs) {
    return new Promise((resolve) => {
      if (this.closed) return;  // never again
      let timer = null;
      this.wake = () => {
        if (timer !== null) clearTimeout(timer);
        if (!this.closed) resolve();
      };
      if (timeoutMs >= 0) {
        timer = setTimeout(() => {
          this.wake = null;
          if (!this.closed) resolve();
        }, timeoutMs);
      }
    });
  }

  size() {
    const [width, height] = this.cellSize();
    const { cols, rows } = this.term;
    return [cols, rows, Math.floor(cols * width), Math.floor(rows * height)];
  }

  takeResized() {
    const resized = this.resized;
    this.resized = false;
    return resized;
  }

  // A picture of colour numbers (a view into the program's memory, copied
  // here), in the colours of palette (16 RGB triples), shown over the
  // terminal's cells at left, top (pixels from its top left cell) and
  // enlarged to shownWidth x shownHeight by nearest pixels.
  showPixels(pixels, width, height, palette, left, top, shownWidth, shownHeight) {
    if (this.closed) return;
    const colors = new Uint32Array(16);
    for (let i = 0; i < 16; ++i)  // RGBA in memory order: little-endian ABGR
      colors[i] = 0xff000000 | (palette[3 * i + 2] << 16) | (palette[3 * i + 1] << 8) | palette[3 * i];
    const image = new ImageData(width, height);
    const rgba = new Uint32Array(image.data.buffer);
    for (let i = 0; i < rgba.length; ++i) rgba[i] = colors[pixels[i] & 15];
    if (!this.picture) {
      this.picture = document.createElement('canvas');
      this.picture.className = 'grafica';
    }
    const canvas = this.picture;
    canvas.width = width;
    canvas.height = height;
    canvas.getContext('2d').putImageData(image, 0, 0);
    Object.assign(canvas.style, { left: `${left}px`, top: `${top}px`, width: `${shownWidth}px`,
      height: `${shownHeight}px` });
    const screen = this.term.element.querySelector('.xterm-screen');
    if (canvas.parentElement !== screen) screen.appendChild(canvas);
    canvas.hidden = false;
  }

  removePixels() {
    if (this.picture) this.picture.hidden = true;
  }

  // --- the page ---
  close() {
    this.picture?.remove();
    this.closed = true;
    this.wake = null;
    this.chunks = [];
    this.size_ = 0;
    for (const d of this.disposers) d.dispose();
  }
}
