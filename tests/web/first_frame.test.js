// The first frame: the home screen written into the file when it was
// built, on screen before the core runs. It looks as the window the core
// builds looks at rest, and the window takes its place; a click made on it
// in the meantime is not lost. Until the test lets it, the core is held
// back: its module is compiled only once `releaseCore()` is called.

import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';

import { focusedName, openBrowser, openPage, pageUrl, shownOf, watched } from './browser.js';
import { decodePng } from './png.js';

function holdCore() {
  const instantiate = WebAssembly.instantiate;
  let release;
  const released = new Promise((resolve) => { release = resolve; });
  globalThis.releaseCore = release;
  WebAssembly.instantiate = (...args) => released.then(() => instantiate.apply(WebAssembly, args));
}

const firstFrameShown = () => {
  const stage = document.querySelector('.stage.first-frame');
  return Boolean(stage) && !stage.hidden && document.documentElement.dataset.built === undefined;
};
const windowStands = () => document.documentElement.dataset.built === 'all'
  && document.documentElement.dataset.pictures === 'drawn';

// A tab with the page open and its core held back, once the first frame
// is on screen with its faces and its picture.
async function openHeld(browser, viewport) {
  const page = await browser.context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(message.text());
  });
  await page.setViewportSize(viewport);
  await page.addInitScript(holdCore);
  await page.goto(pageUrl);
  await page.waitForFunction(firstFrameShown);
  await page.evaluate(async () => {
    await Promise.all([...document.fonts].map((face) => face.load()));
    await Promise.all([...document.querySelectorAll('.first-frame img')].map((image) => image.decode()));
  });
  return { page, errors };
}

// Where two screenshots of the same size differ: the count of differing
// pixels, and of those inside a window's box (device pixels) but off its
// outermost rows and columns and outside the box of a picture in it.
function differences(first, second, window, picture) {
  const a = decodePng(first);
  const b = decodePng(second);
  assert.deepEqual([a.width, a.height], [b.width, b.height]);
  const inside = (box, x, y) => x >= box.left && x < box.right && y >= box.top && y < box.bottom;
  let all = 0;
  let elsewhere = 0;
  for (let y = 0; y < a.height; ++y)
    for (let x = 0; x < a.width; ++x)
      if (a.at(x, y) !== b.at(x, y)) {
        ++all;
        if (inside(window, x, y) && !inside(picture, x, y)) ++elsewhere;
      }
  return { all, elsewhere, pixels: a.width * a.height };
}

// A box of CSS pixels in device pixels, grown or shrunk by `by` of them.
const devicePixels = (box, ratio, by) => ({
  left: Math.floor(box.x * ratio) - by,
  top: Math.floor(box.y * ratio) - by,
  right: Math.ceil((box.x + box.width) * ratio) + by,
  bottom: Math.ceil((box.y + box.height) * ratio) + by,
});

describe('the first frame', () => {
  // At the window's own size and one device pixel per CSS pixel the first
  // frame is the window at rest, pixel for pixel. Scaled, or on a denser
  // screen, its flag is the picture at the window's own size stretched by
  // the browser, and where an edge falls inside a pixel (the window's own,
  // the ellipse's rim) that pixel may come out the other way here and
  // there: the window's pictures are layers of their own, rastered apart
  // from the rest. All else is the same.
  const cases = [
    { viewport: { width: 992, height: 645 }, ratio: 1, exact: true },
    { viewport: { width: 992, height: 645 }, ratio: 2, exact: false },
    { viewport: { width: 1280, height: 800 }, ratio: 1, exact: false },
    { viewport: { width: 700, height: 500 }, ratio: 1.5, exact: false },
  ];
  for (const { viewport, ratio, exact } of cases)
    it(`is the home screen at rest, before the core runs: ${viewport.width} x ${viewport.height} at ratio ${ratio}`, async () => {
      const browser = await openBrowser({ viewport, deviceScaleFactor: ratio });
      try {
        const { page, errors } = await openHeld(browser, viewport);
        const firstFrame = await page.screenshot();
        const flag = await page.locator('.first-frame img').boundingBox();
        const stage = await page.locator('.first-frame').boundingBox();
        await page.evaluate(() => globalThis.releaseCore());
        await page.waitForFunction(windowStands);
        assert.equal(await page.locator('.first-frame').count(), 0, 'the window took its place');
        const atRest = await page.screenshot();
        const { all, elsewhere, pixels } = differences(firstFrame, atRest,
          devicePixels(stage, ratio, -1), devicePixels(flag, ratio, 1));
        if (exact) assert.equal(all, 0, 'pixels that differ');
        else assert.ok(elsewhere <= pixels * 0.0002, `${elsewhere} pixels differ off the flag and the window's edges, of ${pixels}`);
        assert.deepEqual(errors, []);
      } finally {
        await browser.close();
      }
    });
});

