// Rough use of the page in headless Chromium at the window's own size: two
// thousand events from a fixed seed (presses anywhere in the window, the
// menu bar too, and taps on a touch screen; the menus' access keys; Tab,
// Shift+Tab, the arrows, Escape, Enter and Space), each sent only once the
// page has handled the one before. "Exit" is never confirmed: when its
// question comes up, it is answered with Escape. No script error may come
// up meanwhile; afterwards "Restart" brings back the home screen exactly as
// a fresh start shows it, and the page still answers a press.
//
// A run's events follow from its seed alone: SOAK_SEED=<number> runs the
// soak from another seed, or again from the seed of a run that failed.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, it } from 'node:test';

import { focusedName, openBrowser, openPage, shown, shownOf, watched, windowSize } from './browser.js';
import { decodePng, differences } from './png.js';

const events = 2000;
const defaultSeed = 20261215;

function seedOfRun() {
  const asked = process.env.SOAK_SEED;
  if (asked === undefined || asked === '') return defaultSeed;
  if (!/^\d+$/.test(asked) || Number(asked) > 0xffffffff)
    throw new Error(`SOAK_SEED must be a whole number from 0 to 4294967295, not "${asked}"`);
  return Number(asked);
}

// mulberry32: a small generator of 32-bit state, the same sequence from the
// same seed on every machine.
function generator(seed) {
  let state = seed >>> 0;
  const next = () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  return { below: (n) => Math.floor(next() * n), pick: (list) => list[Math.floor(next() * list.length)] };
}

// The menus' access keys and those of their items, of every menu: an
// item's letter in the wrong menu chooses nothing.
const menuKeys = ['d', 'i', 'n'];
const itemKeys = ['r', 'e', 'a', 't', 'b', 'v', 'q'];
const plainKeys = ['Tab', 'Shift+Tab', 'ArrowLeft', 'ArrowRight', 'ArrowUp', 'ArrowDown', 'Escape', 'Enter', 'Space'];
const homeButtons = ['bAnsiedlung', 'bTatigkeiten', 'bVerteilung', 'bBeispiel', 'bImpressum', 'bQuellenangaben'];

// Resolves once the page has handled everything sent so far and put it on
// screen: the input is handled by the time its events return; a task
// queued from the next frame's callback runs once that frame is rendered,
// with everything the input caused. (One frame, not two: a soak spends
// most of its time waiting here.) Says whether a box is up, whether the
// presentation has ended, and which screens, overlays and panels show.
function settled(page) {
  return page.evaluate((names) => new Promise((resolve) => {
    requestAnimationFrame(() => setTimeout(() => {
      const box = document.querySelector('dialog.box');
      resolve({
        box: box ? box.querySelector('.box-title').textContent : '',
        ended: Boolean(document.querySelector('.ended')),
        shows: names.filter((name) => {
          const control = document.querySelector(`[data-name="${name}"]`);
          return Boolean(control) && control.checkVisibility();
        }),
      });
    }, 0));
  }), watched);
}

