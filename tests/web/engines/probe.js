// Run by hand: node engines/probe.js [engine...]
// Opens the built page in each engine at the window's own size, clicks
// "Verteilung", opens the Datei menu by Alt+D, and prints what it saw.

import { pageUrl, windowSize } from '../browser.js';
import { engineNames, launch } from './index.js';

for (const engine of process.argv.slice(2).length ? process.argv.slice(2) : engineNames) {
  const started = Date.now();
  const session = await launch(engine, windowSize);
  const launched = Date.now() - started;
  try {
    await session.open(pageUrl);
    console.log(`${engine}: launched in ${launched} ms, ready after ${Date.now() - started} ms`);
    console.log('  title:', await session.evaluate(() => document.title));

    const box = await session.evaluate((selector) => {
      const { x, y, width, height } = document.querySelector(selector).getBoundingClientRect();
      return { x: x + width / 2, y: y + height / 2 };
    }, '[data-name="bVerteilung"]');
    await session.click(box.x, box.y);
    const shown = (name) => document.querySelector(`[data-name="${name}"]`).checkVisibility();
    console.log('  "Verteilung" shows gbVerteilung:', await session.evaluate(shown, 'gbVerteilung'));

    await session.press('Alt+d');
    const menuOpen = () => [...document.querySelectorAll('.menu-popup')].some((menu) => menu.checkVisibility());
    console.log('  Alt+D opens a menu:', await session.evaluate(menuOpen));
    await session.press('Escape');
    console.log('  Escape closes it:', !(await session.evaluate(menuOpen)));

    const png = await session.screenshot();
    console.log(`  screenshot: ${png.readUInt32BE(16)} x ${png.readUInt32BE(20)} pixels`);
    console.log('  errors:', session.errors());
  } finally {
    await session.close();
  }
}
