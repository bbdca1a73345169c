// The browser edition's figures, each from one run in headless Chromium: the file's size, the
// time to the menu's first paint beside an empty page, the longest task on the page's main thread
// until its first press is painted, press to paint, the settling animation's worst phase error,
// the page's memory, and the calls from JS into the program for one press and one animation
// frame (calls.mjs). Prints them as JSON.
//
// node bench/web/bench.mjs [WEB_BUILD_DIR]   (npm ci in tests/web first)
import { mkdtempSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { gzipSync } from 'node:zlib';

import { launch, repo } from '../../tests/web/support/browser.mjs';
import { programCalls } from './calls.mjs';

const build = resolve(process.argv[2] ?? join(repo, 'build', 'web'));
const file = join(build, 'toushiki.html');
const START_RUNS = 15;
const START_TASK_RUNS = 9;
// Chromium's trace of the main thread's tasks, as its developer tools record them.
const TASK_CATEGORIES = ['disabled-by-default-devtools.timeline', 'blink.user_timing', '__metadata'];
const MAIN_THREAD = 'CrRendererMain';
const FIRST_PRESS_PAINTED = 'toushiki-first-press-painted';
const US_PER_MS = 1000;
const PRESSES = 40;
const ANIMATIONS = 2;
const SETTLING_MS = 5000;
const PHASE_MS = 500;
const SETTLE_MARGIN_MS = 400;

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
};

// Time from navigation to the first paint with content: the menu, or the empty page's one line.
async function firstPaint(browser, url, waitForProgram) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 800 } });
  const page = await context.newPage();
  await page.goto(url);
  if (waitForProgram) {
    await page.evaluate(() => window.toushiki.ready);
  }
  const ms = await page.evaluate(
    () =>
      new Promise((done) => {
        const look = () => {
          const entry = performance.getEntriesByName('first-contentful-paint')[0];
          if (entry !== undefined) {
            done(entry.startTime);
          } else {
            requestAnimationFrame(look);
          }
        };
        look();
      }),
  );
  await context.close();
  return ms;
}

async function startUp(browser) {
  const folder = mkdtempSync(join(tmpdir(), 'toushiki-bench-'));
  const empty = join(folder, 'empty.html');
  writeFileSync(empty, '<!DOCTYPE html><html lang="ja"><meta charset="utf-8"><title>-</title><p>等式</p>');
  const program = [];
  const bare = [];
  try {
    for (let i = 0; i < START_RUNS; i += 1) {
      program.push(await firstPaint(browser, pathToFileURL(file).href, true));
      bare.push(await firstPaint(browser, pathToFileURL(empty).href, false));
    }
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
  return { program_ms: median(program), empty_ms: median(bare) };
}

// The longest task on the page's main thread in one trace, up to the mark of the first press
// painted, in ms.
function longestTask(events) {
  const mainThreads = new Set(
    events
      .filter((e) => e.ph === 'M' && e.name === 'thread_name' && e.args.name === MAIN_THREAD)
      .map((e) => `${e.pid}:${e.tid}`),
  );
  const end = events.find((e) => e.name === FIRST_PRESS_PAINTED).ts;
  const tasks = events.filter(
    (e) => e.name === 'RunTask' && e.ph === 'X' && e.ts < end && mainThreads.has(`${e.pid}:${e.tid}`),
  );
  return Math.max(...tasks.map((e) => e.dur)) / US_PER_MS;
}

// From navigation until the first press is painted: the page loads, the program starts, every
// picture is made ready and each lesson's first press prepared, and a pupil opens the balance. A task longer than 50 ms holds up a tap
// that comes meanwhile. Median and spread over several loads.
async function longestStartTask(browser) {
  const longest = [];
  for (let i = 0; i < START_TASK_RUNS; i += 1) {
    const context = await browser.newContext({ viewport: { width: 1280, height: 800 } });
    const page = await context.newPage();
    await browser.startTracing(page, { categories: TASK_CATEGORIES });
    await page.goto(pathToFileURL(file).href);
    await page.evaluate(() => window.toushiki.ready);
    await page.evaluate(() => window.toushiki.picturesReady);
    await page.evaluate(() => window.toushiki.prepared);
    await click(page, 'Command1');
    await page.evaluate(
      (mark) =>
        new Promise((done) => {
          requestAnimationFrame(() =>
            setTimeout(() => {
              performance.mark(mark);
              done();
            }),
          );
        }),
      FIRST_PRESS_PAINTED,
    );
    const trace = JSON.parse((await browser.stopTracing()).toString());
    longest.push(longestTask(trace.traceEvents ?? trace));
    await context.close();
  }
  return { median_ms: median(longest), min_ms: Math.min(...longest), max_ms: Math.max(...longest), runs: longest.length };
}

// The support panel open beside the stage with furigana on, as the device's settings keep it.
const SUPPORT_OPEN = { open: true, furigana: true };

async function openPage(browser, support = null) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 800 } });
  if (support !== null) {
    await context.addInitScript((settings) => {
      localStorage.setItem('toushiki.support', settings);
    }, JSON.stringify(support));
  }
  const page = await context.newPage();
  await page.goto(pathToFileURL(file).href);
  await page.evaluate(() => window.toushiki.ready);
  return { context, page };
}

