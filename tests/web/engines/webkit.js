// WebKit: WebKitGTK's MiniBrowser in a window on an X display, driven by
// WebKitWebDriver over plain W3C WebDriver (HTTP and JSON, Node's fetch).

import fs from 'node:fs';
import path from 'node:path';

import { webDriverKey } from './keys.js';
import {
  descendants, freePort, hasEnded, makeFolder, reap, removeFolder, start, startDisplay, stop, stopDisplay, until,
} from './processes.js';

export const driverPath = '/usr/bin/WebKitWebDriver';
export const miniBrowserPath = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
const elementKey = 'element-6066-11e4-a52e-4f735466cecf';

// The page's errors, kept by the page itself. A MiniBrowser under
// automation browses in an ephemeral session, and WebKit writes no console
// message of such a session anywhere (--enable-write-console-messages-to-
// stdout then prints nothing, to the driver's output or elsewhere), nor
// does its WebDriver hand out the console. So the session listens in the
// page: uncaught errors, rejected promises nobody handled, console.error
// and what the page's content security policy refused. The log hangs on
// a registered symbol, out of the page's own names. Two limits: what
// happens while the page loads, before the session can listen, is not
// seen (an error that stops the start shows as open() timing out), and
// WebKit gives a file:// page an origin of its own, so an uncaught error
// of the page's own scripts reaches the listener muted, as "Script error."
function keepErrors() {
  const key = Symbol.for('engines.errors');
  if (window[key]) return;
  const log = [];
  Object.defineProperty(window, key, { value: log });
  const text = (value) => (value instanceof Error ? `${value.name}: ${value.message}` : String(value));
  window.addEventListener('error', (event) => {
    if (event instanceof ErrorEvent) log.push(event.error ? text(event.error) : event.message);
  }, true);
  window.addEventListener('unhandledrejection', (event) => log.push(text(event.reason)));
  document.addEventListener('securitypolicyviolation', (event) =>
    log.push(`refused by ${event.violatedDirective}: ${event.blockedURI}`));
  const error = console.error;
  console.error = function (...args) {
    log.push(args.map(String).join(' '));
    return error.apply(this, args);
  };
}

function takeErrors() {
  const log = window[Symbol.for('engines.errors')];
  return log ? log.splice(0) : null;
}

