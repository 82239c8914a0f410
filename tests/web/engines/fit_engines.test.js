// The window fitted to projectors and phones in every engine: no text cut
// off on the home screen, on "Verteilung" with its information panel wide,
// in the Info box and in Exit's question; every control found where the
// engine reports it, by the engine's own element click too; every picture
// on whole device pixels, stretched once from its own pixels; the tooltip
// beside the pointer.

import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';

import { decodePng, differences, pagePicturePixels } from '../png.js';
import { engineNames, launch } from './index.js';
import { controlsNotWhereReported, cutTexts, holdUnseenPictures, picturesOffDevicePixels } from './in_page.js';
import { clickOn, pageUrl, rectOf, shownOnceSettled, watched } from './page.js';

// WebKitGTK's window is never narrower than 447 pixels: its phone is that wide.
const phoneWidth = (engine) => (engine === 'webkit' ? 447 : 390);
const viewports = (engine) => [
  { what: 'the window\'s own size', width: 992, height: 645, ratio: 1 },
  { what: 'a 1024 × 768 projector', width: 1024, height: 768, ratio: 1 },
  { what: 'a 1920 × 1080 projector', width: 1920, height: 1080, ratio: 1 },
  { what: 'a phone upright', width: phoneWidth(engine), height: 844, ratio: 2 },
  { what: 'a phone turned sideways', width: 844, height: phoneWidth(engine), ratio: 2 },
];

const nearestSource = (target, length, stretchedLength) => Math.floor(target * length / stretchedLength);

// The device pixels of a picture's box on the screen that differ from its
// own pixels stretched there by the nearest-pixel rule.
async function stretchedOnceDifferences(session, name, file) {
  const box = await session.evaluate((wanted) => {
    const { left, top, right, bottom } = document.querySelector(`[data-name="${wanted}"]`).getBoundingClientRect();
    return { left, top, right, bottom };
  }, name);
  const picture = await pagePicturePixels((fn, arg) => session.evaluate(fn, arg), file);
  const [left, top, right, bottom] = [box.left, box.top, box.right, box.bottom].map((edge) => Math.round(edge * session.ratio));
  const shot = decodePng(await session.screenshot());
  let differing = 0;
  let first = '';
  for (let y = 0; y < bottom - top; ++y) {
    const from = nearestSource(y, picture.height, bottom - top) * picture.width;
    for (let x = 0; x < right - left; ++x) {
      const expected = picture.words[from + nearestSource(x, picture.width, right - left)];
      if (shot.at(left + x, top + y) !== expected && !differing++) first = `(${x},${y})`;
    }
  }
  return differing ? `${differing} of ${(right - left) * (bottom - top)} device pixels, the first at ${first}` : '';
}

