// Firefox (Gecko): Debian's firefox-esr, headless, through puppeteer-core
// over WebDriver BiDi (Firefox's own remote agent; no driver program), on
// a fresh profile that makes no connection of its own.

import puppeteer from 'puppeteer-core';

import { pageMethods } from './chromium.js';
import { makeFolder, removeFolder } from './processes.js';

export const firefoxPath = '/usr/bin/firefox-esr';

// On top of the preferences puppeteer writes into every profile (no
// updates, no safe browsing, no telemetry, no first-run pages): no
// background service reaches out, and what still tries stays on this
// machine and fails at once. Requests go to a SOCKS proxy on a closed
// local port, the DNS lookups with them; and every host name resolves to
// this machine without asking a DNS server, for the connections that go
// round the proxy (Firefox's remote settings did, looking up
// firefox.settings.services.mozilla.com, whatever the profile says).
const quietPrefs = {
  'app.update.auto': false,
  'app.update.enabled': false,
  'browser.discovery.enabled': false,
  'browser.newtabpage.activity-stream.feeds.section.topstories': false,
  'browser.newtabpage.activity-stream.feeds.snippets': false,
  'browser.newtabpage.activity-stream.telemetry': false,
  'browser.ping-centre.telemetry': false,
  'browser.region.network.url': '',
  'browser.region.update.enabled': false,
  'browser.safebrowsing.provider.google4.updateURL': '',
  'browser.safebrowsing.provider.mozilla.updateURL': '',
  'captivedetect.canonicalURL': '',
  'datareporting.policy.firstRunURL': '',
  'dom.push.connection.enabled': false,
  'extensions.blocklist.enabled': false,
  'extensions.systemAddon.update.enabled': false,
  'geo.provider.network.url': '',
  'media.gmp-gmpopenh264.enabled': false,
  'network.captive-portal-service.enabled': false,
  'network.connectivity-service.enabled': false,
  'network.dns.disablePrefetch': true,
  'network.dns.native-is-localhost': true,
  'network.predictor.enabled': false,
  'network.prefetch-next': false,
  'network.proxy.type': 1,
  'network.proxy.socks': '127.0.0.1',
  'network.proxy.socks_port': 9,
  'network.proxy.socks_remote_dns': true,
  'network.trr.mode': 5,
  'security.OCSP.enabled': 0,
  'security.remote_settings.crlite_filters.enabled': false,
  'services.settings.poll_interval': 86400 * 365,
  'services.sync.engine.addons': false,
  'toolkit.telemetry.enabled': false,
  'toolkit.telemetry.server': '',
  'toolkit.telemetry.unified': false,
};

export async function launchFirefox({ width, height, ratio, locale }, report) {
  const profile = makeFolder('presentation-firefox-');
  const prefs = { ...quietPrefs };
  // navigator.language is the first of the accepted languages.
  if (locale) Object.assign(prefs, { 'intl.accept_languages': locale, 'intl.locale.requested': locale });
  let browser;
  try {
    // Headless Firefox takes puppeteer's keys (Alt+D arrives with altKey
    // set and opens the page's menu) and pointer: no display is needed.
    // Its keys run no button's own action, though: Enter or Space on a
    // focused button clicks nothing there (the page reports that it has
    // no focus, headless or in a window under openbox alike).
    browser = await puppeteer.launch({
      browser: 'firefox',
      executablePath: firefoxPath,
      headless: true,
      userDataDir: profile,
      extraPrefsFirefox: prefs,
      defaultViewport: null,
    });
  } catch (error) {
    removeFolder(profile);
    throw error;
  }
  const close = async () => {
    try {
      await browser.close();
    } finally {
      removeFolder(profile);
    }
  };
  try {
    const page = (await browser.pages())[0] || await browser.newPage();
    await page.setViewport({ width, height, deviceScaleFactor: ratio });
    return {
      // At device pixels: 1984 x 1290 for a 992 x 645 viewport at ratio 2.
      // (puppeteer's message of an uncaught error starts with its name.)
      ...pageMethods(page, report, (error) => error.message),
      // puppeteer presses one key at a time: the modifiers are held
      // around it. Over BiDi it knows the space bar only as ' '.
      async key(modifiers, key) {
        for (const modifier of modifiers) await page.keyboard.down(modifier);
        try {
          await page.keyboard.press(key === 'Space' ? ' ' : key);
        } finally {
          for (const modifier of [...modifiers].reverse()) await page.keyboard.up(modifier);
        }
      },
      // puppeteer scrolls the element into view and clicks the centre of
      // its reported box; it throws when the element has no box (hidden)
      // or is no element.
      async clickElement(selector) {
        const element = await page.$(selector);
        if (!element) throw new Error(`no element matches ${selector}`);
        try {
          await element.click();
        } finally {
          await element.dispose();
        }
      },
      resize: (width, height) => page.setViewport({ width, height, deviceScaleFactor: ratio }),
      screenshot: async () => Buffer.from(await page.screenshot()),
      close,
    };
  } catch (error) {
    await close();
    throw error;
  }
}
