// Fingers, pens and the mouse in Chromium: one gesture makes one press, and every pointer is
// followed on its own, several fingers at once included.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { launch, openProgram } from './support/browser.mjs';
import { buttonCentre, Lesson, SETTLING_MS, state as fullState } from './support/program.mjs';
import { fingersAndMouse } from './support/touch.mjs';

// An iPad's window.
const VIEWPORT = { width: 1024, height: 768 };
// A double tap or double click: the second half this soon after the first.
const DOUBLE_GAP_MS = 120;
// Well after any double tap.
const LATER_MS = 2000;
const RESTART = 'restart';
const MENU = '等式の性質メニュー';
const MENU_SAMPLE = 'Picture1';

/**
 * The page and the core, as in fullState, but for the menu's sample equation: the menu's timer
 * writes it on the real clock until the test has taken the clock over, so that on a busy machine
 * two pages opened alike may differ there.
 */
async function state(page) {
  const { page: shown, core } = await fullState(page);
  const withoutSample = (boxes, form) =>
    form === MENU ? boxes.filter((box) => box.name !== MENU_SAMPLE) : boxes;
  const forms = (list) => list.map((f) => ({ ...f, boxes: withoutSample(f.boxes, f.caption) }));
  return { page: { ...shown, forms: forms(shown.forms) }, core: forms(core) };
}

let browser;
before(async () => {
  browser = await launch();
});
after(async () => {
  await browser?.close();
});

async function program() {
  const opened = await openProgram(browser, { viewport: VIEWPORT, hasTouch: true });
  const input = await fingersAndMouse(opened.page);
  const done = async () => {
    assert.deepEqual(opened.errors, [], 'console errors');
    await opened.context.close();
  };
  return { ...opened, input, done };
}

const buttonSelector = (name) =>
  name === RESTART ? '#restart' : `#stage > .form:last-child button[data-name="${name}"]`;

/** A point of a button on top, at fractions of its width and height. */
async function spot(page, name, [fx, fy] = [0.5, 0.5]) {
  const rect = await page.evaluate((selector) => {
    const r = document.querySelector(selector)?.getBoundingClientRect();
    return r && { left: r.left, top: r.top, width: r.width, height: r.height };
  }, buttonSelector(name));
  assert.ok(rect, `no button ${name} on top`);
  return { x: rect.left + rect.width * fx, y: rect.top + rect.height * fy };
}

/** Presses a button on top from the keyboard, which no pointer's gesture follows. */
async function byKeyboard(page, name) {
  await page.evaluate((selector) => document.querySelector(selector).focus(), buttonSelector(name));
  await page.keyboard.press('Enter');
}

async function afterKeys(names) {
  const opened = await program();
  for (const name of names) {
    await byKeyboard(opened.page, name);
  }
  return opened;
}

// Every button that changes the screen on top, and where it is pressed: where possible, over a
// button of the screen that takes its place, where the rest of a gesture would land.
const SCREEN_CHANGERS = [
  // Over the balance's left 「８」.
  { button: Lesson.Balance, caption: '等式の性質を考える', keys: [] },
  { button: Lesson.Blackboard, caption: '等式の性質を使って計算', keys: [] },
  // Over the transposition's 「①式をまとめる」.
  { button: Lesson.Transposition, caption: '移項の意味', keys: [], at: [0.1, 0.9] },
  { button: 'Command1', caption: 'メニューに戻る on the balance', keys: [Lesson.Balance] },
  { button: 'Command1', caption: 'メニューに戻る on the blackboard', keys: [Lesson.Blackboard] },
  { button: 'Command1', caption: 'メニューに戻る on the transposition', keys: [Lesson.Transposition] },
  { button: 'Command3', caption: '終　了 す る on the menu', keys: [] },
  { button: 'Command25', caption: '終了する on the balance', keys: [Lesson.Balance] },
  // Its left end lies over the menu's 「等式の性質を使って計算」.
  { button: RESTART, caption: 'もう一度始める on the ended page', keys: ['Command3'], at: [0.03, 0.5] },
];

