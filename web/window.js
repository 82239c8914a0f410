// The presentation's window in the page: the menu bar over the client area,
// every control built from the core's layout rows, a click going to the
// core's handler and the rows it changed mirrored at once.

// The faces, made from the file's data blocks by its first script
// (web/first_frame.js); a browser that cannot read them cannot show the
// presentation's text as it is laid out. Bytes changed in a download are
// found before this, by their checksum.
async function loadFonts() {
  const faces = [...document.fonts];
  if (faces.length === 0) throw new StartFailure('damaged');
  try {
    await Promise.all(faces.map((face) => face.load()));
  } catch (error) {
    throw new StartFailure('fontsRefused', error);
  }
}

// A canvas off the page to read a picture's pixels from, or, where the
// browser has none of that kind (Safari before 16.4), one of the page's own.
function scratchCanvas(width, height) {
  if (typeof OffscreenCanvas === 'function') return new OffscreenCanvas(width, height);
  const canvas = document.createElement('canvas');
  canvas.width = width;
  canvas.height = height;
  return canvas;
}

// Built-in pictures, decoded by the browser to their pixels into `pictures`
// (by file name): those of the files given, or every one, unless their
// pixels are there. A damaged picture stays out and draws as nothing.
function decodePictures(pictures, files = null) {
  const blocks = [...document.querySelectorAll('script[data-picture]')]
    .filter((block) => !pictures.get(block.dataset.picture)?.pixels && (!files || files.has(block.dataset.picture)));
  return Promise.all(blocks.map(async (block) => {
    try {
      const bitmap = await createImageBitmap(new Blob([embeddedBytes(block)]), {
        colorSpaceConversion: 'none',
        premultiplyAlpha: 'none',
      });
      const canvas = scratchCanvas(bitmap.width, bitmap.height);
      const context = canvas.getContext('2d');
      context.drawImage(bitmap, 0, 0);
      const pixels = context.getImageData(0, 0, bitmap.width, bitmap.height).data;
      pictures.set(block.dataset.picture, { width: bitmap.width, height: bitmap.height, pixels });
    } catch {
      // A damaged picture draws as nothing.
    }
  }));
}

class PresentationWindow {
  constructor(core, pictures) {
    this.core = core;
    this.pictures = pictures;
    this.elements = new Array(core.rows.length).fill(null);
    this.children = core.rows.map(() => []);
    for (const row of core.rows) if (row.parent >= 0) this.children[row.parent].push(row.row);
    this.dialogueOpen = false;
    // The hidden pictures laid under the window, while they lie there.
    this.unseen = null;
    // The button held down with the mouse and pulled off, while it is.
    this.pulledOff = null;

    this.stage = element('div', 'stage');
    this.frame = element('div', 'window');
    this.menu = new MenuBar(core, (m, i) => this.choose(m, i));
    this.client = element('div', 'client-area');
    this.client.style.width = `${core.clientWidth}px`;
    this.client.style.height = `${core.clientHeight}px`;
    this.client.style.top = `${core.menuBarHeight}px`;
    this.client.style.backgroundColor = colourCss(core.colour);
    this.frame.style.width = `${core.clientWidth}px`;
    this.frame.style.height = `${core.clientHeight + core.menuBarHeight}px`;
    this.menu.bar.style.height = `${core.menuBarHeight}px`;
    // The menus open under the bar.
    document.documentElement.style.setProperty('--menu-bar-height', `${core.menuBarHeight}px`);
    applyFont(this.frame, core.windowFont);
    this.frame.append(this.menu.bar, ...this.menu.popups, this.client);
    this.stage.append(this.frame);
    this.tooltip = new Tooltip(core);
    this.stage.append(this.tooltip.tip);
    // The window takes the first frame's place in the same step.
    document.querySelector('.stage.first-frame')?.remove();
    document.body.append(this.stage);

    this.fit();
    // The free part of the screen changes with the viewport's size and with
    // a notch or home bar that comes, goes or moves to the other side (the
    // phone turned round): its size and its top left corner's insets tell
    // every change apart. A browser without the observer fits on a resize.
    if (typeof ResizeObserver === 'function') {
      let seen = JSON.stringify(safeArea());
      const observer = new ResizeObserver(() => {
        const area = JSON.stringify(safeArea());
        if (area !== seen) this.fit();
        seen = area;
      });
      for (const probe of document.querySelectorAll('.safe-area, .safe-area-corner')) observer.observe(probe);
    } else {
      window.addEventListener('resize', () => this.fit());
    }
    this.watchPixelRatio();
    document.addEventListener('keydown', (event) => this.keyDown(event), true);
    document.addEventListener('pointerup', () => this.backOn(), true);
    // A press on anything that takes no focus leaves the focus where it is.
    this.client.addEventListener('mousedown', (event) => {
      if (!event.target.closest('button, textarea')) event.preventDefault();
    });
  }

