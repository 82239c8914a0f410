// A start that goes wrong says so in every engine, in German, with what
// helps: WebAssembly refused (an old Safari under the page's policy, or a
// locked-down device), and a file cut short or damaged in a download.
// Each is a copy of the built page, changed as the case has it.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { after, before, describe, it } from 'node:test';

import { pagePath } from '../browser.js';
import { engineNames, launch } from './index.js';

const page = fs.readFileSync(pagePath, 'latin1');

// The first block of data of a kind (its attribute) with one character of
// its text changed, 2000 characters in.
const damaged = (kind) => (text) => {
  const start = text.indexOf(`<script type="application/octet-stream" ${kind}=`);
  assert.notEqual(start, -1, `a block with ${kind}`);
  const at = text.indexOf('>', start) + 2000;
  return text.slice(0, at) + (text[at] === 'A' ? 'B' : 'A') + text.slice(at + 1);
};

const cases = [
  { what: 'WebAssembly refused by the page\'s policy', change: (text) => text.replace(" 'wasm-unsafe-eval'", ''),
    kind: 'webAssemblyRefused', says: /verweigert ihr WebAssembly/ },
  { what: 'the file cut short in a download', change: (text) => text.slice(0, Math.floor(text.length * 0.6)),
    kind: 'damaged', says: /unvollständig oder beschädigt/ },
  { what: 'a picture damaged in the file', change: damaged('data-picture'), kind: 'damaged', says: /unvollständig oder beschädigt/ },
  // Its bytes are read ahead of everything else, for the first frame.
  { what: 'a face damaged in the file', change: damaged('data-face'), kind: 'damaged', says: /unvollständig oder beschädigt/ },
];

let folder;
before(() => {
  folder = fs.mkdtempSync(path.join(os.tmpdir(), 'presentation-start-'));
  for (const [i, test] of cases.entries()) {
    const changed = test.change(page);
    assert.notEqual(changed, page, `${test.what}: the copy differs from the page`);
    fs.writeFileSync(path.join(folder, `case-${i}.html`), changed, 'latin1');
  }
});
after(() => fs.rmSync(folder, { recursive: true, force: true }));

const failureShown = () => {
  const notice = document.querySelector('[role="alert"]');
  return notice && notice.checkVisibility() ? { kind: document.documentElement.dataset.startFailure, text: notice.textContent } : null;
};

for (const engine of engineNames)
  describe(`${engine}: a start that goes wrong`, () => {
    let session;

    before(async () => {
      session = await launch(engine, { width: 992, height: 645 });
    });
    after(() => session?.close());

    for (const [i, test] of cases.entries())
      it(`says what is wrong and what helps: ${test.what}`, async () => {
        await session.open(pathToFileURL(path.join(folder, `case-${i}.html`)).href, { ready: failureShown });
        const shown = await session.evaluate(failureShown);
        assert.equal(shown.kind, test.kind);
        assert.match(shown.text, test.says);
        assert.match(shown.text, /Bitte/);
        assert.equal(await session.evaluate(() => document.querySelectorAll('[data-name]').length), 0, 'no window half there');
      });
  });
