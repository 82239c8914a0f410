// The keyboard in every engine: the menus by Alt and their letters, and
// by Option and the letters on a Mac, where the pair types a sign; an
// item by its letter on any layout; the focus order of Tab, Shift+Tab and
// the arrow keys; Exit's boxes by their keys.

import assert from 'node:assert/strict';
import { after, before, beforeEach, describe, it } from 'node:test';

import { engineNames, launch } from './index.js';
import { clickOn, pageUrl, shownOnceSettled, watched } from './page.js';

// Firefox's keys from puppeteer run no button's own action: Enter on the
// focused button clicks nothing there (see firefox.js). Chromium and
// WebKit check it.
const enterClicks = (engine) => engine !== 'firefox';

// The name of the control with the focus, '' for none, or the caption of
// a box's button.
const focused = () => {
  const active = document.activeElement;
  if (active && active.closest('.box')) return active.textContent;
  const control = active && active.closest('[data-name]');
  return control ? control.dataset.name : '';
};

// A key as a Mac keyboard sends it: with Option held, `key` is the sign
// the pair types, `code` the physical key.
const sendKey = ({ key, code, altKey = false }) => {
  const target = document.activeElement || document.body;
  for (const type of ['keydown', 'keyup'])
    target.dispatchEvent(new KeyboardEvent(type, { key, code, altKey, bubbles: true, cancelable: true }));
};

const menuOpen = () => {
  const open = [...document.querySelectorAll('.menu-popup')].find((popup) => !popup.hidden);
  return open ? open.dataset.name : '';
};

for (const engine of engineNames)
  describe(`${engine}: the keyboard`, () => {
    let session;

    before(async () => {
      session = await launch(engine, { width: 992, height: 645 });
    });
    after(() => session?.close());
    beforeEach(async () => {
      await session.open(pageUrl);
    });

    const menuCases = [
      { what: 'Alt+D R brings back the home screen', keys: ['Enter', 'Alt+d', 'r'], shows: [] },
      { what: 'Alt+I B opens the example screen', keys: ['Alt+i', 'b'], shows: ['gbBeispiel'] },
      { what: 'Alt+I and the arrows choose the third jump', keys: ['Alt+i', 'ArrowDown', 'ArrowDown', 'Enter'],
        shows: ['gbBeispiel'] },
      { what: 'Alt+N Q opens the sources', keys: ['Alt+n', 'q'], shows: ['pQuellen'] },
      { what: 'Alt+D then Right and V opens "Verteilung"', keys: ['Alt+d', 'ArrowRight', 'v'], shows: ['gbVerteilung'] },
    ];
    for (const test of menuCases)
      it(`menu: ${test.what}`, async () => {
        for (const key of test.keys) await session.press(key);
        assert.deepEqual(await shownOnceSettled(session, watched, test.shows), test.shows);
      });

    const macCases = [
      { what: 'Option+D opens "Datei"', key: '∂', code: 'KeyD', opens: 'Datei1' },
      { what: 'Option+I opens "Inhalt"', key: 'ˆ', code: 'KeyI', opens: 'Bearbeiten1' },
      { what: 'Option+N opens "Info"', key: 'Dead', code: 'KeyN', opens: 'Info1' },
    ];
    for (const test of macCases)
      it(`a Mac's key: ${test.what}`, async () => {
        await session.evaluate(sendKey, { key: test.key, code: test.code, altKey: true });
        assert.equal(await session.evaluate(menuOpen), test.opens);
      });

    it('an item by the letter it types, wherever the layout puts its key', async () => {
      await session.press('Alt+i');
      // A French keyboard types "a" with the key where an English one has Q.
      await session.evaluate(sendKey, { key: 'a', code: 'KeyQ' });
      assert.deepEqual(await shownOnceSettled(session, watched, ['gbBesiedelung']), ['gbBesiedelung']);
    });

    const focusCases = [
      { what: 'Tab walks the home buttons in tab order, wrapping', keys: ['Tab', 'Tab', 'Tab', 'Tab', 'Tab', 'Tab'],
        visits: ['bTatigkeiten', 'bVerteilung', 'bBeispiel', 'bImpressum', 'bQuellenangaben', 'bAnsiedlung'] },
      { what: 'Shift+Tab walks back', keys: ['Shift+Tab', 'Shift+Tab'], visits: ['bQuellenangaben', 'bImpressum'] },
      { what: 'the arrow keys move among a button\'s siblings', keys: ['ArrowRight', 'ArrowLeft', 'ArrowUp'],
        visits: ['bTatigkeiten', 'bAnsiedlung', 'bQuellenangaben'] },
      { what: 'after a topic opens, Tab starts at "< Zurück"', opens: 'bVerteilung', keys: ['Tab', 'Tab'],
        visits: ['bVertZuruck', 'bKarte1'] },
    ];
    for (const test of focusCases)
      it(`focus: ${test.what}`, async () => {
        if (test.opens) await clickOn(session, `[data-name="${test.opens}"]`);
        const visited = [];
        for (const key of test.keys) {
          await session.press(key);
          visited.push(await session.evaluate(focused));
        }
        assert.deepEqual(visited, test.visits);
      });

    const boxCases = [
      { what: 'Escape answers the question with No', keys: ['Escape'], ends: false },
      { what: 'the N key answers No', keys: ['n'], ends: false },
      { what: 'Tab moves to No, and Enter answers with it', keys: ['Tab', 'Enter'], ends: false, byEnter: true },
      { what: 'Enter answers Yes, then Enter answers OK', keys: ['Enter', 'Enter'], ends: true, byEnter: true },
    ];
    for (const test of boxCases)
      it(`Exit: ${test.what}`, { skip: test.byEnter && !enterClicks(engine) && 'Enter clicks nothing in this driver' }, async () => {
        await session.press('Alt+d');
        await session.press('e');
        await session.waitFor(() => document.querySelector('.box'));
        assert.equal(await session.evaluate(focused), 'Yes', 'Yes is the default');
        for (const key of test.keys) await session.press(key);
        if (test.ends) {
          await session.waitFor(() => !document.querySelector('.box') && document.querySelector('.ended'));
        } else {
          await session.waitFor(() => !document.querySelector('.box'));
          assert.deepEqual(await shownOnceSettled(session, watched, []), []);
        }
        assert.deepEqual(session.errors(), []);
      });
  });