  // The screens on screen now, whole; the rest once the first frame is out.
  build(all) {
    for (const row of this.core.rowsToBuild(all)) this.buildRow(this.core.rows[row]);
  }

  buildRow(row) {
    const built = buildControl(row, this.core, this.pictures);
    const parent = row.parent >= 0 ? this.elements[row.parent] : this.client;
    parent.append(built);
    this.elements[row.row] = built;
    this.core.markBuilt(row.row);
    built.row = row.row;
    if (row.kind === 'Button') this.wireButton(built, row);
    if (row.hint) this.tooltip.attach(built, row.hint);
    if (row.dragAutomatic) this.wireDrag(built);
    this.mirror(row.row);
  }

  wireButton(button, row) {
    button.addEventListener('click', () => {
      this.core.click(row.row);
      this.mirrorChanges();
    });
    button.addEventListener('keydown', (event) => {
      if (event.key === 'Enter' && event.repeat) event.preventDefault();
    });
    // Held down with the mouse and pulled off, a button looks raised until
    // the pointer comes back, as the desktop's does; let go off it, it
    // clicks nothing. Held by Space, it looks pressed wherever the pointer is.
    button.addEventListener('pointerleave', (event) => {
      if (event.pointerType !== 'mouse' || !(event.buttons & 1) || !button.matches(':active')) return;
      this.backOn();
      button.classList.add('pulled-off');
      this.pulledOff = button;
    });
    button.addEventListener('pointerenter', () => {
      if (this.pulledOff === button) this.backOn();
    });
  }

  // The button held and pulled off looks pressed again as the pointer comes
  // back to it; once the mouse's button is let go or a key pressed, it is
  // just a button again.
  backOn() {
    if (!this.pulledOff) return;
    this.pulledOff.classList.remove('pulled-off');
    this.pulledOff = null;
  }

  // Pressing on the panel's own background starts a drag that no control
  // accepts: the no-drop pointer until the button is let go.
  wireDrag(panel) {
    panel.addEventListener('pointerdown', (event) => {
      const own = event.target === panel || event.target.closest('.fills') === panel.edges;
      if (!own || event.button !== 0) return;
      document.body.classList.add('dragging');
      const end = () => {
        document.body.classList.remove('dragging');
        document.removeEventListener('pointerup', end, true);
        document.removeEventListener('pointercancel', end, true);
      };
      document.addEventListener('pointerup', end, true);
      document.addEventListener('pointercancel', end, true);
    });
  }

  choose(m, i) {
    if (this.core.choose(m, i)) this.mirrorChanges();
    else this.exitDialogue();
  }

  // "Exit": the question, then on "Yes" the makers' notice; then the presentation ends.
  async exitDialogue() {
    if (this.dialogueOpen) return;
    this.dialogueOpen = true;
    this.tooltip.hide();
    this.core.exitStart();
    for (let box = this.core.shownBox(); box; box = this.core.shownBox())
      this.core.boxAnswer(await showBox(box, this.core.windowFont, this.scale, this.stage));
    this.dialogueOpen = false;
    if (this.core.exitClosesWindow()) this.end();
  }

