// A finger on a phone: a tap is a click, on the buttons and in the menu;
// a long press shows a control's tooltip and opens nothing. No pointer
// hovers anywhere first.

import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';

import { openBrowser, openPage, shownOf, watched } from './browser.js';

describe('touch', () => {
  let browser;
  let page;

  before(async () => {
    browser = await openBrowser({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true });
    ({ page } = await openPage(browser));
  });
  after(() => browser.close());

  const centre = async (locator) => {
    const box = await locator.boundingBox();
    return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
  };
  const tap = async (locator) => {
    const { x, y } = await centre(locator);
    await page.touchscreen.tap(x, y);
  };
  const button = (name) => page.getByRole('button', { name, exact: true });
  const menuItem = (name) => page.getByRole('menuitem', { name, exact: true });

  const taps = [
    { what: '"Verteilung"', on: () => button('Verteilung'), shows: ['gbVerteilung'] },
    { what: 'map "1"', on: () => button('Karte: Landverteilung 1902'), shows: ['gbVerteilung', 'iKarte1'] },
    { what: '"< Zurück"', on: () => button('< Zurück'), shows: [] },
    { what: 'the menu "Inhalt"', on: () => menuItem('Inhalt'), shows: [] },
    { what: 'its "-> Beispiel"', on: () => menuItem('-> Beispiel'), shows: ['gbBeispiel'] },
    { what: 'the example\'s "< Zurück"', on: () => button('< Zurück'), shows: [] },
  ];
  for (const step of taps)
    it(`a tap on ${step.what} opens what a click opens`, async () => {
      await tap(step.on());
      assert.deepEqual(await shownOf(page, watched), step.shows);
    });

  it('a long press on the flag shows its tooltip, which stays when the finger lifts, and opens nothing', async () => {
    const flag = page.getByRole('img', { name: 'Flagge von Deutsch-Quelvarien' });
    const { x, y } = await centre(flag);
    const session = await browser.context.newCDPSession(page);
    const tooltip = page.getByRole('tooltip');
    await session.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
    await tooltip.waitFor({ state: 'visible', timeout: 5000 });
    assert.equal(await tooltip.textContent(), 'Flagge von Deutsch-Quelvarien');
    await session.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    assert.equal(await tooltip.isVisible(), true, 'still there once the finger is off the screen');
    assert.deepEqual(await shownOf(page, watched), []);
    // A tap elsewhere takes it away at once.
    await tap(button('Verteilung'));
    assert.equal(await tooltip.isVisible(), false);
    assert.deepEqual(await shownOf(page, watched), ['gbVerteilung']);
  });
});
