// The page in each of the three engines behind one small interface, so that the same checks run
// in Chromium (Playwright), Firefox (Puppeteer over WebDriver BiDi) and WebKitGTK (WebDriver).
//
// An engine: open(options) gives a tab on the page, close() ends the browser. Among the options,
// `beforeLoad` is a script run in the page before any of the page's own. A tab:
//   evaluate(fn or expression, arg)   runs in the page and awaits a promise
//   click(x, y, {count})              mouse clicks at a point of the viewport
//   tap(x, y)                         a touch tap, where the engine has touch
//   moveMouse(x, y), escape(), resize(width, height), screenshot() (a PNG)
//   errors()                          the page's errors and console warnings so far
//   close()
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';
import puppeteer from 'puppeteer-core';

import { CHROMIUM_ARGS, pagePath, pageUrl } from './browser.mjs';
import * as webdriver from './webdriver.mjs';

/** Where tests put what they write: a folder of the build under test. */
export function testFolder(name) {
  const folder = join(dirname(pagePath()), 'tests', name);
  mkdirSync(folder, { recursive: true });
  return folder;
}

// Once the page is up: the program's clock under the test's control, the mouse out of the way.
async function ready(tab, manual) {
  await tab.evaluate('window.toushiki.ready');
  if (manual) {
    await tab.evaluate(() => {
      window.manualNow = 0;
      window.toushiki.setClock(() => window.manualNow);
    });
  }
  return tab;
}

function consoleRecorder(page) {
  const errors = [];
  page.on('console', (message) => {
    if (['error', 'warning', 'warn'].includes(message.type())) {
      errors.push(`${message.type()}: ${message.text()}`);
    }
  });
  page.on('pageerror', (error) => errors.push(`pageerror: ${error.message}`));
  return errors;
}

export async function startChromium() {
  const browser = await chromium.launch({
    executablePath: process.env.TOUSHIKI_CHROMIUM ?? '/usr/bin/chromium',
    args: CHROMIUM_ARGS,
  });
  return {
    name: 'Chromium',
    exactPixels: true,
    async open({ viewport, deviceScaleFactor = 1, manual = true, beforeLoad = null }) {
      const context = await browser.newContext({ viewport, deviceScaleFactor, hasTouch: true });
      if (beforeLoad !== null) {
        await context.addInitScript(beforeLoad);
      }
      const page = await context.newPage();
      const errors = consoleRecorder(page);
      await page.goto(pageUrl());
      return ready({
        evaluate: (what, arg) => page.evaluate(what, arg),
        click: (x, y, { count = 1 } = {}) => page.mouse.click(x, y, { clickCount: count }),
        tap: (x, y) => page.touchscreen.tap(x, y),
        moveMouse: (x, y) => page.mouse.move(x, y),
        escape: () => page.keyboard.press('Escape'),
        resize: (width, height) => page.setViewportSize({ width, height }),
        screenshot: () => page.screenshot(),
        errors: () => errors,
        close: () => context.close(),
      }, manual);
    },
    close: () => browser.close(),
  };
}

export async function startFirefox() {
  const profile = mkdtempSync(join(testFolder('firefox'), 'profile-'));
  let browser;
  try {
    browser = await puppeteer.launch({
      browser: 'firefox',
      executablePath: process.env.TOUSHIKI_FIREFOX ?? '/usr/bin/firefox-esr',
      headless: true,
      userDataDir: profile,
      extraPrefsFirefox: { 'dom.w3c_touch_events.enabled': 1 },
    });
  } catch (error) {
    rmSync(profile, { recursive: true, force: true });
    throw error;
  }
  return {
    name: 'Firefox',
    exactPixels: true,
    async open({ viewport, deviceScaleFactor = 1, manual = true, beforeLoad = null }) {
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      await page.setViewport({ ...viewport, deviceScaleFactor });
      if (beforeLoad !== null) {
        await page.evaluateOnNewDocument(beforeLoad);
      }
      const errors = consoleRecorder(page);
      await page.goto(pageUrl());
      return ready({
        evaluate: (what, arg) => page.evaluate(what, arg),
        click: (x, y, { count = 1 } = {}) => page.mouse.click(x, y, { count }),
        tap: (x, y) => page.touchscreen.tap(x, y),
        moveMouse: (x, y) => page.mouse.move(x, y),
        escape: () => page.keyboard.press('Escape'),
        resize: (width, height) => page.setViewport({ width, height, deviceScaleFactor }),
        screenshot: async () => Buffer.from(await page.screenshot()),
        errors: () => errors,
        close: () => context.close(),
      }, manual);
    },
    async close() {
      try {
        await browser.close();
      } finally {
        rmSync(profile, { recursive: true, force: true });
      }
    },
  };
}

