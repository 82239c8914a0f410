// The window fitted to viewports of other sizes and pixel densities: scaled
// as a whole, its proportions kept, centred, filling the width or the
// height; a stretched picture stretched once, from its own pixels straight
// to the device's, by the nearest-pixel rule; and text drawn anew at the
// larger size rather than a picture of the page enlarged.

import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';

import { openBrowser, openPage, windowSize } from './browser.js';
import { holdUnseenPictures } from './engines/in_page.js';
import { decodePng, differences, pagePicturePixels } from './png.js';

const viewports = [
  { what: 'the window\'s own size', width: 992, height: 645, ratio: 1, fills: 'both' },
  { what: 'a 1920 × 1080 projector', width: 1920, height: 1080, ratio: 1, fills: 'height' },
  { what: 'a 1024 × 768 projector', width: 1024, height: 768, ratio: 1, fills: 'width' },
  { what: 'a 1024 × 768 screen at ratio 2', width: 1024, height: 768, ratio: 2, fills: 'width' },
  { what: 'twice the window\'s size', width: 1984, height: 1290, ratio: 1, fills: 'both' },
  { what: 'the window\'s size at ratio 2', width: 992, height: 645, ratio: 2, fills: 'both' },
  { what: 'a phone upright', width: 390, height: 844, ratio: 3, fills: 'width' },
  { what: 'a phone turned sideways', width: 844, height: 390, ratio: 3, fills: 'height' },
];

// Where every control on screen, the menu bar and its titles lie within
// the window, in CSS pixels. (The hidden pictures laid under the window
// for a few frames are not on screen.)
const controlBoxes = (page) => page.evaluate(() => {
  const frame = document.querySelector('.window').getBoundingClientRect();
  const boxes = {};
  for (const control of document.querySelectorAll('[data-name], .menu-bar')) {
    if (!control.checkVisibility() || control.closest('.unseen-pictures')) continue;
    const box = control.getBoundingClientRect();
    boxes[control.dataset.name || 'the menu bar'] = [box.left - frame.left, box.top - frame.top, box.width, box.height];
  }
  return { frame: { left: frame.left, top: frame.top, width: frame.width, height: frame.height }, boxes };
});

const channelDistance = (p, q) => Math.max(
  Math.abs((p >> 16) - (q >> 16)), Math.abs(((p >> 8) & 0xff) - ((q >> 8) & 0xff)), Math.abs((p & 0xff) - (q & 0xff)));

// The share of half-tone pixels among the pixels of the text's ink: the
// home screen's lines of text, each against its own background (its most
// frequent colour) and ink (the next). Text drawn at a larger size has
// edges a device pixel wide around more ink, so a smaller share; a bitmap
// of the page enlarged keeps the share (every pixel repeated) or raises it
// (smoothed).
async function halfToneShare(page, ratio) {
  const lines = await page.evaluate(() => [...document.querySelectorAll('.text-line')]
    .filter((line) => line.checkVisibility())
    .map((line) => {
      const box = line.getBoundingClientRect();
      return [box.left, box.top, box.right, box.bottom];
    }));
  const shot = decodePng(await page.screenshot());
  let halfTones = 0;
  let ink = 0;
  for (const [left, top, right, bottom] of lines) {
    const pixels = [];
    const counts = new Map();
    for (let y = Math.ceil(top * ratio); y < Math.floor(bottom * ratio); ++y)
      for (let x = Math.ceil(left * ratio); x < Math.floor(right * ratio); ++x) {
        const pixel = shot.at(x, y);
        pixels.push(pixel);
        counts.set(pixel, (counts.get(pixel) || 0) + 1);
      }
    const [background, full] = [...counts.entries()].sort((a, b) => b[1] - a[1]).map(([pixel]) => pixel);
    for (const pixel of pixels) {
      if (pixel === background) continue;
      ++ink;
      if (channelDistance(pixel, background) > 16 && channelDistance(pixel, full) > 16) ++halfTones;
    }
  }
  return halfTones / ink;
}

const nearestSource = (target, length, stretchedLength) => Math.floor(target * length / stretchedLength);