// One tap or click on each of them, and a double tap or double click, leave the screen that takes
// its place as a press from the keyboard leaves it; a tap well after them at the same spot is a
// press on that screen.
describe('one gesture, one press', () => {
  const gestures = {
    'a tap': (input, at) => input.tap(at),
    'a click': (input, at) => input.click(at, 1),
    'a double tap': async (input, at) => {
      await input.tap(at);
      input.pause(DOUBLE_GAP_MS);
      await input.tap(at);
    },
    'a double click': async (input, at) => {
      await input.click(at, 1);
      input.pause(DOUBLE_GAP_MS);
      await input.click(at, 2);
    },
  };

  for (const changer of SCREEN_CHANGERS) {
    test(`a tap, click, double tap or double click on ${changer.caption} presses once`, async () => {
      const reference = await afterKeys(changer.keys);
      const at = await spot(reference.page, changer.button, changer.at);
      await byKeyboard(reference.page, changer.button);
      const pressed = await state(reference.page);
      await reference.input.tap(at);
      const tappedAfter = await state(reference.page);
      await reference.done();

      for (const [how, gesture] of Object.entries(gestures)) {
        const { page, input, done } = await afterKeys(changer.keys);
        await gesture(input, at);
        assert.deepEqual(await state(page), pressed, `after ${how}`);
        input.pause(LATER_MS);
        await input.tap(at);
        assert.deepEqual(await state(page), tappedAfter, `a tap well after ${how}`);
        await done();
      }
    });
  }
});

// The click a browser sends after a tap comes at once in Chromium, about 300 ms later on an iPad,
// and the second tap of a double tap lands near the first, never quite on it.
describe('a tap\'s click and a second tap, as they come on a tablet', () => {
  const LATE_CLICK_MS = 300;
  // Far enough from the first tap to be a tap of its own, on a button of the screen it opened.
  const APART_PX = 40;
  const OPENS_BALANCE = SCREEN_CHANGERS[0];
  const BALANCE_LEFT_NINE = 'Command11';

  /**
   * Runs in the page: each tap's click is held back and sent again as it comes on an iPad, this
   * long after the finger was lifted, to whatever lies under the finger then.
   */
  function lateClicks(delayMs) {
    let liftedAt = 0;
    window.lateClickTargets = [];
    window.addEventListener('pointerup', (event) => {
      liftedAt = event.timeStamp;
    }, true);
    window.addEventListener('click', (event) => {
      if (!event.isTrusted) {
        return;
      }
      event.stopImmediatePropagation();
      event.preventDefault();
      const late = new MouseEvent('click', {
        bubbles: true, cancelable: true, clientX: event.clientX, clientY: event.clientY,
      });
      Object.defineProperty(late, 'timeStamp', { value: liftedAt + delayMs });
      const target = document.elementFromPoint(event.clientX, event.clientY);
      window.lateClickTargets.push(target.closest('button')?.dataset.name ?? null);
      target.dispatchEvent(late);
    }, true);
  }

  test(`a tap that opens a screen presses nothing on it, though its click comes ${LATE_CLICK_MS} ms after the lift`, async () => {
    const reference = await afterKeys([]);
    const at = await spot(reference.page, OPENS_BALANCE.button);
    await byKeyboard(reference.page, OPENS_BALANCE.button);
    const opened = await state(reference.page);
    await reference.done();

    const { page, input, done } = await program();
    await page.evaluate(lateClicks, LATE_CLICK_MS);
    await input.tap(at);
    assert.deepEqual(await page.evaluate(() => window.lateClickTargets), ['Command10'],
      'the late click came on the balance\'s left ８');
    assert.deepEqual(await state(page), opened);
    await done();
  });

  test(`a second tap within half a second, ${APART_PX} px away, is a press of its own`, async () => {
    const reference = await afterKeys([]);
    const at = await spot(reference.page, OPENS_BALANCE.button);
    const apart = { x: at.x + APART_PX, y: at.y };
    await byKeyboard(reference.page, OPENS_BALANCE.button);
    const under = await reference.page.evaluate(({ x, y }) =>
      document.elementFromPoint(x, y).closest('button')?.dataset.name, apart);
    assert.equal(under, BALANCE_LEFT_NINE, 'the second tap lands on the balance\'s left ９');
    await byKeyboard(reference.page, BALANCE_LEFT_NINE);
    const pressed = await state(reference.page);
    await reference.done();

    const { page, input, done } = await program();
    await input.tap(at);
    input.pause(DOUBLE_GAP_MS);
    await input.tap(apart);
    assert.deepEqual(await state(page), pressed);
    await done();
  });
});