// One browser for the viewports of a ratio, resized between them: a
// browser's start takes longer than every check of a viewport together.
for (const engine of engineNames)
  describe(`${engine}: fitting the window`, () => {
    const sessions = new Map();
    const sessionFor = async (viewport) => {
      if (!sessions.has(viewport.ratio)) {
        const alike = viewports(engine).filter((other) => other.ratio === viewport.ratio);
        const room = { width: Math.max(...alike.map((v) => v.width)), height: Math.max(...alike.map((v) => v.height)) };
        sessions.set(viewport.ratio, launch(engine, { ...viewport, room }));
      }
      const session = await sessions.get(viewport.ratio);
      await session.resize(viewport.width, viewport.height);
      return session;
    };
    after(async () => {
      for (const starting of sessions.values()) await (await starting.catch(() => null))?.close();
    });

    for (const viewport of viewports(engine))
      describe(`in ${viewport.what} (${viewport.width} × ${viewport.height}, ratio ${viewport.ratio})`, () => {
        let session;

        before(async () => {
          session = await sessionFor(viewport);
          await session.open(pageUrl);
        });

        // Each check starts on the home screen, by the menu's Restart.
        const home = async () => {
          await session.press('Alt+d');
          await session.press('r');
          assert.deepEqual(await shownOnceSettled(session, watched, []), []);
        };

        it('cuts no text off on the home screen, finds every control where it shows, draws its pictures on device pixels', async () => {
          assert.deepEqual(await session.evaluate(cutTexts), []);
          assert.deepEqual(await session.evaluate(controlsNotWhereReported), []);
          assert.deepEqual(await session.evaluate(picturesOffDevicePixels), []);
        });

        it('shows the flag\'s tooltip below and right of the resting pointer', async () => {
          const flag = await rectOf(session, '[data-name="iFlaggeDeko"]');
          const [x, y] = [Math.round(flag.x + flag.width / 2), Math.round(flag.y + flag.height / 2)];
          // Where the tip first shows, kept by the page itself: a driver
          // slow to answer may report the move only once the tip has gone.
          await session.evaluate(() => {
            const tip = document.querySelector('.tooltip');
            window.tipShownAt = null;
            new MutationObserver((_, observer) => {
              if (tip.hidden) return;
              const { x, y } = tip.getBoundingClientRect();
              window.tipShownAt = { x, y };
              observer.disconnect();
            }).observe(tip, { attributes: true });
          });
          await session.move(x, y);
          const tip = await session.waitFor(() => window.tipShownAt);
          assert.ok(Math.abs(tip.x - (x + 2)) <= 1 && Math.abs(tip.y - (y + 16)) <= 1,
            `the tip at (${tip.x}, ${tip.y}), the pointer at (${x}, ${y})`);
          await session.move(1, 1);
          await session.waitFor(() => document.querySelector('.tooltip').hidden);
        });

        it('opens "Verteilung" by the engine\'s own element click', async () => {
          await home();
          await session.clickElement('[data-name="bVerteilung"]');
          assert.deepEqual(await shownOnceSettled(session, watched, ['gbVerteilung']), ['gbVerteilung']);
        });

        it('stretches the 1902 map once, from its pixels to the device\'s', async () => {
          await home();
          await clickOn(session, '[data-name="bVerteilung"]');
          await clickOn(session, '[data-name="bKarte1"]');
          assert.deepEqual(await shownOnceSettled(session, watched, ['gbVerteilung', 'iKarte1']), ['gbVerteilung', 'iKarte1']);
          assert.deepEqual(await session.evaluate(picturesOffDevicePixels), []);
          assert.equal(await stretchedOnceDifferences(session, 'KarteMisc1', 'map_1902.jpg'), '');
        });

        it('cuts no text off on "Verteilung" with the information panel wide, and finds its controls', async () => {
          await home();
          await clickOn(session, '[data-name="bVerteilung"]');
          await clickOn(session, '[data-name="Button1"]');
          await clickOn(session, '[data-name="bAdditional"]');
          await session.waitFor(() => document.querySelector('[data-name="bAdditional"]').dataset.caption === 'Caprivi-Zipfel <-');
          assert.deepEqual(await session.evaluate(cutTexts), []);
          assert.deepEqual(await session.evaluate(controlsNotWhereReported), []);
          assert.deepEqual(await session.evaluate(picturesOffDevicePixels), []);
        });

        it('cuts no text off in the Info box', async () => {
          await home();
          await clickOn(session, '[data-name="bImpressum"]');
          assert.deepEqual(await shownOnceSettled(session, watched, ['pImpressum']), ['pImpressum']);
          assert.deepEqual(await session.evaluate(cutTexts), []);
          assert.deepEqual(await session.evaluate(controlsNotWhereReported), []);
        });

        it('cuts no text off in Exit\'s question, scaled with the window and centred', async () => {
          await home();
          await session.press('Alt+d');
          await session.press('e');
          const box = await rectOf(session, '.box');
          assert.deepEqual(await session.evaluate(cutTexts), []);
          const scale = Math.min(viewport.width / 992, viewport.height / 645);
          const title = await rectOf(session, '.box-title');
          assert.ok(Math.abs(title.height - 17 * scale) <= 1, `a title ${title.height} high at scale ${scale}`);
          assert.ok(Math.abs(2 * box.x + box.width - viewport.width) <= 1, `left ${box.x}, width ${box.width}`);
          assert.ok(Math.abs(2 * box.y + box.height - viewport.height) <= 1, `top ${box.y}, height ${box.height}`);
          await session.press('Escape');
          await session.waitFor(() => !document.querySelector('.box'));
          assert.deepEqual(session.errors(), []);
        });
      });
  });

