// The core, compiled to WebAssembly and kept in this file as base64: the
// layout rows, the screen state and its handlers, the menu's access keys,
// the focus rule, the build order, the Exit dialogue and the look rules.
// The page takes its fixed tables once and asks it everything else; it keeps
// no fact of its own about the screens (web/core_exports.cpp).

// The module asks for three functions of the system interface it was built
// against (closing, seeking and writing files); it never calls them, as it
// reads and writes nothing, and each answers "not supported".
const notSupported = () => 52;
const systemInterface = {
  wasi_snapshot_preview1: { fd_close: notSupported, fd_seek: notSupported, fd_write: notSupported },
};

async function loadCore() {
  // The module's bytes are known to be whole: a browser that will not
  // compile them refuses WebAssembly (an old Safari under the page's
  // policy, or a locked-down device).
  let instance;
  try {
    ({ instance } = await WebAssembly.instantiate(embeddedBytes(document.querySelector('script[data-core]')), systemInterface));
  } catch (error) {
    throw new StartFailure('webAssemblyRefused', error);
  }
  const exports = instance.exports;
  exports._initialize();
  const decoder = new TextDecoder();
  // An answer of the module: a block of its own, four bytes with the length
  // of what follows, then the bytes; read once and handed back.
  const take = (address, read) => {
    if (!address) return null;
    const length = new DataView(exports.memory.buffer).getUint32(address, true);
    const taken = read(exports.memory.buffer, address + 4, length);
    exports.release(address);
    return taken;
  };
  const text = (address) => take(address, (memory, at, length) => decoder.decode(new Uint8Array(memory, at, length)));
  const json = (address) => JSON.parse(text(address));
  const numbers = (address) => take(address, (memory, at, length) => Array.from(new Int32Array(memory, at, length / 4)));
  // Rectangles of a look rule: five numbers each.
  const fills = (address) => {
    const all = numbers(address);
    const list = [];
    for (let i = 0; i + 5 <= all.length; i += 5) {
      const [left, top, width, height, rgb] = all.slice(i, i + 5);
      list.push({ left, top, width, height, rgb });
    }
    return list;
  };

  // The window, its colours, the layout rows with their fonts, the menus,
  // the tooltip's times and the page's closing words.
  const tables = json(exports.tables());

  return {
    ...tables,

    // The screen state.
    visible: (row) => exports.visible(row) !== 0,
    enabled: (row) => exports.enabled(row) !== 0,
    enabledWithContainers: (row) => exports.enabledWithContainers(row) !== 0,
    onScreen: (row) => exports.onScreen(row) !== 0,
    takesInput: (row) => exports.takesInput(row) !== 0,
    left: (row) => exports.left(row),
    width: (row) => exports.width(row),
    captionOf: (row) => text(exports.caption(row)),
    readerNameOf: (row) => text(exports.readerName(row)),
    click: (row) => exports.click(row),
    choose: (menu, item) => exports.choose(menu, item) !== 0,
    changedRows: () => numbers(exports.changedRows()),
    rehearse: () => exports.rehearse(),

    // Building and focus.
    markBuilt: (row) => exports.markBuilt(row),
    rowsToBuild: (all) => numbers(exports.rowsToBuild(all ? 1 : 0)),
    nextTabStop: (from, forward) => exports.nextTabStop(from, forward ? 1 : 0),
    nextSibling: (row, forward) => exports.nextSibling(row, forward ? 1 : 0),

    // The Exit dialogue, one box after the other.
    exitStart: () => exports.exitStart(),
    shownBox: () => {
      const address = exports.shownBox();
      return address ? json(address) : null;
    },
    boxAnswer: (button) => exports.boxAnswer(button),
    exitClosesWindow: () => exports.exitClosesWindow() !== 0,

    // The look rules.
    panelEdges: (width, height, rings) => fills(exports.panelEdges(width, height, rings)),
    bevelLines: (width, height, topLine) => fills(exports.bevelLines(width, height, topLine ? 1 : 0)),
    groupBoxFrame: (width, height, lineHeight) => fills(exports.groupBoxFrame(width, height, lineHeight)),
    defaultButtonFrame: (width, height) => fills(exports.defaultButtonFrame(width, height)),

    // A picture's pixels (RGBA bytes) with its bottom-left colour made
    // see-through and every other one opaque, as a copy; null when they cannot be.
    seeThrough: (pixels, width, height) => {
      const at = exports.allocate(pixels.length);
      if (!at) return null;
      new Uint8Array(exports.memory.buffer, at, pixels.length).set(pixels);
      const done = exports.makeSeeThrough(at, width, height) !== 0;
      const made = done ? new Uint8ClampedArray(exports.memory.buffer.slice(at, at + pixels.length)) : null;
      exports.release(at);
      return made;
    },
    // Stretching `length` pixels to `stretchedLength` without smoothing: the
    // source pixel of each stretched one; null for lengths no picture has.
    nearestSources: (length, stretchedLength) => take(exports.nearestSources(length, stretchedLength),
      (memory, at, bytes) => new Int32Array(memory.slice(at, at + bytes))),
  };
}