describe('every pointer on its own', () => {
  const LEFT_ONE = 'Command3';
  const RIGHT_TWO = 'Command13';

  // The balance, its addition started and settled, so that the fruit buttons take presses.
  async function balance() {
    const opened = await afterKeys([Lesson.Balance, 'Command2']); // たし算をスタートする
    await opened.clock.advance(SETTLING_MS);
    return opened;
  }

  // The same presses one after another from the keyboard, each given time to settle.
  async function expectedAfter(names) {
    const { page, clock, done } = await balance();
    for (const name of names) {
      await byKeyboard(page, name);
      await clock.advance(2 * SETTLING_MS);
    }
    const expected = await state(page);
    await done();
    return expected;
  }

  test('two fingers on two buttons press both, in the order they are lifted', async () => {
    const expected = await expectedAfter([RIGHT_TWO, LEFT_ONE]);
    const { page, input, clock, done } = await balance();
    await input.down(1, await buttonCentre(page, LEFT_ONE));
    await input.down(2, await buttonCentre(page, RIGHT_TWO));
    input.pause(DOUBLE_GAP_MS);
    await input.up(2);
    await input.up(1);
    // The second press waits for the tilt of the first.
    await clock.advance(2 * SETTLING_MS);
    await clock.advance(2 * SETTLING_MS);
    assert.deepEqual(await state(page), expected);
    await done();
  });

  test('a finger resting on the picture holds up no tap beside it', async () => {
    const expected = await expectedAfter([LEFT_ONE, RIGHT_TWO]);
    const { page, input, clock, done } = await balance();
    await input.down(5, await page.evaluate(() => {
      const r = document.querySelector('#stage > .form:last-child [data-name="Picture1"]').getBoundingClientRect();
      return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
    }));
    for (const name of [LEFT_ONE, RIGHT_TWO]) {
      input.pause(LATER_MS);
      await input.down(0, await buttonCentre(page, name));
      input.pause(DOUBLE_GAP_MS);
      await input.up(0);
      await clock.advance(2 * SETTLING_MS);
    }
    await input.up(5);
    assert.deepEqual(await state(page), expected);
    await done();
  });

  test('a cancelled finger presses nothing; the mouse held meanwhile keeps its button down and presses it', async () => {
    const expected = await expectedAfter([LEFT_ONE]);
    const { page, input, clock, done } = await balance();
    const left = await buttonCentre(page, LEFT_ONE);
    await input.mouseDown(left);
    await input.down(1, await buttonCentre(page, RIGHT_TWO));
    await input.cancel();
    const shownHeld = await page.evaluate(() =>
      [...document.querySelectorAll('button.down')].map((b) => b.dataset.name));
    assert.deepEqual(shownHeld, [LEFT_ONE], 'the button under the mouse still shows held');
    await input.mouseUp(left);
    await clock.advance(2 * SETTLING_MS);
    assert.deepEqual(await state(page), expected);
    await done();
  });

  test('a finger that leaves its button before it is lifted presses nothing; another does', async () => {
    const expected = await expectedAfter([LEFT_ONE]);
    const { page, input, clock, done } = await balance();
    const right = await buttonCentre(page, RIGHT_TWO);
    await input.down(1, await buttonCentre(page, LEFT_ONE));
    await input.down(2, right);
    await input.move(2, { x: right.x, y: right.y + 200 });
    await input.up(2);
    await input.up(1);
    await clock.advance(2 * SETTLING_MS);
    assert.deepEqual(await state(page), expected);
    await done();
  });
});