export async function launchWebKit({ width, height, ratio, locale, room }, report) {
  if (!Number.isInteger(ratio)) throw new Error(`webkit: GDK_SCALE gives whole pixel ratios only, not ${ratio}`);
  const scratch = makeFolder('presentation-webkit-');
  const state = { scratch, display: null, driver: null, base: '', session: '' };
  const end = () => closeWebKit(state);
  try {
    // A display of its own, whatever the session has, its screen large
    // enough for the whole window at the device pixel ratio, at the
    // largest viewport the session will have.
    const displayName = (state.display = await startDisplay(scratch, {
      width: Math.max(1280, (room.width + 100) * ratio), height: Math.max(1024, (room.height + 140) * ratio),
    })).name;

    // The driver, and through it the browser, get the display, the pixel
    // ratio (GDK_SCALE), the language, and private folders: nothing of
    // the user's is read or left behind.
    const home = path.join(scratch, 'home');
    const runtime = path.join(scratch, 'runtime');
    fs.mkdirSync(home);
    fs.mkdirSync(runtime, { mode: 0o700 });
    const env = {
      ...process.env,
      DISPLAY: displayName,
      GDK_SCALE: String(ratio),
      GDK_BACKEND: 'x11',
      XDG_CONFIG_HOME: path.join(home, 'config'),
      XDG_CACHE_HOME: path.join(home, 'cache'),
      XDG_DATA_HOME: path.join(home, 'data'),
      XDG_RUNTIME_DIR: process.env.XDG_RUNTIME_DIR || runtime,
      ...languageEnvironment(scratch, locale || 'en-US'),
    };
    delete env.LC_ALL;
    delete env.LC_CTYPE;
    const port = await freePort();
    state.driver = start(driverPath, [`--port=${port}`], { env, stdio: ['ignore', 'pipe', 'pipe'] });
    let driverLog = '';
    state.driver.stdout.on('data', (data) => { driverLog += data; });
    state.driver.stderr.on('data', (data) => { driverLog += data; });
    state.base = `http://127.0.0.1:${port}`;
    await until(async () => {
      if (hasEnded(state.driver)) throw new Error(`WebKitWebDriver ended: ${state.driver.failure || driverLog}`);
      try {
        return (await fetch(`${state.base}/status`)).ok;
      } catch {
        return false;
      }
    }, { timeout: 15000, what: 'WebKitWebDriver to answer' });

    const created = await request(state, 'POST', '/session', {
      capabilities: { alwaysMatch: { 'webkitgtk:browserOptions': { binary: miniBrowserPath, args: ['--automation'] } } },
    });
    state.session = `/session/${created.sessionId}`;
    const command = (method, where, body) => request(state, method, `${state.session}${where}`, body);
    await fitViewport(command, width, height);

    // The expression answers a promise of a JSON text (see index.js).
    const evaluate = (expression) => command('POST', '/execute/async', {
      script: `Promise.resolve(${expression}).then(arguments[arguments.length - 1]);`,
      args: [],
    });
    // Picks up what the page logged since last asked (and starts keeping
    // a log in a page that has none: a page that replaced itself).
    // Nothing to pick up once the page has closed its window.
    const collect = async () => {
      try {
        const taken = await command('POST', '/execute/sync', { script: `return (${takeErrors})()`, args: [] });
        if (taken === null) await command('POST', '/execute/sync', { script: `(${keepErrors})()`, args: [] });
        else for (const error of taken) report(error);
      } catch (error) {
        if (error.webDriverError !== 'no such window') throw error;
      }
    };
    const actions = (list) => command('POST', '/actions', { actions: list });

    return {
      // At device pixels: GET /screenshot gives 1984 x 1290 for a 992 x 645
      // viewport at GDK_SCALE=2.
      screenshotIsDevicePixels: true,
      evaluate,
      async goto(url) {
        await command('POST', '/url', { url });
        await command('POST', '/execute/sync', { script: `(${keepErrors})()`, args: [] });
      },
      collect,
      // The driver keeps the button's state from one list of actions to
      // the next: a press and its release may come in two.
      async pointer(x, y, buttonSteps) {
        const steps = [{ type: 'pointerMove', duration: 0, origin: 'viewport', x, y }];
        for (const step of buttonSteps) steps.push({ type: step === 'down' ? 'pointerDown' : 'pointerUp', button: 0 });
        await actions([{ type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' }, actions: steps }]);
      },
      async key(modifiers, key) {
        const held = modifiers.map(webDriverKey);
        const value = webDriverKey(key);
        await actions([{ type: 'key', id: 'keyboard', actions: [
          ...held.map((code) => ({ type: 'keyDown', value: code })),
          { type: 'keyDown', value }, { type: 'keyUp', value },
          ...held.reverse().map((code) => ({ type: 'keyUp', value: code })),
        ] }]);
      },
      // WebDriver's Element Click: the centre of the element's first
      // client rectangle, after scrolling it into view; refused with
      // "element not interactable" when hidden, "element click
      // intercepted" when another element lies on top.
      async clickElement(selector) {
        const found = await command('POST', '/element', { using: 'css selector', value: selector });
        await command('POST', `/element/${found[elementKey]}/click`, {});
      },
      resize: (width, height) => fitViewport(command, width, height),
      screenshot: async () => Buffer.from(await command('GET', '/screenshot'), 'base64'),
      close: end,
    };
  } catch (error) {
    await end();
    throw error;
  }
}

// WebKitGTK takes navigator.language from the C library's locale
// (LC_CTYPE); under C.UTF-8 it answers "C", which no browser of a visitor
// does, and a locale the machine has not generated is refused by the C
// library. So the browser gets a locale folder of its own (LOCPATH) in
// which the language asked for names the data of C.UTF-8: navigator.language
// and the page's default locale change, nothing else does.
function languageEnvironment(scratch, locale) {
  const folder = path.join(scratch, 'locale');
  const name = `${locale.replace('-', '_')}.UTF-8`;
  fs.mkdirSync(folder);
  fs.symlinkSync('/usr/lib/locale/C.utf8', path.join(folder, name));
  return { LOCPATH: folder, LANG: name };
}

async function request(state, method, where, body) {
  const response = await fetch(`${state.base}${where}`, {
    method,
    headers: body ? { 'content-type': 'application/json; charset=utf-8' } : {},
    body: body ? JSON.stringify(body) : undefined,
    signal: AbortSignal.timeout(60000),
  });
  const text = await response.text();
  let answer;
  try {
    answer = JSON.parse(text);
  } catch {
    answer = { value: { error: `HTTP ${response.status}`, message: text } };
  }
  if (!response.ok) {
    const { error, message } = answer.value || {};
    throw Object.assign(new Error(`WebDriver ${method} ${where.replace(/^\/session\/[^/]+/, '')}: ${error}: ${message}`),
      { webDriverError: error });
  }
  return answer.value;
}

// MiniBrowser's window holds a toolbar above the page and is never
// narrower than 447 px: the window is sized, the viewport read, and the
// window sized again by the difference until the viewport is exact, or
// stays as it is (then launch() reports the viewport it got).
async function fitViewport(command, width, height) {
  const inner = async () => (await command('POST', '/execute/sync', {
    script: 'return [innerWidth, innerHeight]', args: [],
  })).join('x');
  const wanted = `${width}x${height}`;
  let viewport = await inner();
  for (let attempt = 0; attempt < 5 && viewport !== wanted; attempt++) {
    const [innerWidth, innerHeight] = viewport.split('x').map(Number);
    const rect = await command('GET', '/window/rect');
    await command('POST', '/window/rect', {
      x: 0, y: 0, width: rect.width + width - innerWidth, height: rect.height + height - innerHeight,
    });
    const before = viewport;
    try {
      await until(async () => (viewport = await inner()) !== before, { timeout: 2000, what: 'the viewport to change' });
    } catch {
      return;
    }
  }
}

async function closeWebKit(state) {
  const browser = state.driver ? descendants(state.driver.pid) : [];
  if (state.session) {
    try {
      await request(state, 'DELETE', state.session);
    } catch {
      // The browser is gone already; its processes are reaped below.
    }
    state.session = '';
  }
  await stop(state.driver);
  await reap(browser);
  await stopDisplay(state.display);
  removeFolder(state.scratch);
}
