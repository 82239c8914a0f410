// The page in Debian's Chromium, headless, against a minimal page of the
// same size and colour with one line of text and one button that changes it
// (minimal.html): start-up, every click of the visit in bench/visit.h
// against the minimal page's clicks (the browser's floor) and its twin's
// that show or hide a screenful (screenful.html) at device pixel ratios 1
// and 2, the file's size and each page's memory after its clicks.
// Times are Chromium's own: its paint timing, from navigation to the first
// frame with content, and, read from its trace, its timing of input events,
// from an event's time stamp to the frame presented after the page handled
// it.
//
//   node bench/web/page_bench.mjs [--runs N]   (20 start-ups of each page and
//                                               5 visits at each ratio unless given)

import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

import { openBrowser, pagePath, pageUrl, windowSize } from '../../tests/web/browser.js';
import { launch } from '../../tests/web/engines/index.js';
import { firstFrame, median } from './start_up.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const minimalUrl = pathToFileURL(path.join(here, 'minimal.html')).href;
// Its twin whose click shows or hides a screenful (screenful.html).
const screenfulUrl = pathToFileURL(path.join(here, 'screenful.html')).href;

// Start-up at most 1.2 times the minimal page's; every click's median at
// most the floor's (the minimal page's median click) + 4 ms, and its
// handling within 4 ms; the renderer's memory at most the minimal page's
// + 24 MiB at ratio 1 and + 48 MiB at ratio 2.
const targets = {
  startupRatio: 1.2,
  overFloorMs: 4,
  handledMs: 4,
  memoryOverMinimal: { 1: 24 * 1048576, 2: 48 * 1048576 },
  sizeBytes: 1024 * 1024,
};
// The minimal page's clicks per visit of the presentation.
const floorClicks = 30;

function options() {
  let runs = 20;
  let visits = 5;
  const args = process.argv.slice(2);
  for (let i = 0; i < args.length; ++i) {
    if (args[i] === '--runs' && /^[1-9][0-9]*$/.test(args[i + 1] || '')) {
      runs = Number(args[++i]);
      visits = Math.min(visits, runs);
    } else {
      console.error('usage: page_bench.mjs [--runs N]');
      process.exit(2);
    }
  }
  return { runs, visits };
}

// The visit the desktop benchmarks click through, read from their header:
// the names in `path`, as many as its declared size.
function readVisit() {
  const source = fs.readFileSync(path.join(here, '..', 'visit.h'), 'utf8');
  const declaration = source.match(/std::array<std::string_view,\s*(\d+)>\s*path\s*\{([\s\S]*?)\};/);
  if (!declaration) throw new Error('bench/visit.h: no `path` array found');
  const names = [...declaration[2].replace(/\/\/.*$/gm, '').matchAll(/"([^"\\]*)"/g)].map((m) => m[1]);
  if (names.length !== Number(declaration[1]))
    throw new Error(`bench/visit.h: ${names.length} names read, ${declaration[1]} declared`);
  return names;
}

const ms = (value) => `${value.toFixed(1).padStart(6)} ms`;
const verdict = (met) => (met ? 'met' : 'MISSED');

// Until the page has begun two frames: what the last input changed is on
// its way to the screen.
const settle = (page) => page.evaluate(() => new Promise((done) => {
  requestAnimationFrame(() => requestAnimationFrame(() => done()));
}));

async function startUps(ratio, runs) {
  const browser = await openBrowser({ deviceScaleFactor: ratio });
  const times = { presentation: [], minimal: [] };
  try {
    // One untimed load of each first: the browser reads each file and
    // sets up its first renderer once.
    await firstFrame(browser.context, pageUrl);
    await firstFrame(browser.context, minimalUrl);
    for (let run = 0; run < runs; ++run) {
      times.minimal.push(await firstFrame(browser.context, minimalUrl));
      times.presentation.push(await firstFrame(browser.context, pageUrl));
    }
  } finally {
    await browser.close();
  }
  return { presentation: median(times.presentation), minimal: median(times.minimal) };
}

// The same start-ups in Firefox ESR, headless, at the same ratio: each
// page loaded in turn in the browser's one tab, the time its paint timing
// gives for the first frame with content (when Firefox painted it; it
// reports no presentation time). Firefox's event timing reports only
// events of 16 ms and more, in steps of 8 ms, and nothing a page or its
// driver reads gives a page's memory: no click or memory figures for it.
async function firefoxStartUps(ratio, runs) {
  const session = await launch('firefox', { ...windowSize, ratio });
  const paintedAt = () => performance.getEntriesByName('first-contentful-paint')[0]?.startTime || 0;
  const startUp = async (url) => {
    await session.open(url, { ready: paintedAt });
    return session.evaluate(paintedAt);
  };
  const times = { presentation: [], minimal: [] };
  try {
    await startUp(pageUrl);
    await startUp(minimalUrl);
    for (let run = 0; run < runs; ++run) {
      times.minimal.push(await startUp(minimalUrl));
      times.presentation.push(await startUp(pageUrl));
    }
  } finally {
    await session.close();
  }
  return { presentation: median(times.presentation), minimal: median(times.minimal) };
}

