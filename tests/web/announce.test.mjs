// What a pupil who cannot see the stage meets: one status region that says each change once, in
// reading order; the balance picture's text alternative; Tab only where someone can see; the
// menu kept still; the support panel from anywhere.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';

import { STATES } from './support/axe.mjs';
import { programInOneBrowser } from './support/browser.mjs';
import { control, openPanel, stageShot } from './support/panel.mjs';
import {
  balanceLeft,
  boxText,
  Lesson,
  MENU_TIMER_MS,
  press,
  SETTLING_MS,
} from './support/program.mjs';

const program = programInOneBrowser();

/** The lines the status region says now. */
const news = (page) =>
  page.evaluate(() => document.getElementById('news').textContent.split('\n').filter((line) => line !== ''));

/** The lines as the region says them: each in the core's spoken form. */
const spoken = (page, lines) =>
  page.evaluate((texts) => texts.map((text) => window.toushiki.spokenForm(text)), lines);

/** Presses a button, then lets the phases it starts play, and reads what was said after each. */
async function heard(page, clock, button) {
  await press(page, button);
  const atOnce = await news(page);
  await clock.advance(SETTLING_MS);
  return { atOnce, settled: await news(page) };
}

describe('the status region', () => {
  test('is the one live region of the page, polite', async () => {
    const { page, done } = await program();
    await press(page, Lesson.Balance);
    const live = await page.evaluate(() =>
      [...document.querySelectorAll('[aria-live], [role="status"], [role="alert"], [role="log"]')].map(
        (e) => [e.id, e.getAttribute('role'), e.getAttribute('aria-live')],
      ));
    assert.deepEqual(live, [['news', 'status', null]]);
    await done();
  });

  const SCENE_ADD_START = ['左の皿には何ものっていません。', '右の皿には何ものっていません。', 'つりあっています。'];
  const SCENE_LEFT_THREE = ['左の皿にスイカ３個。', '右の皿には何ものっていません。', '左が下がっています。'];

  test('the balance: its name, the caption, the balance in words once it has settled, the read-out', async () => {
    const { page, clock, done } = await program();
    await press(page, Lesson.Balance);
    assert.deepEqual(await news(page), await spoken(page, ['両辺加減乗除する']));

    const start = await heard(page, clock, 'Command2');
    assert.deepEqual(start.atOnce, await spoken(page, ['何ものせてない状態を　ａ＝ｂとする。']));
    assert.deepEqual(start.settled, await spoken(page, SCENE_ADD_START));

    await press(page, balanceLeft(3));
    assert.deepEqual(await news(page), await spoken(page, SCENE_LEFT_THREE));
    const alt = await page.evaluate(
      () => document.querySelector('#stage > .form:last-child .box[data-name="Picture1"] > .inner > img').alt,
    );
    assert.equal(alt, SCENE_LEFT_THREE.join(''));

    await press(page, 'Command21');
    assert.deepEqual(await news(page), await spoken(page, ['a +  3 >  b +  0']));
    await done();
  });

  test('the board: heading, rewritten equation, simpler form, then the verdict', async () => {
    const { page, done } = await program();
    await press(page, Lesson.Blackboard);
    assert.deepEqual(await news(page), await spoken(page, ['等式の性質を使って']));
    // 問題５, ４, 両辺からひく, ２, then 両辺をわる.
    for (const button of ['Command6', 'Command9', 'Command12', 'Command8']) {
      await press(page, button);
    }
    await press(page, 'Command14');
    assert.deepEqual(
      await news(page),
      await spoken(page, ['両辺に ２　をわる。', '２χ÷２=２÷２', 'χ　＝１', 'よくできました！']),
    );
    assert.ok((await news(page)).every((line) => !line.includes('χ')), 'χ is said as a word');
    await done();
  });

  test('the transposition: each step, then the definition', async () => {
    const { page, done } = await program();
    await press(page, Lesson.Transposition);
    assert.deepEqual(await news(page), await spoken(page, ['移項の意味']));
    for (const button of ['Command2', 'Command5', 'Command6']) {
      await press(page, button);
    }
    await press(page, 'Command7');
    assert.deepEqual(await news(page), await spoken(page, ['４χ ＝ ９ ＋１５']));
    await press(page, 'Command8');
    assert.deepEqual(
      await news(page),
      await spoken(page, [
        '左辺の項－１５が右辺にくると＋１５になる。',
        'つまり、',
        '符号をかえて項を他辺に移すことを移項という。',
      ]),
    );
    await done();
  });
});

