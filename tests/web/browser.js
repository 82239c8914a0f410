// Debian's Chromium, headless, on a fresh profile, with the built page open
// at the window's own size. Every request the page makes is recorded.

import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const pagePath = path.join(root, 'build-web', 'deutsch-quelvarien.html');
export const pageUrl = pathToFileURL(pagePath).href;
export const docsPath = (name) => path.join(root, 'docs', name);

// The window: a 19-pixel menu bar over the 992 x 626 client area.
export const windowSize = { width: 992, height: 645 };
export const menuBarHeight = 19;

export async function openBrowser({ viewport = windowSize, deviceScaleFactor = 1, hasTouch = false, locale } = {}) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'presentation-profile-'));
  const args = [
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    '--no-first-run',
    '--no-default-browser-check',
  ];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: '/usr/bin/chromium',
    headless: true,
    args,
    viewport,
    deviceScaleFactor,
    hasTouch,
    locale,
  });
  return {
    context,
    profile,
    async close() {
      await context.close();
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
}

// Opens the page and waits until the window stands: the first control has
// the focus and every screen is built. Requests and errors are collected.
// With `ownTab`, the page opens in a tab of its own, made at its address,
// as when the file is opened from a file manager: the tab's history holds
// the page alone, so the page may close itself. Else it is reached from the
// blank page a new tab starts with, sized to `viewport` when given (CSS
// pixels; the browser's own size else), with `initScript` run in it before
// any script of the page's when given.
export async function openPage(browser, { ownTab = false, viewport, initScript } = {}) {
  let page;
  if (ownTab) {
    const opened = browser.context.waitForEvent('page');
    const session = await browser.context.newCDPSession(browser.context.pages()[0]);
    await session.send('Target.createTarget', { url: pageUrl });
    page = await opened;
  } else {
    page = await browser.context.newPage();
    if (viewport) await page.setViewportSize(viewport);
    if (initScript) await page.addInitScript(initScript);
  }
  const requests = [];
  const errors = [];
  page.on('request', (request) => requests.push(request.url()));
  page.on('pageerror', (error) => errors.push(error.message));
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(message.text());
  });
  if (!ownTab) await page.goto(pageUrl);
  await page.waitForFunction(() => document.documentElement.dataset.built === 'all'
    && document.activeElement && document.activeElement.dataset.name);
  return { page, requests, errors };
}

// The name of the control that has the focus ('' for none).
export function focusedName(page) {
  return page.evaluate(() => {
    const control = document.activeElement && document.activeElement.closest('[data-name]');
    return control ? control.dataset.name : '';
  });
}

// Whether the control of a name is on screen (it and its containers shown).
export function shown(page, name) {
  return page.evaluate((wanted) => {
    const control = document.querySelector(`[data-name="${wanted}"]`);
    return Boolean(control) && control.checkVisibility();
  }, name);
}

// The screens, overlays and content panels a visitor can open.
export const watched = [
  'gbBesiedelung', 'gbTatigkeiten', 'gbBeispiel', 'gbVerteilung', 'pImpressum', 'pQuellen',
  'iKarte1', 'iKarte2', 'pDiagramm1', 'pDiagramm2', 'pInformation',
  'pBerufe', 'pFarmer', 'pHandler', 'pBiographie', 'pFoto', 'pBesiedlung', 'pLeben',
];

// The names of the controls of some names that are on screen.
export async function shownOf(page, names) {
  const result = [];
  for (const name of names) if (await shown(page, name)) result.push(name);
  return result;
}