// What one step of the visit presses, found on the page: a button in the
// client area, or a menu item with its menu's access key and its own.
async function describeStep(page, name) {
  return page.evaluate((wanted) => {
    const item = document.querySelector(`.menu-item[data-name="${wanted}"]`);
    if (item) {
      const popup = item.closest('.menu-popup');
      const title = document.querySelector(`.menu-title[data-name="${popup.dataset.name}"]`);
      return {
        menuKey: title.querySelector('.access-key').textContent.toLowerCase(),
        itemKey: item.querySelector('.access-key').textContent.toLowerCase(),
        caption: `menu "${item.textContent}"`,
      };
    }
    const button = document.querySelector(`.client-area button[data-name="${wanted}"]`);
    if (!button) return null;
    return { caption: `${wanted} "${button.dataset.caption}"` };
  }, name);
}

// One step: a button pressed, and once the page has shown the press,
// released (a button clicks on release); or a menu opened by its access
// key and its item chosen by its own. The page's clock before and after
// the timed input marks which of Chromium's input timings are the step's.
async function step(page, name) {
  const what = await describeStep(page, name);
  if (!what) throw new Error(`the visit's "${name}" is neither a button on screen nor a menu item`);
  if (what.menuKey) {
    await page.keyboard.press(`Alt+${what.menuKey}`);
    await settle(page);
    const from = await page.evaluate(() => performance.now());
    await page.keyboard.press(what.itemKey);
    await settle(page);
    return { caption: what.caption, type: 'keydown', from, to: await page.evaluate(() => performance.now()) };
  }
  return { caption: what.caption, ...await pressAndRelease(page, `.client-area button[data-name="${name}"]`) };
}

// A button pressed with the mouse and, once the page has shown the press,
// released: the release's click is timed.
async function pressAndRelease(page, selector) {
  const box = await page.locator(selector).boundingBox();
  if (!box) throw new Error(`the button ${selector} is not on screen`);
  await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
  await page.mouse.down();
  await settle(page);
  const from = await page.evaluate(() => performance.now());
  await page.mouse.up();
  await settle(page);
  return { type: 'click', from, to: await page.evaluate(() => performance.now()) };
}

async function traced(cdp, categories, work) {
  const events = [];
  const collect = (data) => events.push(...data.value);
  cdp.on('Tracing.dataCollected', collect);
  const complete = new Promise((done) => cdp.once('Tracing.tracingComplete', done));
  await cdp.send('Tracing.start', {
    transferMode: 'ReportEvents',
    traceConfig: { includedCategories: categories, memoryDumpConfig: { triggers: [] } },
  });
  let result;
  try {
    result = await work();
  } finally {
    await cdp.send('Tracing.end');
    await complete;
    cdp.off('Tracing.dataCollected', collect);
  }
  return { events, result };
}

// Each step's times, from Chromium's timing of its input event (the
// release's click, or the item key's keydown): from the event's time stamp
// to the presentation of the frame after the page handled it, and to the
// end of the page's own handling.
function clickTimes(events, steps) {
  const timings = events
    .filter((event) => event.name === 'EventTiming' && event.ph === 'b' && event.args && event.args.data)
    .map((event) => event.args.data);
  return steps.map((s) => {
    const mine = timings.filter((t) => t.type === s.type && t.timeStamp >= s.from && t.timeStamp <= s.to);
    if (mine.length !== 1)
      throw new Error(`${s.caption}: ${mine.length} ${s.type} timings found in the trace, not 1`);
    return { frame: mine[0].duration, handled: mine[0].processingEnd - mine[0].timeStamp };
  });
}

// The page's memory as Chromium reports it: V8's heap (used, and reserved
// for it), and the renderer's private memory footprint, the figure of
// Chromium's task manager, from a memory dump.
async function memoryOf(cdp, rendererPid) {
  const heap = await cdp.send('Runtime.getHeapUsage');
  const { events } = await traced(cdp, ['disabled-by-default-memory-infra'], async () => {
    const dump = await cdp.send('Tracing.requestMemoryDump', { deterministic: true, levelOfDetail: 'light' });
    if (!dump.success) throw new Error('Chromium refused the memory dump');
  });
  const dump = events.find((event) => event.ph === 'v' && event.pid === rendererPid);
  const footprint = dump && dump.args.dumps.process_totals.private_footprint_bytes;
  return {
    heapUsed: heap.usedSize,
    heapTotal: heap.totalSize,
    footprint: footprint === undefined ? NaN : parseInt(footprint, 16),
  };
}

