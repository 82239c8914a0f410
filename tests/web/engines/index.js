// The page in the three engines its visitors use, behind one interface, so
// that a check is written once and run in each:
//
//   chromium  Debian's chromium, headless, through playwright-core
//   firefox   Debian's firefox-esr, headless, through puppeteer-core
//             (WebDriver BiDi)
//   webkit    WebKitGTK's MiniBrowser in a window on an X display (a
//             private Xvfb with openbox of its own), through
//             WebKitWebDriver (W3C WebDriver)
//
//   const session = await launch('webkit', { width: 992, height: 645 });
//   try {
//     await session.open(pageUrl);
//     await session.press('Alt+d');
//     assert.deepEqual(session.errors(), []);
//   } finally {
//     await session.close();
//   }
//
// Every input is real: trusted events that the engine's own input path
// delivers, at viewport CSS pixel coordinates (rounded to whole pixels in
// every engine, as Firefox's and WebKit's protocols take integers).

import { launchChromium } from './chromium.js';
import { launchFirefox } from './firefox.js';
import { parseKeys } from './keys.js';
import { until } from './processes.js';
import { launchWebKit } from './webkit.js';

export const engineNames = ['chromium', 'firefox', 'webkit'];

const launchers = { chromium: launchChromium, firefox: launchFirefox, webkit: launchWebKit };

// The window stands: every screen is built and the first control has the
// focus.
export const pageReady = () => document.documentElement.dataset.built === 'all'
  && document.activeElement && document.activeElement.dataset.name;

// `room` is the largest viewport the session will be resized to (WebKit
// sizes its private screen by it); the viewport asked for unless given.
export async function launch(engine, { width, height, ratio = 1, locale, room } = {}) {
  const launcher = launchers[engine];
  if (!launcher) throw new Error(`no engine "${engine}"; the engines are ${engineNames.join(', ')}`);
  if (!Number.isInteger(width) || !Number.isInteger(height)) throw new Error('launch: width and height are whole CSS pixels');
  const errors = [];
  const driver = await launcher({ width, height, ratio, locale, room: room || { width, height } }, (text) => errors.push(text));
  const session = new Session(engine, ratio, driver, errors);
  try {
    await session.checkViewport(width, height, locale);
  } catch (error) {
    await session.close();
    throw error;
  }
  return session;
}

class Session {
  #driver;
  #errors;
  #closed = false;

  constructor(engine, ratio, driver, errors) {
    this.engine = engine;
    this.ratio = ratio;
    this.screenshotIsDevicePixels = driver.screenshotIsDevicePixels;
    this.#driver = driver;
    this.#errors = errors;
  }

  // The viewport resized to width x height CSS pixels at the same ratio,
  // within the room given to launch(); checked as launch() checks it. The
  // page is best loaded again after it.
  async resize(width, height) {
    if (!Number.isInteger(width) || !Number.isInteger(height)) throw new Error('resize: width and height are whole CSS pixels');
    await this.#driver.resize(width, height);
    await this.checkViewport(width, height);
  }

  // Throws unless the page sees the viewport, the ratio and the language
  // asked for.
  async checkViewport(width, height, locale) {
    const measured = await this.evaluate(() => ({
      width: innerWidth, height: innerHeight, ratio: devicePixelRatio, language: navigator.language,
    }));
    const wanted = { width, height, ratio: this.ratio, language: locale || measured.language };
    if (JSON.stringify(measured) !== JSON.stringify(wanted))
      throw new Error(`${this.engine}: asked for ${JSON.stringify(wanted)}, the page sees ${JSON.stringify(measured)}`);
  }

  // Loads the page and waits until `ready`, run in the page, answers
  // truthy. The errors of the load and after are kept from here on.
  async open(url, { ready = pageReady, timeout = 30000 } = {}) {
    this.#errors.length = 0;
    await this.#driver.goto(url);
    await this.waitFor(ready, undefined, { timeout });
  }

