// The home screen at scale 1 against the Linux window's rendering of it
// (docs/home.png): the diagram's geometry and colours to the pixel. Text is
// left out, as the browser places glyphs on fractions of a pixel where the
// desktop rounds them; so is a pixel's width along the edges of curved
// outlines (the ellipse, the title box's corners), where the desktop's
// painter follows curves that only come close to arcs.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import { after, before, describe, it } from 'node:test';

import { docsPath, openBrowser, openPage } from './browser.js';
import { decodePng } from './png.js';

describe('home screen pixels', () => {
  let browser;
  let page;
  let shot;
  let linux;
  let textBoxes;
  let ellipses;
  let corners;

  before(async () => {
    browser = await openBrowser();
    ({ page } = await openPage(browser));
    shot = decodePng(await page.screenshot());
    linux = decodePng(fs.readFileSync(docsPath('home.png')));
    // Every line of text, and every menu title, a pixel wider all round.
    textBoxes = await page.evaluate(() => [...document.querySelectorAll('.text-line, .menu-title')].map((text) => {
      const box = text.getBoundingClientRect();
      return { left: box.left - 1, top: box.top - 1, right: box.right + 1, bottom: box.bottom + 1 };
    }));
    ellipses = await page.evaluate(() => [...document.querySelectorAll('ellipse')].map((ellipse) => {
      const box = ellipse.getBoundingClientRect();
      return { cx: box.left + box.width / 2, cy: box.top + box.height / 2, rx: box.width / 2, ry: box.height / 2 };
    }));
    // The arcs of rounded corners, as circles around the corners' centres.
    corners = await page.evaluate(() => [...document.querySelectorAll('rect[rx]')].flatMap((rect) => {
      const box = rect.getBoundingClientRect();
      const r = Number(rect.getAttribute('rx'));
      return [[box.left + r, box.top + r], [box.right - r, box.top + r], [box.left + r, box.bottom - r],
        [box.right - r, box.bottom - r]].map(([cx, cy]) => ({ cx, cy, rx: r, ry: r, corner: true }));
    }));
  });
  after(() => browser.close());

  const inText = (x, y) => textBoxes.some((box) => x >= box.left && x < box.right && y >= box.top && y < box.bottom);
  const onCurvedEdge = (x, y) => [...ellipses, ...corners].some((e) => {
    const radial = Math.hypot((x + 0.5 - e.cx) / e.rx, (y + 0.5 - e.cy) / e.ry);
    return Math.abs(radial - 1) * Math.min(e.rx, e.ry) < 1.5;
  });

  it('is the size of the Linux window', () => {
    assert.deepEqual([shot.width, shot.height], [linux.width, linux.height]);
  });

  it('matches the Linux window everywhere but in its text', () => {
    const differing = [];
    for (let y = 0; y < linux.height; ++y)
      for (let x = 0; x < linux.width; ++x)
        if (!inText(x, y) && !onCurvedEdge(x, y) && shot.at(x, y) !== linux.at(x, y)) differing.push(`(${x},${y})`);
    assert.deepEqual(differing.slice(0, 20), [], `${differing.length} pixels differ`);
  });

  // Points the diagram relies on, in window pixels (the client area starts
  // 19 rows down): what each must show, in both renderings.
  const points = [
    { what: 'cream outside the ellipse', x: 5, y: 30, colour: 0xfffbf0 },
    { what: 'the ellipse fill', x: 100, y: 330, colour: 0xd4d0c8 },
    { what: 'the ellipse outline at its left', x: 50, y: 335, colour: 0x000000 },
    { what: 'the upper bar meeting the left frame', x: 305, y: 231, colour: 0x000000 },
    { what: 'the upper bar meeting the right frame', x: 695, y: 231, colour: 0x000000 },
    { what: 'the lower bar', x: 400, y: 471, colour: 0x000000 },
    { what: 'the bar down to the title box', x: 500, y: 290, colour: 0x000000 },
    { what: 'the white inside the title box', x: 370, y: 390, colour: 0xffffff },
    { what: 'the title box outline', x: 354, y: 340, colour: 0x000000 },
    { what: 'the dark top line of a frame', x: 200, y: 203, colour: 0x808080 },
    { what: 'the light bottom line of a frame', x: 200, y: 259, colour: 0xffffff },
    { what: 'the menu bar', x: 400, y: 8, colour: 0xd4d0c8 },
    { what: 'the line under the menu bar', x: 400, y: 18, colour: 0x808080 },
    { what: 'the focused button\'s black frame', x: 168, y: 220, colour: 0x000000 },
  ];
  for (const point of points)
    it(`shows ${point.what}`, () => {
      assert.equal(linux.at(point.x, point.y), point.colour, 'the Linux rendering');
      assert.equal(shot.at(point.x, point.y), point.colour, 'the page');
    });
});

// The focused button held down with the mouse: its black frame with a dark
// one inside; pulled off it while held, and let go there (no click), the
// raised edge inside the black frame, as on the desktop (onto another
// button too), and brought back on while held, the dark frame again; held
// down with Space, wherever the pointer is, the dark frame too. Read at
// the button's top left and bottom right corners and one pixel in.
describe('a focused button held down', () => {
  const cases = [
    { what: 'held', inner: { topLeft: 0x808080, bottomRight: 0x808080 } },
    { what: 'pulled off it while held', inner: { topLeft: 0xffffff, bottomRight: 0x404040 } },
    { what: 'brought back on while held', inner: { topLeft: 0x808080, bottomRight: 0x808080 } },
    { what: 'pulled onto another button while held', inner: { topLeft: 0xffffff, bottomRight: 0x404040 } },
    { what: 'let go off it', inner: { topLeft: 0xffffff, bottomRight: 0x404040 } },
    { what: 'held with Space', inner: { topLeft: 0x808080, bottomRight: 0x808080 } },
  ];
  let browser;
  let page;
  let box;
  const shots = {};

  before(async () => {
    browser = await openBrowser();
    ({ page } = await openPage(browser));
    box = await page.locator('.client-area button[data-name="bAnsiedlung"]').boundingBox();
    await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
    await page.mouse.down();
    shots.held = decodePng(await page.screenshot());
    await page.mouse.move(box.x - 20, box.y - 20);
    shots['pulled off it while held'] = decodePng(await page.screenshot());
    await page.mouse.move(box.x + 5, box.y + 5);
    shots['brought back on while held'] = decodePng(await page.screenshot());
    const other = await page.locator('.client-area button[data-name="bTatigkeiten"]').boundingBox();
    await page.mouse.move(other.x + other.width / 2, other.y + other.height / 2);
    shots['pulled onto another button while held'] = decodePng(await page.screenshot());
    await page.mouse.move(box.x - 20, box.y - 20);
    await page.mouse.up();
    shots['let go off it'] = decodePng(await page.screenshot());
    await page.keyboard.down(' ');
    shots['held with Space'] = decodePng(await page.screenshot());
    await page.keyboard.up(' ');
  });
  after(() => browser.close());

  for (const { what, inner } of cases)
    it(`shows its frames when ${what}`, () => {
      const shot = shots[what];
      const [left, top, right, bottom] = [box.x, box.y, box.x + box.width - 1, box.y + box.height - 1];
      assert.equal(shot.at(left, top), 0x000000, 'the black frame at the top left');
      assert.equal(shot.at(right, bottom), 0x000000, 'the black frame at the bottom right');
      assert.equal(shot.at(left + 1, top + 1), inner.topLeft, 'inside it at the top left');
      assert.equal(shot.at(right - 1, bottom - 1), inner.bottomRight, 'inside it at the bottom right');
    });
});
