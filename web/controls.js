// One builder per control kind. Each makes the element of one layout row,
// placed at the row's left and top within its parent, and paints the kinds
// that paint themselves from the core's look rules in the classic colours.

const colourCss = (rgb) => '#' + rgb.toString(16).padStart(6, '0');

// The scheme's colours, for the parts of the window the page draws as the
// desktop draws them (button edges, menus, boxes, tooltips), as numbers
// and as CSS variables.
const scheme = {};
function useScheme(colours) {
  Object.assign(scheme, colours);
  const root = document.documentElement.style;
  for (const [name, rgb] of Object.entries(scheme)) root.setProperty(`--${name}`, colourCss(rgb));
  // The dotted focus rectangle is drawn in the opposite of the button's face.
  root.setProperty('--FocusPattern', colourCss(scheme.BtnFace ^ 0xffffff));
}

function element(tag, className) {
  const made = document.createElement(tag);
  if (className) made.className = className;
  return made;
}

function place(target, left, top, width, height) {
  target.style.left = `${left}px`;
  target.style.top = `${top}px`;
  if (width !== undefined) target.style.width = `${width}px`;
  if (height !== undefined) target.style.height = `${height}px`;
}

const svgNamespace = 'http://www.w3.org/2000/svg';

// Filled rectangles of a look rule, in their order, as one drawing as far
// as they reach, below whatever the control holds: a path for each run of
// rectangles of one colour. Chromium rasterizes one drawing far quicker
// than a box for every line of an edge. Screen readers pass it by.
function paintFills(into, fills, className) {
  const layer = document.createElementNS(svgNamespace, 'svg');
  layer.setAttribute('class', className ? `fills ${className}` : 'fills');
  layer.setAttribute('width', Math.max(0, ...fills.map((fill) => fill.left + fill.width)));
  layer.setAttribute('height', Math.max(0, ...fills.map((fill) => fill.top + fill.height)));
  layer.setAttribute('aria-hidden', 'true');
  drawFills(layer, fills);
  into.append(layer);
  return layer;
}

// Rectangles added to a drawing as a group, shown or hidden as one.
function fillGroup(layer, fills, className) {
  const group = document.createElementNS(svgNamespace, 'g');
  group.setAttribute('class', className);
  drawFills(group, fills);
  layer.append(group);
}

function drawFills(into, fills) {
  let path = null;
  let colour = '';
  let outline = '';
  for (const fill of fills) {
    const css = colourCss(fill.rgb);
    if (css !== colour) {
      if (path) path.setAttribute('d', outline);
      path = document.createElementNS(svgNamespace, 'path');
      path.setAttribute('fill', css);
      into.append(path);
      colour = css;
      outline = '';
    }
    outline += `M${fill.left} ${fill.top}h${fill.width}v${fill.height}h${-fill.width}z`;
  }
  if (path) path.setAttribute('d', outline);
}

// The classic raised (or pressed) button edge, two lines deep, as the
// desktop's toolkit draws it around a push button.
function buttonEdgeFills(left, top, width, height, sunken) {
  const [outerLight, outerDark, innerLight, innerDark] = sunken
    ? [scheme.DarkShadow, scheme.BtnHighlight, scheme.BtnShadow, scheme.BtnFace]
    : [scheme.BtnHighlight, scheme.DarkShadow, scheme.BtnFace, scheme.BtnShadow];
  const x = left;
  const y = top;
  return [
    { left: x, top: y, width: 1, height: height - 1, rgb: outerLight },
    { left: x, top: y, width: width - 1, height: 1, rgb: outerLight },
    { left: x, top: y + height - 1, width, height: 1, rgb: outerDark },
    { left: x + width - 1, top: y, width: 1, height, rgb: outerDark },
    { left: x + 1, top: y + 1, width: 1, height: height - 3, rgb: innerLight },
    { left: x + 1, top: y + 1, width: width - 3, height: 1, rgb: innerLight },
    { left: x + 1, top: y + height - 2, width: width - 2, height: 1, rgb: innerDark },
    { left: x + width - 2, top: y + 1, width: 1, height: height - 2, rgb: innerDark },
  ];
}

