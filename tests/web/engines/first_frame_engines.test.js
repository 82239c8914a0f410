// The first frame in every engine: the home screen written into the file
// comes on screen, fitted to the page, before the core runs, with every
// control where the window the core builds will have it; then the window
// takes its place. Seen in a copy of the built page without the script
// that starts the core, which shows the first frame and nothing after it,
// and in one whose core waits until the check lets it run.

import assert from 'node:assert/strict';
import crypto from 'node:crypto';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { after, before, describe, it } from 'node:test';

import { pagePath, pageUrl } from '../browser.js';
import { engineNames, launch, pageReady } from './index.js';
import { shownOnceSettled, watched } from './page.js';

const page = fs.readFileSync(pagePath, 'utf8');

// Holds the core's module back until the check calls releaseCore().
const holdCore = `(() => {
  const instantiate = WebAssembly.instantiate;
  let release;
  const released = new Promise((resolve) => { release = resolve; });
  globalThis.releaseCore = release;
  WebAssembly.instantiate = (...args) => released.then(() => instantiate.apply(WebAssembly, args));
})();`;

let folder;
let firstFrameOnly;
let coreHeld;
before(() => {
  folder = fs.mkdtempSync(path.join(os.tmpdir(), 'presentation-first-frame-'));
  const write = (name, text) => {
    fs.writeFileSync(path.join(folder, name), text, 'utf8');
    return pathToFileURL(path.join(folder, name)).href;
  };
  const copy = page.replace(/<script>\(\(\) => \{\n'use strict';[\s\S]*?<\/script>/, '');
  assert.notEqual(copy, page, 'the copy lacks the page\'s main script');
  firstFrameOnly = write('first-frame.html', copy);
  // The page lets only its own scripts run: the holding one is let in by
  // its hash too.
  const hash = crypto.createHash('sha256').update(holdCore).digest('base64');
  const held = page.replace("script-src ", `script-src 'sha256-${hash}' `)
    .replace('<meta charset="utf-8">', `<meta charset="utf-8"><script>${holdCore}</script>`);
  assert.equal(held.length, page.length + `'sha256-${hash}' <script>${holdCore}</script>`.length, 'the copy holds its core');
  coreHeld = write('core-held.html', held);
});
after(() => fs.rmSync(folder, { recursive: true, force: true }));

const firstFrameShown = () => {
  const stage = document.querySelector('.stage.first-frame');
  return Boolean(stage) && !stage.hidden;
};

// Where each named control's top left corner is, by the attribute that
// names it. (A label sized to its text is as wide as the engine sets the
// text; the first frame's are as wide as Chromium set it when the file was
// built. The hidden pictures laid under the window for a few frames are
// not on screen.)
const placesBy = (attribute) => Object.fromEntries([...document.querySelectorAll(`.stage [${attribute}]`)]
  .filter((control) => control.checkVisibility() && !control.closest('.unseen-pictures'))
  .map((control) => {
    const { left, top } = control.getBoundingClientRect();
    return [control.getAttribute(attribute), { left, top }];
  }));

for (const engine of engineNames)
  describe(`${engine}: the first frame`, () => {
    let session;

    // A projector's screen: the window scaled up to fit it.
    before(async () => {
      session = await launch(engine, { width: 1280, height: 900 });
    });
    after(() => session?.close());

    it('is on screen before the core runs, each control where the window will have it', async () => {
      await session.open(firstFrameOnly, { ready: firstFrameShown });
      const firstFrame = await session.evaluate(placesBy, 'data-for');
      assert.ok(Object.keys(firstFrame).length >= 10, `controls in the first frame: ${Object.keys(firstFrame)}`);
      await session.open(pageUrl, { ready: pageReady });
      assert.equal(await session.evaluate(() => document.querySelectorAll('.first-frame').length), 0, 'the window took its place');
      const window = await session.evaluate(placesBy, 'data-name');
      for (const [name, place] of Object.entries(firstFrame)) assert.deepEqual(place, window[name], name);
      assert.deepEqual(session.errors(), []);
    });

    // The button pressed on the first frame has gone when the mouse is let
    // go on the window's: the engine makes no click of it, the window does.
    it('clicks what was pressed on it and let go on the window', async () => {
      await session.open(coreHeld, { ready: firstFrameShown });
      const { x, y } = await session.evaluate(() => {
        const { left, top, width, height } = document.querySelector('.first-frame [data-for="bVerteilung"]').getBoundingClientRect();
        return { x: left + width / 2, y: top + height / 2 };
      });
      await session.mouseDown(x, y);
      await session.evaluate(() => globalThis.releaseCore());
      await session.waitFor(() => document.documentElement.dataset.built === 'all', undefined, { timeout: 30000 });
      await session.mouseUp(x, y);
      assert.deepEqual(await shownOnceSettled(session, watched, ['gbVerteilung']), ['gbVerteilung']);
      assert.deepEqual(session.errors(), []);
    });
  });