// Opens `url` in a new tab of `browser`, waits until `ready` holds in it,
// and times the clicks `clickAll` makes there (each returns its step); with
// `measureMemory`, the renderer's memory after them too.
async function timedClicks(browser, url, ready, clickAll, measureMemory) {
  const page = await browser.context.newPage();
  try {
    await page.goto(url);
    await page.waitForFunction(ready);
    await settle(page);
    const cdp = await browser.context.newCDPSession(page);
    const { events, result: steps } = await traced(cdp, ['devtools.timeline'], async () => {
      const done = await clickAll(page);
      // Chromium writes an input's timing once the compositor reports the
      // frame after it shown, which may come a few frames after the page
      // drew it: the trace stays open until the last one is surely in.
      for (let frame = 0; frame < 10; ++frame) await settle(page);
      return done;
    });
    // The renderer that runs the page: the one that timed its input.
    const rendererPid = events.find((event) => event.name === 'EventTiming').pid;
    const memory = measureMemory ? await memoryOf(cdp, rendererPid) : undefined;
    await cdp.detach();
    return { steps, times: clickTimes(events, steps), memory };
  } finally {
    await page.close();
  }
}

// The visits of the presentation, each followed by the minimal page's
// clicks on its button (the floor) and as many of its twin's that show or
// hide a screenful, each page in a browser of its own at the same ratio,
// so that the renderers host the same number of tabs.
async function visits(ratio, count, names) {
  const browsers = [];
  const perStep = names.map(() => []);
  const handledPerStep = names.map(() => []);
  const floor = { frame: [], handled: [] };
  const screenful = { frame: [], handled: [] };
  let captions = [];
  const memories = [];
  const minimalMemories = [];
  try {
    for (let browser = 0; browser < 3; ++browser) browsers.push(await openBrowser({ deviceScaleFactor: ratio }));
    const [presentation, minimal, twin] = browsers;
    for (let run = 0; run < count; ++run) {
      const visit = await timedClicks(presentation, pageUrl,
        () => document.documentElement.dataset.built === 'all', async (page) => {
          const done = [];
          for (const name of names) done.push(await step(page, name));
          return done;
        }, true);
      captions = visit.steps.map((s) => s.caption);
      visit.times.forEach((time, i) => {
        perStep[i].push(time.frame);
        handledPerStep[i].push(time.handled);
      });
      memories.push(visit.memory);

      const clicks = await timedClicks(minimal, minimalUrl, () => document.readyState === 'complete',
        async (page) => {
          const done = [];
          for (let click = 0; click < floorClicks; ++click)
            done.push({ caption: `minimal page's click ${click + 1}`, ...await pressAndRelease(page, '.button') });
          return done;
        }, true);
      for (const time of clicks.times) {
        floor.frame.push(time.frame);
        floor.handled.push(time.handled);
      }
      minimalMemories.push(clicks.memory);

      const screenfuls = await timedClicks(twin, screenfulUrl, () => document.readyState === 'complete',
        async (page) => {
          const done = [];
          for (let click = 0; click < floorClicks; ++click)
            done.push({ caption: `screenful click ${click + 1}`, ...await pressAndRelease(page, '.button') });
          return done;
        }, false);
      for (const time of screenfuls.times) {
        screenful.frame.push(time.frame);
        screenful.handled.push(time.handled);
      }
    }
  } finally {
    for (const browser of browsers) await browser.close();
  }
  const seen = new Map();
  const labels = names.map((name, i) => {
    const times = (seen.get(name) || 0) + 1;
    seen.set(name, times);
    return `${captions[i]} ${times === 1 ? 'first' : times === 2 ? 'again' : times === 3 ? '3rd time' : `${times}th time`}`;
  });
  // Each figure's median over the dumps, one after each visit: a single
  // dump moves by several MiB from run to run with what the renderer still
  // holds at that moment.
  const medianOfEach = (dumps) => Object.fromEntries(Object.keys(dumps[0]).map((key) => [key, median(dumps.map((dump) => dump[key]))]));
  const extras = memories.map((dump, i) => dump.footprint - minimalMemories[i].footprint);
  return {
    labels, perStep, handledPerStep, floor, screenful,
    memory: medianOfEach(memories), minimalMemory: medianOfEach(minimalMemories), extras,
  };
}