// Fonts: the face that stands in for the named one, at the layout's pixel
// height; lines keep the named face's height and baseline.
function fontCss(font) {
  return `${font.italic ? 'italic ' : ''}${font.bold ? 'bold ' : ''}${font.pixels}px "${font.family}"`;
}

function applyFont(target, font) {
  target.style.fontFamily = `"${font.family}"`;
  target.style.fontSize = `${font.pixels}px`;
  target.style.fontWeight = font.bold ? 'bold' : 'normal';
  target.style.fontStyle = font.italic ? 'italic' : 'normal';
}

const measuringContext = document.createElement('canvas').getContext('2d');

// The advance of a line of text, in whole pixels.
function textWidth(text, font) {
  measuringContext.font = fontCss(font);
  return Math.round(measuringContext.measureText(text).width);
}

// Where the browser puts the baseline in a line of the given height, and
// the natural line of the face where the named face's is not known.
const baselines = new Map();
function measureLine(font, lineHeight) {
  const key = `${fontCss(font)}/${lineHeight}`;
  if (baselines.has(key)) return baselines.get(key);
  const probe = element('div', 'probe');
  applyFont(probe, font);
  if (lineHeight) probe.style.lineHeight = `${lineHeight}px`;
  const marker = element('span', 'baseline-marker');
  probe.append('0', marker);
  document.body.append(probe);
  const measured = { baseline: marker.offsetTop, height: probe.offsetHeight };
  probe.remove();
  baselines.set(key, measured);
  return measured;
}

// The line of a font: the named face's height and ascent, else the substitute's own.
function lineOf(font) {
  if (font.lineHeight) return { height: font.lineHeight, ascent: font.ascent };
  const natural = measureLine(font, 0);
  return { height: natural.height, ascent: natural.baseline };
}

// One line of text, its line's top-left corner at (left, top), its baseline
// where the named face puts it. A bold substitute with the regular face's
// strokes is drawn twice, a pixel apart.
function textLine(text, font, left, top, rgb) {
  const line = lineOf(font);
  const span = element('span', 'text-line');
  applyFont(span, font);
  span.style.lineHeight = `${line.height}px`;
  const baseline = measureLine(font, line.height).baseline;
  place(span, left, top + line.ascent - baseline);
  span.textContent = text;
  if (rgb !== undefined) span.style.color = colourCss(rgb);
  if (font.smear) span.classList.add('smeared');
  return span;
}

// A caption with its access key ("&" before it) shown underlined.
function captionWithAccessKey(marked) {
  const fragment = document.createDocumentFragment();
  let key = '';
  for (let i = 0; i < marked.length; ++i) {
    if (marked[i] === '&' && i + 1 < marked.length) {
      ++i;
      if (marked[i] !== '&' && !key) {
        key = marked[i].toUpperCase();
        const underlined = element('span', 'access-key');
        underlined.textContent = marked[i];
        fragment.append(underlined);
        continue;
      }
    }
    fragment.append(marked[i]);
  }
  return { fragment, key, plain: marked.replace(/&(.)/g, '$1') };
}

// The letter of a key press, for an access key: the character typed, as
// the keyboard's layout has it; else, where a held Option key turned it into
// a sign (a Mac types the partial-differential sign for Option+D), the
// letter of the physical key.
function accessLetter(event) {
  if (/^[a-z]$/i.test(event.key)) return event.key.toUpperCase();
  const physical = /^Key([A-Z])$/.exec(event.code || '');
  return physical && (event.altKey || event.key.length === 1) ? physical[1] : '';
}

