// The hosted site: served on this machine, it installs its service worker, and once opened it
// works with the network gone. Its manifest names icons drawn from the level balance.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { createServer } from 'node:net';
import { dirname, join } from 'node:path';
import { after, before, test } from 'node:test';

import { launch, pagePath } from './support/browser.mjs';

const site = join(dirname(pagePath()), 'site');
const PNG_SIGNATURE = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);

function freePort() {
  return new Promise((resolve, reject) => {
    const server = createServer();
    server.on('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

let server;
let origin;
let browser;
before(async () => {
  const port = await freePort();
  origin = `http://127.0.0.1:${port}`;
  server = spawn('python3', ['-m', 'http.server', String(port), '--bind', '127.0.0.1', '--directory', site], {
    stdio: 'ignore',
  });
  // The server is up once it answers.
  for (let i = 0; ; i += 1) {
    try {
      await fetch(`${origin}/manifest.webmanifest`);
      break;
    } catch (error) {
      if (i > 100) {
        throw error;
      }
      await new Promise((r) => setTimeout(r, 50));
    }
  }
  browser = await launch();
});
after(async () => {
  await browser?.close();
  server?.kill();
});

test('the manifest names the icons, each a square PNG of its size', () => {
  const manifest = JSON.parse(readFileSync(join(site, 'manifest.webmanifest'), 'utf8'));
  assert.equal(manifest.name, '等式の性質');
  assert.equal(manifest.start_url, './');
  assert.ok(manifest.icons.some((icon) => icon.sizes === '512x512'));
  assert.ok(manifest.icons.some((icon) => icon.sizes === '192x192'));
  for (const icon of manifest.icons) {
    const png = readFileSync(join(site, icon.src));
    assert.deepEqual(png.subarray(0, 8), PNG_SIGNATURE);
    const size = Number(icon.sizes.split('x')[0]);
    assert.equal(png.readUInt32BE(16), size);
    assert.equal(png.readUInt32BE(20), size);
  }
});

test('opened once over http, the site works offline', async () => {
  const context = await browser.newContext();
  const errors = [];
  const page = await context.newPage();
  page.on('pageerror', (error) => errors.push(error.message));
  page.on('console', (m) => m.type() === 'error' && errors.push(m.text()));
  await page.goto(`${origin}/`);
  assert.equal(await page.evaluate(() => window.toushiki.ready), true);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.reload();
  await page.evaluate(() => window.toushiki.ready);
  assert.ok(await page.evaluate(() => navigator.serviceWorker.controller !== null), 'controlled');
  await context.setOffline(true);
  await page.reload();
  assert.equal(await page.evaluate(() => window.toushiki.ready), true);
  assert.equal(await page.evaluate(() => document.title), '等式の性質メニュー');
  const icon = await page.evaluate(async () => (await fetch('icons/icon-192.png')).status);
  assert.equal(icon, 200, 'the icons come from the cache too');
  assert.deepEqual(errors, []);
  await context.close();
});