/**
 * Walks one Tab cycle from the first stop, and gives each stop with whether it can be seen: it
 * lies on the stage's visible part or the caption bar or the panel, and it, or something inside
 * it, is what the page shows at some point of it.
 */
async function tabCycle(page) {
  const stops = [];
  await page.evaluate(() => /** @type {HTMLElement} */ (document.activeElement)?.blur());
  for (let i = 0; i < 400; i += 1) {
    await page.keyboard.press('Tab');
    const stop = await page.evaluate(() => {
      const element = /** @type {HTMLElement} */ (document.activeElement);
      const r = element.getBoundingClientRect();
      const seenAt = (x, y) => {
        const shown = document.elementFromPoint(x, y);
        return shown !== null && (element === shown || element.contains(shown));
      };
      const inset = 2;
      const points = [
        [r.left + r.width / 2, r.top + r.height / 2],
        [r.left + inset, r.top + inset],
        [r.right - inset, r.top + inset],
        [r.left + inset, r.bottom - inset],
        [r.right - inset, r.bottom - inset],
      ];
      return {
        name: element.dataset.name ?? element.id ?? element.textContent,
        seen: r.width > 0 && r.height > 0 && points.some(([x, y]) => seenAt(x, y)),
        onStage: document.getElementById('stage').contains(element),
        key: element.dataset.name ?? element.id ?? element.textContent,
      };
    });
    if (stops.length > 0 && stop.key === stops[0].key) {
      return stops;
    }
    stops.push(stop);
  }
  throw new Error('Tab went round no cycle');
}

describe('Tab', () => {
  test('lands only where someone can see, on the balance at 1280×800; ボタンだけ leaves out the boxes without text', async (t) => {
    const { page, done } = await program();
    await press(page, Lesson.Balance);
    const stops = await tabCycle(page);
    assert.deepEqual(stops.filter((s) => !s.seen).map((s) => s.name), []);
    const onStage = stops.filter((s) => s.onStage).map((s) => s.name);
    for (const hidden of ['Picture2', 'Picture3', 'Picture10', 'Picture11', 'Picture12', 'Picture18']) {
      assert.ok(!onStage.includes(hidden), `${hidden} takes no focus`);
    }
    // The stage's order among what can be seen stays as the screen lays it down.
    assert.deepEqual(onStage.slice(0, 4), ['Command1', 'Picture1', 'Command2', 'Picture4(0)']);
    t.diagnostic(`balance: ${stops.length} Tab stops a cycle`);

    await openPanel(page);
    await control(page, 'ボタンだけ Tab で移動').check();
    await page.click('#support-toggle');
    const buttons = await tabCycle(page);
    assert.deepEqual(buttons.filter((s) => !s.seen).map((s) => s.name), []);
    const boxes = buttons.filter((s) => s.onStage && s.name.startsWith('Picture'));
    assert.deepEqual(boxes.map((s) => s.name), []);
    const left1 = buttons.findIndex((s) => s.name === balanceLeft(1));
    const addStart = buttons.findIndex((s) => s.name === 'Command2');
    assert.ok(left1 - addStart <= 3, 'from たし算をスタートする the left １ is a few Tabs away');
    t.diagnostic(`balance, ボタンだけ: ${buttons.length} Tab stops a cycle`);

    // A box that shows text is a stop again.
    await press(page, 'Command21');
    const withReadOut = await tabCycle(page);
    assert.ok(withReadOut.some((s) => s.name === 'Picture15'), 'the read-out box is read');
    await done();
  });

  test('with the panel over the stage (640×400) the stage is inert and Tab stays off it', async () => {
    const { page, done } = await program({ viewport: { width: 640, height: 400 } });
    await press(page, Lesson.Balance);
    await openPanel(page);
    const stops = await tabCycle(page);
    assert.deepEqual(stops.filter((s) => !s.seen).map((s) => s.name), []);
    assert.deepEqual(stops.filter((s) => s.onStage).map((s) => s.name), []);
    const covered = await page.evaluate(() =>
      [...document.querySelectorAll('#stage > .form:last-child button')].every((b) => b.closest('[inert]') !== null));
    assert.ok(covered, 'every button under the panel is inert');
    await page.click('#support-toggle');
    const open = await tabCycle(page);
    assert.ok(open.some((s) => s.name === 'Command2'), 'the stage is back once the panel closes');
    await done();
  });

  // Each keypad by its keys in order, and a button beside it that is in none.
  const KEYPADS = [
    { lesson: Lesson.Balance, keys: [1, 2, 3, 4, 5, 6, 7, 8, 9].map(balanceLeft), outside: 'Command2' },
    { lesson: Lesson.Blackboard, keys: ['Command7', 'Command8', 'Command9', 'Command10'], outside: 'Command15' },
    { lesson: Lesson.Blackboard, keys: ['Command11', 'Command12', 'Command13', 'Command14'], outside: 'Command1' },
  ];
  for (const { lesson, keys, outside } of KEYPADS) {
    test(`the arrow keys move within the keypad ${keys[0]}…, round from its last key to its first`, async () => {
      const { page, done } = await program();
      await press(page, lesson);
      const focused = () => page.evaluate(() => document.activeElement?.dataset?.name);
      const focus = (name) => page.evaluate((n) =>
        document.querySelector(`#stage > .form:last-child button[data-name="${n}"]`).focus(), name);
      await focus(keys[0]);
      await page.keyboard.press('ArrowRight');
      assert.equal(await focused(), keys[1]);
      await page.keyboard.press('ArrowUp');
      await page.keyboard.press('ArrowLeft');
      assert.equal(await focused(), keys.at(-1), 'back round to the last key');
      await page.keyboard.press('ArrowDown');
      assert.equal(await focused(), keys[0], 'on round to the first key, not into the next keypad');
      await focus(outside);
      await page.keyboard.press('ArrowRight');
      assert.equal(await focused(), outside, 'outside a keypad the arrows move nothing');
      await done();
    });
  }

  test('Alt+Shift+S opens and closes the panel from the stage and from the panel', async () => {
    const { page, done } = await program();
    await press(page, Lesson.Balance);
    const open = () => page.evaluate(() => !document.getElementById('support').hidden);
    await page.keyboard.press('Alt+Shift+KeyS');
    assert.equal(await open(), true);
    assert.ok(await page.evaluate(() => document.getElementById('support').contains(document.activeElement)));
    await page.keyboard.press('Alt+Shift+KeyS');
    assert.equal(await open(), false);
    const hint = await page.evaluate(() => document.querySelector('#support .support-key').textContent);
    assert.match(hint, /Alt\+Shift\+S/);
    await done();
  });
});

