// The typical visit with the real mouse: each step's screens and panels,
// then Exit answered No, and Yes then OK, which closes the page. A page
// the browser does not let close itself says instead that the
// presentation has ended, and starts it again on request.

import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';

import { openBrowser, openPage, shownOf, watched } from './browser.js';

const button = (name) => async (page) => page.getByRole('button', { name, exact: true }).click();
const menu = (title, item) => async (page) => {
  await page.getByRole('menuitem', { name: title, exact: true }).click();
  await page.getByRole('menuitem', { name: item, exact: true }).click();
};

const steps = [
  { what: 'home', act: async () => {}, shows: [] },
  { what: '"Verteilung"', act: button('Verteilung'), shows: ['gbVerteilung'] },
  { what: 'map "1"', act: button('Karte: Landverteilung 1902'), shows: ['gbVerteilung', 'iKarte1'] },
  { what: '"Informationen"', act: button('Informationen'), shows: ['gbVerteilung', 'pInformation'] },
  { what: '"Caprivi-Zipfel ->"', act: button('Caprivi-Zipfel ->'), shows: ['gbVerteilung', 'pInformation'] },
  { what: 'the menu\'s "-> Beispiel"', act: menu('Inhalt', '-> Beispiel'), shows: ['gbBeispiel'] },
  { what: '"< Zurück"', act: button('< Zurück'), shows: [] },
];

describe('the typical visit', () => {
  let browser;
  let page;
  let errors;

  before(async () => {
    browser = await openBrowser();
    ({ page, errors } = await openPage(browser, { ownTab: true }));
  });
  after(() => browser.close());

  for (const step of steps)
    it(`shows what ${step.what} opens`, async () => {
      await step.act(page);
      assert.deepEqual(await shownOf(page, watched), step.shows);
    });

  it('left the information panel wide, its strip map in view', async () => {
    await button('Verteilung')(page);
    await button('Informationen')(page);
    const panel = await page.locator('[data-name="pInformation"]').boundingBox();
    const map = await page.locator('[data-name="Image3"]').boundingBox();
    assert.deepEqual([panel.x, panel.width], [256, 730]);
    assert.ok(map.x + map.width <= panel.x + panel.width, 'the strip map lies inside the wide panel');
    assert.equal(await page.getByRole('button', { name: 'Caprivi-Zipfel <-', exact: true }).count(), 1);
    await button('< Zurück')(page);
  });

  it('stays after Exit answered "No"', async () => {
    await menu('Datei', 'Exit')(page);
    const confirm = page.getByRole('dialog', { name: 'Confirm' });
    await confirm.waitFor();
    await confirm.getByRole('button', { name: 'No' }).click();
    await confirm.waitFor({ state: 'detached' });
    assert.deepEqual(await shownOf(page, watched), []);
    assert.equal(page.isClosed(), false);
  });

  it('closes after Exit answered "Yes", then "OK"', async () => {
    await menu('Datei', 'Exit')(page);
    await page.getByRole('dialog', { name: 'Confirm' }).getByRole('button', { name: 'Yes' }).click();
    const notice = page.getByRole('dialog', { name: 'Information' });
    await notice.waitFor();
    const closed = page.waitForEvent('close');
    // The page may be gone before the browser acknowledges the click that
    // closed it: that is the one way the click may fail.
    const click = notice.getByRole('button', { name: 'OK' }).click().then(() => null, (error) => error);
    await closed;
    const failure = await click;
    assert.ok(failure === null || /has been closed/.test(failure.message), failure?.message);
    assert.deepEqual(errors, []);
  });
});

describe('the end where the page may not close itself', () => {
  let browser;
  let page;

  before(async () => {
    browser = await openBrowser();
    ({ page } = await openPage(browser));
  });
  after(() => browser.close());

  it('says the presentation has ended, and starts it again', async () => {
    await page.keyboard.press('Alt+d');
    await page.keyboard.press('e');
    await page.getByRole('dialog', { name: 'Confirm' }).waitFor();
    await page.keyboard.press('Enter');
    await page.getByRole('dialog', { name: 'Information' }).waitFor();
    await page.keyboard.press('Enter');
    await page.getByRole('status').filter({ hasText: 'Die Präsentation ist beendet.' }).waitFor();
    assert.equal(await page.locator('[data-name]').count(), 0, 'the window is gone');
    await page.getByRole('button', { name: 'Neu starten' }).click();
    await page.waitForFunction(() => document.documentElement.dataset.built === 'all'
      && document.activeElement && document.activeElement.dataset.name === 'bAnsiedlung');
  });
});