  // Closes the page where the browser lets a page close itself; elsewhere
  // says that the presentation has ended, with a way to start again.
  end() {
    window.close();
    if (window.closed) return;
    this.stage.remove();
    const ended = element('main', 'ended');
    const notice = element('p', 'ended-notice');
    notice.setAttribute('role', 'status');
    notice.textContent = this.core.presentationEnded;
    const again = element('button', 'ended-again');
    again.type = 'button';
    again.textContent = this.core.startAgain;
    again.addEventListener('click', () => location.reload());
    ended.append(notice, again);
    document.body.append(ended);
    again.focus();
  }

  // Mirrors every row the core changed, building the rest of the window
  // first when a change reaches a control not built yet.
  mirrorChanges() {
    this.putPicturesBack();
    const changed = [...new Set(this.core.changedRows())];
    // The core already says whether the focused control still takes input:
    // it lets go of the focus before the page changes, which spares the
    // browser working out the changed page's style for it.
    this.releaseFocus();
    if (changed.some((row) => !this.elements[row])) this.build(true);
    for (const row of changed) this.mirrorTree(row);
    this.drawPicturesOnScreen();
    this.tooltip.hideUnless((target) => this.core.takesInput(target.row) || this.core.visible(target.row));
  }

  mirrorTree(row) {
    this.mirror(row);
    for (const child of this.children[row]) if (this.elements[child]) this.mirrorTree(child);
  }

  // One control as the screen state has it.
  mirror(row) {
    const shown = this.elements[row];
    const core = this.core;
    const layoutRow = core.rows[row];
    shown.hidden = !core.visible(row);
    // A disabled container takes no input, and only a topic screen over it
    // disables the whole home screen: a screen reader passes it by too.
    if (layoutRow.kind === 'Panel' || layoutRow.kind === 'GroupBox') shown.inert = !core.enabled(row);
    if (layoutRow.kind === 'Button' || layoutRow.kind === 'Memo') {
      const usable = core.enabledWithContainers(row);
      (shown.focusTarget || shown).disabled = !usable;
    }
    const left = core.left(row);
    const width = core.width(row);
    if (shown.style.left !== `${left}px`) shown.style.left = `${left}px`;
    if (layoutRow.kind === 'Panel' && shown.style.width !== `${width}px`) {
      shown.style.width = `${width}px`;
      if (shown.edges) {
        shown.edges.remove();
        shown.edges = paintFills(shown, core.panelEdges(width, layoutRow.height, layoutRow.bevelWidth));
        shown.prepend(shown.edges);
      }
    }
    if (layoutRow.kind === 'Button') {
      const caption = core.captionOf(row);
      if (shown.dataset.caption !== caption) setButtonCaption(shown, layoutRow, caption, width);
    }
  }

  rowOf(target) {
    const control = target && target.closest ? target.closest('.control') : null;
    return control && control.row !== undefined && this.client.contains(control) ? control.row : -1;
  }

  // Hiding or disabling the focused control, or a container of it, leaves
  // no control focused; the next Tab starts from the beginning.
  releaseFocus() {
    const row = this.rowOf(document.activeElement);
    if (row >= 0 && !this.core.takesInput(row)) document.activeElement.blur();
  }

  focusRow(row) {
    const target = this.elements[row];
    if (!target) return;
    const focusable = target.focusTarget || target;
    if (focusable.tabIndex < 0 && !['BUTTON', 'TEXTAREA'].includes(focusable.tagName)) {
      // A panel takes the focus only from the arrow keys, until it loses it.
      focusable.tabIndex = -1;
      focusable.addEventListener('blur', () => focusable.removeAttribute('tabindex'), { once: true });
    }
    focusable.focus({ preventScroll: true });
  }

