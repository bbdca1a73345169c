// Opens build/web/toushiki.html in headless Chromium from file://, with every request that is
// not for a file refused, and collects the page's console errors.
import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import { after, before } from 'node:test';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';

const here = dirname(fileURLToPath(import.meta.url));
export const repo = resolve(here, '..', '..', '..');

export const CHROMIUM_ARGS = [
  '--headless',
  '--no-sandbox',
  '--disable-gpu',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
  '--no-first-run',
  '--enable-precise-memory-info',
  '--js-flags=--expose-gc',
];

/** The built page: TOUSHIKI_WEB_BUILD names the build folder, build/web by default. */
export function pagePath() {
  const build = process.env.TOUSHIKI_WEB_BUILD ?? join(repo, 'build', 'web');
  const file = join(build, 'toushiki.html');
  if (!existsSync(file)) {
    throw new Error(`${file} is missing: build it with cmake --build --preset web`);
  }
  return file;
}

export const pageUrl = () => pathToFileURL(pagePath()).href;

export async function launch() {
  return chromium.launch({
    executablePath: process.env.TOUSHIKI_CHROMIUM ?? '/usr/bin/chromium',
    args: CHROMIUM_ARGS,
  });
}

/**
 * One browser for a test file's tests, launched before the first and closed after the last:
 * `openProgram` with that browser.
 * @returns {(options?: Parameters<typeof openProgram>[1]) => ReturnType<typeof openProgram>}
 */
export function programInOneBrowser() {
  let browser;
  before(async () => {
    browser = await launch();
  });
  after(async () => {
    await browser?.close();
  });
  return (options) => openProgram(browser, options);
}

/**
 * A new page on the program. `manual` replaces the page's clock with one that the test moves;
 * `beforeLoad` runs in the page before any of the page's own script. `done()` checks that the
 * page wrote no error or warning and asked for nothing over the network, and closes it.
 * @returns {Promise<{page: import('playwright-core').Page, errors: string[], refused: string[],
 *   clock: {advance(ms: number): Promise<void>}, done(): Promise<void>}>}
 */
export async function openProgram(
  browser,
  {
    viewport = { width: 1280, height: 800 },
    manual = true,
    hasTouch = false,
    beforeLoad = null,
    reducedMotion = 'no-preference',
    forcedColors = 'none',
  } = {},
) {
  const context = await browser.newContext({ viewport, hasTouch, reducedMotion, forcedColors });
  if (beforeLoad !== null) {
    await context.addInitScript(beforeLoad);
  }
  const page = await context.newPage();
  const errors = [];
  const refused = [];
  page.on('console', (message) => {
    if (message.type() === 'error' || message.type() === 'warning') {
      errors.push(`${message.type()}: ${message.text()}`);
    }
  });
  page.on('pageerror', (error) => errors.push(`pageerror: ${error.message}`));
  await context.route('**/*', (route) => {
    const url = route.request().url();
    if (url.startsWith('file:') || url.startsWith('data:')) {
      return route.continue();
    }
    refused.push(url);
    return route.abort();
  });
  await page.goto(pageUrl());
  await page.evaluate(() => window.toushiki.ready);
  if (manual) {
    await page.evaluate(() => {
      window.manualNow = 0;
      window.toushiki.setClock(() => window.manualNow);
    });
  }
  const clock = {
    async advance(ms) {
      await page.evaluate((step) => {
        window.manualNow += step;
        window.toushiki.pump();
      }, ms);
    },
  };
  const done = async () => {
    assert.deepEqual(errors, [], 'console errors');
    assert.deepEqual(refused, [], 'network requests');
    await context.close();
  };
  return { page, context, errors, refused, clock, done };
}