// The Tab key, with or without Shift: WebKitGTK names Shift+Tab
// "Unidentified", and only its code says Tab.
function isTab(event) {
  return event.key === 'Tab' || (event.key === 'Unidentified' && event.code === 'Tab');
}

const cursorsCss = { Arrow: 'default', HandPoint: 'pointer', Help: 'help', Cross: 'crosshair', IBeam: 'text' };

function buildPanel(row, core) {
  const panel = element('div', 'control panel');
  panel.style.backgroundColor = colourCss(row.fill);
  if (row.bevelOuter) panel.edges = paintFills(panel, core.panelEdges(core.width(row.row), row.height, row.bevelWidth));
  if (row.accessibleName && !row.decoration) {
    panel.setAttribute('role', 'group');
    panel.setAttribute('aria-label', row.accessibleName);
  }
  return panel;
}

function buildGroupBox(row, core) {
  const box = element('div', 'control group-box');
  box.style.backgroundColor = colourCss(row.background);
  const line = lineOf(row.font);
  paintFills(box, core.groupBoxFrame(core.width(row.row), row.height, line.height));
  const caption = core.captionOf(row.row);
  if (caption) {
    const behind = element('span', 'group-box-caption');
    behind.setAttribute('aria-hidden', 'true');
    place(behind, core.groupBoxCaptionLeft, 0, textWidth(caption, row.font), line.height);
    behind.style.backgroundColor = colourCss(row.background);
    behind.append(textLine(caption, row.font, 0, 0, row.font.rgb));
    box.append(behind);
  }
  box.setAttribute('role', 'group');
  box.setAttribute('aria-label', core.readerNameOf(row.row));
  return box;
}

function buildButton(row, core) {
  const button = element('button', 'control button');
  button.type = 'button';
  button.tabIndex = -1;  // the window moves the focus by the core's rule
  const width = core.width(row.row);
  // At rest a raised edge over the whole button; focused, a black frame
  // around it with the raised edge inside; pressed while focused, a dark
  // frame inside the black one.
  paintFills(button, buttonEdgeFills(0, 0, width, row.height, false), 'at-rest');
  const focused = paintFills(button, core.defaultButtonFrame(width, row.height), 'focused');
  fillGroup(focused, buttonEdgeFills(1, 1, width - 2, row.height - 2, false), 'raised');
  fillGroup(focused, [
    { left: 1, top: 1, width: width - 2, height: 1, rgb: scheme.BtnShadow },
    { left: 1, top: row.height - 2, width: width - 2, height: 1, rgb: scheme.BtnShadow },
    { left: 1, top: 1, width: 1, height: row.height - 2, rgb: scheme.BtnShadow },
    { left: width - 2, top: 1, width: 1, height: row.height - 2, rgb: scheme.BtnShadow },
  ], 'pressed');
  // The dotted focus rectangle, four pixels in.
  const focusRect = element('span', 'focus-rect');
  focusRect.setAttribute('aria-hidden', 'true');
  place(focusRect, 4, 4, width - 8, row.height - 8);
  button.append(focusRect);
  button.captionHolder = element('span', 'caption');
  button.append(button.captionHolder);
  setButtonCaption(button, row, core.captionOf(row.row), width);
  if (row.accessibleName) button.setAttribute('aria-label', row.accessibleName);
  return button;
}

function setButtonCaption(button, row, caption, width) {
  const line = lineOf(row.font);
  const left = Math.trunc((width - textWidth(caption, row.font)) / 2);
  const top = Math.trunc((row.height - line.height) / 2);
  const shown = textLine(caption, row.font, left, top);
  const etched = textLine(caption, row.font, left + 1, top + 1);
  etched.classList.add('etched');
  etched.setAttribute('aria-hidden', 'true');
  button.captionHolder.replaceChildren(etched, shown);
  button.dataset.caption = caption;
}

