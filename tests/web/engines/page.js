// What the checks of the page ask of it in any engine, through a session
// of index.js.

import { until } from './processes.js';

export { pageUrl, watched, windowSize } from '../browser.js';

// The names among `names` whose controls are on screen (each and its
// containers shown), in the order given.
export function shownOf(session, names) {
  return session.evaluate((wanted) => wanted.filter((name) => {
    const control = document.querySelector(`[data-name="${name}"]`);
    return Boolean(control) && control.checkVisibility();
  }), names);
}

// Waits until exactly `expected` of `names` are shown, and answers what is
// shown then (or at the deadline, for the check to report the difference).
export async function shownOnceSettled(session, names, expected, { timeout = 5000 } = {}) {
  let shown;
  try {
    await until(async () => JSON.stringify(shown = await shownOf(session, names)) === JSON.stringify(expected),
      { timeout, what: `${expected.join(', ') || 'nothing'} to be shown` });
  } catch (error) {
    if (!/^timed out/.test(error.message)) throw error;
  }
  return shown;
}

// The viewport CSS pixel rectangle of the first element matching a
// selector, once it is shown.
export async function rectOf(session, selector, { timeout = 5000 } = {}) {
  return session.waitFor((wanted) => {
    const element = document.querySelector(wanted);
    if (!element || !element.checkVisibility()) return null;
    const { x, y, width, height } = element.getBoundingClientRect();
    return { x, y, width, height };
  }, selector, { timeout });
}

// The real pointer clicks the middle of the element once it is shown.
export async function clickOn(session, selector) {
  const { x, y, width, height } = await rectOf(session, selector);
  await session.click(x + width / 2, y + height / 2);
}
