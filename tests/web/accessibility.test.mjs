// What a school's accessibility review checks on the page (WCAG 2.x AA): axe-core in every state
// it tries, names as screen readers and voice control meet them, one main landmark and one
// heading, the caption bar's buttons from the keyboard, target sizes, and pinch zoom.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { axeViolations, STATES } from './support/axe.mjs';
import { launch, openProgram, pageUrl } from './support/browser.mjs';
import { openPanel, recordingSpeech } from './support/panel.mjs';
import { Lesson, press, SETTLING_MS } from './support/program.mjs';

// Windows 768 CSS px wide or more, as tablets and laptops have them, and a short one.
const PORTRAIT = { width: 768, height: 1024 };
const LANDSCAPE = { width: 1024, height: 768 };
const SHORT = { width: 1280, height: 560 };
// Too small to share with the open panel, which then lies over the stage.
const SMALL = { width: 1024, height: 520 };
const MIN_TARGET_PX = 24;
const CAPTION_BAR_TARGET_PX = 44;
const MIN_TEXT_PX = 14;
// How far around a control the page is searched for the points that press it.
const HIT_SEARCH_PX = 48;
const SCREENS = [
  ['the menu', null],
  ['the balance', Lesson.Balance],
  ['the blackboard', Lesson.Blackboard],
  ['transposition', Lesson.Transposition],
];

let browser;
before(async () => {
  browser = await launch();
});
after(async () => {
  await browser?.close();
});

const program = (options = {}) => openProgram(browser, { beforeLoad: recordingSpeech(), ...options });

/** The page's accessibility tree as Chromium gives it to screen readers. */
async function accessibilityTree(page) {
  const cdp = await page.context().newCDPSession(page);
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  await cdp.detach();
  return nodes.filter((node) => !node.ignored);
}

describe('axe-core finds no violation', () => {
  for (const state of STATES) {
    test(state.name, async () => {
      const { page, clock, done } = await program();
      await state.steps(page, clock);
      assert.deepEqual(await axeViolations(page), []);
      await done();
    });
  }
});

describe('names', () => {
  test('every button of every screen is named by the caption it shows', async () => {
    const { page, done } = await program();
    for (const [screen, lesson] of SCREENS) {
      if (lesson !== null) {
        await press(page, lesson);
      }
      const buttons = await page.evaluate(() =>
        [...document.querySelectorAll('#stage > .form:last-child button')].map((b) => ({
          name: b.dataset.name,
          shown: b.innerText.replace(/\s+/g, ' ').trim(),
        })));
      const form = page.locator('#stage > .form:last-child');
      for (const { name, shown } of buttons) {
        const named = await form
          .getByRole('button', { name: shown, exact: true })
          .evaluateAll((found) => found.map((b) => b.dataset.name));
        assert.ok(named.includes(name), `${screen}: ${name} is found by "${shown}"`);
      }
      if (lesson !== null) {
        await press(page, 'Command1');
      }
    }
    await done();
  });

  test('each keypad of the balance is a group of its pan\'s keys, named by the texts beside it in every mode', async () => {
    const { page, clock, done } = await program();
    await press(page, Lesson.Balance);
    const groups = () =>
      page.evaluate(() =>
        [...document.querySelectorAll('#stage > .form:last-child [role="group"]')].map((group) =>
          [...group.querySelectorAll('button')].map((b) => b.dataset.name)));
    const keys = (first) => Array.from({ length: 9 }, (_, i) => `Command${first + i}`);
    assert.deepEqual(await groups(), [keys(3), keys(12)], 'the left keys, then the right');
    const names = async () => {
      const tree = await accessibilityTree(page);
      return tree.filter((n) => n.role?.value === 'group').map((n) => n.name?.value.replace(/\s+/g, ' ').trim());
    };
    // The labels' captions as they are drawn: "左" and "に" on two lines.
    assert.deepEqual(await names(), ['左 に', '右 に'], 'before a mode starts');
    for (const [start, left, right] of [
      ['Command2', '左 に 個のｽｲｶ をのせる', '右 に 個のｽｲｶ をのせる'],
      ['Command22', '左 に 個のｽｲｶ を取り去る', '右 に 個のｽｲｶ を取り去る'],
      ['Command23', '左 に 倍のｽｲｶ にする', '右 に 倍のﾒﾛﾝ にする'],
      ['Command24', '左 に を割る', '右 に を割る'],
    ]) {
      await press(page, start);
      await clock.advance(SETTLING_MS);
      assert.deepEqual(await names(), [left, right], start);
    }
    await done();
  });

  test('no screen has a group without a name', async () => {
    const { page, done } = await program();
    for (const [screen, lesson] of SCREENS) {
      if (lesson !== null) {
        await press(page, lesson);
      }
      const unnamed = (await accessibilityTree(page)).filter(
        (n) => n.role?.value === 'group' && (n.name?.value ?? '').trim() === '');
      assert.equal(unnamed.length, 0, screen);
      if (lesson !== null) {
        await press(page, 'Command1');
      }
    }
    await done();
  });
});

