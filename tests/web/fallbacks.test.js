// Older browsers: where one lacks a canvas off the page (Safari before
// 16.4) or modal dialogs (Safari before 15.4), the page takes a plain
// canvas and a box of its own, and works as before. Each feature is taken
// away before the page's script runs.

import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';

import { openBrowser, openPage, pageUrl, shownOf, watched } from './browser.js';

// The share of a picture's canvas that holds drawn pixels.
const drawnShare = (page, name) => page.locator(`[data-name="${name}"]`).evaluate((canvas) => {
  const { data } = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
  let drawn = 0;
  for (let i = 3; i < data.length; i += 4) if (data[i] === 255) ++drawn;
  return drawn / (canvas.width * canvas.height);
});

// One browser; each feature is taken away in its own tab only.
let browser;
before(async () => { browser = await openBrowser(); });
after(() => browser?.close());

describe('a browser without OffscreenCanvas', () => {
  let page;
  let errors;

  before(async () => {
    ({ page, errors } = await openPage(browser, { initScript: () => { delete globalThis.OffscreenCanvas; } }));
  });
  after(() => page?.close());

  it('lacks it indeed', async () => {
    assert.equal(await page.evaluate(() => typeof OffscreenCanvas), 'undefined');
  });

  it('shows the flag and the 1902 map whole', async () => {
    assert.equal(await drawnShare(page, 'iFlaggeDeko'), 1);
    await page.getByRole('button', { name: 'Verteilung', exact: true }).click();
    await page.getByRole('button', { name: 'Karte: Landverteilung 1902', exact: true }).click();
    assert.equal(await drawnShare(page, 'KarteMisc1'), 1);
    assert.deepEqual(errors, []);
  });
});

describe('a browser without modal dialogs', () => {
  let page;
  let errors;

  before(async () => {
    ({ page, errors } = await openPage(browser,
      { initScript: () => { HTMLDialogElement.prototype.showModal = undefined; } }));
  });
  after(() => page?.close());

  const confirm = () => page.getByRole('dialog', { name: 'Confirm' });

  it('asks Exit\'s question in a box of its own, its default button focused', async () => {
    await page.keyboard.press('Alt+d');
    await page.keyboard.press('e');
    await confirm().waitFor();
    assert.equal(await page.evaluate(() => document.activeElement.textContent), 'Yes');
  });

  it('keeps the window behind out of reach while the box is up', async () => {
    const verteilung = await page.locator('[data-name="bVerteilung"]').boundingBox();
    await page.mouse.click(verteilung.x + 5, verteilung.y + 5);
    assert.deepEqual(await shownOf(page, watched), []);
    assert.equal(await page.evaluate(() => document.activeElement.textContent), 'Yes');
  });

  it('answers No with Escape, and the menus work after it', async () => {
    await page.keyboard.press('Escape');
    await confirm().waitFor({ state: 'detached' });
    await page.keyboard.press('Alt+n');
    await page.keyboard.press('q');
    assert.deepEqual(await shownOf(page, watched), ['pQuellen']);
  });

  it('ends after Yes and OK', async () => {
    await page.keyboard.press('Alt+d');
    await page.keyboard.press('e');
    await confirm().waitFor();
    await page.keyboard.press('Enter');
    await page.getByRole('dialog', { name: 'Information' }).waitFor();
    await page.keyboard.press('Enter');
    await page.getByRole('status').filter({ hasText: 'Die Präsentation ist beendet.' }).waitFor();
    assert.deepEqual(errors, []);
  });
});

describe('a browser without WebAssembly', () => {
  let page;

  before(async () => {
    page = await browser.context.newPage();
    await page.addInitScript(() => { delete globalThis.WebAssembly; });
    await page.goto(pageUrl);
  });
  after(() => page?.close());

  it('says in German that it lacks WebAssembly, and which browsers work', async () => {
    const notice = page.getByRole('alert');
    await notice.waitFor();
    assert.match(await notice.textContent(), /kennt kein WebAssembly.*Bitte öffnen Sie die Datei in einem neueren Browser.*Safari ab Version 16/);
    assert.equal(await page.evaluate(() => document.documentElement.dataset.startFailure), 'noWebAssembly');
    assert.equal(await page.locator('[data-name]').count(), 0, 'no window half there');
  });
});