describe('rough use', () => {
  const seed = seedOfRun();
  let browser;
  let page;
  let errors;

  before(async () => {
    console.log(`soak: ${events} events from seed ${seed}; SOAK_SEED=${seed} node --test soak.test.js `
      + '(in tests/web) runs them again');
    // A touch screen, so that a tap is a finger's; the mouse works on it too.
    browser = await openBrowser({ viewport: windowSize, hasTouch: true });
    ({ page, errors } = await openPage(browser));
  });
  after(() => browser && browser.close());

  // The pointer on the empty right end of the menu bar, where nothing shows
  // a tooltip or opens a menu, and no tooltip left up.
  const pointerAway = async () => {
    await page.mouse.move(windowSize.width - 2, 1);
    await page.waitForFunction(() => document.querySelector('.tooltip').hidden, null, { timeout: 10000 });
  };

  it('survives two thousand random events and comes back home as it started', { timeout: 6 * 60 * 1000 }, async () => {
    await pointerAway();
    await settled(page);
    assert.equal(await focusedName(page), 'bAnsiedlung', 'a fresh start focuses the first home button');
    const atStartPng = await page.screenshot();
    const atStart = decodePng(atStartPng);

    const random = generator(seed);
    const sent = { click: 0, tap: 0, menu: 0 };
    for (const key of plainKeys) sent[key] = 0;
    let declined = 0;
    // How many events left each screen, overlay or panel showing: that rough
    // use reached every part of the window, not one corner of it.
    const seen = Object.fromEntries(watched.map((name) => [name, 0]));
    const recent = [];
    const where = (number) => `after event ${number} of seed ${seed} (the last ones: ${recent.join('; ')})`;

    for (let number = 1; number <= events; ++number) {
      const kind = random.below(100);
      let event;
      if (kind < 30) {
        const x = random.below(windowSize.width);
        const y = random.below(windowSize.height);
        event = `click (${x},${y})`;
        ++sent.click;
        await page.mouse.click(x, y);
      } else if (kind < 40) {
        const x = random.below(windowSize.width);
        const y = random.below(windowSize.height);
        event = `tap (${x},${y})`;
        ++sent.tap;
        await page.touchscreen.tap(x, y);
      } else if (kind < 55) {
        // A menu by its access key, then an item's letter once it is open.
        const menu = random.pick(menuKeys);
        const item = random.pick(itemKeys);
        event = `Alt+${menu} ${item}`;
        ++sent.menu;
        await page.keyboard.press(`Alt+${menu}`);
        await settled(page);
        await page.keyboard.press(item);
      } else {
        const key = random.pick(plainKeys);
        event = key;
        ++sent[key];
        await page.keyboard.press(key);
      }
      recent.push(`${number}: ${event}`);
      if (recent.length > 8) recent.shift();

      const state = await settled(page);
      assert.deepEqual(errors, [], `a script error ${where(number)}`);
      assert.equal(state.ended, false, `the presentation ended ${where(number)}`);
      for (const name of state.shows) ++seen[name];
      if (state.box) {
        // Only Exit's question comes up; Escape answers it "No".
        assert.equal(state.box, 'Confirm', `a box other than Exit's question ${where(number)}`);
        await page.keyboard.press('Escape');
        const answered = await settled(page);
        assert.equal(answered.box, '', `Escape left the question up ${where(number)}`);
        ++declined;
      }
    }

    // Restart, with no tooltip up: Escape closes any menu still open.
    await pointerAway();
    await page.keyboard.press('Escape');
    await settled(page);
    await page.keyboard.press('Alt+d');
    await settled(page);
    assert.equal(await page.getByRole('menu', { name: 'Datei' }).isVisible(), true, 'Alt+D opens "Datei"');
    await page.keyboard.press('r');
    await settled(page);
    assert.deepEqual(await shownOf(page, watched), [], 'Restart shows the home screen alone');

    // The whole window compared at the same focus as at start, the first
    // home button's. Restart leaves the focus where rough use put it: on a
    // home button, or on none when the screen that held it closed. Tab
    // walks the home buttons in order, wrapping, and starts at the first
    // from none, so at most one press per button brings it there; the
    // number of presses follows from the seed alone.
    let tabs = 0;
    const presses = () => `${tabs} ${tabs === 1 ? 'press' : 'presses'} of Tab`;
    while ((await focusedName(page)) !== 'bAnsiedlung' && tabs < homeButtons.length) {
      await page.keyboard.press('Tab');
      await settled(page);
      ++tabs;
    }
    assert.equal(await focusedName(page), 'bAnsiedlung', `the focus on the first button after ${presses()}`);
    const nowPng = await page.screenshot();
    const difference = differences(atStart, decodePng(nowPng));
    if (difference.count !== 0) {
      const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'soak-'));
      fs.writeFileSync(path.join(folder, 'at-start.png'), atStartPng);
      fs.writeFileSync(path.join(folder, 'after-restart.png'), nowPng);
      assert.fail(`after Restart and ${presses()} the window differs from a fresh start in `
        + `${difference.count} pixels, within ${JSON.stringify(difference.box)} (seed ${seed}; both in ${folder})`);
    }

    // The page still answers a press.
    await page.getByRole('button', { name: 'Verteilung', exact: true }).click();
    await settled(page);
    assert.equal(await shown(page, 'gbVerteilung'), true, '"Verteilung" opens its screen after the soak');
    assert.deepEqual(errors, [], 'no script error after the soak');

    const keys = plainKeys.map((key) => `${sent[key]} ${key}`).join(', ');
    console.log(`soak: seed ${seed}: ${sent.click} clicks, ${sent.tap} taps, ${sent.menu} menu keys with an item's `
      + `letter, ${keys}; Exit's question declined ${declined} times; ${presses()} after Restart`);
    console.log(`soak: events after which each showed: ${watched.map((name) => `${name} ${seen[name]}`).join(', ')}`);
  });
});