describe('landmark and heading', () => {
  test('one main landmark holds the page; its one heading is the top screen\'s caption, drawn as the caption bar\'s text', async () => {
    const { page, done } = await program();
    const heading = () =>
      page.evaluate(() => {
        const shown = [...document.querySelectorAll('h1, h2, h3, h4, h5, h6, [role="heading"]')].filter(
          (h) => h.getClientRects().length > 0);
        const bar = getComputedStyle(document.getElementById('titlebar'));
        return shown.map((h) => {
          const style = getComputedStyle(h);
          return {
            level: h.tagName,
            text: h.textContent,
            inMain: h.closest('main') !== null,
            drawnAsBar: style.font === bar.font && style.margin === '0px',
          };
        });
      });
    assert.equal(await page.getByRole('main').count(), 1);
    assert.equal(await page.evaluate(() => document.querySelector('main').contains(document.getElementById('stage'))), true);
    assert.deepEqual(await heading(), [{ level: 'H1', text: '等式の性質メニュー', inMain: true, drawnAsBar: true }]);
    await press(page, Lesson.Balance);
    assert.deepEqual(await heading(), [{ level: 'H1', text: '両辺加減乗除する', inMain: true, drawnAsBar: true }]);
    await press(page, 'Command25'); // 終了する
    const ended = await heading();
    assert.equal(ended.length, 1);
    assert.equal(ended[0].text, 'プログラムは終了しました。 The program has ended.');
    await done();
  });
});

describe('keyboard', () => {
  const asked = () => {
    window.fullscreenAsked = 0;
    Element.prototype.requestFullscreen = function requestFullscreen() {
      window.fullscreenAsked += 1;
      return Promise.resolve();
    };
  };

  test('Tab reaches サポート and ▢ after the stage\'s stops; Enter and Space press them; their focus shows', async () => {
    const { page, done } = await program({ beforeLoad: `${recordingSpeech()};(${asked})();` });
    await press(page, Lesson.Blackboard);
    const stops = await page.evaluate(() =>
      document.querySelectorAll('#stage > .form:last-child [tabindex="0"]').length);
    const focused = () =>
      page.evaluate(() => {
        const e = document.activeElement;
        const style = getComputedStyle(e);
        return {
          id: e.dataset.name ?? e.id,
          visible: e.matches(':focus-visible') && style.outlineStyle !== 'none' && parseFloat(style.outlineWidth) >= 2,
        };
      });
    const walked = [];
    for (let i = 0; i < stops + 2; i += 1) {
      await page.keyboard.press('Tab');
      walked.push((await focused()).id);
    }
    assert.deepEqual(walked.slice(stops - 1), ['support-toggle', 'fullscreen', 'Command1'], 'after the stage, then round');
    await page.keyboard.press('Shift+Tab');
    assert.deepEqual(await focused(), { id: 'fullscreen', visible: true });
    const board = await page.evaluate(() => window.toushiki.snapshot().at(-1).boxes);
    for (const key of ['Enter', 'Space']) {
      await page.keyboard.press(key);
    }
    assert.equal(await page.evaluate(() => window.fullscreenAsked), 2, '▢ pressed by Enter and by Space');
    await page.keyboard.press('Shift+Tab');
    assert.deepEqual(await focused(), { id: 'support-toggle', visible: true });
    const expanded = () => page.evaluate(() => [
      document.getElementById('support-toggle').getAttribute('aria-expanded'),
      document.getElementById('support').hidden,
    ]);
    await page.keyboard.press('Enter');
    assert.deepEqual(await expanded(), ['true', false], 'opened by Enter');
    assert.deepEqual(await focused(), { id: 'support-toggle', visible: true });
    await page.keyboard.press('Space');
    assert.deepEqual(await expanded(), ['false', true], 'closed by Space');
    assert.deepEqual(await page.evaluate(() => window.toushiki.snapshot().at(-1).boxes), board,
      'the keys pressed nothing on the stage');
    await done();
  });
});

/**
 * Runs in the page: the points (in CSS px, a pixel apart) around a control where a press lands on
 * it, as the box around them, and whether a square of `least` px in the middle of that box is all
 * such points (rounded corners leave the corners of the box out).
 * @param {Element} control
 */
