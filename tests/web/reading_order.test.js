// The heading of "Besiedlung" is set to read right to left: under a locale
// written that way (the browser's language) it does, and keeps its right
// edge; elsewhere it reads and aligns like the other headings.

import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { openBrowser, openPage } from './browser.js';

const locales = [
  { locale: 'de-DE', rightToLeft: false },
  { locale: 'ar-EG', rightToLeft: true },
  { locale: 'he-IL', rightToLeft: true },
];

describe('the heading set to read right to left', () => {
  const rightEdges = new Map();

  for (const { locale, rightToLeft } of locales)
    it(`reads ${rightToLeft ? 'right to left' : 'left to right'} under ${locale}`, async () => {
      const browser = await openBrowser({ locale });
      try {
        const { page } = await openPage(browser);
        await page.getByRole('button', { name: 'Ansiedlung', exact: true }).click();
        await page.getByRole('button', { name: 'Besiedlung', exact: true }).click();
        const heading = (name) => page.locator(`[data-name="${name}"]`).evaluate((label) => {
          const text = label.querySelector('.text-line').getBoundingClientRect();
          return { direction: getComputedStyle(label).direction, right: label.getBoundingClientRect().right, textRight: text.right };
        });
        const besiedlung = await heading('Label12');
        assert.equal(besiedlung.direction, rightToLeft ? 'rtl' : 'ltr');
        assert.ok(Math.abs(besiedlung.textRight - besiedlung.right) <= 1, 'the text fills the label to its right edge');
        rightEdges.set(locale, besiedlung.right);
        assert.equal(rightEdges.get(locales[0].locale), besiedlung.right, 'the right edge as under a locale read left to right');

        await page.getByRole('button', { name: 'Lebensumstände', exact: true }).click();
        assert.equal((await heading('Label13')).direction, 'ltr', 'the other headings read left to right');
      } finally {
        await browser.close();
      }
    });
});
