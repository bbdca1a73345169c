// The page draws what the program says changed: a screen is described once, when it opens, and
// a press or an animation frame asks the program for the boxes it names and no others.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { launch, openProgram } from './support/browser.mjs';
import { callsOf, catchModule, countCalls } from './support/calls.mjs';
import { assertPageMatchesCore, Lesson, PHASE_MS, press } from './support/program.mjs';

const SETTLING_PHASES = 10;
const BALANCE_LEVEL = 1;

let browser;
before(async () => {
  browser = await launch();
});
after(async () => {
  await browser?.close();
});

const snapshot = (page) => page.evaluate(() => window.toushiki.snapshot());

/** The boxes of the screen at `level` whose text or picture differ between two snapshots. */
function boxesChanged(before, after, level) {
  return after[level].boxes
    .map((box, i) => ({ box, i }))
    .filter(({ box, i }) => box.text !== before[level].boxes[i].text || box.picture !== before[level].boxes[i].picture)
    .map(({ i }) => i);
}

/** The boxes asked for, by screen id, each as often as it was asked. */
function boxesAsked(log) {
  const asked = new Map();
  for (const [name, id, box] of log) {
    if (name === 'boxState') {
      asked.set(id, [...(asked.get(id) ?? []), box]);
    }
  }
  return asked;
}

test('a screen is described once, and a press or a frame paints the boxes that changed, each once', async () => {
  const { page, context, errors } = await openProgram(browser, { beforeLoad: catchModule });
  // Each lesson's first press is prepared in a program of its own, whose calls are not counted.
  await page.evaluate(() => window.toushiki.prepared);
  await countCalls(page);

  const opening = await callsOf(page, () => press(page, Lesson.Balance));
  const balance = (await snapshot(page))[BALANCE_LEVEL];
  assert.deepEqual(opening.byName, { click: 1, changes: 1, describe: 1, boxState: balance.boxes.length });
  assert.deepEqual(boxesAsked(opening.log).get(balance.id), balance.boxes.map((_, i) => i));

  // The right "１": the balance tilts, and its settling plays a phase at a time.
  const steps = [['the press', () => press(page, 'Command12')]];
  for (let phase = 1; phase <= SETTLING_PHASES; phase += 1) {
    const frame = () =>
      page.evaluate((ms) => {
        window.manualNow += ms;
        window.toushiki.pump();
      }, PHASE_MS);
    steps.push([`phase ${phase}`, frame]);
  }
  for (const [name, step] of steps) {
    const before = await snapshot(page);
    const calls = await callsOf(page, step);
    const after = await snapshot(page);
    const asked = boxesAsked(calls.log);
    assert.equal(calls.byName.describe, undefined, `${name}: no screen described`);
    // The menu's timer goes on beneath the balance, and paints its box when it fires.
    after.forEach(({ id }, level) => {
      const changed = boxesChanged(before, after, level);
      assert.deepEqual(asked.get(id) ?? [], changed, `${name}: the boxes painted at level ${level}`);
    });
    await assertPageMatchesCore(page, name);
  }

  // Back on the menu, its view is the one it had.
  const menu = await page.evaluateHandle(() => document.querySelector('#stage > .form'));
  const back = await callsOf(page, () => press(page, 'Command1'));
  assert.equal(back.byName.describe, undefined);
  assert.equal(await page.evaluate((m) => m === document.querySelector('#stage > .form:last-child'), menu), true);
  await assertPageMatchesCore(page, 'back on the menu');
  assert.deepEqual(errors, []);
  await context.close();
});
