// Where the page's first frame goes: the first frame of pages that hold
// more and more of the built page, each against the minimal page, all
// alternating, in Debian's Chromium, headless, at device pixel ratios 1
// and 2. Timed as `page_bench.mjs` times the whole page (navigation to the
// first frame with content, as presented). From the least to the whole:
//
//   tiles.html        the minimal page with a line of text in every tile
//   home screen       the first frame's markup and style alone, shown as
//                     they stand: no script, none of the data, and in
//                     place of its faces the system's Liberation Sans (a
//                     face the system lacks would cost a search for a
//                     stand-in that the page never makes)
//   first part        the file cut after the first frame's script: its
//                     style, faces, first frame and that script
//   all but script    the whole file but the page's main script
//   whole page        the file as built
//
// The copies are made from build-web's page into a directory of their own
// and removed afterwards. The home screen's copy carries no content policy:
// its stage is placed by a rule of its own.
//
//   node bench/web/first_frame_parts.mjs [--runs N]   (20 start-ups of each unless given)

import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

import { openBrowser, pagePath, pageUrl } from '../../tests/web/browser.js';
import { firstFrame, median } from './start_up.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const besideUrl = (name) => pathToFileURL(path.join(here, name)).href;

function options() {
  const args = process.argv.slice(2);
  if (args.length === 0) return { runs: 20 };
  if (args.length === 2 && args[0] === '--runs' && /^[1-9][0-9]*$/.test(args[1])) return { runs: Number(args[1]) };
  console.error('usage: first_frame_parts.mjs [--runs N]');
  process.exit(2);
}

// Where `wanted` is in `text` from `from` on; a page built otherwise than
// these cuts expect stops the benchmark rather than measure something else.
function at(text, wanted, from = 0) {
  const found = text.indexOf(wanted, from);
  if (found < 0) throw new Error(`the built page holds no ${JSON.stringify(wanted)} where expected`);
  return found;
}

// The built page's parts, by the marks the bundler writes.
function cuts(page) {
  const stage = at(page, '<div class="stage first-frame"');
  const faces = at(page, '<script type="application/octet-stream" data-face', stage);
  const lastFace = page.lastIndexOf('<script type="application/octet-stream" data-face');
  const firstScript = at(page, '<script>', at(page, '</script>', lastFace));
  const firstScriptEnd = at(page, '</script>', firstScript) + '</script>'.length;
  const mainScript = at(page, '<script>', firstScriptEnd);
  const mainScriptEnd = at(page, '</script>', mainScript) + '</script>'.length;
  if (!page.slice(firstScript, firstScriptEnd).includes('firstFrameInput'))
    throw new Error('the script after the faces is not the first frame\'s');
  if (page.slice(firstScriptEnd, mainScript).trim() !== '')
    throw new Error('something stands between the first frame\'s script and the main script');
  return { stage, faces, firstScriptEnd, mainScript, mainScriptEnd };
}

function copies(directory) {
  const page = fs.readFileSync(pagePath, 'latin1');
  const { stage, faces, firstScriptEnd, mainScript, mainScriptEnd } = cuts(page);
  const end = '\n</body>\n</html>\n';

  // The stage placed where the first frame's script would place it at the
  // window's own size, and shown, its text in a face the system has.
  const head = page.slice(0, at(page, '</head>'))
    .replace(/<meta http-equiv="Content-Security-Policy"[^>]*>/, '');
  const width = Number(/data-width="(\d+)"/.exec(page.slice(stage))[1]);
  const height = Number(/data-height="(\d+)"/.exec(page.slice(stage))[1]);
  const placed = `<style>.stage.first-frame { left: 0; top: 0; width: ${width}px; height: ${height}px; }\n`
    + '.stage.first-frame * { font-family: "Liberation Sans" !important; }</style>\n';
  const markup = page.slice(stage, faces).replace('<div class="stage first-frame" hidden=""', '<div class="stage first-frame"');
  if (markup === page.slice(stage, faces)) throw new Error('the first frame\'s stage is not hidden as expected');

  const made = [
    ['home screen', 'home_screen.html', `${head}${placed}</head>\n<body>\n${markup}${end}`],
    ['first part', 'first_part.html', page.slice(0, firstScriptEnd) + end],
    ['all but script', 'all_but_script.html', page.slice(0, mainScript) + page.slice(mainScriptEnd)],
  ];
  return made.map(([label, name, text]) => {
    const file = path.join(directory, name);
    fs.writeFileSync(file, text, 'latin1');
    return { label, url: pathToFileURL(file).href, bytes: Buffer.byteLength(text, 'latin1') };
  });
}

async function main() {
  const { runs } = options();
  const directory = fs.mkdtempSync(path.join(os.tmpdir(), 'first-frame-parts-'));
  try {
    const pages = [
      { label: 'minimal page', url: besideUrl('minimal.html'), bytes: fs.statSync(path.join(here, 'minimal.html')).size },
      { label: 'tiles.html', url: besideUrl('tiles.html'), bytes: fs.statSync(path.join(here, 'tiles.html')).size },
      ...copies(directory),
      { label: 'whole page', url: pageUrl, bytes: fs.statSync(pagePath).size },
    ];
    for (const ratio of [1, 2]) {
      const browser = await openBrowser({ deviceScaleFactor: ratio });
      const times = pages.map(() => []);
      try {
        // One untimed load of each first: the browser reads each file and
        // sets up its first renderer once.
        for (const page of pages) await firstFrame(browser.context, page.url);
        for (let run = 0; run < runs; ++run)
          for (const [i, page] of pages.entries()) times[i].push(await firstFrame(browser.context, page.url));
      } finally {
        await browser.close();
      }
      const minimal = median(times[0]);
      console.log(`device pixel ratio ${ratio}: ${runs} start-ups of each page, alternating, medians`);
      pages.forEach((page, i) => {
        const first = median(times[i]);
        console.log(`  ${page.label.padEnd(16)} ${String(page.bytes).padStart(7)} bytes   first frame ${first.toFixed(1).padStart(6)} ms`
          + `   ${(first / minimal).toFixed(2)} times the minimal page's`);
      });
    }
  } finally {
    fs.rmSync(directory, { recursive: true, force: true });
  }
}

await main();
