// A control's tooltip by the page's own clock, faked: it comes up when the
// pointer has rested on the control for 500 ms, not a millisecond before,
// stays 2500 ms, and is gone the millisecond after. The clock runs on its
// own while the page loads and stands still from the first move onto the
// control, so every step below is exact.

import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';

import { openBrowser, pageUrl } from './browser.js';

const delay = 500;
const onScreen = 2500;

const controls = [
  { what: 'the flag on the home screen', opens: [], picture: 'Flagge von Deutsch-Quelvarien',
    hint: 'Flagge von Deutsch-Quelvarien' },
  { what: 'the strip map in the widened information panel', opens: ['Verteilung', 'Informationen', 'Caprivi-Zipfel ->'],
    picture: 'Karte: Caprivi-Zipfel', hint: 'Caprivi-Zipfel' },
];

async function centre(locator) {
  const box = await locator.boundingBox();
  return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
}

for (const control of controls)
  describe(`the tooltip of ${control.what}`, () => {
    let browser;
    let page;
    let tip;

    before(async () => {
      browser = await openBrowser();
      page = await browser.context.newPage();
      await page.clock.install({ time: new Date('2026-05-04T08:00:00') });
      await page.goto(pageUrl);
      await page.waitForFunction(() => document.documentElement.dataset.built === 'all');
      for (const name of control.opens) await page.getByRole('button', { name, exact: true }).click();
      await page.clock.pauseAt(new Date('2026-05-04T09:00:00'));
      tip = page.locator('[role="tooltip"]');
    });
    after(() => browser.close());

    it('shows nothing for a pointer that leaves before the delay', async () => {
      const { x, y } = await centre(page.getByRole('img', { name: control.picture, exact: true }));
      await page.mouse.move(x, y);
      await page.clock.runFor(delay - 1);
      await page.mouse.move(1, 1);
      await page.clock.runFor(1);
      assert.equal(await tip.isVisible(), false, 'up when the delay would have ended');
      await page.clock.runFor(onScreen);
      assert.equal(await tip.isVisible(), false, 'up later');
    });

    it(`shows after ${delay} ms of rest, not before, and goes after ${onScreen} ms`, async () => {
      const { x, y } = await centre(page.getByRole('img', { name: control.picture, exact: true }));
      await page.mouse.move(x, y);
      await page.clock.runFor(delay - 1);
      assert.equal(await tip.isVisible(), false, `up after ${delay - 1} ms`);
      await page.clock.runFor(1);
      assert.equal(await tip.isVisible(), true, `not up after ${delay} ms`);
      assert.equal(await tip.textContent(), control.hint);
      await page.clock.runFor(onScreen - 1);
      assert.equal(await tip.isVisible(), true, `gone after ${onScreen - 1} ms on screen`);
      await page.clock.runFor(1);
      assert.equal(await tip.isVisible(), false, `still up after ${onScreen} ms on screen`);
    });
  });
