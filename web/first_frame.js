// The home screen as the window shows it at rest, written into the file
// when the page was built (web/prerender.mjs), comes on screen with the
// file's first bytes: this script, right after it, fits it to the page and
// shows it, long before the rest of the file is read and the core runs.
// The window the core builds then takes its place in one step. What the
// visitor does on it before then, a click or a key, is kept and done on
// the window once it stands.
//
// A browser without scripts never shows it; one without WebAssembly, which
// could never run the presentation, drops it at once.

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

// The faces, each made from the bytes of its data block and added to the
// page's, for the first frame and the window alike. A face made from bytes
// is read at once in Chromium, so the first frame can show in the next
// frame the browser draws; elsewhere it is read soon after. A face whose
// bytes the browser cannot read stays in the page's faces, failed: the
// first frame then never shows, and the page says why once its script
// runs.
function addFaces() {
  if (typeof FontFace !== 'function') return;
  for (const block of document.querySelectorAll('script[data-face]')) {
    try {
      document.fonts.add(new FontFace(block.dataset.face, embeddedBytes(block), { weight: block.dataset.weight }));
    } catch {
      // Bytes that are no base64 at all: no face, which the page reports
      // as a damaged file.
    }
  }
}

// The part of the viewport nothing of the device covers: all of it, but
// for a phone's notch and home bar where the browser reports them.
function safeArea() {
  let probe = document.querySelector('.safe-area');
  if (!probe) {
    probe = document.createElement('div');
    probe.className = 'safe-area';
    const corner = document.createElement('div');
    corner.className = 'safe-area-corner';
    for (const made of [probe, corner]) made.setAttribute('aria-hidden', 'true');
    document.body.append(probe, corner);
  }
  const { left, top, width, height } = probe.getBoundingClientRect();
  return { left, top, width, height };
}

// The window (`frame`, `width` x `height` CSS pixels) scaled to fit the
// page, proportions kept, centred in the part of the screen nothing covers,
// on its `stage`. A transform scales it, not a zoom: every engine then lays
// text out at its own size (none holds it to a smallest font size) and
// reports every box where it shows. Answers the scale.
function fitStage(stage, frame, width, height) {
  const area = safeArea();
  const scale = Math.min(area.width / width, area.height / height) || 1;
  frame.style.transform = scale === 1 ? '' : `scale(${scale})`;
  stage.style.left = `${area.left + Math.max(0, Math.floor((area.width - width * scale) / 2))}px`;
  stage.style.top = `${area.top + Math.max(0, Math.floor((area.height - height * scale) / 2))}px`;
  stage.style.width = `${width * scale}px`;
  stage.style.height = `${height * scale}px`;
  return scale;
}

// What was done on the first frame, in order, for the window to do again:
// the mouse's button pressed (`{ press }`), let go (`{ release }`) or a
// click (`{ click }`), each with where it was in the viewport, and a key
// pressed (`{ key }`, the keydown's fields). The window stands where the
// first frame stood, so a click made again where it was made finds what is
// there by then: a second click on a screen the first one opened finds
// that screen.
const firstFrameInput = [];

addFaces();

(() => {
  const stage = document.querySelector('.stage.first-frame');
  if (!stage) return;
  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    stage.remove();
    return;
  }
  fitStage(stage, stage.firstElementChild, Number(stage.dataset.width), Number(stage.dataset.height));
  // Shown whole, once the faces are read and the flag is in: never a
  // frame with the text left out or in another face. Where both are ready
  // already, at once, so the frame the browser draws next is this one (a
  // picture marked for decoding in step is drawn in that frame); else once
  // the faces are read and the flag decoded. A file without its faces, or a
  // browser that cannot read them, shows none; the page says so once its
  // script runs.
  const faces = [...document.fonts];
  const images = [...stage.querySelectorAll('img')];
  if (faces.length === 0) {
    stage.remove();
  } else if (faces.every((face) => face.status === 'loaded') && images.every((image) => image.complete)) {
    stage.hidden = false;
  } else {
    const pictures = images.map((image) => image.decode().catch(() => {}));
    Promise.all(faces.map((face) => face.load()))
      .then(() => Promise.all(pictures))
      .then(() => { stage.hidden = false; }, () => stage.remove());
  }
  // A button clicks as the mouse is let go; a menu opens as it is pressed.
  stage.addEventListener('pointerdown', (event) => {
    if (event.button === 0) firstFrameInput.push({ press: [event.clientX, event.clientY] });
  });
  stage.addEventListener('click', (event) => firstFrameInput.push({ click: [event.clientX, event.clientY] }));
  // Let go anywhere: a press still held when the window takes over ends
  // on the window.
  const pointerUp = (event) => {
    if (!document.body.contains(stage)) document.removeEventListener('pointerup', pointerUp, true);
    else if (event.button === 0) firstFrameInput.push({ release: [event.clientX, event.clientY] });
  };
  document.addEventListener('pointerup', pointerUp, true);
  // Keys the window answers are kept, and do nothing now (Tab would leave
  // the page); the browser's own, with Ctrl or the Command key, stay its.
  const keyDown = (event) => {
    if (!document.body.contains(stage)) {
      document.removeEventListener('keydown', keyDown, true);
      return;
    }
    if (event.ctrlKey || event.metaKey) return;
    const { key, code, altKey, shiftKey, repeat } = event;
    firstFrameInput.push({ key: { key, code, altKey, shiftKey, repeat } });
    event.preventDefault();
  };
  document.addEventListener('keydown', keyDown, true);
})();
