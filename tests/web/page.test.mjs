// The page around the screens: keyboard, fitting, touch, the ended page, odd use, and a browser
// without WebAssembly.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { launch, openProgram, pageUrl } from './support/browser.mjs';
import {
  assertPageMatchesCore,
  boxPicture,
  boxText,
  buttonCentre,
  Lesson,
  PHASE_MS,
  Picture,
  press,
  SETTLING_MS,
} from './support/program.mjs';

const STAGE = { width: 792, height: 573 };
// How long the program takes to compile where a test holds it back.
const PROGRAM_DELAY_MS = 2000;
const CAPTION_BAR = 28;

let browser;
before(async () => {
  browser = await launch();
});
after(async () => {
  await browser?.close();
});

const program = (options) => openProgram(browser, options);

const focusedName = (page) => page.evaluate(() => document.activeElement?.dataset?.name ?? null);

// What the stage shows of each element, as a reader and a viewer meet it.
const menuOnStage = (page) =>
  page.evaluate(() => ({
    caption: document.getElementById('caption').textContent,
    focused: document.activeElement?.dataset?.name ?? null,
    elements: [...document.querySelectorAll('#stage *')].map((e) => {
      const style = getComputedStyle(e);
      return [
        e.tagName, e.className, e.dataset.name ?? '', e.childElementCount === 0 ? e.textContent : '',
        e.tabIndex, e.offsetLeft, e.offsetTop, e.offsetWidth, e.offsetHeight,
        style.font, style.color, style.backgroundColor, style.zIndex, style.borderRadius,
        e.getAttribute('role'), e.getAttribute('aria-label'), e.getAttribute('aria-live'),
      ];
    }),
  }));

describe('keyboard', () => {
  test('Tab walks the balance screen in its tab order, leaving out what no one can see, then the caption bar, and wraps; Shift+Tab walks back', async () => {
    const { page, done } = await program();
    await press(page, Lesson.Balance);
    const order = await page.evaluate(() => {
      const form = document.querySelector('#stage > .form:last-child');
      return [...form.querySelectorAll('[tabindex="0"]')].length;
    });
    // The order as the screen lays it down, from the core, without the holders that lie outside
    // the balance box's inner area (Picture2, Picture3, Picture10, Picture11) or wholly under the
    // blank one (Picture12, Picture18 to Picture20).
    const expected = ['Command1', 'Picture1', 'Command2'];
    for (const grid of [4, 5, 6, 7, 8, 9]) {
      for (let i = 0; i < 9; i += 1) {
        expected.push(`Picture${grid}(${i})`);
      }
    }
    expected.push('Command3', 'Command4', 'Picture13');
    for (let n = 5; n <= 20; n += 1) {
      expected.push(`Command${n}`);
    }
    expected.push('Picture14', 'Command21', 'Picture15', 'Picture16', 'Picture17', 'Command22',
      'Command23', 'Command24', 'Command25');
    assert.equal(order, expected.length);
    // After the screen's own stops come the caption bar's サポート and full-screen buttons.
    const captionBar = ['support-toggle', 'fullscreen'];
    const stop = () => page.evaluate(() => document.activeElement?.dataset?.name ?? document.activeElement?.id);
    const walked = [await stop()];
    for (let i = 1; i <= expected.length + captionBar.length; i += 1) {
      await page.keyboard.press('Tab');
      walked.push(await stop());
    }
    assert.deepEqual(walked, [...expected, ...captionBar, expected[0]]);
    await page.keyboard.press('Shift+Tab');
    await page.keyboard.press('Shift+Tab');
    await page.keyboard.press('Shift+Tab');
    assert.equal(await focusedName(page), expected[expected.length - 1]);
    await done();
  });

  test('every screen opens with the focus on Command1', async () => {
    const { page, done } = await program();
    assert.equal(await focusedName(page), 'Command1');
    for (const lesson of [Lesson.Balance, Lesson.Blackboard, Lesson.Transposition]) {
      await press(page, lesson);
      assert.equal(await focusedName(page), 'Command1');
      await page.keyboard.press('Enter');
      assert.equal(await focusedName(page), lesson, 'back on the menu, where it was');
    }
    await done();
  });

  test('Enter and Space press the focused button once, even when held', async () => {
    const { page, done } = await program();
    await press(page, Lesson.Blackboard);
    // 問題１ on a clean board, the operand ２, then 両辺にたす from the keyboard: the board as
    // it stands afterwards.
    const addTwoBy = async (keys) => {
      await press(page, 'Command15'); // 黒板を消す
      await press(page, 'Command2'); // 問題１
      const problem = await boxText(page, 'Picture1');
      await press(page, 'Command8'); // ２
      await page.keyboard.press('Tab');
      assert.equal(await focusedName(page), 'Command9', 'Tab moves on from the pressed operand');
      await page.evaluate(() =>
        document.querySelector('#stage > .form:last-child button[data-name="Command11"]').focus());
      await keys();
      const board = await boxText(page, 'Picture1');
      assert.notEqual(board, problem, 'the answer is written');
      return board;
    };
    const once = await addTwoBy(() => page.keyboard.press('Enter'));
    // Held, a key repeats its keydown: still one answer block, not one per repeat.
    const held = (key) => async () => {
      await page.keyboard.down(key);
      await page.keyboard.down(key);
      await page.keyboard.down(key);
      await page.keyboard.up(key);
    };
    assert.equal(await addTwoBy(held('Enter')), once, 'held Enter writes what one press writes');
    assert.equal(await addTwoBy(held(' ')), once, 'held Space writes what one press writes');
    await assertPageMatchesCore(page, 'held keys');
    await done();
  });
});