// Whether the reader's language is written right to left, as the page's
// locale (the browser's language) says.
function localeReadsRightToLeft() {
  try {
    const locale = new Intl.Locale(navigator.language);
    const info = locale.getTextInfo ? locale.getTextInfo() : locale.textInfo;
    return info?.direction === 'rtl';
  } catch {
    return false;
  }
}

// A label set to read right to left does so only under a locale written
// that way; its width is its text's either way, so its right edge stays.
function buildLabel(row, core) {
  const label = element('div', 'control label');
  if (row.rightToLeft && localeReadsRightToLeft()) label.dir = 'rtl';
  const caption = core.captionOf(row.row);
  const line = lineOf(row.font);
  label.style.width = `${textWidth(caption, row.font)}px`;
  label.style.height = `${line.height}px`;
  label.style.backgroundColor = colourCss(row.background);
  label.append(textLine(caption, row.font, 0, 0, row.font.rgb));
  return label;
}

function buildMemo(row, core) {
  const memo = element('div', 'control memo');
  // The sunken edge, two lines deep, around the white text area.
  const width = core.width(row.row);
  paintFills(memo, buttonEdgeFills(0, 0, width, row.height, true));
  const area = element('textarea', 'memo-text');
  // Read-only as the desktop's memos are, yet with the caret they show
  // where the focus is: the browser draws none in a read-only text area,
  // so this one refuses every change itself, is announced as read-only,
  // and calls up no on-screen keyboard.
  area.setAttribute('aria-readonly', 'true');
  area.inputMode = 'none';
  area.addEventListener('beforeinput', (event) => event.preventDefault());
  area.addEventListener('input', () => {
    // A change the browser would not let the page refuse (a composition) is undone.
    const caret = Math.min(area.selectionStart, row.lines.length);
    area.value = row.lines;
    area.setSelectionRange(caret, caret);
  });
  // Ctrl+End and Ctrl+Home show the last and the first line whole, the
  // text scrolled to its very end or start as the desktop's memo scrolls
  // by lines; the browser would stop once the caret is in view.
  area.addEventListener('keydown', (event) => {
    if (event.ctrlKey && (event.key === 'End' || event.key === 'Home'))
      requestAnimationFrame(() => { area.scrollTop = event.key === 'End' ? area.scrollHeight : 0; });
  });
  area.tabIndex = -1;
  area.spellcheck = false;
  area.value = row.lines;
  // The caret waits at the start of the text, where the desktop puts it.
  area.setSelectionRange(0, 0);
  applyFont(area, row.font);
  area.style.color = colourCss(row.font.rgb);
  area.style.backgroundColor = colourCss(row.fill);
  area.style.lineHeight = `${lineOf(row.font).height}px`;
  place(area, 2, 2, width - 4, row.height - 4);
  // Lines break at spaces; a text without any (a list of addresses) breaks where the edge comes.
  if (!row.lines.includes(' ')) area.classList.add('break-anywhere');
  area.classList.toggle('scroll-bar', row.verticalScrollBar);
  if (row.accessibleName) area.setAttribute('aria-label', row.accessibleName);
  memo.append(area);
  memo.focusTarget = area;
  return memo;
}