// How the 1902 map on screen differs from its own pixels stretched once to
// the device pixels its box covers by the nearest-pixel rule: nothing, or
// how many pixels differ and the first.
async function mapDifferences(page, ratio) {
  const box = await page.locator('[data-name="KarteMisc1"]').evaluate((canvas) => {
    const { left, top, right, bottom } = canvas.getBoundingClientRect();
    return { left, top, right, bottom };
  });
  const picture = await pagePicturePixels((fn, arg) => page.evaluate(fn, arg), 'map_1902.jpg');
  // The image's edges on the device's pixels, as the browser rounds them.
  const [left, top, right, bottom] = [box.left, box.top, box.right, box.bottom].map((edge) => Math.round(edge * ratio));
  const [width, height] = [right - left, bottom - top];
  const shot = decodePng(await page.screenshot());
  let differing = 0;
  let first = '';
  for (let y = 0; y < height; ++y) {
    const from = nearestSource(y, picture.height, height) * picture.width;
    for (let x = 0; x < width; ++x) {
      const expected = picture.words[from + nearestSource(x, picture.width, width)];
      if (shot.at(left + x, top + y) !== expected && !differing++) first = `(${x},${y})`;
    }
  }
  return differing ? `${differing} of ${width * height} device pixels differ, the first at ${first}` : '';
}