  keyDown(event) {
    this.backOn();
    if (this.dialogueOpen) return;
    if (this.menu.handleKey(event)) {
      event.preventDefault();
      event.stopPropagation();
      return;
    }
    if (isTab(event) && !event.ctrlKey && !event.altKey && !event.metaKey) {
      event.preventDefault();
      const next = this.core.nextTabStop(this.rowOf(document.activeElement), !event.shiftKey);
      if (next >= 0) this.focusRow(next);
      return;
    }
    const arrows = { ArrowRight: true, ArrowDown: true, ArrowLeft: false, ArrowUp: false };
    const row = this.rowOf(document.activeElement);
    if (event.key in arrows && row >= 0 && this.core.rows[row].kind !== 'Memo' && !event.altKey) {
      if (this.core.rows[row].kind !== 'Button') return;
      event.preventDefault();
      const next = this.core.nextSibling(row, arrows[event.key]);
      if (next >= 0) this.focusRow(next);
    }
  }

  focusFirst() {
    const first = this.core.nextTabStop(-1, true);
    if (first >= 0) this.focusRow(first);
  }

  // What was done on the first frame, done again on the window, in order:
  // a key pressed where the focus is now (Enter or Space on a button that
  // lets it pass clicks it, as the browser does for a key of its own); the
  // mouse's button pressed where it was, which opens a menu on its title
  // and shuts an open menu elsewhere; a click where it was, on whatever is
  // there now. A press still held ends on the window: the browser makes no
  // click of it, as what was pressed has gone, so the window makes it where
  // the mouse is let go on the button now under the press.
  repeatFirstFrameInput(input) {
    let held = null;
    for (const { press, release, click, key } of input) {
      if (key) {
        const target = document.activeElement || document.body;
        const event = new KeyboardEvent('keydown', { ...key, bubbles: true, cancelable: true });
        if (target.dispatchEvent(event) && ['Enter', ' '].includes(key.key) && target.tagName === 'BUTTON') target.click();
        continue;
      }
      if (release) {
        held = null;
        continue;
      }
      const [x, y] = press || click;
      const found = document.elementFromPoint(x, y);
      const target = found && this.stage.contains(found) ? found : null;
      if (press) held = target;
      if (!target) continue;
      if (press) {
        const title = target.closest('.menu-title');
        if (title) title.dispatchEvent(new PointerEvent('pointerdown', { bubbles: true, cancelable: true, button: 0 }));
        else if (this.menu.open >= 0 && !target.closest('.menu-popup')) this.menu.close(true);
        continue;
      }
      this.clickOn(target);
    }
    const pressed = held && held.closest('button');
    if (!pressed) return;
    const letGo = (event) => {
      if (event.button !== 0) return;
      document.removeEventListener('pointerup', letGo, true);
      if (event.target.closest && event.target.closest('button') === pressed) this.clickOn(pressed);
    };
    document.addEventListener('pointerup', letGo, true);
  }

  // A click on `target` as the mouse makes it: a button takes the focus
  // first, a disabled one takes nothing.
  clickOn(target) {
    const button = target.closest('button');
    if (!button) {
      target.click();
    } else if (!button.disabled) {
      const row = this.rowOf(button);
      if (row >= 0) this.focusRow(row);
      button.click();
    }
  }

  // The whole window scaled to fit the page, proportions kept, centred in
  // the part of the screen nothing covers (a phone's notch and home bar
  // stay clear); pictures stretched anew to the device's pixels.
  fit() {
    const scale = fitStage(this.stage, this.frame, this.core.clientWidth, this.core.clientHeight + this.core.menuBarHeight);
    // Where the stage landed, as the browser's layout units have it.
    const { left, top } = this.stage.getBoundingClientRect();
    this.origin = { left, top };
    this.scale = scale;
    this.tooltip.scale = scale;
    for (const box of document.querySelectorAll('.box')) scaleBox(box, scale);
    this.drawPicturesOnScreen();
    if (this.drawingAhead) this.drawPicturesAhead();
  }