// WebKit in automation mode prints nothing of the page's console, and its driver cannot run a
// script before the page's own, so the page it opens is a copy that records its own errors and
// console warnings from its first script on, after running the test's script if it has one.
const ERROR_RECORDER = `<script>
window.pageErrors = [];
addEventListener('error', (e) => pageErrors.push('error: ' + e.message));
addEventListener('unhandledrejection', (e) => pageErrors.push('unhandled rejection: ' + e.reason));
for (const kind of ['error', 'warn']) {
  const write = console[kind];
  console[kind] = (...args) => { pageErrors.push(kind + ': ' + args.join(' ')); write.apply(console, args); };
}
</script>`;

function watchedPageUrl(beforeLoad = null) {
  const page = readFileSync(pagePath(), 'utf8');
  const charset = '<meta charset="utf-8">';
  if (!page.includes(charset)) {
    throw new Error('the page names no character set to put the error recorder after');
  }
  if (beforeLoad?.includes('</script')) {
    throw new Error('a script to run before the page cannot hold "</script"');
  }
  const before = beforeLoad === null ? '' : `\n<script>${beforeLoad}</script>`;
  const file = join(testFolder('webkit'), beforeLoad === null ? 'toushiki-watched.html' : 'toushiki-watched-prepared.html');
  // A function's text may hold "$&" and the like, which a replacement string would expand.
  writeFileSync(file, page.replace(charset, () => `${charset}\n${ERROR_RECORDER}${before}`));
  return pathToFileURL(file).href;
}

export async function startWebKit() {
  const url = watchedPageUrl();
  const session = await webdriver.startWebKit();
  let open = false;
  return {
    name: 'WebKit',
    // Two loads of the same page at the same size differ on some of their text's edges.
    exactPixels: false,
    // One window, so one tab at a time: opening a tab loads the page afresh in it.
    async open({ viewport, manual = true, beforeLoad = null }) {
      if (open) {
        throw new Error('WebKit: one tab at a time');
      }
      open = true;
      try {
        await session.call('POST', '/url', { url: 'about:blank' });
        await webdriver.setViewport(session, viewport.width, viewport.height);
        await session.call('POST', '/url', { url: beforeLoad === null ? url : watchedPageUrl(beforeLoad) });
      } catch (error) {
        // The tab is free again, so that one failed test does not fail every test after it.
        open = false;
        throw error;
      }
      const evaluate = (what, arg) => webdriver.evaluate(session, what, arg);
      return ready({
        evaluate,
        click: (x, y, { count = 1 } = {}) => webdriver.click(session, x, y, { count }),
        // WebDriver's touch actions reach WebKitGTK's page as mouse events.
        tap: (x, y) => webdriver.click(session, x, y, { pointerType: 'touch' }),
        moveMouse: (x, y) => webdriver.moveMouse(session, x, y),
        escape: () => webdriver.pressEscape(session),
        resize: (width, height) => webdriver.setViewport(session, width, height),
        screenshot: () => webdriver.screenshot(session),
        errors: () => evaluate('window.pageErrors'),
        close: async () => {
          open = false;
        },
      }, manual);
    },
    close: () => session.close(),
  };
}
