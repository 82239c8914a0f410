// The core, compiled to WebAssembly and kept in this file as base64: the
// layout rows, the screen state and its handlers, the menu's access keys,
// the focus rule, the build order, the Exit dialogue and the look rules.
// The page asks it everything and keeps no fact of its own about the screens.

// The bytes of a data block of this file: a script element of a type that
// never runs, holding base64.
function embeddedBytes(block) {
  if (!block) return null;
  const base64 = block.textContent.trim();
  if (typeof Uint8Array.fromBase64 === 'function') return Uint8Array.fromBase64(base64);
  const binary = atob(base64);
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
  return bytes;
}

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
  const text = (address) => decoder.decode(new Uint8Array(exports.memory.buffer, address, exports.textLength()));
  const numbers = (address, count) => Array.from(new Int32Array(exports.memory.buffer, address, count));
  // Rectangles of a look rule: five numbers each.
  const fills = (count) => {
    const all = numbers(exports.fillsAt(), count * 5);
    const list = [];
    for (let i = 0; i < count; ++i) {
      const [left, top, width, height, rgb] = all.slice(i * 5, i * 5 + 5);
      list.push({ left, top, width, height, rgb });
    }
    return list;
  };

  const rowCount = exports.rowCount();
  const rows = [];
  for (let row = 0; row < rowCount; ++row) {
    rows.push({
      row,
      name: text(exports.rowName(row)),
      kind: text(exports.rowKind(row)),
      parent: exports.rowParent(row),
      top: exports.rowTop(row),
      height: exports.rowHeight(row),
      tabOrder: exports.rowTabOrder(row),
      tabStop: exports.rowIsTabStop(row) !== 0,
      decoration: exports.rowIsDecoration(row) !== 0,
      rightToLeft: exports.rowRightToLeft(row) !== 0,
      cursor: text(exports.rowCursor(row)),
      fill: exports.rowFill(row),
      background: exports.rowBackground(row),
      bevelOuter: exports.rowBevelOuter(row) !== 0,
      bevelWidth: exports.rowBevelWidth(row),
      dragAutomatic: exports.rowDragAutomatic(row) !== 0,
      shape: text(exports.rowShape(row)),
      penWidth: exports.rowPenWidth(row),
      corner: exports.shapeCorner(row),
      bevelTopLine: exports.rowBevelTopLine(row) !== 0,
      pictureFile: text(exports.rowPictureFile(row)),
      stretch: exports.rowStretch(row) !== 0,
      transparent: exports.rowTransparent(row) !== 0,
      autoSize: exports.rowAutoSize(row) !== 0,
      hint: text(exports.rowHint(row)),
      lines: text(exports.rowLines(row)),
      verticalScrollBar: exports.rowVerticalScrollBar(row) !== 0,
      accessibleName: text(exports.rowAccessibleName(row)),
      description: text(exports.rowDescription(row)),
      font: {
        face: text(exports.fontFace(row)),
        family: text(exports.fontFamily(row)),
        pixels: exports.fontPixels(row),
        bold: exports.fontBold(row) !== 0,
        italic: exports.fontItalic(row) !== 0,
        rgb: exports.fontColour(row),
        smear: exports.fontSmearsBold(row) !== 0,
        lineHeight: exports.fontLineHeight(row),
        ascent: exports.fontAscent(row),
      },
    });
  }
  // The window's own font: the one a control inherits at the top.
  const windowFont = {
    face: text(exports.fontFace(-1)),
    family: text(exports.fontFamily(-1)),
    pixels: exports.fontPixels(-1),
    bold: exports.fontBold(-1) !== 0,
    italic: exports.fontItalic(-1) !== 0,
    rgb: exports.fontColour(-1),
    smear: exports.fontSmearsBold(-1) !== 0,
    lineHeight: exports.fontLineHeight(-1),
    ascent: exports.fontAscent(-1),
  };

  const menus = [];
  for (let menu = 0; menu < exports.menuCount(); ++menu) {
    const items = [];
    for (let item = 0; item < exports.menuItemCount(menu); ++item)
      items.push({ name: text(exports.menuItemName(menu, item)), caption: text(exports.menuItemCaption(menu, item)) });
    menus.push({ name: text(exports.menuName(menu)), caption: text(exports.menuCaption(menu)), items });
  }

  const colours = {};
  for (let colour = 0; colour < exports.colourCount(); ++colour) {
    const name = text(exports.colourName(colour));
    if (name) colours[name] = exports.colourRgb(colour);
  }

  return {
    caption: text(exports.formCaption()),
    colours,
    clientWidth: exports.formClientWidth(),
    clientHeight: exports.formClientHeight(),
    colour: exports.formColour(),
    windowFont,
    rows,
    menus,
    tooltipDelayMs: exports.tooltipDelayMs(),
    tooltipDurationMs: exports.tooltipDurationMs(),
    groupBoxCaptionLeft: exports.groupBoxCaptionLeft(),

    // The screen state.
    visible: (row) => exports.visible(row) !== 0,
    enabled: (row) => exports.enabled(row) !== 0,
    onScreen: (row) => exports.onScreen(row) !== 0,
    takesInput: (row) => exports.takesInput(row) !== 0,
    left: (row) => exports.rowLeft(row),
    width: (row) => exports.rowWidth(row),
    captionOf: (row) => text(exports.caption(row)),
    readerNameOf: (row) => text(exports.readerName(row)),
    click: (row) => exports.click(row),
    choose: (menu, item) => exports.choose(menu, item) !== 0,
    changedRows: () => {
      const count = exports.changedCount();
      return numbers(exports.changedRows(), count);
    },

    // Building and focus.
    markBuilt: (row) => exports.markBuilt(row),
    rowsToBuild: (all) => {
      const count = exports.rowsToBuildCount(all ? 1 : 0);
      return numbers(exports.rowsToBuild(), count);
    },
    nextTabStop: (from, forward) => exports.nextTabStop(from, forward ? 1 : 0),
    nextSibling: (row, forward) => exports.nextSibling(row, forward ? 1 : 0),

    // The Exit dialogue, one box after the other.
    exitStart: () => exports.exitStart(),
    shownBox: () => {
      if (!exports.boxShown()) return null;
      const buttons = [];
      for (let i = 0; i < exports.boxButtonCount(); ++i) buttons.push(text(exports.boxButtonCaption(i)));
      return {
        title: text(exports.boxTitle()),
        text: text(exports.boxText()),
        asks: exports.boxAsks() !== 0,
        buttons,
        defaultButton: exports.boxDefaultButton(),
        escapeButton: exports.boxEscapeButton(),
      };
    },
    boxAnswer: (button) => exports.boxAnswer(button),
    exitClosesWindow: () => exports.exitClosesWindow() !== 0,

    // The look rules.
    panelEdges: (width, height, rings) => fills(exports.panelEdges(width, height, rings)),
    bevelLines: (width, height, topLine) => fills(exports.bevelLines(width, height, topLine ? 1 : 0)),
    groupBoxFrame: (width, height, lineHeight) => fills(exports.groupBoxFrame(width, height, lineHeight)),
    defaultButtonFrame: (width, height) => fills(exports.defaultButtonFrame(width, height)),

    // A picture's pixels (RGBA bytes) stretched without smoothing to
    // width x height, its bottom-left colour made see-through first when asked.
    stretchedPixels: (pixels, sourceWidth, sourceHeight, width, height, seeThrough) => {
      const into = exports.pictureBuffer(sourceWidth, sourceHeight);
      if (!into) return null;
      new Uint8Array(exports.memory.buffer, into, pixels.length).set(pixels);
      if (seeThrough) exports.makeSeeThrough();
      const stretched = exports.stretchPicture(width, height);
      if (!stretched) return null;
      return new Uint8ClampedArray(exports.memory.buffer.slice(stretched, stretched + width * height * 4));
    },
  };
}
