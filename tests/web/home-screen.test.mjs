// The hosted site added to an iPad's home screen: its icon, its name and a window of its own.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { test } from 'node:test';

import { pagePath } from './support/browser.mjs';
import { decodePng } from './support/png.mjs';

const site = join(dirname(pagePath()), 'site');
const APPLE_ICON_SIZE = 180;

const attribute = (html, tag, name) =>
  html.match(new RegExp(`<${tag}[^>]*${name}[^>]*>`))?.[0] ?? null;

test('the home screen gets a square opaque icon of the balance, the short name and a window of its own', () => {
  const index = readFileSync(join(site, 'index.html'), 'utf8');
  const manifest = JSON.parse(readFileSync(join(site, 'manifest.webmanifest'), 'utf8'));
  assert.equal(manifest.display, 'standalone');
  assert.match(attribute(index, 'meta', 'name="apple-mobile-web-app-capable"') ?? '', /content="yes"/);
  const title = attribute(index, 'meta', 'name="apple-mobile-web-app-title"') ?? '';
  assert.match(title, new RegExp(`content="${manifest.short_name}"`));

  const link = attribute(index, 'link', 'rel="apple-touch-icon"');
  assert.ok(link, 'an apple-touch-icon');
  const icon = decodePng(readFileSync(join(site, link.match(/href="([^"]+)"/)[1])));
  assert.deepEqual([icon.width, icon.height], [APPLE_ICON_SIZE, APPLE_ICON_SIZE]);
  // iOS rounds the corners itself and would show black through transparent ones.
  const corners = [[0, 0], [APPLE_ICON_SIZE - 1, 0], [0, APPLE_ICON_SIZE - 1], [APPLE_ICON_SIZE - 1, APPLE_ICON_SIZE - 1]];
  assert.deepEqual(corners.map(([x, y]) => icon.alpha(x, y)), [255, 255, 255, 255], 'opaque corners');
  // The balance as the other icons show it: drawn in colours other than the tile's white.
  let drawn = 0;
  for (let y = 0; y < APPLE_ICON_SIZE; y += 1) {
    for (let x = 0; x < APPLE_ICON_SIZE; x += 1) {
      drawn += icon.rgb(x, y) === 0xffffff ? 0 : 1;
    }
  }
  assert.ok(drawn > (APPLE_ICON_SIZE * APPLE_ICON_SIZE) / 20, `${drawn} drawn pixels`);
});