function buildShape(row, core) {
  const width = core.width(row.row);
  const svg = document.createElementNS(svgNamespace, 'svg');
  svg.setAttribute('class', 'control shape');
  svg.setAttribute('width', width);
  svg.setAttribute('height', row.height);
  svg.setAttribute('aria-hidden', 'true');
  // The outline is a band as wide as the pen inside the control's edge:
  // the figure filled black, and inside it, the pen's width further in, the
  // same figure in the fill colour.
  const pen = row.penWidth;
  const figure = (inset, colour, radius) => {
    let shape;
    if (row.shape === 'Ellipse') {
      shape = document.createElementNS(svgNamespace, 'ellipse');
      shape.setAttribute('cx', width / 2);
      shape.setAttribute('cy', row.height / 2);
      shape.setAttribute('rx', width / 2 - inset);
      shape.setAttribute('ry', row.height / 2 - inset);
    } else {
      shape = document.createElementNS(svgNamespace, 'rect');
      shape.setAttribute('x', inset);
      shape.setAttribute('y', inset);
      shape.setAttribute('width', Math.max(0, width - 2 * inset));
      shape.setAttribute('height', Math.max(0, row.height - 2 * inset));
      if (radius) {
        shape.setAttribute('rx', radius);
        shape.setAttribute('ry', radius);
      }
    }
    shape.setAttribute('fill', colourCss(colour));
    shape.setAttribute('shape-rendering', 'crispEdges');
    svg.append(shape);
  };
  const radius = row.corner / 2;
  if (pen > 0) figure(0, scheme.Black, radius + pen / 2);
  if (width - 2 * pen > 0 && row.height - 2 * pen > 0)
    figure(pen, row.fill, pen > 0 ? Math.max(0, radius - pen / 2) : radius);
  return svg;
}

function buildBevel(row, core) {
  const bevel = element('div', 'control bevel');
  bevel.setAttribute('aria-hidden', 'true');
  paintFills(bevel, core.bevelLines(core.width(row.row), row.height, row.bevelTopLine));
  return bevel;
}

function buildImage(row, core, pictures) {
  const canvas = element('canvas', 'control image');
  canvas.setAttribute('role', 'img');
  canvas.setAttribute('aria-label', core.readerNameOf(row.row));
  if (row.description) canvas.setAttribute('aria-description', row.description);
  canvas.pictures = pictures;
  canvas.pictureFile = row.pictureFile;
  return canvas;
}

const builders = {
  Panel: buildPanel,
  GroupBox: buildGroupBox,
  Button: buildButton,
  Label: buildLabel,
  Memo: buildMemo,
  Shape: buildShape,
  Bevel: buildBevel,
  Image: buildImage,
};

function buildControl(row, core, pictures) {
  const built = builders[row.kind](row, core, pictures);
  built.dataset.name = row.name;
  const width = row.kind === 'Label' ? undefined : core.width(row.row);
  place(built, core.left(row.row), row.top, width, row.kind === 'Label' ? undefined : row.height);
  if (row.kind !== 'Memo') built.style.cursor = cursorsCss[row.cursor] || 'default';
  else built.style.cursor = 'text';
  return built;
}

// Rows `first` to `end` of a picture's pixels (RGBA bytes) stretched
// `columns.length` pixels wide without smoothing, into `into` (words):
// each pixel taken from the source pixel the core's rule names for its
// column and row (`columns`, `rows`), a row repeated by copying the one
// above.
function stretchRows(picture, pixels, columns, rows, first, end, into) {
  const width = columns.length;
  const from = new Uint32Array(pixels.buffer, pixels.byteOffset, picture.width * picture.height);
  for (let y = first; y < end; ++y) {
    const at = (y - first) * width;
    if (y > first && rows[y] === rows[y - 1]) {
      into.copyWithin(at, at - width, at);
      continue;
    }
    const source = rows[y] * picture.width;
    for (let x = 0; x < width; ++x) into[at + x] = from[source + columns[x]];
  }
}

// The pixels a picture is drawn from: its own, or where its image asks for
// it, a copy with the bottom-left colour see-through, made once.
function sourcePixels(picture, seeThrough, core) {
  if (!seeThrough) return picture.pixels;
  if (picture.seeThrough === undefined) {
    picture.seeThrough = picture.pixels.length === picture.width * picture.height * 4
      ? core.seeThrough(picture.pixels, picture.width, picture.height) : null;
  }
  return picture.seeThrough;
}

