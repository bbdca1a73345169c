// The same press sequences through the page and through the core built natively, as the
// desktop runs it: every box of the screen on top shows the same text.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { launch, openProgram, repo } from './support/browser.mjs';
import { assertPageMatchesCore, press, SETTLING_MS } from './support/program.mjs';

const native = join(repo, 'tests', 'web', 'native');
const nativeBuild = process.env.TOUSHIKI_NATIVE_BUILD ?? join(repo, 'build', 'web-native');
const sequences = readFileSync(join(native, 'press_sequences.txt'), 'utf8')
  .split('\n')
  .filter((line) => line.includes(':') && !line.startsWith('#'))
  .map((line) => {
    const [name, presses] = line.split(':');
    return { name: name.trim(), presses: presses.trim().split(/\s+/) };
  });

let expected;
let browser;
before(async () => {
  execFileSync('cmake', ['-S', native, '-B', nativeBuild, '-DCMAKE_BUILD_TYPE=Release'], { stdio: 'ignore' });
  execFileSync('cmake', ['--build', nativeBuild, '-j2', '--target', 'press_texts'], { stdio: 'ignore' });
  expected = JSON.parse(
    execFileSync(join(nativeBuild, 'press_texts'), { input: readFileSync(join(native, 'press_sequences.txt')) }).toString(),
  );
  browser = await launch();
});
after(async () => {
  await browser.close();
});

for (const { name, presses } of sequences) {
  test(name, async () => {
    const { page, clock, errors, context } = await openProgram(browser);
    for (const button of presses) {
      await press(page, button);
      await clock.advance(SETTLING_MS);
    }
    const shown = await assertPageMatchesCore(page, name);
    const top = shown.forms[shown.forms.length - 1];
    const want = expected[name];
    assert.equal(top.caption, want.caption);
    const boxes = Object.fromEntries(top.boxes.map((box) => [box.name, box.shown]));
    assert.deepEqual(boxes, want.boxes);
    assert.deepEqual(errors, []);
    await context.close();
  });
}