  // Runs `fn` in the page with the arguments (as JSON), waits for the
  // promise it may return, and answers its result through JSON: undefined
  // stays undefined, a Date becomes its text, an element {}.
  async evaluate(fn, ...args) {
    const source = String(fn);
    const answer = JSON.parse(await this.#driver.evaluate(`(async () => {
      try {
        return JSON.stringify({ value: await (${source}).apply(null, ${JSON.stringify(args)}) });
      } catch (error) {
        return JSON.stringify({ failed: error instanceof Error ? error.name + ': ' + error.message : String(error) });
      }
    })()`));
    await this.#collect();
    if ('failed' in answer) throw new Error(`${this.engine}: ${source} threw in the page: ${answer.failed}`);
    return answer.value;
  }

  // Runs `fn(arg)` in the page until it answers truthy, and answers that.
  async waitFor(fn, arg, { timeout = 5000 } = {}) {
    let last;
    try {
      return await until(async () => (last = await this.evaluate(fn, arg)), { timeout, what: 'the page' });
    } catch (error) {
      if (!/^timed out/.test(error.message)) throw error;
      throw new Error(`${this.engine}: waited ${timeout} ms for ${String(fn)}${arg === undefined ? '' : ` with ${JSON.stringify(arg)}`}; `
        + `it last answered ${JSON.stringify(last)}`);
    }
  }

  // The pointer moves to (x, y), presses and releases the left button.
  async click(x, y) {
    await this.#pointer(x, y, ['down', 'up']);
  }

  async move(x, y) {
    await this.#pointer(x, y, []);
  }

  // The pointer moves to (x, y) and presses the left button, or lets it go.
  async mouseDown(x, y) {
    await this.#pointer(x, y, ['down']);
  }

  async mouseUp(x, y) {
    await this.#pointer(x, y, ['up']);
  }

  async #pointer(x, y, buttonSteps) {
    await this.#driver.pointer(Math.round(x), Math.round(y), buttonSteps);
    await this.#collect();
  }

  // A key with its modifiers held around it: 'Alt+d', 'Shift+Tab', 'Space'.
  // (WebKitGTK names Shift+Tab's key "Unidentified", its code "Tab", for
  // this press as for a real keyboard's on X.)
  async press(combo) {
    const { modifiers, key } = parseKeys(combo);
    await this.#driver.key(modifiers, key);
    await this.#collect();
  }

  // The driver's own click on the first element the selector matches, at
  // the middle of the rectangle the engine reports for it; throws when the
  // driver refuses. What each refuses: Chromium (Playwright) an element
  // hidden, moving, disabled or under another, after retrying for 5 s;
  // Firefox (puppeteer) only an element without a box, at once (a covered
  // one is clicked through whatever lies on top); WebKit (WebDriver) a
  // hidden one ("element not interactable") and a covered one ("element
  // click intercepted"), at once.
  async clickElement(selector) {
    try {
      await this.#driver.clickElement(selector);
    } catch (error) {
      throw new Error(`${this.engine} refused to click ${selector}: ${error.message}`, { cause: error });
    }
    await this.#collect();
  }

  // The viewport as PNG. screenshotIsDevicePixels says whether it is at
  // device pixels (1984 x 1290 for 992 x 645 at ratio 2); it is in each of
  // the three engines here. It is taken once the page has painted what it
  // has done: WebKitGTK's driver gives the last frame it has, which may be
  // from before the last input.
  async screenshot() {
    await this.evaluate(() => new Promise((painted) => requestAnimationFrame(() => requestAnimationFrame(painted))));
    return this.#driver.screenshot();
  }

  // The texts of the page's uncaught errors and console errors since open.
  errors() {
    return [...this.#errors];
  }

  async close() {
    if (this.#closed) return;
    this.#closed = true;
    await this.#driver.close();
  }

  async #collect() {
    if (this.#driver.collect) await this.#driver.collect();
  }
}