// Draws a picture into an image's canvas: stretched to the control's size
// (or at its own size), on the device's pixels, by the core's
// nearest-pixel rule, see-through where it asks to be. In a window scaled
// to fit or on a dense screen, the canvas is moved by less than a pixel onto
// whole device pixels, holds exactly the device pixels its box covers, and
// undoes the window's scale and the device's for itself: the browser copies
// it to the screen pixel for pixel and stretches nothing a second time.
// `at` is where the image's box is in the viewport, before the canvas's own
// move and scale, and the window's scale: the window works it out, so that
// neither a picture on screen nor one hidden needs the browser's layout.
//
// Drawn in strips of rows of about `stripPixels` device pixels, one each
// time the drawing is asked to go on (`next()`); once done it answers false
// where the picture's pixels are needed and were let go, else true.
// drawPicture draws at once.
function* drawingOfPicture(canvas, row, core, at, stripPixels) {
  const picture = canvas.pictures.get(canvas.pictureFile);
  if (!picture) return true;
  const stretched = row.stretch || row.autoSize;
  const width = stretched && !row.autoSize ? core.width(row.row) : picture.width;
  const height = stretched && !row.autoSize ? row.height : picture.height;
  const scale = at.scale;
  const ratio = window.devicePixelRatio || 1;
  const box = { left: at.left, top: at.top, right: at.left + width * scale, bottom: at.top + height * scale };
  const [left, top, right, bottom] = [box.left, box.top, box.right, box.bottom].map((edge) => Math.round(edge * ratio));
  const pixelsWide = Math.max(1, right - left);
  const pixelsHigh = Math.max(1, bottom - top);
  let size = [width, height];
  let transform = '';
  if (scale !== 1 || ratio !== 1 || left !== box.left || top !== box.top || pixelsWide !== width) {
    // Laid out a CSS pixel for each device pixel, so no edge falls between
    // the browser's layout units, and shrunk back to its place.
    size = [pixelsWide, pixelsHigh];
    transform = `translate(${(left / ratio - box.left) / scale}px, ${(top / ratio - box.top) / scale}px) `
      + `scale(${1 / (scale * ratio)})`;
  }
  const placed = [core.left(row.row), row.top, ...size, transform].join();
  if (canvas.placed !== placed) {
    place(canvas, core.left(row.row), row.top, ...size);
    canvas.style.transform = transform;
    canvas.placed = placed;
  }
  if (canvas.width === pixelsWide && canvas.height === pixelsHigh && canvas.drawn) return true;
  if (!picture.pixels) return false;
  const source = sourcePixels(picture, row.transparent, core);
  const columns = source && core.nearestSources(picture.width, pixelsWide);
  const rows = source && core.nearestSources(picture.height, pixelsHigh);
  if (!columns || !rows) return true;
  canvas.drawn = false;
  canvas.width = pixelsWide;
  canvas.height = pixelsHigh;
  // A drawing begun later into the same canvas (the picture moved or the
  // window scaled meanwhile) takes over: this one stops.
  const drawing = {};
  canvas.drawing = drawing;
  const context = canvas.getContext('2d');
  // One strip's memory for all of them: the canvas copies each.
  const stripRows = Math.min(pixelsHigh, Math.max(1, Math.floor(stripPixels / pixelsWide)));
  const strip = new Uint32Array(pixelsWide * stripRows);
  for (let first = 0; first < pixelsHigh; first += stripRows) {
    const end = Math.min(pixelsHigh, first + stripRows);
    stretchRows(picture, source, columns, rows, first, end, strip);
    const bytes = new Uint8ClampedArray(strip.buffer, 0, pixelsWide * (end - first) * 4);
    context.putImageData(new ImageData(bytes, pixelsWide, end - first), 0, first);
    if (end < pixelsHigh) {
      yield;
      if (canvas.drawing !== drawing) return true;
    }
  }
  canvas.drawn = true;
  return true;
}

// The picture drawn whole at once; false where its pixels are needed and were let go.
function drawPicture(canvas, row, core, at) {
  const drawing = drawingOfPicture(canvas, row, core, at, Infinity);
  let step = drawing.next();
  while (!step.done) step = drawing.next();
  return step.value;
}
