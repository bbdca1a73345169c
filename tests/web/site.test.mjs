// The hosted site: served on this machine, it installs its service worker, and once opened it
// works with the network gone. Its manifest names icons drawn from the level balance. A new
// build put on the server reaches the user at the next load, even where the server calls the old
// files fresh for a long time, as many servers do for files with old modification dates.
import assert from 'node:assert/strict';
import { cpSync, mkdirSync, readdirSync, readFileSync, rmSync, statSync, utimesSync, writeFileSync } from 'node:fs';
import { dirname, extname, join, resolve, sep } from 'node:path';
import { after, before, test } from 'node:test';

import { stampSite } from '../../web/tools/site_version.mjs';
import { launch, pagePath, repo } from './support/browser.mjs';
import { localServer } from './support/server.mjs';

const site = join(dirname(pagePath()), 'site');
const output = join(dirname(pagePath()), 'test-output', 'site');
const workerTemplate = readFileSync(join(repo, 'web', 'src', 'sw.js'), 'utf8');
const PNG_SIGNATURE = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
const OLD_DATE = new Date('2020-04-01T09:00:00Z');
const FRESH_SECONDS = 86400;
const UPDATE_NOTE = '新しい版があります。再読み込みしてください';
const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
};

// A static server like many: every file fresh for a day, with its modification date, and a 304
// for a file not changed since the date a browser asks about. deploy() puts another build up.
function staticServer() {
  let root = site;
  const server = localServer((request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const file = resolve(root, `.${path.endsWith('/') ? `${path}index.html` : path}`);
    let stat;
    try {
      stat = file.startsWith(root + sep) ? statSync(file) : null;
    } catch {
      stat = null;
    }
    if (stat === null || !stat.isFile()) {
      response.writeHead(404).end();
      return;
    }
    const modified = new Date(Math.floor(stat.mtimeMs / 1000) * 1000);
    const headers = { 'Last-Modified': modified.toUTCString(), 'Cache-Control': `max-age=${FRESH_SECONDS}` };
    const since = Date.parse(request.headers['if-modified-since'] ?? '');
    if (since >= modified.getTime()) {
      response.writeHead(304, headers).end();
      return;
    }
    response.writeHead(200, { ...headers, 'Content-Type': TYPES[extname(file)] ?? 'application/octet-stream' });
    response.end(readFileSync(file));
  });
  return {
    deploy(folder) {
      root = folder;
    },
    ...server,
  };
}

function filesUnder(folder) {
  return readdirSync(folder, { recursive: true })
    .map((name) => join(folder, name))
    .filter((path) => statSync(path).isFile());
}

// A copy of the built site in the tests' own folder; `change` edits it, and `stamp` gives it its
// version afterwards as the build does. Files keep the date they are written on, or, when
// `date` is given, that one.
function release(name, { change = () => {}, stamp = true, date = null, from = site } = {}) {
  const folder = join(output, name);
  rmSync(folder, { recursive: true, force: true });
  mkdirSync(output, { recursive: true });
  cpSync(from, folder, { recursive: true });
  change(folder);
  const version = stamp ? stampSite(folder, workerTemplate) : versionOf(folder);
  if (date !== null) {
    for (const file of filesUnder(folder)) {
      utimesSync(file, date, date);
    }
  }
  return { folder, version };
}

function versionOf(folder) {
  return /<html[^>]* data-site="([^"]*)"/.exec(readFileSync(join(folder, 'index.html'), 'utf8'))[1];
}

// Marks a build so that the page tells which one it is.
const marked = (mark) => (folder) => {
  const file = join(folder, 'index.html');
  writeFileSync(file, readFileSync(file, 'utf8').replace('<head>', `<head>\n<meta name="deploy" content="${mark}">`));
};
const markOf = (page) => page.evaluate(() => document.querySelector('meta[name="deploy"]')?.content ?? 'v1');

let server;
let origin;
let browser;
before(async () => {
  server = staticServer();
  origin = await server.start();
  browser = await launch();
});
after(async () => {
  await browser?.close();
  await server?.close();
});

/** A new browser profile with the site opened once, reloaded, and run by its worker. */
async function installed() {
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
  return { context, page, errors };
}

