// Long use: a thousand lesson visits in one page, with the page's memory and its count of
// elements the same at the end as after the first visits.
import assert from 'node:assert/strict';
import { after, test } from 'node:test';

import { launch, openProgram } from './support/browser.mjs';
import { assertPageMatchesCore, buttonCentre, Lesson } from './support/program.mjs';

const VISITS = 1000;
const WARM_UP_VISITS = 30;
const MEMORY_GROWTH_LIMIT = 1024 * 1024;
const BACK = 'Command1';

// One press in each lesson, so that each visit changes its screen before it goes back.
const VISIT_PLAN = [
  { lesson: Lesson.Balance, press: 'Command13' }, // right "２": the balance tilts
  { lesson: Lesson.Blackboard, press: 'Command6' }, // 問題５
  { lesson: Lesson.Transposition, press: 'Command3' }, // 例題２を提示
];

async function measure(page) {
  return page.evaluate(() => {
    window.gc();
    window.gc();
    return {
      heap: performance.memory.usedJSHeapSize,
      wasm: window.toushiki.memoryBytes(),
      elements: document.getElementsByTagName('*').length,
    };
  });
}

// Closed however the test ends, so that a failure leaves no browser running.
let browser;
after(async () => {
  await browser?.close();
});

test(`long use: ${VISITS} lesson visits in one page`, async (t) => {
  browser = await launch();
  const { page, errors, refused, context } = await openProgram(browser);
  const centres = new Map();
  const click = async (screen, name) => {
    const key = `${screen}/${name}`;
    if (!centres.has(key)) {
      centres.set(key, await buttonCentre(page, name));
    }
    const { x, y } = centres.get(key);
    await page.mouse.click(x, y);
  };

  let before = null;
  for (let visit = 0; visit < VISITS; visit += 1) {
    const plan = VISIT_PLAN[visit % VISIT_PLAN.length];
    await click('menu', plan.lesson);
    await click(plan.lesson, plan.press);
    await click(plan.lesson, BACK);
    if (visit + 1 === WARM_UP_VISITS) {
      before = await measure(page);
    }
    if (visit % 250 === 0) {
      await assertPageMatchesCore(page, `visit ${visit}`);
    }
  }
  const shown = await assertPageMatchesCore(page, 'the end');
  assert.equal(shown.forms.length, 1, 'only the menu is open');
  const afterVisits = await measure(page);
  const growth = afterVisits.heap + afterVisits.wasm - (before.heap + before.wasm);
  t.diagnostic(`memory before ${before.heap + before.wasm} B, after ${afterVisits.heap + afterVisits.wasm} B, ` +
    `growth ${growth} B; elements ${before.elements} -> ${afterVisits.elements}`);
  assert.ok(growth < MEMORY_GROWTH_LIMIT, `memory grew by ${growth} bytes`);
  assert.equal(afterVisits.wasm, before.wasm, 'the program memory did not grow');
  assert.equal(afterVisits.elements, before.elements, 'no elements left behind');
  assert.deepEqual(errors, [], 'console errors');
  assert.deepEqual(refused, [], 'network requests');
  await context.close();
});