async function centre(page, name) {
  return page.evaluate((n) => {
    const r = document
      .querySelector(`#stage > .form:last-child button[data-name="${n}"]`)
      .getBoundingClientRect();
    return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
  }, name);
}

async function click(page, name) {
  const { x, y } = await centre(page, name);
  await page.mouse.click(x, y);
}

// From the pointer's release to the end of the frame that shows the press. The screen is
// opened afresh every `perVisit` presses, so that every press measured does the same work.
async function pressToPaint(browser, lesson, setUp, press, perVisit, support = null) {
  const { context, page } = await openPage(browser, support);
  await page.evaluate(() => {
    window.pressTimes = [];
    window.measuring = false;
    document.addEventListener(
      'pointerup',
      (event) => {
        if (!window.measuring) {
          return;
        }
        const start = event.timeStamp;
        requestAnimationFrame(() => setTimeout(() => window.pressTimes.push(performance.now() - start)));
      },
      true,
    );
  });
  for (let i = 0; i < PRESSES; i += 1) {
    if (i % perVisit === 0) {
      await page.evaluate(() => {
        window.measuring = false;
      });
      if (i > 0) {
        await click(page, 'Command1');
      }
      await click(page, lesson);
      for (const name of setUp) {
        await click(page, name);
      }
      await page.evaluate(() => {
        window.measuring = true;
      });
    }
    await click(page, press);
    await page.waitForFunction((n) => window.pressTimes.length >= n, i + 1);
  }
  const times = await page.evaluate(() => window.pressTimes);
  await context.close();
  return { median_ms: median(times), worst_ms: Math.max(...times), presses: times.length };
}

async function phaseError(browser) {
  const { context, page } = await openPage(browser);
  await click(page, 'Command1');
  const errors = [];
  for (let run = 0; run < ANIMATIONS; run += 1) {
    await click(page, 'Command2');
    await page.waitForTimeout(SETTLING_MS + SETTLE_MARGIN_MS);
    const log = await page.evaluate(() => window.toushiki.phaseLog.splice(0));
    // As the desktop counts it: how far each phase lasts from its half second, from one phase
    // shown to the next, the first counted from the press (the due time of phase 0).
    for (let i = 1; i < log.length; i += 1) {
      const previous = i === 1 ? log[0][1] : log[i - 1][2];
      errors.push(Math.abs(log[i][2] - previous - PHASE_MS));
    }
  }
  await context.close();
  return { worst_ms: Math.max(...errors), phases: errors.length };
}

async function memory(browser) {
  const { context, page } = await openPage(browser);
  await click(page, 'Command1');
  await click(page, 'Command22');
  await page.waitForTimeout(SETTLING_MS + SETTLE_MARGIN_MS);
  await click(page, 'Command1');
  for (const [lesson, press] of [['Command2', 'Command6'], ['Command4', 'Command8']]) {
    await click(page, lesson);
    await click(page, press);
    await click(page, 'Command1');
  }
  const bytes = await page.evaluate(() => {
    window.gc();
    return { heap: performance.memory.usedJSHeapSize, wasm: window.toushiki.memoryBytes() };
  });
  await context.close();
  return { ...bytes, total: bytes.heap + bytes.wasm };
}

async function main() {
  const html = readFileSync(file);
  const result = {
    size: { bytes: statSync(file).size, gzip_bytes: gzipSync(html, { level: 9 }).length },
  };
  const browser = await launch();
  try {
    result.start = await startUp(browser);
    result.start_task = await longestStartTask(browser);
    // The balance: right "１" presses that tilt it, eight to a visit.
    result.press_balance = await pressToPaint(browser, 'Command1', [], 'Command12', 8);
    // The blackboard: "両辺にたす" on problem 1 with the operand ２, until the board is full.
    result.press_blackboard = await pressToPaint(browser, 'Command2', ['Command2', 'Command8'], 'Command11', 10);
    // The same with the support panel open and furigana on: the board's lines follow in it.
    result.press_blackboard_support = await pressToPaint(
      browser, 'Command2', ['Command2', 'Command8'], 'Command11', 10, SUPPORT_OPEN);
    result.phase = await phaseError(browser);
    result.memory = await memory(browser);
    process.env.TOUSHIKI_WEB_BUILD = build;
    const calls = await programCalls(browser);
    result.calls = { press_balance: calls.press.calls, frame: calls.frame.calls };
  } finally {
    await browser.close();
  }
  process.stdout.write(`${JSON.stringify(result, null, 1)}\n`);
}

await main();
