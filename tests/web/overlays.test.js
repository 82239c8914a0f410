// The Info and Sources overlays over the home screen: opened by their
// buttons, the six home buttons out of use meanwhile, closed by "X"; the
// sources list can be scrolled but not changed; a press on an overlay's
// background starts a drag that moves nothing.

import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';

import { openBrowser, openPage, shownOf, watched } from './browser.js';

const homeButtons = ['Ansiedlung', 'Tätigkeiten', 'Verteilung', 'Beispiel', 'Info', 'Quellenangaben'];

describe('the overlays', () => {
  let browser;
  let page;

  before(async () => {
    browser = await openBrowser();
    ({ page } = await openPage(browser));
  });
  after(() => browser.close());

  const usableHomeButtons = async () => {
    const usable = [];
    for (const name of homeButtons)
      if (await page.getByRole('button', { name, exact: true }).isEnabled()) usable.push(name);
    return usable;
  };

  for (const overlay of [{ button: 'Info', panel: 'pImpressum' }, { button: 'Quellenangaben', panel: 'pQuellen' }])
    it(`"${overlay.button}" opens its overlay until its "X" closes it`, async () => {
      await page.getByRole('button', { name: overlay.button, exact: true }).click();
      assert.deepEqual(await shownOf(page, watched), [overlay.panel]);
      assert.deepEqual(await usableHomeButtons(), []);
      // A click on a home button under the overlay's edge does nothing.
      await page.mouse.click(560, 591);
      assert.deepEqual(await shownOf(page, watched), [overlay.panel]);
      // The drag from the background moves nothing.
      const before = await page.locator(`[data-name="${overlay.panel}"]`).boundingBox();
      await page.mouse.move(before.x + 300, before.y + 20);
      await page.mouse.down();
      assert.equal(await page.evaluate(() => getComputedStyle(document.body).cursor), 'no-drop');
      await page.mouse.move(before.x + 350, before.y + 120);
      await page.mouse.up();
      assert.deepEqual(await page.locator(`[data-name="${overlay.panel}"]`).boundingBox(), before);
      assert.equal(await page.evaluate(() => getComputedStyle(document.body).cursor), 'auto');
      await page.locator(`[data-name="${overlay.panel}"]`).getByRole('button', { name: 'Schließen' }).click();
      assert.deepEqual(await shownOf(page, watched), []);
      assert.deepEqual(await usableHomeButtons(), homeButtons);
    });

  it('lets the sources list scroll but not change', async () => {
    await page.getByRole('button', { name: 'Quellenangaben', exact: true }).click();
    const list = page.getByRole('textbox', { name: 'Quellenangaben' });
    const before = await list.inputValue();
    await list.click();
    await page.keyboard.type('x');
    await page.keyboard.press('Control+End');
    assert.equal(await list.inputValue(), before);
    assert.ok(await list.evaluate((area) => area.scrollHeight > area.clientHeight),
      'the wrapped addresses are longer than the list');
    // The list scrolls to its end, in steps where the browser scrolls smoothly.
    await page.waitForFunction((area) => area.scrollTop > 0 && area.scrollTop + area.clientHeight >= area.scrollHeight - 1,
      await list.elementHandle(), { timeout: 5000 });
  });
});
