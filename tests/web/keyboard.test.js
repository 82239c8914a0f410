// The keyboard alone: the menu by its access keys, the focus order of Tab,
// Shift+Tab and the arrow keys, Enter on a button, and the Exit boxes'
// default and Escape buttons.

import assert from 'node:assert/strict';
import { after, before, beforeEach, describe, it } from 'node:test';

import { focusedName, openBrowser, openPage, shownOf, watched } from './browser.js';


async function press(page, keys) {
  for (const key of keys) await page.keyboard.press(key);
}

describe('the keyboard', () => {
  let browser;
  let page;

  before(async () => {
    browser = await openBrowser();
  });
  after(() => browser.close());
  beforeEach(async () => {
    if (page) await page.close();
    ({ page } = await openPage(browser));
  });

  const menuCases = [
    { what: 'Alt+I B opens the example screen', keys: ['Alt+i', 'b'], shows: ['gbBeispiel'] },
    { what: 'Alt+I and the arrows choose the third jump', keys: ['Alt+i', 'ArrowDown', 'ArrowDown', 'Enter'],
      shows: ['gbBeispiel'] },
    { what: 'Alt+D R brings back the home screen', before: ['Enter'], keys: ['Alt+d', 'r'], shows: [] },
    { what: 'Alt+N Q opens the sources', keys: ['Alt+n', 'q'], shows: ['pQuellen'] },
    { what: 'Alt+N B opens the Info box', keys: ['Alt+n', 'b'], shows: ['pImpressum'] },
    { what: 'Alt+I then Escape runs nothing', keys: ['Alt+i', 'Escape'], shows: [], focus: 'bAnsiedlung' },
    { what: 'Alt+D then Right opens the next menu', keys: ['Alt+d', 'ArrowRight', 'v'], shows: ['gbVerteilung'] },
  ];
  for (const test of menuCases)
    it(`menu: ${test.what}`, async () => {
      await press(page, test.before || []);
      await press(page, test.keys);
      assert.deepEqual(await shownOf(page, watched), test.shows);
      if (test.focus) assert.equal(await focusedName(page), test.focus);
    });

  const focusCases = [
    { what: 'Tab walks the home buttons in tab order, wrapping',
      keys: ['Tab', 'Tab', 'Tab', 'Tab', 'Tab', 'Tab'],
      visits: ['bTatigkeiten', 'bVerteilung', 'bBeispiel', 'bImpressum', 'bQuellenangaben', 'bAnsiedlung'] },
    { what: 'Shift+Tab walks back', keys: ['Shift+Tab', 'Shift+Tab'], visits: ['bQuellenangaben', 'bImpressum'] },
    { what: 'the arrow keys move among a button\'s siblings, wrapping', keys: ['ArrowRight', 'ArrowLeft', 'ArrowUp'],
      visits: ['bTatigkeiten', 'bAnsiedlung', 'bQuellenangaben'] },
    { what: 'after a topic opens, no control has the focus; Tab starts at "< Zurück"',
      before: ['Tab', 'Tab', 'Enter'], keys: ['Tab', 'Tab'], visits: ['bVertZuruck', 'bKarte1'], none: true },
    { what: 'in the sources, Tab goes from the list to "X"', before: ['Alt+n', 'q'], keys: ['Tab', 'Tab'],
      visits: ['Memo1', 'bQuellenschliess'], none: true },
    { what: 'in the Info box, "X" is the only stop', before: ['Alt+n', 'b'], keys: ['Tab', 'Tab'],
      visits: ['bImpressumschliess', 'bImpressumschliess'], none: true },
  ];
  for (const test of focusCases)
    it(`focus: ${test.what}`, async () => {
      await press(page, test.before || []);
      if (test.none) assert.equal(await focusedName(page), '', 'no control has the focus');
      const visited = [];
      for (const key of test.keys) {
        await page.keyboard.press(key);
        visited.push(await focusedName(page));
      }
      assert.deepEqual(visited, test.visits);
    });

  it('a memo keeps its text against typing, cutting and deleting, its caret at the start', async () => {
    await press(page, ['Alt+n', 'q', 'Tab']);
    const memo = page.locator('[data-name="Memo1"] textarea');
    const before = await memo.inputValue();
    assert.equal(await memo.evaluate((area) => [document.activeElement === area, area.selectionStart].join()), 'true,0');
    await press(page, ['x', 'Enter', 'Delete', 'Backspace', 'Control+v', 'Control+x', 'Control+a', 'Delete']);
    // Text put in as an input method or a paste puts it.
    await page.keyboard.insertText('eingefügt');
    assert.equal(await memo.inputValue(), before);
    const node = await page.locator('[data-name="Memo1"] textarea').ariaSnapshot();
    assert.match(node, /textbox "Quellenangaben"/);
    assert.equal(await memo.getAttribute('aria-readonly'), 'true');
  });

  it('Enter on the focused button clicks it, and Space too', async () => {
    await page.keyboard.press('Enter');
    assert.deepEqual(await shownOf(page, watched), ['gbBesiedelung']);
    await press(page, ['Tab', 'Tab', 'Space']);
    assert.deepEqual(await shownOf(page, watched), ['gbBesiedelung', 'pBesiedlung']);
  });

  const boxCases = [
    { what: 'Escape answers the question with No', keys: ['Escape'], ends: false },
    { what: 'the N key answers No', keys: ['n'], ends: false },
    { what: 'Enter answers Yes, then Escape answers OK', keys: ['Enter', 'Escape'], ends: true },
    { what: 'Tab moves to No, and Enter answers with it', keys: ['Tab', 'Enter'], ends: false },
  ];
  for (const test of boxCases)
    it(`Exit: ${test.what}`, async () => {
      await press(page, ['Alt+d', 'e']);
      const confirm = page.getByRole('dialog', { name: 'Confirm' });
      await confirm.waitFor();
      assert.equal(await focusedName(page), '', 'the box has the focus, no control of the window');
      assert.equal(await page.evaluate(() => document.activeElement.textContent), 'Yes', 'Yes is the default');
      await press(page, test.keys);
      await confirm.waitFor({ state: 'detached' });
      await page.getByRole('dialog').waitFor({ state: 'detached' });
      const ended = await page.getByRole('status').count();
      assert.equal(ended === 1, test.ends);
    });
});
