// The hosted site under a strict Content-Security-Policy, as a school's or a municipality's
// server may send it: served with that header, and with none (the page states the policy
// itself), the page breaks no rule of it and works as without it: the menu laid out the same,
// lessons, pictures, the support panel, the service worker and use offline.
import assert from 'node:assert/strict';
import { readFileSync, statSync } from 'node:fs';
import { dirname, extname, join, resolve, sep } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { launch, pagePath } from './support/browser.mjs';
import { recordingSpeech } from './support/panel.mjs';
import { boxPicture, Lesson, Picture, press } from './support/program.mjs';
import { localServer } from './support/server.mjs';

const POLICY =
  "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; " +
  "img-src 'self' data: blob:; worker-src 'self'; manifest-src 'self'";
const site = join(dirname(pagePath()), 'site');
const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
};

// The built site, each file with the policy in a header where `policy` is given.
function siteServer(policy) {
  return localServer((request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const file = resolve(site, `.${path.endsWith('/') ? `${path}index.html` : path}`);
    let found = false;
    try {
      found = file.startsWith(site + sep) && statSync(file).isFile();
    } catch {
      found = false;
    }
    if (!found) {
      response.writeHead(404).end();
      return;
    }
    const headers = { 'Content-Type': TYPES[extname(file)] ?? 'application/octet-stream', 'Cache-Control': 'no-cache' };
    if (policy !== null) {
      headers['Content-Security-Policy'] = policy;
    }
    response.writeHead(200, headers);
    response.end(readFileSync(file));
  });
}

// Runs in the page before its own script: every breach of the policy, as the page reports it.
function listenForViolations() {
  window.violations = [];
  document.addEventListener('securitypolicyviolation', (event) => {
    window.violations.push(`${event.violatedDirective}: ${event.blockedURI || 'inline'} ${event.sourceFile}:${event.lineNumber}`);
  });
}

let browser;
before(async () => {
  browser = await launch();
});
after(async () => {
  await browser?.close();
});

/** The menu's controls where the page shows them. */
const menuPlaces = (page) =>
  page.evaluate(() =>
    [...document.querySelectorAll('#stage > .form:first-child [data-name]')].map((e) => {
      const r = e.getBoundingClientRect();
      return [e.dataset.name, r.left, r.top, r.width, r.height, getComputedStyle(e).font];
    }));

test('the site as built keeps script and style in files, states the policy, and writes no style attribute; the one file stays one', () => {
  const index = readFileSync(join(site, 'index.html'), 'utf8');
  assert.ok(index.includes(`<meta http-equiv="Content-Security-Policy" content="${POLICY}">`), 'the policy in the page');
  assert.doesNotMatch(index, /<style/i, 'no style element');
  assert.doesNotMatch(index, /\sstyle=/i, 'no style attribute');
  const scripts = [...index.matchAll(/<script([^>]*)>/gi)].map(([, attributes]) => attributes);
  for (const attributes of scripts) {
    assert.ok(/\bsrc=/.test(attributes) || /type="application\/(json|octet-stream)"/.test(attributes),
      `script${attributes} is a file or data`);
  }
  const one = readFileSync(pagePath(), 'utf8');
  assert.doesNotMatch(one, /\sstyle=/i, 'no style attribute in the one file');
  assert.doesNotMatch(one, /<script[^>]*\bsrc=|<link[^>]*rel="stylesheet"/i, 'nothing the one file loads');
});

for (const [how, header] of [['sent by the server', POLICY], ['stated by the page alone', null]]) {
  describe(`the policy ${how}`, () => {
    let server;
    let origin;
    let reference;
    before(async () => {
      server = siteServer(header);
      origin = await server.start();
      // The menu as the page lays it out with no policy at all: the one file, opened from disk.
      const context = await browser.newContext({ viewport: { width: 1280, height: 800 } });
      const page = await context.newPage();
      await page.goto(`file://${pagePath()}`);
      await page.evaluate(() => window.toushiki.ready);
      reference = await menuPlaces(page);
      await context.close();
    });
    after(async () => {
      await server?.close();
    });

    test('no breach and no error: the menu laid out the same, lessons with their pictures, the panel, the worker, and offline', async () => {
      const context = await browser.newContext({ viewport: { width: 1280, height: 800 } });
      await context.addInitScript(`(${listenForViolations})();${recordingSpeech()}`);
      const page = await context.newPage();
      const errors = [];
      page.on('pageerror', (error) => errors.push(error.message));
      page.on('console', (m) => ['error', 'warning'].includes(m.type()) && errors.push(m.text()));
      await page.goto(`${origin}/`);
      assert.deepEqual(await menuPlaces(page), reference, 'the menu as written into the page');
      assert.equal(await page.evaluate(() => window.toushiki.ready), true, 'the program runs');
      assert.deepEqual(await menuPlaces(page), reference, 'the menu once the program runs');

      await press(page, Lesson.Balance);
      await press(page, 'Command13'); // right "２", on the balance as it opens
      assert.equal(await boxPicture(page, 'Picture1'), Picture.LeftUp, 'the right pan down');
      await page.evaluate(() => window.toushiki.picturesReady);
      const shown = await page.evaluate(() =>
        [...document.querySelectorAll('#stage > .form:last-child img:not([hidden])')].map(
          (img) => img.complete && img.naturalWidth > 0));
      assert.ok(shown.length > 0 && shown.every(Boolean), 'every picture shown');

      await page.click('#support-toggle');
      assert.equal(await page.locator('#support').isVisible(), true, 'the panel opens');
      assert.ok((await page.locator('#support .support-message:not([hidden])').count()) > 0, 'with the screen\'s messages');
      await page.click('#support-toggle');

      await page.evaluate(() => navigator.serviceWorker.ready);
      await context.setOffline(true);
      await page.reload();
      assert.equal(await page.evaluate(() => window.toushiki.ready), true, 'offline, from the worker');
      assert.ok(await page.evaluate(() => navigator.serviceWorker.controller !== null));
      await press(page, Lesson.Blackboard);
      await press(page, 'Command2'); // 問題１

      assert.deepEqual(await page.evaluate(() => window.violations), [], 'breaches of the policy');
      assert.deepEqual(errors, [], 'console errors');
      await context.close();
    });
  });
}