  // A window moved to a screen of another pixel density gets its pictures
  // drawn anew for that screen's pixels.
  watchPixelRatio() {
    const query = matchMedia(`(resolution: ${window.devicePixelRatio || 1}dppx)`);
    query.addEventListener('change', () => {
      this.drawPicturesOnScreen();
      if (this.drawingAhead) this.drawPicturesAhead();
      this.watchPixelRatio();
    }, { once: true });
  }

  drawPicturesOnScreen() {
    for (const row of this.core.rows)
      if (row.kind === 'Image' && this.elements[row.row] && this.core.onScreen(row.row)) this.drawImage(row);
  }

  // One image's picture, drawn unless it is already; where its pixels
  // were let go, they are decoded again and the pictures drawn then.
  drawImage(row) {
    if (drawPicture(this.elements[row.row], row, this.core, this.placeOf(row.row))) return true;
    this.decodeAgain();
    return false;
  }

  decodeAgain() {
    if (!this.decodingAgain) {
      this.decodingAgain = decodePictures(this.pictures).then(() => {
        this.decodingAgain = null;
        this.drawPicturesOnScreen();
        this.drawPicturesAhead();
      });
    }
  }

  // Every picture drawn ahead for the window's scale and the screen's
  // pixels, the hidden ones included, whenever the page has nothing else
  // to do, in strips of about a millisecond's work, so that a click then
  // waits for no more: a picture coming on screen is ready, and its click
  // does not wait for its stretching. Once every image holds its picture,
  // the decoded pixels are let go; a new scale or screen decodes them
  // again. A later call starts over.
  drawPicturesAhead() {
    this.putPicturesBack();
    const round = (this.drawingAhead || 0) + 1;
    this.drawingAhead = round;
    delete document.documentElement.dataset.pictures;
    // The small ones first: they are done in the first moment of rest.
    const waiting = this.core.rows.filter((row) => row.kind === 'Image' && this.elements[row.row])
      .sort((a, b) => this.core.width(a.row) * a.height - this.core.width(b.row) * b.height);
    let drawing = null;
    let whole = true;
    const drawNext = (deadline) => {
      if (this.drawingAhead !== round) return;
      do {
        if (!drawing) {
          const row = waiting.shift();
          if (!row) {
            if (whole) {
              for (const picture of this.pictures.values()) picture.pixels = picture.seeThrough = undefined;
              this.showPicturesUnseen(round).then(() => {
                if (this.drawingAhead === round) document.documentElement.dataset.pictures = 'drawn';
              });
            }
            return;
          }
          const canvas = this.elements[row.row];
          drawing = drawingOfPicture(canvas, row, this.core, this.placeOf(row.row), stripPixels);
        }
        const step = drawing.next();
        if (step.done) {
          drawing = null;
          if (!step.value) {
            whole = false;
            this.decodeAgain();
          }
        }
      } while (deadline && deadline.timeRemaining() > 2);
      whenIdle(drawNext);
    };
    whenIdle(drawNext);
  }