describe('fitting the window to the viewport', () => {
  let reference;
  let referenceBox;
  const shares = new Map();
  // One browser for the viewports of a pixel ratio, the page opened in a
  // new tab of each viewport's size: a browser's start takes longer than a
  // viewport's checks.
  const browsers = new Map();
  const browserFor = (ratio) => {
    if (!browsers.has(ratio)) browsers.set(ratio, openBrowser({ deviceScaleFactor: ratio }));
    return browsers.get(ratio);
  };
  after(async () => {
    for (const opening of browsers.values()) await (await opening.catch(() => null))?.close();
  });

  for (const viewport of viewports)
    describe(`in ${viewport.what} (${viewport.width} × ${viewport.height}, ratio ${viewport.ratio})`, () => {
      let page;
      let boxes;

      before(async () => {
        const browser = await browserFor(viewport.ratio);
        ({ page } = await openPage(browser, { viewport: { width: viewport.width, height: viewport.height } }));
        boxes = await controlBoxes(page);
        if (viewport.width === windowSize.width && viewport.ratio === 1) reference = boxes;
        shares.set(viewport, await halfToneShare(page, viewport.ratio));
      });
      after(() => page?.close());

      it('keeps the proportions, is centred and fills the viewport\'s ' + viewport.fills, () => {
        const { frame } = boxes;
        const scale = Math.min(viewport.width / windowSize.width, viewport.height / windowSize.height);
        assert.ok(Math.abs(frame.width - windowSize.width * scale) <= 1, `width ${frame.width}`);
        assert.ok(Math.abs(frame.height - windowSize.height * scale) <= 1, `height ${frame.height}`);
        const margins = [frame.left, viewport.width - frame.left - frame.width,
          frame.top, viewport.height - frame.top - frame.height];
        assert.ok(Math.abs(margins[0] - margins[1]) <= 1, `left and right margins ${margins.slice(0, 2)}`);
        assert.ok(Math.abs(margins[2] - margins[3]) <= 1, `top and bottom margins ${margins.slice(2)}`);
        if (viewport.fills !== 'height') assert.ok(margins[0] <= 0.5, 'fills the width');
        if (viewport.fills !== 'width') assert.ok(margins[2] <= 0.5, 'fills the height');
      });

      it('scales every control with the window', () => {
        assert.ok(reference, 'the window at its own size was measured first');
        const scale = boxes.frame.width / windowSize.width;
        const off = [];
        for (const [name, box] of Object.entries(reference.boxes)) {
          const scaled = boxes.boxes[name];
          if (!scaled || box.some((value, i) => Math.abs(value * scale - scaled[i]) > 1))
            off.push(`${name}: ${scaled} instead of ${box.map((value) => value * scale)}`);
        }
        assert.deepEqual(off, []);
      });

      it('stretches the 1902 map once, from its pixels to the device\'s', async () => {
        // Opened by real clicks at the scaled buttons.
        await page.getByRole('button', { name: 'Verteilung', exact: true }).click();
        await page.getByRole('button', { name: 'Karte: Landverteilung 1902', exact: true }).click();
        assert.equal(await mapDifferences(page, viewport.ratio), '');
      });

      it('scales Exit\'s question with the window and centres it', async () => {
        await page.keyboard.press('Alt+d');
        await page.keyboard.press('e');
        const confirm = page.getByRole('dialog', { name: 'Confirm' });
        await confirm.waitFor();
        const box = await confirm.evaluate((dialog) => {
          const { left, top, width, height } = dialog.getBoundingClientRect();
          const text = dialog.querySelector('.box-text').getBoundingClientRect();
          return { left, top, width, height, textHeight: text.height };
        });
        await page.keyboard.press('Escape');
        await confirm.waitFor({ state: 'detached' });
        if (viewport.width === windowSize.width && viewport.ratio === 1) referenceBox = box;
        assert.ok(referenceBox, 'the box at the window\'s own size was measured first');
        const scale = boxes.frame.width / windowSize.width;
        for (const size of ['width', 'height', 'textHeight'])
          assert.ok(Math.abs(box[size] - referenceBox[size] * scale) <= 1,
            `${size} ${box[size]} instead of ${referenceBox[size] * scale}`);
        assert.ok(Math.abs(2 * box.left + box.width - viewport.width) <= 1, `left ${box.left}, width ${box.width}`);
        assert.ok(Math.abs(2 * box.top + box.height - viewport.height) <= 1, `top ${box.top}, height ${box.height}`);
      });
    });

  // Once every picture is drawn, the page lets its decoded pixels go; a
  // window resized then decodes them again for its new scale.
  it('draws the 1902 map anew for a window resized after its pictures were drawn', async () => {
    const browser = await browserFor(1);
    const { page, errors } = await openPage(browser, { viewport: windowSize });
    try {
      await page.waitForFunction(() => document.documentElement.dataset.pictures === 'drawn');
      await page.getByRole('button', { name: 'Verteilung', exact: true }).click();
      await page.getByRole('button', { name: 'Karte: Landverteilung 1902', exact: true }).click();
      await page.setViewportSize({ width: 1024, height: 768 });
      // The map holds as many pixels as its box covers at the new scale (769 wide at the old).
      await page.waitForFunction(() => {
        const canvas = document.querySelector('[data-name="KarteMisc1"]');
        const { left, right } = canvas.getBoundingClientRect();
        return canvas.width === Math.round(right) - Math.round(left) && canvas.width !== 769;
      });
      assert.equal(await mapDifferences(page, 1), '');
      assert.deepEqual(errors, []);
    } finally {
      await page.close();
    }
  });

  // Once drawn, the hidden pictures lie for a few frames under the window,
  // which has a filter then that changes nothing, for the browser to take
  // them in. Held there, the screen must show exactly what it shows at
  // rest, and they must be back in their places after.
  const laidUnder = [
    { what: 'the window\'s own size', viewport: windowSize, ratio: 1 },
    { what: 'the window\'s size at ratio 2', viewport: windowSize, ratio: 2 },
    { what: 'a 1024 × 768 screen at ratio 2', viewport: { width: 1024, height: 768 }, ratio: 2 },
    { what: 'a 1920 × 1080 projector', viewport: { width: 1920, height: 1080 }, ratio: 1 },
  ];
  for (const { what, viewport, ratio } of laidUnder)
    it(`changes no pixel while the hidden pictures lie under the window, in ${what}`, async () => {
      const browser = await browserFor(ratio);
      const { page, errors } = await openPage(browser, { viewport, initScript: holdUnseenPictures });
      try {
        await page.locator('.unseen-pictures').waitFor({ state: 'attached' });
        const under = await page.locator('.unseen-pictures canvas').evaluateAll((canvases) => canvases.map((c) => c.dataset.name));
        for (const name of ['KarteMisc1', 'KarteMisc2'])
          assert.ok(under.includes(name), `${name} lies under the window (${under.join(', ')})`);
        const held = decodePng(await page.screenshot());
        await page.evaluate(() => window.letUnseenPicturesGo());
        await page.waitForFunction(() => document.documentElement.dataset.pictures === 'drawn');
        assert.equal(await page.locator('.unseen-pictures').count(), 0);
        const rest = decodePng(await page.screenshot());
        assert.deepEqual(differences(held, rest), { count: 0, box: null });
        await page.getByRole('button', { name: 'Verteilung', exact: true }).click();
        await page.getByRole('button', { name: 'Karte: Landverteilung 1902', exact: true }).click();
        assert.equal(await mapDifferences(page, ratio), '');
        assert.deepEqual(errors, []);
      } finally {
        await page.close();
      }
    });

  it('draws text anew at a larger scale, not as an enlarged picture', () => {
    const share = (width, ratio) => shares.get(viewports.find((v) => v.width === width && v.ratio === ratio));
    const own = share(992, 1);
    assert.ok(own > 0, 'the window at its own size was measured');
    // Fitted to a projector, the edges are a smaller share of the ink.
    assert.ok(share(1920, 1) < 0.85 * own, `${share(1920, 1)} at 1920 × 1080 against ${own} at scale 1`);
    // Twice the size by fitting is twice the size by pixel density.
    assert.ok(Math.abs(share(1984, 1) - share(992, 2)) < 0.1 * share(992, 2),
      `${share(1984, 1)} fitted to twice the size against ${share(992, 2)} at ratio 2`);
  });
});