describe('fitting', () => {
  for (const viewport of [{ width: 1920, height: 1080 }, { width: 667, height: 375 }]) {
    test(`stage and caption bar fill a ${viewport.width} x ${viewport.height} window`, async () => {
      const { page, done } = await program({ viewport });
      const frame = await page.evaluate(() => {
        const r = document.getElementById('frame').getBoundingClientRect();
        const s = document.getElementById('stage').getBoundingClientRect();
        return { left: r.left, top: r.top, width: r.width, height: r.height, stageWidth: s.width };
      });
      const scale = Math.min(viewport.width / STAGE.width, viewport.height / (STAGE.height + CAPTION_BAR));
      const near = (a, b) => Math.abs(a - b) < 1;
      assert.ok(near(frame.width, STAGE.width * scale), `width ${frame.width}`);
      assert.ok(near(frame.height, (STAGE.height + CAPTION_BAR) * scale), `height ${frame.height}`);
      assert.ok(near(frame.stageWidth, STAGE.width * scale));
      assert.ok(frame.left >= -0.5 && frame.top >= -0.5);
      assert.ok(frame.left + frame.width <= viewport.width + 0.5);
      assert.ok(frame.top + frame.height <= viewport.height + 0.5);
      assert.ok(near(frame.width, viewport.width) || near(frame.height, viewport.height),
        'one side fills the window');
      // A scaled click still lands on its button.
      await press(page, Lesson.Transposition);
      assert.equal(await page.evaluate(() => document.title), '移項の意味');
      await done();
    });
  }

  test('resizing during the animation keeps the phases on time', async () => {
    const { page, clock, done } = await program();
    await press(page, Lesson.Balance);
    await press(page, 'Command2');
    await page.setViewportSize({ width: 900, height: 700 });
    await clock.advance(PHASE_MS);
    assert.equal(await boxPicture(page, 'Picture1'), Picture.Level);
    await page.setViewportSize({ width: 1400, height: 900 });
    await clock.advance(SETTLING_MS - PHASE_MS);
    await assertPageMatchesCore(page, 'after resizing');
    await done();
  });
});

describe('the end of the program', () => {
  for (const [how, lesson, button] of [
    ['"終　了 す る" on the menu', null, 'Command3'],
    ['"終了する" on the balance', Lesson.Balance, 'Command25'],
  ]) {
    test(`${how} shows the ended page, and starting again begins afresh`, async () => {
      const { page, clock, done } = await program();
      const first = [];
      await clock.advance(2000);
      first.push(await boxText(page, 'Picture1'));
      if (lesson !== null) {
        await press(page, lesson);
      }
      await press(page, button);
      const ended = await page.evaluate(() => ({
        shown: !document.getElementById('ended').hidden,
        stage: document.querySelectorAll('#stage > .form').length,
        focused: document.activeElement.id,
      }));
      assert.deepEqual(ended, { shown: true, stage: 0, focused: 'restart' });
      await assertPageMatchesCore(page, 'ended');
      // Keys reach no screen now.
      await page.keyboard.press('Escape');
      await page.getByRole('button', { name: 'もう一度始める / Start again' }).click();
      assert.equal(await focusedName(page), 'Command1');
      await clock.advance(2000);
      assert.equal(await boxText(page, 'Picture1'), first[0], 'the same first sample as before');
      await assertPageMatchesCore(page, 'started again');
      await done();
    });
  }
});

