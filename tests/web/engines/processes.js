// The helper processes a session starts itself (a private X display, its
// window manager, the WebDriver server): started, waited for, and ended
// by their own ids, never by name.

import { spawn } from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';

// Polls `test` (sync or async) until it answers truthy, or throws after
// `timeout` ms with `what` in the message.
export async function until(test, { timeout, what, interval = 25 }) {
  const deadline = Date.now() + timeout;
  for (;;) {
    const value = await test();
    if (value) return value;
    if (Date.now() >= deadline) throw new Error(`timed out after ${timeout} ms waiting for ${what}`);
    await new Promise((resolve) => setTimeout(resolve, interval));
  }
}

// Every process started here and every folder made for a session, ended
// and removed when Node exits without close(): a test file that crashed,
// or one the test runner stopped with a signal. Nothing outlives its test.
const running = new Set();
const folders = new Set();
const exitCodes = { SIGHUP: 129, SIGINT: 130, SIGTERM: 143 };
const exitOnSignal = (signal) => process.exit(exitCodes[signal]);

// (SIGTERM: Xvfb then removes its lock file and socket as it ends.)
process.on('exit', () => {
  for (const child of running) {
    for (const pid of [...descendants(child.pid), child.pid])
      try { process.kill(pid, 'SIGTERM'); } catch { /* already gone */ }
  }
  for (const folder of folders) fs.rmSync(folder, { recursive: true, force: true });
});

// While a process of ours runs, a signal ends Node through its exit (and
// so through the clean-up above) instead of at once.
function guardSignals() {
  const guarded = process.listeners('SIGTERM').includes(exitOnSignal);
  if (running.size && !guarded) for (const signal in exitCodes) process.on(signal, exitOnSignal);
  if (!running.size && guarded) for (const signal in exitCodes) process.off(signal, exitOnSignal);
}

export function start(command, args, options = {}) {
  const child = spawn(command, args, options);
  running.add(child);
  guardSignals();
  child.exited = new Promise((resolve) => {
    const ended = (result) => {
      running.delete(child);
      guardSignals();
      resolve(result);
    };
    child.once('exit', (code, signal) => ended({ code, signal }));
    child.once('error', (error) => ended({ error }));
  });
  child.once('error', (error) => { child.failure = error; });
  return child;
}

// Whether a started process has ended (or never started).
export function hasEnded(child) {
  return child.exitCode !== null || child.signalCode !== null || Boolean(child.failure);
}

// A private folder under the system's temporary one.
export function makeFolder(prefix) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), prefix));
  folders.add(folder);
  return folder;
}

export function removeFolder(folder) {
  fs.rmSync(folder, { recursive: true, force: true });
  folders.delete(folder);
}

// Ends a started process: SIGTERM, then SIGKILL if it is still there
// after `grace` ms.
export async function stop(child, grace = 5000) {
  if (!child || hasEnded(child)) return;
  child.kill('SIGTERM');
  const timer = new Promise((resolve) => setTimeout(resolve, grace, 'late'));
  if ((await Promise.race([child.exited, timer])) === 'late') {
    child.kill('SIGKILL');
    await child.exited;
  }
}

// The ids of every process below `pid` (the browser a driver started and
// the browser's own helper processes), read from /proc.
export function descendants(pid) {
  const parents = new Map();
  for (const entry of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = fs.readFileSync(`/proc/${entry}/stat`, 'utf8');
      parents.set(Number(entry), Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]));
    } catch { /* gone meanwhile */ }
  }
  const found = [];
  let generation = [pid];
  while (generation.length) {
    const next = [];
    for (const [child, parent] of parents) if (generation.includes(parent)) next.push(child);
    found.push(...next);
    generation = next;
  }
  return found;
}

export function alive(pid) {
  try {
    process.kill(pid, 0);
    const stat = fs.readFileSync(`/proc/${pid}/stat`, 'utf8');
    return stat.slice(stat.lastIndexOf(')') + 2)[0] !== 'Z';
  } catch {
    return false;
  }
}

// Waits for processes that should end on their own; kills by id those
// that do not within `timeout` ms.
export async function reap(pids, timeout = 5000) {
  try {
    await until(() => pids.every((pid) => !alive(pid)), { timeout, what: 'the browser processes to end' });
  } catch {
    for (const pid of pids) if (alive(pid)) try { process.kill(pid, 'SIGKILL'); } catch { /* gone */ }
  }
}

export function freePort() {
  return new Promise((resolve, reject) => {
    const server = net.createServer();
    server.once('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

// A private X display: Xvfb on a free display number (it writes the
// number to fd 3), with openbox managing its windows, as WebKit's window
// only takes the keyboard focus under a window manager. openbox runs its
// startup command once it manages windows; a window mapped before that may
// stay unmanaged, so the display is ready only then.
export async function startDisplay(scratch, { width, height }) {
  const xvfb = start('Xvfb', ['-displayfd', '3', '-screen', '0', `${width}x${height}x24`, '-nolisten', 'tcp'],
    { stdio: ['ignore', 'ignore', 'pipe', 'pipe'] });
  let log = '';
  xvfb.stderr.on('data', (data) => { log += data; });
  let number = '';
  xvfb.stdio[3].on('data', (data) => { number += data; });
  const display = { xvfb, openbox: null, name: '' };
  try {
    await until(() => {
      if (hasEnded(xvfb)) throw new Error(`Xvfb ended: ${xvfb.failure || log}`);
      return number.includes('\n');
    }, { timeout: 15000, what: 'Xvfb to start' });
    display.name = `:${number.trim()}`;
    const ready = path.join(scratch, 'openbox-ready');
    display.openbox = start('openbox', ['--sm-disable', '--startup', `touch ${ready}`],
      { env: { ...process.env, DISPLAY: display.name }, stdio: 'ignore' });
    await until(() => {
      if (hasEnded(display.openbox)) throw new Error(`openbox ended at its start ${display.openbox.failure || ''}`);
      return fs.existsSync(ready);
    }, { timeout: 15000, what: 'openbox to start' });
  } catch (error) {
    await stopDisplay(display);
    throw error;
  }
  return display;
}

export async function stopDisplay(display) {
  if (!display) return;
  await stop(display.openbox);
  await stop(display.xvfb);
}