describe('stillness', () => {
  for (const [how, options, setting] of [
    ['prefers-reduced-motion', { reducedMotion: 'reduce' }, false],
    ['動きを止める', {}, true],
  ]) {
    test(`${how} keeps the menu's sample equation; the balance still settles`, async () => {
      const { page, clock, done } = await program(options);
      if (setting) {
        await openPanel(page);
        await control(page, '動きを止める').check();
        await page.click('#support-toggle');
      }
      const before = await boxText(page, 'Picture1');
      await clock.advance(MENU_TIMER_MS * 3);
      assert.equal(await boxText(page, 'Picture1'), before);
      await press(page, Lesson.Balance);
      await press(page, 'Command2');
      await clock.advance(SETTLING_MS);
      assert.equal(await boxText(page, 'Picture14'), '何ものせてない状態を　ａ＝ｂとする。');
      await done();
    });
  }

  test('without either, the menu shows a new sample equation every 2 s', async () => {
    const { page, clock, done } = await program();
    const before = await boxText(page, 'Picture1');
    await clock.advance(MENU_TIMER_MS);
    assert.notEqual(await boxText(page, 'Picture1'), before);
    await done();
  });
});

/**
 * Every text on the stage with its contrast against what lies under it, as the browser draws
 * them: the colour of the text and the first opaque background beneath it.
 */
const stageContrasts = (page) =>
  page.evaluate(() => {
    const channels = (css) => css.match(/[\d.]+/g).map(Number);
    const luminance = (css) => {
      const [r, g, b] = channels(css).map((c) => {
        const s = c / 255;
        return s <= 0.04045 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
      });
      return 0.2126 * r + 0.7152 * g + 0.0722 * b;
    };
    const opaque = (css) => {
      const values = channels(css);
      return values.length === 3 || values[3] === 1;
    };
    const backUnder = (element) => {
      for (let e = element; e !== null; e = e.parentElement) {
        const back = getComputedStyle(e).backgroundColor;
        if (opaque(back)) {
          return back;
        }
      }
      return 'rgb(255, 255, 255)';
    };
    const texts = [...document.querySelectorAll('#stage > .form:last-child .runs > span, #stage > .form:last-child .label > div')];
    return texts
      .filter((e) => e.textContent.trim() !== '')
      .map((e) => {
        const style = getComputedStyle(e);
        const px = parseFloat(style.fontSize);
        const bold = Number(style.fontWeight) >= 700;
        const [a, b] = [luminance(style.color), luminance(backUnder(e))];
        return {
          text: e.textContent.trim(),
          ratio: (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05),
          // Large text: 18 pt, or 14 pt bold.
          needs: px >= 24 || (bold && px >= 18.66) ? 3 : 4.5,
        };
      });
  });

