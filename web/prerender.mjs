// Takes the home screen at rest from the page made without a first frame,
// in Debian's Chromium, headless, at the window's own size and one device
// pixel per CSS pixel, for web/bundle.py to write into the file ahead of
// its script: the first frame then needs neither the core nor any
// measuring of text.
//
//     node web/prerender.mjs PAGE.html FIRST_FRAME.json
//
// What it writes: the markup of the window as it stands once the core has
// built it and its script rests (the controls hidden then left out, each
// picture's canvas as the picture it holds, the focused button marked),
// every place the script gave an element as a rule of the style instead
// (the page's policy admits no style in the markup), and the title.

import fs from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

// playwright-core is the browser tests' (tests/web/package.json, pinned).
const here = path.dirname(fileURLToPath(import.meta.url));
const { chromium } = createRequire(path.join(here, '../tests/web/package.json'))('playwright-core');

const [pagePath, outPath] = process.argv.slice(2);
if (!pagePath || !outPath) {
  console.error('usage: node web/prerender.mjs PAGE.html FIRST_FRAME.json');
  process.exit(2);
}

const args = ['--disable-background-networking', '--disable-component-update', '--no-first-run'];
if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', headless: true, args });
try {
  const page = await browser.newPage({ viewport: { width: 992, height: 645 }, deviceScaleFactor: 1 });
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  page.on('console', (message) => { if (message.type() === 'error') errors.push(message.text()); });
  await page.goto(pathToFileURL(path.resolve(pagePath)).href);
  await page.waitForFunction(() => document.documentElement.dataset.built === 'all'
    && document.documentElement.dataset.pictures === 'drawn', null, { timeout: 30000 });
  if (errors.length) throw new Error(`the page reported: ${errors.join('; ')}`);
  const firstFrame = await page.evaluate(() => {
    const live = document.querySelector('.stage');
    const frame = live.querySelector('.window');
    if (frame.style.transform) throw new Error('the window is scaled: the viewport is not its size');
    const focused = document.activeElement;
    focused.classList.add('focused-at-start');
    const stage = live.cloneNode(true);
    focused.classList.remove('focused-at-start');

    // The pictures on screen as the pixels their canvases hold.
    const canvases = [...live.querySelectorAll('canvas')];
    [...stage.querySelectorAll('canvas')].forEach((canvas, i) => {
      if (canvas.closest('[hidden]')) return;
      const image = document.createElement('img');
      image.className = canvas.className;
      image.style.cssText = canvas.style.cssText;
      image.alt = '';
      image.decoding = 'sync';
      image.src = canvases[i].toDataURL('image/png');
      canvas.replaceWith(image);
    });
    for (const hidden of stage.querySelectorAll('[hidden], .tooltip')) hidden.remove();

    // Text the script put in as several pieces side by side (a caption
    // with its access key adds each letter on its own) is shaped piece by
    // piece, which moves the letters after it by fractions of a pixel; the
    // markup would join them into one, so each piece keeps a span of its own.
    const walker = document.createTreeWalker(stage, NodeFilter.SHOW_TEXT);
    const pieces = [];
    for (let text = walker.nextNode(); text; text = walker.nextNode()) {
      const next = text.nextSibling;
      const previous = text.previousSibling;
      if (next?.nodeType === Node.TEXT_NODE || previous?.nodeType === Node.TEXT_NODE) pieces.push(text);
    }
    for (const text of pieces) {
      const span = document.createElement('span');
      text.replaceWith(span);
      span.append(text);
    }

    // The places and looks the script set, as rules of the style; one
    // rule for each different set.
    const rules = new Map();
    for (const element of [stage, ...stage.querySelectorAll('*')]) {
      if (element.hasAttribute('data-name')) element.dataset.for = element.dataset.name;
      for (const name of ['id', 'role', 'data-name', 'aria-label', 'aria-description', 'aria-haspopup',
        'aria-expanded', 'aria-keyshortcuts', 'aria-hidden'])
        element.removeAttribute(name);
      if (element === stage || !element.hasAttribute('style')) continue;
      const declarations = [];
      for (let i = 0; i < element.style.length; ++i) {
        const property = element.style[i];
        declarations.push(`${property}: ${element.style.getPropertyValue(property)} !important`);
      }
      const text = declarations.join('; ');
      if (!rules.has(text)) rules.set(text, `f${rules.size}`);
      element.removeAttribute('style');
      element.classList.add(rules.get(text));
    }
    stage.removeAttribute('style');
    stage.className = 'stage first-frame';
    stage.hidden = true;
    stage.setAttribute('aria-hidden', 'true');
    stage.dataset.width = parseInt(frame.style.width, 10);
    stage.dataset.height = parseInt(frame.style.height, 10);

    const root = document.documentElement.style;
    const scheme = [];
    for (let i = 0; i < root.length; ++i) scheme.push(`${root[i]}: ${root.getPropertyValue(root[i])}`);
    const style = [`:root { ${scheme.join('; ')} }`,
      ...[...rules].map(([text, name]) => `.first-frame .${name} { ${text} }`)].join('\n');
    return { markup: stage.outerHTML, style: `\n/* The first frame's places. */\n${style}\n`, title: document.title };
  });
  fs.writeFileSync(outPath, JSON.stringify(firstFrame));
} finally {
  await browser.close();
}
