// Counts the page's calls from JS into the program (WebAssembly), in headless Chromium on the
// manual clock:
//  - press: one number press on the balance (the right "１"), from the press to the end of the
//    first frame painted after it;
//  - frame: each step of the settling animation, one phase each, which "たし算をスタートする"
//    starts; the figure is the median frame (a frame that the menu's timer beneath shares has
//    that timer's calls too).
// Prints the counts as JSON, with the calls by name.
//
// node bench/web/calls.mjs [WEB_BUILD_DIR]   (npm ci in tests/web first)
import { resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

import { launch, openProgram } from '../../tests/web/support/browser.mjs';
import { callsOf, catchModule, countCalls } from '../../tests/web/support/calls.mjs';
import { Lesson, PHASE_MS, press } from '../../tests/web/support/program.mjs';

const NUMBER_PRESS = 'Command12';
const SETTLING_START = 'Command2';
const PHASES = 10;

export async function programCalls(browser) {
  const { page, context, errors } = await openProgram(browser, { beforeLoad: catchModule });
  try {
    // The pictures are drawn while the page is idle, each asked of the program once, and then
    // each lesson's first press is prepared in a program of its own, whose calls are not these.
    await page.evaluate(() => window.toushiki.prepared);
    await countCalls(page);
    await press(page, Lesson.Balance);
    const pressed = await callsOf(page, () => press(page, NUMBER_PRESS));
    await press(page, SETTLING_START);
    const frames = [];
    for (let i = 0; i < PHASES; i += 1) {
      const step = () =>
        page.evaluate((ms) => {
          window.manualNow += ms;
          window.toushiki.pump();
        }, PHASE_MS);
      frames.push(await callsOf(page, step));
    }
    if (errors.length > 0) {
      throw new Error(`the page reported errors: ${errors.join('; ')}`);
    }
    const sorted = frames.map((f) => f.calls).sort((a, b) => a - b);
    const counts = ({ calls, byName }) => ({ calls, byName });
    return {
      press: counts(pressed),
      frame: { calls: sorted[Math.floor(sorted.length / 2)], frames: frames.map(counts) },
    };
  } finally {
    await context.close();
  }
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  if (process.argv[2] !== undefined) {
    process.env.TOUSHIKI_WEB_BUILD = resolve(process.argv[2]);
  }
  const browser = await launch();
  try {
    process.stdout.write(`${JSON.stringify(await programCalls(browser), null, 1)}\n`);
  } finally {
    await browser.close();
  }
}
