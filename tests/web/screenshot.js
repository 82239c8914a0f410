// Renders the README's picture of the page: the 1902 map of "Verteilung"
// in a 1920 × 1080 viewport, as on a projector in full screen. Run after
// scripts/build-web:
//
//   (cd tests/web && node screenshot.js)

import fs from 'node:fs';

import { docsPath, openBrowser, openPage } from './browser.js';

const browser = await openBrowser({ viewport: { width: 1920, height: 1080 } });
try {
  const { page } = await openPage(browser);
  await page.getByRole('button', { name: 'Verteilung', exact: true }).click();
  await page.getByRole('button', { name: 'Karte: Landverteilung 1902', exact: true }).click();
  fs.mkdirSync(docsPath('web'), { recursive: true });
  await page.screenshot({ path: docsPath('web/verteilung-karte-1902-1920x1080.png') });
} finally {
  await browser.close();
}