  // Chromium hands a canvas's pixels to its compositor afresh the first
  // two times the canvas comes on screen, and the compositor reads them
  // through the first time it draws them: a map's first showing took 45-60
  // ms at a pixel ratio of 2, a later one 20. Once every picture is drawn
  // ahead, the hidden ones are laid twice for two frames under the window,
  // in a layer of their own that it covers whole. The window then has a
  // filter that changes nothing (`opacity(1)`): the browser cannot tell
  // that it hides what lies under it, so draws that too rather than leave
  // it out. A change of the screen meanwhile puts them back first. Only
  // then are the pictures drawn (`data-pictures`). Other engines are left
  // alone: in WebKit the filter moves the window's edge where it falls
  // between device pixels.
  async showPicturesUnseen(round) {
    if (!navigator.userAgentData?.brands?.some((brand) => brand.brand === 'Chromium')) return;
    const frames = (count) => new Promise((done) => {
      const next = () => (count-- > 0 ? requestAnimationFrame(next) : done());
      next();
    });
    for (let time = 0; time < 2; ++time) {
      const hidden = this.core.rows.filter((row) => row.kind === 'Image' && this.elements[row.row]
        && !this.core.onScreen(row.row) && this.elements[row.row].drawn).map((row) => this.elements[row.row]);
      if (!hidden.length || !this.stage.isConnected) return;
      const bed = element('div', 'unseen-pictures');
      bed.setAttribute('aria-hidden', 'true');
      bed.style.transform = this.frame.style.transform;
      // Each keeps its place by a mark left there.
      const unseen = { bed, homes: hidden.map((canvas) => [canvas, document.createComment('')]) };
      for (const [canvas, mark] of unseen.homes) canvas.replaceWith(mark);
      bed.append(...hidden);
      this.stage.insertBefore(bed, this.frame);
      this.frame.style.filter = 'opacity(1)';
      this.unseen = unseen;
      await frames(2);
      // Put back already by a change of the screen, or drawn anew.
      if (this.unseen !== unseen || this.drawingAhead !== round) return;
      this.putPicturesBack();
      await frames(1);
      if (this.drawingAhead !== round) return;
    }
  }

  // The pictures laid under the window back in their places.
  putPicturesBack() {
    if (!this.unseen) return;
    for (const [canvas, mark] of this.unseen.homes) mark.replaceWith(canvas);
    this.unseen.bed.remove();
    this.unseen = null;
    this.frame.style.filter = '';
  }

  // Once the page is idle, the work of a click is done once where nothing
  // shows it: every click and menu command on a copy of the screen state,
  // and the mirroring of no change. The browser compiles a function when it
  // is first called; the first real click finds the core's and the page's
  // ready.
  rehearseClicks() {
    whenIdle(() => {
      this.core.rehearse();
      this.mirrorChanges();
    });
  }

  // Where a control's box is in the viewport, from the stage's corner and
  // the places of the control and its containers in the client area, times
  // the window's scale.
  placeOf(row) {
    let left = 0;
    let top = this.core.menuBarHeight;
    for (let at = row; at >= 0; at = this.core.rows[at].parent) {
      left += this.core.left(at);
      top += this.core.rows[at].top;
    }
    return { left: this.origin.left + left * this.scale, top: this.origin.top + top * this.scale, scale: this.scale };
  }
}

// About a millisecond's work of stretching and copying pictures drawn ahead.
const stripPixels = 1 << 18;

// Runs `work` when the page has nothing else to do, or where the browser
// cannot tell (Safari), soon.
function whenIdle(work) {
  if (typeof requestIdleCallback === 'function') requestIdleCallback(work, { timeout: 1000 });
  else setTimeout(work, 20);
}

// A control's tooltip: up when the pointer has rested on it for the delay
// (or a finger pressed it as long), gone when the pointer leaves or the
// time on screen is over.
class Tooltip {
  constructor(core) {
    this.core = core;
    this.scale = 1;
    this.tip = element('div', 'tooltip');
    this.tip.setAttribute('role', 'tooltip');
    this.tip.id = 'tooltip';
    this.tip.hidden = true;
    applyFont(this.tip, core.windowFont);
    this.waiting = 0;
    this.showing = 0;
    this.target = null;
    document.addEventListener('pointerdown', (event) => {
      if (event.pointerType === 'touch' && this.target && !this.target.contains(event.target)) this.hide();
    }, true);
  }

