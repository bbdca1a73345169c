// The same press sequences through the page and through the core built natively, as the
// desktop runs it: every box of the screen on top shows the same text, and every button and
// label the same lines, as the core breaks their captions.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { launch, openProgram, repo } from './support/browser.mjs';
import { assertPageMatchesCore, press, SETTLING_MS } from './support/program.mjs';

const native = join(repo, 'tests', 'web', 'native');
// The core preset's build, which scripts/test has made before these tests run.
const nativeBuild = join(repo, 'build', 'core');
const sequences = readFileSync(join(native, 'press_sequences.txt'), 'utf8')
  .split('\n')
  .filter((line) => line.includes(':') && !line.startsWith('#'))
  .map((line) => {
    const [name, presses] = line.split(':');
    return { name: name.trim(), presses: presses.trim().split(/\s+/) };
  });

// Each button's and label's caption on the screen on top, in the lines the page shows.
function captionLines(page) {
  return page.evaluate(() => {
    const form = document.querySelector('#stage > .form:last-child');
    const lines = (element) =>
      element.tagName === 'BUTTON'
        ? element.textContent
        : [...element.children].map((line) => line.textContent).join('\n');
    return Object.fromEntries(
      [...form.querySelectorAll('button, .label')].map((e) => [e.dataset.name, lines(e)]),
    );
  });
}

let expected;
let browser;
before(async () => {
  const inRepo = { cwd: repo, stdio: 'ignore' };
  execFileSync('cmake', ['--preset', 'core'], inRepo);
  execFileSync('cmake', ['--build', '--preset', 'core', '-j2', '--target', 'press_texts'], inRepo);
  const pressTexts = join(nativeBuild, 'tests', 'web', 'native', 'press_texts');
  expected = JSON.parse(
    execFileSync(pressTexts, { input: readFileSync(join(native, 'press_sequences.txt')) }).toString(),
  );
  browser = await launch();
});
after(async () => {
  await browser?.close();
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
    assert.deepEqual(await captionLines(page), want.captions);
    assert.deepEqual(errors, []);
    await context.close();
  });
}
