// What the page is allowed: no request beyond its own file, no cookie, no
// storage, no script run from a string; and what it tells a screen reader,
// read from Chromium's own accessibility tree.

import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';

import { openBrowser, openPage, pageUrl } from './browser.js';

describe('the page keeps to itself', () => {
  let browser;
  let page;
  let requests;

  before(async () => {
    browser = await openBrowser();
    ({ page, requests } = await openPage(browser));
    // A visit through every screen and overlay, pictures and all.
    for (const [menu, item] of [['Inhalt', '-> Verteilung'], ['Inhalt', '-> Beispiel'], ['Info', 'Quellenangaben']]) {
      await page.getByRole('menuitem', { name: menu, exact: true }).click();
      await page.getByRole('menuitem', { name: item, exact: true }).click();
    }
  });
  after(() => browser.close());

  it('asks for nothing but its own file', async () => {
    // Whatever script might try, the page's policy lets no request out.
    const outcome = await page.evaluate(() => fetch('https://example.invalid/').then(() => 'fetched', () => 'refused'));
    assert.equal(outcome, 'refused');
    assert.deepEqual(requests.filter((url) => !url.startsWith('data:')), [pageUrl]);
  });

  it('sets no cookie and writes no storage', async () => {
    assert.deepEqual(await browser.context.cookies(), []);
    const stored = await page.evaluate(async () => ({
      local: localStorage.length,
      session: sessionStorage.length,
      databases: (await indexedDB.databases()).length,
      caches: (await caches.keys()).length,
    }));
    assert.deepEqual(stored, { local: 0, session: 0, databases: 0, caches: 0 });
  });

  it('runs no script from a string', async () => {
    const outcome = await page.evaluate(() => {
      const script = document.createElement('script');
      script.textContent = 'document.documentElement.dataset.injected = "ran";';
      document.body.append(script);
      return document.documentElement.dataset.injected || 'refused';
    });
    assert.equal(outcome, 'refused');
  });
});

// The unignored nodes of Chromium's accessibility tree, with role and name.
async function accessibilityTree(page) {
  const session = await page.context().newCDPSession(page);
  const { nodes } = await session.send('Accessibility.getFullAXTree');
  await session.detach();
  return nodes.filter((node) => !node.ignored).map((node) => ({
    role: node.role ? node.role.value : '',
    name: node.name ? node.name.value : '',
    description: node.description ? node.description.value : '',
    modal: (node.properties || []).some((p) => p.name === 'modal' && p.value.value === true),
  }));
}

describe('what a screen reader hears', () => {
  let browser;
  let page;

  before(async () => {
    browser = await openBrowser();
    ({ page } = await openPage(browser));
  });
  after(() => browser.close());

  it('has a name for every button, picture, text box and menu item, and no bare number', async () => {
    await page.getByRole('button', { name: 'Verteilung', exact: true }).click();
    const nodes = await accessibilityTree(page);
    const controls = nodes.filter((node) => ['button', 'image', 'textbox', 'menuitem', 'group'].includes(node.role));
    assert.deepEqual(controls.filter((node) => !node.name.trim()), []);
    assert.deepEqual(controls.filter((node) => /^\d+$/.test(node.name)), []);
  });

  // Each numbered button opens the picture it is named after.
  const numbered = ['Karte: Landverteilung 1902', 'Karte: Landverteilung 1911',
    'Diagramm: Bevölkerung um 1902', 'Diagramm: Bevölkerung vor der deutschen Besiedlung'];
  for (const name of numbered)
    it(`"${name}" opens the picture of that name, with a description`, async () => {
      await page.getByRole('button', { name, exact: true }).click();
      const pictures = (await accessibilityTree(page)).filter((node) => node.role === 'image' && node.name === name);
      assert.equal(pictures.length, 1);
      assert.notEqual(pictures[0].description, '');
      await page.getByRole('button', { name, exact: true }).click();
    });

  it('leaves out the drawing: shapes, bevels, the line under the strip\'s name', async () => {
    await page.getByRole('button', { name: 'Informationen', exact: true }).click();
    const nodes = await accessibilityTree(page);
    const drawn = await page.evaluate(() => document.querySelectorAll('.shape, .bevel, .fills').length);
    assert.ok(drawn > 0);
    // The strip map is the one picture on screen; the figures drawn around it are no pictures.
    assert.deepEqual(nodes.filter((node) => ['image', 'graphics-document'].includes(node.role)).map((node) => node.name),
      ['Karte: Caprivi-Zipfel']);
  });

  it('names a button by its caption as it reads now', async () => {
    await page.getByRole('button', { name: 'Caprivi-Zipfel ->', exact: true }).click();
    const buttons = (await accessibilityTree(page)).filter((node) => node.role === 'button').map((node) => node.name);
    assert.ok(buttons.includes('Caprivi-Zipfel <-'));
    assert.ok(!buttons.includes('Caprivi-Zipfel ->'));
    await page.getByRole('button', { name: 'Caprivi-Zipfel <-', exact: true }).click();
    await page.getByRole('button', { name: '< Zurück', exact: true }).click();
  });

  it('hears the Exit question as a modal dialog named by its title', async () => {
    await page.keyboard.press('Alt+d');
    await page.keyboard.press('e');
    await page.getByRole('dialog', { name: 'Confirm' }).waitFor();
    const dialogs = (await accessibilityTree(page)).filter((node) => node.role === 'dialog');
    assert.deepEqual(dialogs.map(({ name, description, modal }) => ({ name, description, modal })),
      [{ name: 'Confirm', description: 'Soll das Programm wirklich beendet werden?', modal: true }]);
    await page.keyboard.press('Escape');
  });
});