function hitArea(control, searchPx, least) {
  const r = control.getBoundingClientRect();
  const hits = new Set();
  let [left, top, right, bottom] = [Infinity, Infinity, -Infinity, -Infinity];
  for (let y = Math.floor(r.top - searchPx); y < r.bottom + searchPx; y += 1) {
    for (let x = Math.floor(r.left - searchPx); x < r.right + searchPx; x += 1) {
      const hit = document.elementFromPoint(x + 0.5, y + 0.5);
      if (hit !== null && control.contains(hit)) {
        hits.add(`${x},${y}`);
        [left, top, right, bottom] = [Math.min(left, x), Math.min(top, y), Math.max(right, x), Math.max(bottom, y)];
      }
    }
  }
  const x0 = Math.floor((left + right + 1 - least) / 2);
  const y0 = Math.floor((top + bottom + 1 - least) / 2);
  let square = true;
  for (let y = y0; y < y0 + least && square; y += 1) {
    for (let x = x0; x < x0 + least && square; x += 1) {
      square = hits.has(`${x},${y}`);
    }
  }
  return { width: right - left + 1, height: bottom - top + 1, square };
}

/**
 * The controls on the top screen where a press near the caption bar, as far below it as a hit
 * area reaches, lands on the bar instead.
 */
function barOverControls(page) {
  return page.evaluate((reach) => {
    const out = [];
    const bar = document.getElementById('titlebar');
    const below = bar.getBoundingClientRect().bottom + reach;
    for (const c of document.querySelectorAll('#stage > .form:last-child button, #stage > .form:last-child [tabindex="0"]')) {
      const r = c.getBoundingClientRect();
      for (let y = r.top + 0.5; y < Math.min(r.bottom, below); y += 1) {
        for (let x = r.left + 0.5; x < r.right; x += 1) {
          if (bar.contains(document.elementFromPoint(x, y))) {
            out.push(c.dataset.name);
            y = r.bottom;
            break;
          }
        }
      }
    }
    return out;
  }, CAPTION_BAR_TARGET_PX);
}

describe('the caption bar\'s buttons in the markup', () => {
  // A device that moves the focus without a Tab key (a switch, a screen reader's own navigation)
  // follows the page's focus order as the markup gives it, not the page's own Tab.
  test('each button the bar shows is in the page\'s focus order, on the menu, in a lesson and with the panel open', async () => {
    const { page, done } = await program();
    const stops = () => page.evaluate(() =>
      [...document.querySelectorAll('#titlebar button')]
        .filter((button) => !button.hidden)
        .map((button) => [button.id, button.tabIndex, button.getAttribute('tabindex')]));
    const expected = [['support-toggle', 0, null], ['fullscreen', 0, null]];
    assert.deepEqual(await stops(), expected, 'the menu');
    await press(page, Lesson.Balance);
    assert.deepEqual(await stops(), expected, 'the balance');
    await openPanel(page);
    assert.deepEqual(await stops(), expected, 'the panel open');
    await done();
  });
});