describe('what is done on the first frame', () => {
  let browser;
  // Where "Informationen" is on "Verteilung", as the window shows it.
  let informationen;
  before(async () => {
    browser = await openBrowser();
    const { page } = await openPage(browser);
    await page.locator('[data-name="bVerteilung"]').click();
    informationen = await page.locator('[data-name="Button1"]').boundingBox();
    await page.close();
  });
  after(() => browser?.close());

  const clickOn = (name) => (page) => page.locator(`.first-frame [data-for="${name}"]`).click();
  const press = (...keys) => async (page) => {
    for (const key of keys) await page.keyboard.press(key);
  };
  const menuOpen = (name) => async (page) => {
    assert.equal(await page.locator(`.menu-popup[data-name="${name}"]`).isVisible(), true);
    assert.equal(await page.locator(`.menu-title[data-name="${name}"]`).getAttribute('aria-expanded'), 'true');
  };
  const shownAre = (...names) => async (page) => assert.deepEqual(await shownOf(page, watched), names);
  // The mouse's button pressed on the first frame's button, let go later.
  const pressOn = (name) => async (page) => {
    const box = await page.locator(`.first-frame [data-for="${name}"]`).boundingBox();
    await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
    await page.mouse.down();
  };
  const letGoOn = (name) => async (page) => {
    const box = await page.locator(`[data-name="${name}"]`).boundingBox();
    await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
    await page.mouse.up();
  };
  const cases = [
    { what: 'a button clicked', act: clickOn('bAnsiedlung'), then: shownAre('gbBesiedelung') },
    { what: 'the Info button clicked', act: clickOn('bImpressum'), then: shownAre('pImpressum') },
    { what: 'a menu\'s title pressed', act: clickOn('Info1'), then: menuOpen('Info1') },
    {
      what: 'a click on what the click before it opens',
      act: async (page) => {
        await clickOn('bVerteilung')(page);
        await page.mouse.click(informationen.x + informationen.width / 2, informationen.y + informationen.height / 2);
      },
      then: async (page) => {
        await shownAre('gbVerteilung', 'pInformation')(page);
        assert.equal(await focusedName(page), 'Button1');
      },
    },
    { what: 'a menu opened with its key', act: press('Alt+i'), then: menuOpen('Bearbeiten1') },
    { what: 'a menu opened and an item chosen by keys', act: press('Alt+i', 'ArrowDown', 'ArrowDown', 'Enter'), then: shownAre('gbBeispiel') },
    {
      what: 'Tab twice',
      act: press('Tab', 'Tab'),
      then: async (page) => assert.equal(await focusedName(page), 'bVerteilung'),
    },
    { what: 'Enter on the first button', act: press('Enter'), then: shownAre('gbBesiedelung') },
    // A click begun on the first frame and ended on the window: the
    // browser makes no click of it, as the button pressed has gone.
    {
      what: 'a button pressed, and let go on it once the window stands',
      act: pressOn('bVerteilung'),
      later: letGoOn('bVerteilung'),
      then: async (page) => {
        await shownAre('gbVerteilung')(page);
        assert.equal(await focusedName(page), '');
      },
    },
    { what: 'a button pressed, and let go on another', act: pressOn('bVerteilung'), later: letGoOn('bAnsiedlung'), then: shownAre() },
    {
      what: 'a button pressed and let go off it, later pressed off it and let go on it',
      act: async (page) => {
        await pressOn('bVerteilung')(page);
        await page.mouse.move(987, 640);
        await page.mouse.up();
      },
      later: async (page) => {
        await page.mouse.down();
        await letGoOn('bVerteilung')(page);
      },
      then: shownAre(),
    },
  ];
  for (const { what, act, later, then } of cases)
    it(`is done once the window stands: ${what}`, async () => {
      const { page, errors } = await openHeld(browser, { width: 992, height: 645 });
      try {
        await act(page);
        await page.evaluate(() => globalThis.releaseCore());
        await page.waitForFunction(windowStands);
        if (later) await later(page);
        await then(page);
        assert.deepEqual(errors, []);
      } finally {
        await page.close();
      }
    });

  it('is never shown without scripts: the page says it needs them', async () => {
    const page = await browser.context.newPage();
    try {
      const session = await browser.context.newCDPSession(page);
      await session.send('Emulation.setScriptExecutionDisabled', { value: true });
      await page.goto(pageUrl);
      assert.equal(await page.locator('.first-frame').isVisible(), false);
      assert.match(await page.locator('.start-failure').textContent(), /braucht JavaScript/);
      assert.equal(await page.locator('.start-failure').isVisible(), true);
    } finally {
      await page.close();
    }
  });

});
