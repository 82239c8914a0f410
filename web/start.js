// Before anything else: whether the file arrived whole and whether this
// browser can run the presentation. Where it cannot, the page says so, in
// German, with what helps, and shows nothing that would only half work.

const workingBrowsers = 'Die Präsentation läuft in Chrome und Edge ab Version 102, '
  + 'in Firefox ab Version 112 und in Safari ab Version 16 auf dem Mac, dem iPhone und dem iPad.';

const startFailures = {
  damaged: {
    what: 'Die Datei der Präsentation ist unvollständig oder beschädigt, wohl beim Herunterladen.',
    helps: 'Bitte laden Sie die Datei noch einmal herunter und öffnen Sie sie dann erneut.',
  },
  noWebAssembly: {
    what: 'Dieser Browser kann die Präsentation nicht zeigen: Er kennt kein WebAssembly, das sie zum Laufen braucht.',
    helps: `Bitte öffnen Sie die Datei in einem neueren Browser. ${workingBrowsers}`,
  },
  webAssemblyRefused: {
    what: 'Dieser Browser lässt die Präsentation nicht laufen: Er verweigert ihr WebAssembly.',
    helps: 'Bitte öffnen Sie die Datei in einem neueren Browser. Ist auf dem iPhone, iPad oder Mac '
      + `der Blockierungsmodus eingeschaltet, schalten Sie ihn für diese Datei aus. ${workingBrowsers}`,
  },
  fontsRefused: {
    what: 'Dieser Browser kann die Schriften der Präsentation nicht laden.',
    helps: `Bitte öffnen Sie die Datei in einem neueren Browser. ${workingBrowsers}`,
  },
  unexpected: {
    what: 'Die Präsentation konnte nicht starten.',
    helps: `Bitte öffnen Sie die Datei in einem neueren Browser. ${workingBrowsers}`,
  },
};

// A reason the presentation cannot start, with the words the page shows.
class StartFailure extends Error {
  constructor(kind, cause) {
    super(startFailures[kind].what, { cause });
    this.kind = kind;
  }
}

// CRC-32 (the polynomial of zip and PNG) of a block's text, to find a
// block that arrived damaged.
const crcTable = new Uint32Array(256).map((_, n) => {
  let c = n;
  for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c;
});
function crc32(text) {
  let crc = 0xffffffff;
  for (let i = 0; i < text.length; ++i) crc = crcTable[(crc ^ text.charCodeAt(i)) & 0xff] ^ (crc >>> 8);
  return (crc ^ 0xffffffff) >>> 0;
}

// Every data block the file was made with (`embeddedBlocks`, written in by
// the bundler: each block's length and CRC-32), present and unchanged. A
// download cut short ends before the last ones.
function checkEmbeddedBlocks() {
  const blocks = document.querySelectorAll('script[type="application/octet-stream"]');
  if (blocks.length !== embeddedBlocks.length) throw new StartFailure('damaged');
  embeddedBlocks.forEach(({ length, crc }, i) => {
    const text = blocks[i].textContent;
    if (text.length !== length || crc32(text) !== crc) throw new StartFailure('damaged');
  });
}

// Checked before the core is compiled: a browser without WebAssembly.
function checkBrowser() {
  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function')
    throw new StartFailure('noWebAssembly');
}

// In place of the window: what went wrong and what helps.
function showStartFailure(error) {
  const failure = startFailures[error instanceof StartFailure ? error.kind : 'unexpected'];
  for (const shown of document.querySelectorAll('.stage, .box, .box-cover')) shown.remove();
  const notice = element('main', 'start-failure');
  notice.setAttribute('role', 'alert');
  const what = element('p', 'start-failure-what');
  what.textContent = failure.what;
  const helps = element('p', 'start-failure-helps');
  helps.textContent = failure.helps;
  notice.append(what, helps);
  document.body.append(notice);
  document.documentElement.dataset.startFailure = error instanceof StartFailure ? error.kind : 'unexpected';
}
