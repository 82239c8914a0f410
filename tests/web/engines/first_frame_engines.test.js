// The first frame in every engine: the home screen written into the file
// comes on screen, fitted to the page, before the core runs, with every
// control where the window the core builds will have it; then the window
// takes its place. Seen in a copy of the built page without the script
// that starts the core, which shows the first frame and nothing after it.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { after, before, describe, it } from 'node:test';

import { pagePath, pageUrl } from '../browser.js';
import { engineNames, launch, pageReady } from './index.js';

const page = fs.readFileSync(pagePath, 'utf8');

let folder;
let firstFrameOnly;
before(() => {
  folder = fs.mkdtempSync(path.join(os.tmpdir(), 'presentation-first-frame-'));
  const copy = page.replace(/<script>\(\(\) => \{\n'use strict';[\s\S]*?<\/script>/, '');
  assert.notEqual(copy, page, 'the copy lacks the page\'s main script');
  firstFrameOnly = pathToFileURL(path.join(folder, 'first-frame.html')).href;
  fs.writeFileSync(path.join(folder, 'first-frame.html'), copy, 'utf8');
});
after(() => fs.rmSync(folder, { recursive: true, force: true }));

const firstFrameShown = () => {
  const stage = document.querySelector('.stage.first-frame');
  return Boolean(stage) && !stage.hidden;
};

// Where each named control's top left corner is, by the attribute that
// names it. (A label sized to its text is as wide as the engine sets the
// text; the first frame's are as wide as Chromium set it when the file was
// built.)
const placesBy = (attribute) => Object.fromEntries([...document.querySelectorAll(`.stage [${attribute}]`)]
  .filter((control) => control.checkVisibility())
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
  });