/** Waits until the given version's worker has taken over, its cache the only one of the site's left. */
async function inCharge(page, version) {
  await page.evaluate(async (name) => {
    const own = async () => (await caches.keys()).filter((key) => key.startsWith('toushiki-')).join();
    // The browser looks for a new worker a little after the page has loaded.
    while ((await own()) !== name || navigator.serviceWorker.controller === null) {
      await new Promise((resolve) => {
        setTimeout(resolve, 50);
      });
    }
  }, `toushiki-${version}`);
}

// The pixels that are the stage's alone: the row it shares with the caption bar above, when the
// fit scale puts its edge inside a pixel, is left out.
async function stageShot(page) {
  const box = await page.locator('#stage').boundingBox();
  const x = Math.ceil(box.x);
  const y = Math.ceil(box.y);
  const clip = { x, y, width: Math.floor(box.x + box.width) - x, height: Math.floor(box.y + box.height) - y };
  return page.screenshot({ clip });
}

async function iconBytes(page) {
  return Buffer.from(
    await page.evaluate(async () => [...new Uint8Array(await (await fetch('icons/icon-192.png')).arrayBuffer())]),
  );
}

test('the manifest names the app and its icons, each a square PNG of its size', () => {
  const manifest = JSON.parse(readFileSync(join(site, 'manifest.webmanifest'), 'utf8'));
  assert.equal(manifest.name, '等式の性質');
  assert.equal(manifest.start_url, './');
  // The installed app's identity, which would otherwise follow start_url.
  assert.equal(manifest.id, 'toushiki');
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

test('a change to any one file of the site gives a new worker, and the worker keeps every file', () => {
  const base = release('stamp-base');
  const worker = readFileSync(join(base.folder, 'sw.js'), 'utf8');
  for (const file of filesUnder(base.folder).map((path) => path.slice(base.folder.length + 1))) {
    if (file !== 'sw.js') {
      assert.ok(worker.includes(`'${file.split(sep).join('/')}'`), `${file} is kept`);
    }
  }
  assert.equal(release('stamp-again', { from: base.folder }).version, base.version, 'the same files, the same version');
  const changes = {
    'index.html': marked('v2'),
    'manifest.webmanifest': (folder) => {
      const file = join(folder, 'manifest.webmanifest');
      writeFileSync(file, readFileSync(file, 'utf8').replace('"等式の性質"', '"等式の性質 2"'));
    },
    'an icon': (folder) => {
      const file = join(folder, 'icons', 'icon-32.png');
      const bytes = readFileSync(file);
      bytes[bytes.length - 20] ^= 1;
      writeFileSync(file, bytes);
    },
  };
  for (const [what, change] of Object.entries(changes)) {
    const changed = release('stamp-changed', { from: base.folder, change });
    assert.notEqual(changed.version, base.version, what);
    assert.notEqual(readFileSync(join(changed.folder, 'sw.js'), 'utf8'), worker, what);
    assert.ok(readFileSync(join(changed.folder, 'sw.js'), 'utf8').includes(`'${changed.version}'`), what);
  }
});

test('opened once over http, the site works offline', async () => {
  server.deploy(site);
  const { context, page, errors } = await installed();
  try {
    await context.setOffline(true);
    await page.reload();
    assert.equal(await page.evaluate(() => window.toushiki.ready), true);
    assert.equal(await page.evaluate(() => document.title), '等式の性質メニュー');
    const icon = await page.evaluate(async () => (await fetch('icons/icon-192.png')).status);
    assert.equal(icon, 200, 'the icons come from the cache too');
    assert.equal(await page.locator('#update').isHidden(), true);
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});

test('a new build with old dates on the old one shows after one reload, and offline afterwards', async () => {
  const v1 = release('v1', { date: OLD_DATE });
  const newIcon = (folder) => {
    const file = join(folder, 'icons', 'icon-192.png');
    const bytes = readFileSync(file);
    bytes[bytes.length - 20] ^= 1;
    writeFileSync(file, bytes);
  };
  const v2 = release('v2', {
    from: v1.folder,
    change: (folder) => {
      marked('v2')(folder);
      newIcon(folder);
    },
  });
  server.deploy(v1.folder);
  const { context, page, errors } = await installed();
  try {
    assert.equal(await markOf(page), 'v1');
    server.deploy(v2.folder);
    await page.reload();
    await page.evaluate(() => window.toushiki.ready);
    assert.equal(await markOf(page), 'v2', 'one reload shows the new build');
    assert.equal(await page.evaluate(() => document.documentElement.dataset.site), v2.version);
    await inCharge(page, v2.version);
    await context.setOffline(true);
    for (const path of ['', 'index.html']) {
      await page.goto(`${origin}/${path}`);
      assert.equal(await page.evaluate(() => window.toushiki.ready), true);
      assert.equal(await markOf(page), 'v2', `offline, /${path} is the new build`);
    }
    assert.ok((await iconBytes(page)).equals(readFileSync(join(v2.folder, 'icons', 'icon-192.png'))), 'the new icon');
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});

// On a school's shared server other sites keep caches on the same origin: an update removes only
// the site's own old cache.
test('a cache another site keeps on the origin survives an update', async () => {
  const other = { cache: 'timetable-v3', url: '/timetable/week.json', body: '{"week": 12}' };
  const v1 = release('v1', { date: OLD_DATE });
  server.deploy(v1.folder);
  const { context, page, errors } = await installed();
  try {
    await page.evaluate(async ({ cache, url, body }) => {
      await (await caches.open(cache)).put(url, new Response(body));
    }, other);
    const v2 = release('v2', { from: v1.folder, change: marked('v2') });
    server.deploy(v2.folder);
    await page.reload();
    await page.evaluate(() => window.toushiki.ready);
    await inCharge(page, v2.version);
    const kept = await page.evaluate(async ({ cache, url }) => {
      const entry = (await caches.keys()).includes(cache) ? await (await caches.open(cache)).match(url) : null;
      return entry?.text() ?? null;
    }, other);
    assert.equal(kept, other.body, 'the other site\'s cache and its entry');
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});

test('a new index.html alone, with the old worker left on the server, reaches the user', async () => {
  const v1 = release('v1', { date: OLD_DATE });
  const v2 = release('v2-page-only', { from: v1.folder, change: marked('v2'), stamp: false });
  server.deploy(v1.folder);
  const { context, page, errors } = await installed();
  try {
    server.deploy(v2.folder);
    await page.reload();
    await page.evaluate(() => window.toushiki.ready);
    assert.equal(await markOf(page), 'v2', 'one reload shows the new page');
    await context.setOffline(true);
    await page.reload();
    await page.evaluate(() => window.toushiki.ready);
    assert.equal(await markOf(page), 'v2', 'offline, the page last seen');
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});

test('an open page says in its caption bar that a new version has come, and its screen stays', async () => {
  const v1 = release('v1', { date: OLD_DATE });
  const v2 = release('v2', { from: v1.folder, change: marked('v2') });
  server.deploy(v1.folder);
  const { context, page, errors } = await installed();
  try {
    // Timers stopped, so that the menu's sample equation stays where it is.
    await page.evaluate(() => window.toushiki.setClock(() => 0));
    const stage = await stageShot(page);
    server.deploy(v2.folder);
    // Another tab loads the new build, and with it the new worker.
    const other = await context.newPage();
    await other.goto(`${origin}/`);
    await other.evaluate(() => window.toushiki.ready);
    await inCharge(other, v2.version);
    await page.locator('#update').waitFor({ state: 'visible' });
    assert.equal(await page.locator('#update').textContent(), UPDATE_NOTE);
    assert.ok((await stageShot(page)).equals(stage), 'the stage is unchanged');
    assert.equal(await markOf(page), 'v1');
    assert.equal(await other.locator('#update').isHidden(), true, 'the new build says nothing');
    await Promise.all([page.waitForEvent('load'), page.locator('#update').click()]);
    await page.evaluate(() => window.toushiki.ready);
    assert.equal(await markOf(page), 'v2', 'the note reloads the page');
    assert.equal(await page.locator('#update').isHidden(), true);
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});
