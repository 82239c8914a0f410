// The typical visit by the real pointer and keyboard, in each engine at the
// window's own size: each step's screens and panels, the information panel
// widened over the strip map, the jump from the Inhalt menu, and Exit
// answered with Escape, which keeps the presentation open. No step may
// leave an error behind.

import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';

import { engineNames, launch } from './index.js';
import { clickOn, pageUrl, rectOf, shownOnceSettled, watched, windowSize } from './page.js';

const control = (name) => `[data-name="${name}"]`;
const button = (name) => (session) => clickOn(session, control(name));
const menu = (title, item) => async (session) => {
  await clickOn(session, `.menu-title${control(title)}`);
  await clickOn(session, `.menu-item${control(item)}`);
};

const steps = [
  { what: 'home', act: async () => {}, shows: [] },
  { what: '"Verteilung"', act: button('bVerteilung'), shows: ['gbVerteilung'] },
  { what: 'map "1"', act: button('bKarte1'), shows: ['gbVerteilung', 'iKarte1'] },
  { what: '"Informationen"', act: button('Button1'), shows: ['gbVerteilung', 'pInformation'] },
  { what: '"Caprivi-Zipfel ->"', act: button('bAdditional'), shows: ['gbVerteilung', 'pInformation'],
    also: async (session) => {
      const panel = await rectOf(session, control('pInformation'));
      const map = await rectOf(session, control('Image3'));
      assert.deepEqual([panel.x, panel.width], [256, 730], 'the information panel widens');
      assert.ok(map.x + map.width <= panel.x + panel.width, 'the strip map lies inside the wide panel');
    } },
  { what: 'the Inhalt menu\'s "-> Beispiel"', act: menu('Bearbeiten1', 'Beispiel1'), shows: ['gbBeispiel'] },
  { what: '"< Zurück"', act: button('bBspZuruck'), shows: [] },
];

for (const engine of engineNames)
  describe(`the typical visit in ${engine}`, () => {
    let session;

    before(async () => {
      session = await launch(engine, windowSize);
      await session.open(pageUrl);
    });
    after(() => session?.close());

    for (const step of steps)
      it(`shows what ${step.what} opens`, async () => {
        await step.act(session);
        assert.deepEqual(await shownOnceSettled(session, watched, step.shows), step.shows);
        if (step.also) await step.also(session);
      });

    it('stays after Exit (Alt+D, E) answered with Escape', async () => {
      await session.press('Alt+d');
      await rectOf(session, `.menu-popup${control('Datei1')}`);
      await session.press('e');
      const question = await session.waitFor(() => {
        const box = document.querySelector('dialog.box[open]');
        return box && box.querySelector('.box-title').textContent;
      });
      assert.equal(question, 'Confirm');
      await session.press('Escape');
      await session.waitFor(() => !document.querySelector('dialog[open]'));
      assert.deepEqual(await shownOnceSettled(session, watched, []), []);
      assert.equal(await session.evaluate(() => document.querySelectorAll('[data-name]').length > 0), true,
        'the window is still there');
    });

    it('left no error behind', () => {
      assert.deepEqual(session.errors(), []);
    });
  });