describe('target size', () => {
  for (const viewport of [PORTRAIT, LANDSCAPE]) {
    for (const open of [false, true]) {
      test(`${viewport.width}×${viewport.height}, the panel ${open ? 'open' : 'closed'}: every control outside the stage is at least 24 px square, サポート and ▢ answer over 44, サポート's text is 14 px`, async (t) => {
        const { page, done } = await program({ viewport });
        await press(page, Lesson.Blackboard);
        await press(page, 'Command2'); // a problem, so that the panel has a message and its 読む
        if (open) {
          await openPanel(page);
        }
        await page.evaluate(() => {
          document.getElementById('update').hidden = false;
        });
        const sizes = await page.evaluate(
          ({ least, measure }) => {
            const hitOf = new Function(`return (${measure})`)();
            const controls = [...document.querySelectorAll('button, input, select')].filter(
              (c) => !c.closest('#stage') && c.getClientRects().length > 0);
            const toggle = document.getElementById('support-toggle');
            const scale = toggle.getBoundingClientRect().height / toggle.offsetHeight;
            return {
              controls: controls.map((c) => {
                const id = c.id || c.textContent || c.type;
                const [search, size] = least[id] ?? least.other;
                return { id, least: size, ...hitOf(c, search, size) };
              }),
              text: parseFloat(getComputedStyle(toggle).fontSize) * scale,
            };
          },
          {
            least: {
              'support-toggle': [HIT_SEARCH_PX, CAPTION_BAR_TARGET_PX],
              fullscreen: [HIT_SEARCH_PX, CAPTION_BAR_TARGET_PX],
              update: [HIT_SEARCH_PX, MIN_TARGET_PX],
              other: [1, MIN_TARGET_PX],
            },
            measure: hitArea.toString(),
          },
        );
        for (const { id, least, width, height, square } of sizes.controls) {
          assert.ok(square, `${id}: ${width}×${height} CSS px holds a square of ${least}`);
        }
        assert.ok(sizes.text >= MIN_TEXT_PX - 0.01, `サポート's text is ${sizes.text} px`);
        await done();
      });
    }
  }

  // Windows where the stage is shown smaller than its own size beside the open panel, and one too
  // small to share, where the panel lies over the stage.
  for (const viewport of [LANDSCAPE, SHORT, SMALL]) {
    test(`${viewport.width}×${viewport.height}, the panel open: サポート answers over 44 px, and no caption bar's hit area lies over a control of a screen`, async () => {
      const { page, done } = await program({ viewport });
      await openPanel(page);
      for (const [screen, lesson] of SCREENS) {
        if (lesson !== null) {
          await press(page, lesson);
        }
        const toggle = await page.evaluate(
          ({ least, measure }) =>
            new Function(`return (${measure})`)()(document.getElementById('support-toggle'), least, least),
          { least: CAPTION_BAR_TARGET_PX, measure: hitArea.toString() },
        );
        assert.ok(toggle.square, `${screen}: サポート answers over ${toggle.width}×${toggle.height} CSS px`);
        assert.deepEqual(await barOverControls(page), [], screen);
        if (lesson !== null) {
          await press(page, 'Command1');
        }
      }
      await done();
    });
  }

  test('the caption bar\'s hit areas lie over no control of any screen', async (t) => {
    const smallest = { area: Infinity, shown: '' };
    for (const viewport of [PORTRAIT, LANDSCAPE, SHORT]) {
      const { page, done } = await program({ viewport });
      for (const [screen, lesson] of SCREENS) {
        if (lesson !== null) {
          await press(page, lesson);
        }
        if (viewport === PORTRAIT) {
          const [area, shown] = await page.evaluate(() =>
            [...document.querySelectorAll('#stage > .form:last-child button')]
              .map((b) => {
                const r = b.getBoundingClientRect();
                return [r.width * r.height, `${r.width.toFixed(1)}×${r.height.toFixed(1)} CSS px`];
              })
              .sort((a, b) => a[0] - b[0])[0]);
          if (area < smallest.area) {
            Object.assign(smallest, { area, shown: `${screen}: ${shown}` });
          }
        }
        const covered = await barOverControls(page);
        assert.deepEqual(covered, [], `${viewport.width}×${viewport.height}, ${screen}`);
        if (lesson !== null) {
          await press(page, 'Command1');
        }
      }
      await done();
    }
    t.diagnostic(`the smallest button on the stage at 768×1024 is on ${smallest.shown}`);
  });
});

describe('zoom', () => {
  test('two fingers may zoom the page, the stage keeps every finger and the margins a double tap, and the fit stays', async () => {
    const context = await browser.newContext({ viewport: PORTRAIT, hasTouch: true, isMobile: true });
    const page = await context.newPage();
    await page.goto(pageUrl());
    await page.evaluate(() => window.toushiki.ready);
    const viewport = await page.evaluate(() => document.querySelector('meta[name="viewport"]').content);
    assert.doesNotMatch(viewport, /user-scalable|maximum-scale/);
    const fit = () => page.evaluate(() => [innerWidth, document.getElementById('frame').style.transform]);
    const fitted = await fit();
    assert.equal(fitted[0], PORTRAIT.width, 'the page is as wide as the window');
    assert.deepEqual(
      await page.evaluate(() => ['html', 'body', '#titlebar', '#stage'].map(
        (s) => [s, getComputedStyle(document.querySelector(s)).touchAction])),
      [['html', 'pinch-zoom'], ['body', 'pinch-zoom'], ['#titlebar', 'auto'], ['#stage', 'none']]);
    // Headless Chromium zooms from a gesture of the pointer, not of fingers: it shows that the
    // page allows zooming; the touch-action values above choose what fingers may do.
    const cdp = await context.newCDPSession(page);
    const margin = { x: PORTRAIT.width / 2, y: PORTRAIT.height - 40 };
    await cdp.send('Input.synthesizePinchGesture', { ...margin, scaleFactor: 2, gestureSourceType: 'mouse' });
    await page.waitForFunction(() => visualViewport.scale > 1.5);
    assert.deepEqual(await fit(), fitted, 'zoomed, the stage keeps its fit');
    await context.close();
  });
});