// Once drawn, the hidden pictures lie for a few frames under the window
// in Chromium, which has a filter then that changes nothing there. Held
// there, the screen shows exactly what it shows at rest, and they are back
// in their places after. A window resized draws them anew and lays them
// there again. Elsewhere (in WebKit the filter moves an edge of the window
// that falls between device pixels) they are never laid there.
// Every picture drawn ahead and, in Chromium, laid under the window.
const picturesDrawn = () => document.documentElement.dataset.pictures === 'drawn';

describe('chromium: the hidden pictures under the window', () => {
  it('change no pixel, laid there anew for a window resized to a 1024 × 768 projector', async () => {
    const session = await launch('chromium', { width: 992, height: 645, room: { width: 1024, height: 768 } });
    try {
      await session.open(pageUrl, { ready: picturesDrawn });
      await session.evaluate(holdUnseenPictures);
      await session.resize(1024, 768);
      const under = await session.waitFor(() => [...document.querySelectorAll('.unseen-pictures canvas')]
        .map((canvas) => canvas.dataset.name).join(' '));
      assert.match(under, /KarteMisc1.*KarteMisc2/);
      const held = decodePng(await session.screenshot());
      await session.evaluate(() => { window.letUnseenPicturesGo(); });
      await session.waitFor(picturesDrawn);
      assert.equal(await session.evaluate(() => document.querySelectorAll('.unseen-pictures').length), 0);
      const rest = decodePng(await session.screenshot());
      assert.deepEqual(differences(held, rest), { count: 0, box: null });
      await clickOn(session, '[data-name="bVerteilung"]');
      await clickOn(session, '[data-name="bKarte1"]');
      assert.deepEqual(await shownOnceSettled(session, watched, ['gbVerteilung', 'iKarte1']), ['gbVerteilung', 'iKarte1']);
      assert.equal(await stretchedOnceDifferences(session, 'KarteMisc1', 'map_1902.jpg'), '');
      assert.deepEqual(session.errors(), []);
    } finally {
      await session.close();
    }
  });
});

for (const engine of engineNames.filter((name) => name !== 'chromium'))
  describe(`${engine}: the hidden pictures`, () => {
    it('are never laid under the window, nor is its filter set, as the pictures are drawn anew', async () => {
      const session = await launch(engine, { width: 992, height: 645, room: { width: 1024, height: 768 } });
      try {
        await session.open(pageUrl, { ready: picturesDrawn });
        await session.evaluate(() => {
          window.laidUnder = [];
          new MutationObserver((records) => {
            for (const record of records) {
              if (record.target.matches('.window') && record.target.style.filter) window.laidUnder.push('a filter');
              if ([...record.addedNodes].some((node) => node.classList?.contains('unseen-pictures'))) window.laidUnder.push('a layer');
            }
          }).observe(document.querySelector('.stage'), { childList: true, attributes: true, subtree: true, attributeFilter: ['style'] });
        });
        await session.resize(1024, 768);
        await session.waitFor(() => document.querySelector('.window').style.transform !== '');
        await session.waitFor(picturesDrawn);
        assert.deepEqual(await session.evaluate(() => window.laidUnder), []);
      } finally {
        await session.close();
      }
    });
  });
