// Chromium (Blink): Debian's chromium, headless, through playwright-core,
// on the same fresh profile and flags as the Chromium-only tests.

import { openBrowser } from '../browser.js';

export async function launchChromium({ width, height, ratio, locale }, report) {
  const browser = await openBrowser({ viewport: { width, height }, deviceScaleFactor: ratio, locale });
  let page;
  try {
    page = browser.context.pages()[0] || await browser.context.newPage();
  } catch (error) {
    await browser.close();
    throw error;
  }
  return {
    // Playwright's screenshot is at device pixels: 1984 x 1290 for a
    // 992 x 645 viewport at ratio 2.
    ...pageMethods(page, report, (error) => `${error.name}: ${error.message}`),
    key: (modifiers, key) => page.keyboard.press([...modifiers, key].join('+')),
    // Playwright's own checks: the element visible, stable, enabled and
    // the one the click would hit; it retries until the timeout, then
    // throws.
    clickElement: (selector) => page.locator(selector).first().click({ timeout: 5000 }),
    // The context keeps its device pixel ratio.
    resize: (width, height) => page.setViewportSize({ width, height }),
    screenshot: () => page.screenshot(),
    close: () => browser.close(),
  };
}

// What Playwright's page and puppeteer's have alike: the page's errors
// reported as they come (each library's message of an uncaught error in
// the form `errorText` gives), its scripts, its address and the mouse.
export function pageMethods(page, report, errorText) {
  page.on('pageerror', (error) => report(errorText(error)));
  page.on('console', (message) => {
    if (message.type() === 'error') report(message.text());
  });
  return {
    screenshotIsDevicePixels: true,
    evaluate: (expression) => page.evaluate(expression),
    goto: (url) => page.goto(url),
    async pointer(x, y, buttonSteps) {
      await page.mouse.move(x, y);
      for (const step of buttonSteps) await (step === 'down' ? page.mouse.down() : page.mouse.up());
    },
  };
}