  attach(target, hint) {
    target.addEventListener('pointerenter', (event) => this.wait(target, hint, event));
    target.addEventListener('pointermove', (event) => {
      this.x = event.clientX;
      this.y = event.clientY;
    });
    // A finger leaves as it lifts: the tip it called up stays for its time
    // on screen, or until the next touch.
    target.addEventListener('pointerleave', (event) => {
      if (event.pointerType !== 'touch') this.hide();
    });
    target.addEventListener('pointerdown', (event) => {
      if (event.pointerType === 'touch') this.wait(target, hint, event);
    });
    target.addEventListener('pointerup', (event) => {
      if (event.pointerType === 'touch' && this.tip.hidden) this.hide();
    });
    target.addEventListener('pointercancel', (event) => {
      if (event.pointerType === 'touch' && this.tip.hidden) this.hide();
    });
    target.addEventListener('contextmenu', (event) => {
      if (this.target === target) event.preventDefault();
    });
  }

  wait(target, hint, event) {
    this.hide();
    this.target = target;
    this.x = event.clientX;
    this.y = event.clientY;
    this.waiting = setTimeout(() => this.show(hint), this.core.tooltipDelayMs);
  }

  // The tip below and right of the pointer, as the desktop puts it; the
  // pointer is as large at every scale, the tip's text scales with the
  // window. It stays inside the window where the pointer is near an edge.
  show(hint) {
    this.waiting = 0;
    this.tip.textContent = hint;
    this.tip.style.transform = this.scale === 1 ? '' : `scale(${this.scale})`;
    this.tip.hidden = false;
    const stage = this.tip.parentElement.getBoundingClientRect();
    const tip = this.tip.getBoundingClientRect();
    const left = Math.min(this.x - stage.left + 2, stage.width - tip.width);
    const top = Math.min(this.y - stage.top + 16, stage.height - tip.height);
    this.tip.style.left = `${Math.max(0, left)}px`;
    this.tip.style.top = `${Math.max(0, top)}px`;
    this.target.setAttribute('aria-describedby', this.tip.id);
    this.showing = setTimeout(() => this.hide(), this.core.tooltipDurationMs);
  }

  hide() {
    clearTimeout(this.waiting);
    clearTimeout(this.showing);
    this.waiting = this.showing = 0;
    this.tip.hidden = true;
    if (this.target) this.target.removeAttribute('aria-describedby');
    this.target = null;
  }

  hideUnless(keep) {
    if (this.target && !keep(this.target)) this.hide();
  }
}

// The first screen is shown as soon as the core, the faces and its own
// pictures are ready; the other pictures are decoded and the rest of the
// window built once its first frame is out. Where the file is damaged or
// the browser cannot run the presentation, the page says so instead.
async function start() {
  try {
    checkEmbeddedBlocks();
    checkBrowser();
    const fonts = loadFonts();
    // Awaited below, with the first pictures: a failure before then is
    // not an unhandled one.
    fonts.catch(() => {});
    const core = await loadCore();
    document.title = core.caption;
    useScheme(core.colours);
    const pictures = new Map();
    const first = core.rowsToBuild(false);
    const firstFiles = new Set(first.map((row) => core.rows[row].pictureFile).filter(Boolean));
    await Promise.all([decodePictures(pictures, firstFiles), fonts]);
    const presentation = new PresentationWindow(core, pictures);
    presentation.build(false);
    presentation.drawPicturesOnScreen();
    presentation.focusFirst();
    presentation.repeatFirstFrameInput(firstFrameInput.splice(0));
    requestAnimationFrame(() => setTimeout(async () => {
      presentation.build(true);
      await decodePictures(pictures);
      // A picture clicked onto the screen before it was decoded shows now,
      // the others are drawn ahead.
      presentation.drawPicturesOnScreen();
      // The clicks are rehearsed in the first moment of rest, before any
      // picture is drawn ahead: once the pictures are drawn, they are too.
      presentation.rehearseClicks();
      presentation.drawPicturesAhead();
      document.documentElement.dataset.built = 'all';
    }, 0));
  } catch (error) {
    if (!(error instanceof StartFailure)) console.error(error);
    showStartFailure(error);
  }
}

// The script comes before the file's data: it starts once all of it is read.
if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', start, { once: true });
else start();
