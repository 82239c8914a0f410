// A phone turned sideways with a notch on one side and a home bar below:
// the window keeps clear of both, centred in the rest of the screen and
// as large as it allows, and fits again when the phone is turned round.

import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';

import { openBrowser, openPage, windowSize } from './browser.js';

const viewport = { width: 844, height: 390 };

describe('the safe area of a phone turned sideways', () => {
  let browser;
  let page;
  let session;

  before(async () => {
    browser = await openBrowser({ viewport, deviceScaleFactor: 3, hasTouch: true });
    ({ page } = await openPage(browser));
    session = await browser.context.newCDPSession(page);
  });
  after(() => browser.close());

  // The window's box once the page has fitted it to the insets.
  const fittedTo = async (insets) => {
    await session.send('Emulation.setSafeAreaInsetsOverride', { insets });
    const free = { left: insets.left, top: insets.top, width: viewport.width - insets.left - insets.right,
      height: viewport.height - insets.top - insets.bottom };
    const scale = Math.min(free.width / windowSize.width, free.height / windowSize.height);
    const wanted = { left: free.left + Math.floor((free.width - windowSize.width * scale) / 2),
      top: free.top + Math.floor((free.height - windowSize.height * scale) / 2),
      width: windowSize.width * scale, height: windowSize.height * scale };
    await page.waitForFunction((box) => {
      const shown = document.querySelector('.window').getBoundingClientRect();
      return ['left', 'top', 'width', 'height'].every((side) => Math.abs(shown[side] - box[side]) <= 0.5);
    }, wanted, { timeout: 5000 }).catch(() => {});
    const shown = await page.locator('.window').evaluate((frame) => {
      const { left, top, width, height } = frame.getBoundingClientRect();
      return { left, top, width, height };
    });
    return { shown, wanted };
  };

  const turns = [
    { what: 'the notch on the left and the home bar below', insets: { left: 47, right: 0, top: 0, bottom: 21 } },
    { what: 'the phone turned round: the notch on the right', insets: { left: 0, right: 47, top: 0, bottom: 21 } },
    { what: 'nothing covering the screen', insets: { left: 0, right: 0, top: 0, bottom: 0 } },
  ];
  for (const turn of turns)
    it(`fits the window to the free part of the screen with ${turn.what}`, async () => {
      const { shown, wanted } = await fittedTo(turn.insets);
      for (const side of ['left', 'top', 'width', 'height'])
        assert.ok(Math.abs(shown[side] - wanted[side]) <= 0.5, `${side} ${shown[side]} instead of ${wanted[side]}`);
    });
});