describe('odd use', () => {
  test('a background tab neither runs the phases late nor in a burst', async () => {
    const { page, clock, done } = await program();
    await press(page, Lesson.Balance);
    await press(page, 'Command22'); // ひき算をスタートする
    // No frame for 3.2 s, as in a hidden tab: the phase shown is the one due then, logged with
    // the time the core says it was due and the time it was shown.
    await clock.advance(3200);
    assert.deepEqual(await page.evaluate(() => window.toushiki.phaseLog.at(-1)), [6, 6 * PHASE_MS, 3200]);
    assert.equal(await boxPicture(page, 'Picture1'), Picture.SlightlyTilted);
    // Back long after the end: the last phase (level) was shown before the phases ended.
    await clock.advance(60000);
    assert.equal(await boxPicture(page, 'Picture1'), Picture.Level);
    await assertPageMatchesCore(page, 'after the hidden time');
    await done();
  });

  test('the file opened twice runs twice, each on its own', async () => {
    const a = await program();
    const b = await program();
    await press(a.page, Lesson.Balance);
    await press(b.page, Lesson.Transposition);
    await press(a.page, 'Command13');
    await assertPageMatchesCore(a.page, 'first');
    await assertPageMatchesCore(b.page, 'second');
    assert.equal(await a.page.evaluate(() => document.title), '両辺加減乗除する');
    assert.equal(await b.page.evaluate(() => document.title), '移項の意味');
    await a.done();
    await b.done();
  });

  test('touch works as clicks, with no selection, zoom or context menu on the stage', async () => {
    const { page, done } = await program({ viewport: { width: 1024, height: 768 }, hasTouch: true });
    const style = await page.evaluate(() => {
      const s = getComputedStyle(document.getElementById('stage'));
      return { touch: s.touchAction, select: s.userSelect };
    });
    assert.deepEqual(style, { touch: 'none', select: 'none' });
    // The dark margins: a double tap there must not zoom, and two fingers may.
    const margins = await page.evaluate(() => [document.documentElement, document.body].map((element) => {
      const s = getComputedStyle(element);
      return { touch: s.touchAction, select: s.userSelect };
    }));
    assert.deepEqual(margins, [{ touch: 'pinch-zoom', select: 'none' }, { touch: 'pinch-zoom', select: 'none' }]);
    const { x, y } = await buttonCentre(page, Lesson.Blackboard);
    await page.touchscreen.tap(x, y);
    assert.equal(await page.evaluate(() => document.title), '等式の性質を使って');
    await press(page, 'Command3');
    const prevented = await page.evaluate(() => {
      const event = new MouseEvent('contextmenu', { bubbles: true, cancelable: true });
      return !document.querySelector('#stage .box').dispatchEvent(event);
    });
    assert.ok(prevented, 'no context menu');
    await assertPageMatchesCore(page, 'after a tap');
    await done();
  });

  test("boxes are read by screen readers; the page's status region, not the box, announces them", async () => {
    const { page, clock, done } = await program();
    await press(page, Lesson.Balance);
    await press(page, 'Command2');
    await clock.advance(SETTLING_MS);
    const caption = await page.evaluate(() => {
      const sr = document.querySelector('#stage > .form:last-child .box[data-name="Picture14"] > .sr');
      return { live: sr.getAttribute('aria-live'), text: sr.textContent };
    });
    assert.equal(caption.live, null);
    assert.equal(caption.text, '何ものせてない状態を　ａ＝ｂとする。');
    await done();
  });

  // As on an iPhone, whose Safari has no Fullscreen API, prefixed or not.
  const withoutFullscreen = () => {
    for (const name of ['requestFullscreen', 'webkitRequestFullscreen']) {
      delete Element.prototype[name];
    }
    for (const name of ['exitFullscreen', 'webkitExitFullscreen', 'fullscreenEnabled', 'webkitFullscreenEnabled']) {
      delete Document.prototype[name];
    }
  };
  for (const [which, beforeLoad, api] of [['has', null, true], ['lacks', withoutFullscreen, false]]) {
    test(`the full-screen button shows only where the browser has the Fullscreen API: it ${which} it`, async () => {
      const { page, done } = await program({ beforeLoad });
      const shown = await page.evaluate(() => ({
        api: typeof document.documentElement.requestFullscreen === 'function' && document.fullscreenEnabled === true,
        hidden: document.getElementById('fullscreen').hidden,
      }));
      assert.deepEqual(shown, { api, hidden: !api });
      await done();
    });
  }
});