const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

describe('見やすい色', () => {
  const SCREENS = STATES.filter((state) => !/panel|ended/.test(state.name));
  for (const state of SCREENS) {
    test(`every text on the stage meets 4.5:1 (large 3:1), and axe finds no contrast to excuse: ${state.name}`, async () => {
      const { page, clock, done } = await program();
      await openPanel(page);
      await control(page, '見やすい色').check();
      await page.click('#support-toggle');
      await state.steps(page, clock);
      const texts = await stageContrasts(page);
      assert.ok(texts.length > 0, 'the screen shows text');
      assert.deepEqual(texts.filter((t) => t.ratio < t.needs), []);
      await page.addScriptTag({ content: axeSource });
      const contrast = await page.evaluate(async () => {
        const results = await window.axe.run(document, { runOnly: ['color-contrast'] });
        return results.violations.flatMap((v) => v.nodes.map((n) => n.target.join(' ')));
      });
      assert.deepEqual(contrast, []);
      await done();
    });
  }

  test("the board's praise, hints and equations stay apart by lightness", async () => {
    const { page, done } = await program();
    await openPanel(page);
    await control(page, '見やすい色').check();
    await page.click('#support-toggle');
    await press(page, Lesson.Blackboard);
    for (const button of ['Command6', 'Command9', 'Command12', 'Command8', 'Command14']) {
      await press(page, button);
    }
    const lightness = await page.evaluate(() => {
      const of = (text) => {
        const span = [...document.querySelectorAll('#stage > .form:last-child .runs > span')]
          .find((s) => s.textContent.includes(text));
        const [r, g, b] = getComputedStyle(span).color.match(/[\d.]+/g).map(Number).map((c) => {
          const s = c / 255;
          return s <= 0.04045 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
        });
        return 0.2126 * r + 0.7152 * g + 0.0722 * b;
      };
      return { praise: of('よくできました'), hint: of('両辺から'), equation: of('χ　＝１') };
    });
    const apart = (a, b) => (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05);
    assert.ok(apart(lightness.praise, lightness.hint) >= 1.5, JSON.stringify(lightness));
    assert.ok(apart(lightness.hint, lightness.equation) >= 1.5, JSON.stringify(lightness));
    await done();
  });

  test('off again, the stage is exactly as drawn without it', async () => {
    const { page, done } = await program();
    await press(page, Lesson.Blackboard);
    await press(page, 'Command2');
    // Neither the pointer nor the focus on the stage, whose looks they change.
    const shot = async () => {
      await page.mouse.move(0, 0);
      await page.evaluate(() => /** @type {HTMLElement} */ (document.activeElement)?.blur());
      return stageShot(page);
    };
    const before = await shot();
    await openPanel(page);
    await control(page, '見やすい色').check();
    assert.ok(!(await shot()).equals(before), 'on, the stage is drawn in other colours');
    await control(page, '見やすい色').uncheck();
    await page.click('#support-toggle');
    assert.ok((await shot()).equals(before), 'the stage is as it was');
    await done();
  });
});

describe('forced colours', () => {
  test("サポート's open state shows, and the balance's empty slots stay white", async () => {
    const { page, clock, done } = await program({ forcedColors: 'active' });
    const toggle = () => page.evaluate(() => getComputedStyle(document.getElementById('support-toggle')).backgroundColor);
    const closed = await toggle();
    await openPanel(page);
    assert.notEqual(await toggle(), closed, 'open looks unlike closed');
    await page.click('#support-toggle');
    await press(page, Lesson.Balance);
    await press(page, 'Command2');
    await clock.advance(SETTLING_MS);
    const slot = await page.evaluate(() =>
      getComputedStyle(document.querySelector('#stage > .form:last-child .box[data-name="Picture4(0)"]')).backgroundColor);
    assert.equal(slot, 'rgb(255, 255, 255)');
    await done();
  });
});