async function main() {
  const { runs, visits: visitCount } = options();
  const names = readVisit();

  const size = fs.statSync(pagePath).size;
  console.log(`the page in Chromium (${chromiumVersion()}), headless, viewport ${windowSize.width} x ${windowSize.height}`);
  console.log(`file size:       ${size} bytes   (target <= ${targets.sizeBytes}: ${verdict(size <= targets.sizeBytes)})`);

  for (const ratio of [1, 2]) {
    console.log();
    console.log(`device pixel ratio ${ratio}: ${runs} start-ups of each page, alternating, medians; ${visitCount} visits`);
    const start = await startUps(ratio, runs);
    const ratioOfStarts = start.presentation / start.minimal;
    console.log(`first frame:     presentation ${ms(start.presentation)}   minimal page ${ms(start.minimal)}   `
      + `ratio ${ratioOfStarts.toFixed(2)}   (target <= ${targets.startupRatio}: ${verdict(ratioOfStarts <= targets.startupRatio)})`);

    const firefox = await firefoxStartUps(ratio, runs);
    console.log(`  in Firefox:     presentation ${ms(firefox.presentation)}   minimal page ${ms(firefox.minimal)}   `
      + `ratio ${(firefox.presentation / firefox.minimal).toFixed(2)}   (${firefoxVersion()}; no target)`);

    const { labels, perStep, handledPerStep, floor, screenful, memory, minimalMemory, extras } = await visits(ratio, visitCount, names);
    const medians = perStep.map(median);
    const handledMedians = handledPerStep.map(median);
    const worst = medians.indexOf(Math.max(...medians));
    const slowest = Math.max(...perStep.flat());
    const floorMedian = median(floor.frame);
    const limit = floorMedian + targets.overFloorMs;
    const over = medians.filter((m) => m > limit).length;
    const worstHandled = handledMedians.indexOf(Math.max(...handledMedians));
    const slowHandled = handledMedians.filter((m) => m > targets.handledMs).length;
    console.log(`floor:           the minimal page's click to frame, median ${ms(floorMedian).trim()} `
      + `(${floor.frame.length} clicks), its handling ${ms(median(floor.handled)).trim()}`);
    console.log(`a screenful:     its twin's click showing or hiding a screenful, median ${ms(median(screenful.frame)).trim()} `
      + `(${screenful.frame.length} clicks), its handling ${ms(median(screenful.handled)).trim()}   (no target)`);
    console.log(`click to frame:  ${names.length} clicks, median ${ms(median(medians)).trim()}, `
      + `worst ${labels[worst]} ${ms(medians[worst]).trim()}, ${over} over the floor + ${targets.overFloorMs} ms   `
      + `(target each <= ${ms(limit).trim()}: ${verdict(over === 0)})`);
    console.log(`                 slowest single click of all visits ${ms(slowest).trim()}`);
    console.log(`handling:        worst ${labels[worstHandled]} ${ms(handledMedians[worstHandled]).trim()}, `
      + `${slowHandled} over ${targets.handledMs} ms   (target each <= ${targets.handledMs} ms: ${verdict(slowHandled === 0)})`);
    const mib = (bytes) => `${(bytes / 1048576).toFixed(1)} MiB`;
    const extra = memory.footprint - minimalMemory.footprint;
    const allowed = targets.memoryOverMinimal[ratio];
    console.log(`memory after the clicks: renderer's private footprint ${mib(memory.footprint)}, `
      + `minimal page's ${mib(minimalMemory.footprint)}, +${mib(extra)}   (target <= +${mib(allowed)}: ${verdict(extra <= allowed)})`);
    console.log(`                 medians of ${extras.length} dumps, one after each visit; over the minimal page's after each: `
      + extras.map((bytes) => `+${(bytes / 1048576).toFixed(1)}`).join(', ') + ' MiB');
    console.log(`                 JS heap ${mib(memory.heapUsed)} used of ${mib(memory.heapTotal)} `
      + `(minimal page's ${mib(minimalMemory.heapUsed)} of ${mib(minimalMemory.heapTotal)})`);
    console.log('each click: to the frame, median and slowest of the visits; to the end of its handling, median');
    labels.forEach((label, i) => {
      console.log(`  ${label.padEnd(50)} ${ms(medians[i])} ${ms(Math.max(...perStep[i]))}   ${ms(handledMedians[i])}`);
    });
  }
}

function firefoxVersion() {
  return execFileSync('/usr/bin/firefox-esr', ['--version'], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] }).trim();
}

function chromiumVersion() {
  // Debian's starter script says something on stderr that is not ours.
  return execFileSync('/usr/bin/chromium', ['--version'], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] }).trim();
}

await main();
