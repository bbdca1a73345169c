// The page's own DEFLATE decoder, which browsers without DecompressionStream use for the program:
// it gives back exactly what Node's zlib compressed, in every kind of block.
import assert from 'node:assert/strict';
import { randomBytes } from 'node:crypto';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';
import { constants, deflateRawSync } from 'node:zlib';

import { inflate } from '../../web/src/inflate.js';
import { repo } from './support/browser.mjs';

const text = Buffer.from('両辺に同じ数をたしても、等式は成り立つ。'.repeat(200));
const cases = [
  ['nothing', Buffer.alloc(0), {}],
  ['one byte', Buffer.from([7]), {}],
  ['stored blocks, not compressed', randomBytes(70000), { level: 0 }],
  ['fixed codes, a short text', Buffer.from('ａ＝ｂ とする。'), { strategy: constants.Z_FIXED }],
  ['dynamic codes, long repeats', text, { level: 9 }],
  ['random bytes, compressed in vain', randomBytes(5000), { level: 9 }],
  ['runs of one byte, the longest match and the farthest distance',
    Buffer.concat([randomBytes(32768), Buffer.alloc(40000, 0x5a)]), { level: 9 }],
];

for (const [name, data, options] of cases) {
  test(`inflates ${name}`, () => {
    assert.deepEqual(Buffer.from(inflate(deflateRawSync(data, options))), data);
  });
}

test('inflates the program the page carries', () => {
  const wasm = join(process.env.TOUSHIKI_WEB_BUILD ?? join(repo, 'build', 'web'), 'web', 'toushiki_web.wasm');
  const program = readFileSync(wasm);
  assert.deepEqual(Buffer.from(inflate(deflateRawSync(program, { level: 9 }))), program);
});

test('refuses data that ends early or holds no valid block', () => {
  const whole = deflateRawSync(text);
  assert.throws(() => inflate(whole.subarray(0, whole.length >> 1)), /ends early/);
  assert.throws(() => inflate(Uint8Array.of(0b111)), /unknown type/);
});