test('a browser without WebAssembly says so in one line', async () => {
  const { page, done } = await program({
    manual: false,
    beforeLoad: () => {
      delete window.WebAssembly;
    },
  });
  const message = await page.evaluate(() => {
    const p = document.getElementById('nowasm');
    return { hidden: p.hidden, text: p.textContent, frame: document.getElementById('frame').hidden };
  });
  assert.equal(message.hidden, false);
  assert.equal(message.frame, true);
  assert.ok(!message.text.includes('\n'));
  assert.match(message.text, /WebAssembly/);
  assert.match(message.text, /[ぁ-ん]/);
  await done();
});

// The menu is written into the page when it is built, so that it shows before any script runs;
// the page then takes it over as the menu's view. It must look and read as the menu the page
// builds itself, as it does on starting again after the end.
test('the menu written into the page is the menu the page builds', async () => {
  const context = await browser.newContext({ javaScriptEnabled: false });
  const still = await context.newPage();
  await still.goto(pageUrl());
  const written = await menuOnStage(still);
  await context.close();
  assert.ok(written.elements.length > 0);

  // The program's clock stands still, so that no sample comes into the menu's box meanwhile.
  const { page, done } = await program({
    beforeLoad: () => {
      window.menusRemoved = 0;
      new MutationObserver((records) => {
        for (const record of records) {
          for (const node of record.removedNodes) {
            window.menusRemoved += node instanceof Element && node.classList.contains('form') ? 1 : 0;
          }
        }
      }).observe(document, { childList: true, subtree: true });
    },
  });
  assert.deepEqual(await menuOnStage(page), written, 'the menu taken over');
  assert.equal(await page.evaluate(() => window.menusRemoved), 0, 'the written menu stays');
  await press(page, 'Command3');
  await page.getByRole('button', { name: 'もう一度始める / Start again' }).click();
  assert.deepEqual(await menuOnStage(page), written, 'the menu built on starting again');
  await done();
});

// A box in its form's colour paints no background of its own where no control lies beneath it, so
// the form shows through; over other controls it keeps its own and hides them, as on the desktop.
test('a box lets its form show through only where no control lies beneath it', async () => {
  const { page, done } = await program();
  const colours = (name) =>
    page.evaluate((boxName) => {
      const forms = document.querySelectorAll('.form');
      const form = forms[forms.length - 1];
      const box = form.querySelector(`[data-name="${boxName}"]`);
      const colour = (element) => getComputedStyle(element).backgroundColor;
      return { form: colour(form), box: colour(box) };
    }, name);
  const LAVENDER = 'rgb(192, 192, 255)';
  const TRANSPARENT = 'rgba(0, 0, 0, 0)';
  assert.deepEqual(await colours('Picture1'), { form: LAVENDER, box: TRANSPARENT }, 'menu');
  await press(page, Lesson.Balance);
  // The balance's Picture16 lies over Shape1 and three buttons.
  assert.deepEqual(await colours('Picture16'), { form: LAVENDER, box: LAVENDER }, 'balance');
  await done();
});

// A browser that will not compile the program on the main thread compiles it in the background;
// a press on the menu meanwhile waits for the program and is then handled.
test('a press made while the program loads is handled once it has loaded', async () => {
  const context = await browser.newContext();
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  page.on('console', (m) => m.type() === 'error' && errors.push(m.text()));
  await context.addInitScript((PROGRAM_DELAY_MS) => {
    const instantiate = WebAssembly.instantiate;
    WebAssembly.Module = function refused() {
      throw new RangeError('too large to compile on the main thread');
    };
    WebAssembly.instantiate = (...args) =>
      new Promise((resolve) => setTimeout(resolve, PROGRAM_DELAY_MS)).then(() => instantiate(...args));
  }, PROGRAM_DELAY_MS);
  await page.goto(pageUrl());
  await page.waitForFunction(() => window.toushiki !== undefined);
  const loadedBefore = await page.evaluate(() =>
    Promise.race([window.toushiki.ready.then(() => true), Promise.resolve(false)]));
  assert.equal(loadedBefore, false);
  await press(page, Lesson.Balance);
  assert.equal(await page.evaluate(() => window.toushiki.ready), true);
  const forms = await page.evaluate(() => window.toushiki.snapshot());
  assert.equal(forms.length, 2);
  assert.deepEqual(errors, []);
  await context.close();
});
