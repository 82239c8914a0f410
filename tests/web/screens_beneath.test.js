// Once the pictures are drawn ahead, the page lays a copy of each screen
// not on show beneath the client area for one frame, so that the screen's
// first showing finds its text drawn before. Here the copy is held there
// (the page's frames wait while it lies beneath) and the window is looked
// at meanwhile: it shows, hears and takes input as without it.

import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';

import { focusedName, openBrowser, openPage, shownOf, watched } from './browser.js';
import { decodePng } from './png.js';

// Frames asked for while a copy lies beneath wait until releaseBeneath().
function holdCopiesBeneath() {
  const ask = window.requestAnimationFrame.bind(window);
  const held = [];
  let holding = true;
  window.releaseBeneath = () => {
    holding = false;
    for (const callback of held.splice(0)) ask(callback);
  };
  window.requestAnimationFrame = (callback) => ask((time) => {
    if (holding && document.querySelector('.beneath')) held.push(callback);
    else callback(time);
  });
}

const copyBeneath = () => document.querySelector('.client-area > .beneath') !== null;
const atRest = () => document.documentElement.dataset.screens === 'shown';

// The unignored nodes of Chromium's accessibility tree, as role and name.
async function heard(page) {
  const session = await page.context().newCDPSession(page);
  const { nodes } = await session.send('Accessibility.getFullAXTree');
  await session.detach();
  return nodes.filter((node) => !node.ignored)
    .map((node) => `${node.role ? node.role.value : ''} ${node.name ? node.name.value : ''}`).sort();
}

// The controls Tab reaches from the first home button, in turn, none of
// them inside a copy.
async function tabStops(page) {
  await page.getByRole('button', { name: 'Ansiedlung', exact: true }).focus();
  const stops = [];
  for (let press = 0; press < 8; ++press) {
    await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => document.activeElement.closest('.beneath')), null);
    stops.push(await focusedName(page));
  }
  return stops;
}

const samePixels = (a, b) => {
  const first = decodePng(a);
  const second = decodePng(b);
  if (first.width !== second.width || first.height !== second.height) return false;
  for (let y = 0; y < first.height; ++y)
    for (let x = 0; x < first.width; ++x)
      if (first.at(x, y) !== second.at(x, y)) return false;
  return true;
};

describe('a screen drawn once beneath the client area', () => {
  let browser;

  before(async () => {
    browser = await openBrowser();
  });
  after(() => browser.close());

  it('leaves the window\'s pixels, what a screen reader hears and the tab stops as they are', async () => {
    const { page, errors } = await openPage(browser, { initScript: holdCopiesBeneath });
    await page.waitForFunction(copyBeneath, null, { polling: 20 });
    const heardWithCopy = await heard(page);
    const stopsWithCopy = await tabStops(page);
    const withCopy = await page.screenshot();
    assert.ok(await page.evaluate(copyBeneath), 'the copy lay beneath throughout');

    await page.evaluate(() => window.releaseBeneath());
    await page.waitForFunction(atRest, null, { polling: 20 });
    assert.equal(await page.evaluate(copyBeneath), false);
    assert.deepEqual(heardWithCopy, await heard(page));
    assert.deepEqual(stopsWithCopy, await tabStops(page));
    assert.ok(samePixels(withCopy, await page.screenshot()), 'the window looked the same with the copy beneath');
    assert.deepEqual(errors, []);
    await page.close();
  });

  it('lets a click show its screen on top while a copy lies beneath', async () => {
    const { page, errors } = await openPage(browser, { initScript: holdCopiesBeneath });
    await page.waitForFunction(copyBeneath, null, { polling: 20 });
    await page.getByRole('button', { name: 'Info', exact: true }).click();
    assert.deepEqual(await shownOf(page, watched), ['pImpressum']);
    const openedWithCopy = await page.screenshot();

    await page.evaluate(() => window.releaseBeneath());
    await page.waitForFunction(atRest, null, { polling: 20 });
    await page.locator('[data-name="pImpressum"]').getByRole('button', { name: 'Schließen' }).click();
    await page.getByRole('button', { name: 'Info', exact: true }).click();
    assert.ok(samePixels(openedWithCopy, await page.screenshot()), 'the credits looked the same');
    assert.deepEqual(errors, []);
    await page.close();
  });
});
