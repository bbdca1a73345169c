// The checks every engine must pass: each screen's main path and the ended page with no page
// error; text and pictures crisp after a resize; a gesture that opens or closes a screen pressing
// nothing on the screen that replaces it; and the support panel.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { CHOICES } from './languages.mjs';
import { recordingSpeech } from './panel.mjs';
import { decodePng } from './png.mjs';
import {
  assertPageMatchesCore,
  boxPicture,
  boxText,
  buttonCentre,
  Lesson,
  MENU_TIMER_MS,
  Picture,
  SETTLING_MS,
} from './program.mjs';

const PROBLEM_1 = 'Command2';
const PROBLEM_ONE = '＜問１＞　χ＋２＝６';
const PROBLEM_ONE_IN_ENGLISH = 'Problem １: χ＋２＝６';
const PROBLEM_ONE_IN_ENGLISH_SPOKEN = 'Problem 1: x plus 2 equals 6';

// A stuck browser fails the test that waits on it, with the test's name, within this time.
export const ENGINE_TEST_LIMIT_MS = 120000;
const VIEWPORT = { width: 1024, height: 768 };
// How long a gesture's last clicks may take to come, and how often the page looks for them.
const CLICKS_WAIT_MS = 3000;
const CLICK_POLL_MS = 10;
const BACK_TO_MENU = 'Command1';
const END_ON_MENU = 'Command3';
const RESTART = 'もう一度始める / Start again';

const left = (d) => `Command${d + 2}`;
const right = (d) => `Command${d + 11}`;

// The screens the program holds, each without the number it was given on opening.
const snapshot = (tab) => tab.evaluate(() => ({
  forms: window.toushiki.snapshot().map(({ caption, boxes }) => ({ caption, boxes })),
  ended: !document.getElementById('ended').hidden,
}));

async function press(tab, name) {
  const { x, y } = await buttonCentre(tab, name);
  await tab.click(x, y);
}

async function restartCentre(tab) {
  return tab.evaluate(() => {
    const r = document.getElementById('restart').getBoundingClientRect();
    return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
  });
}

// Where an engine draws the same page a little differently from load to load (WebKitGTK: some
// 0.3 % of the pixels, on the edges of text), a resized page may differ from a fresh load by this
// share of its pixels, and be that much less sharp. A stretched layer blurs every edge.
const UNEXACT_SHARE = 0.02;

/** The sum of the steps in brightness between neighbouring pixels: blur makes it smaller. */
function sharpness(image) {
  const brightness = (x, y) => {
    const c = image.rgb(x, y);
    return (c >> 16) + ((c >> 8) & 0xff) + (c & 0xff);
  };
  let sum = 0;
  for (let y = 0; y + 1 < image.height; y += 1) {
    for (let x = 0; x + 1 < image.width; x += 1) {
      const here = brightness(x, y);
      sum += Math.abs(brightness(x + 1, y) - here) + Math.abs(brightness(x, y + 1) - here);
    }
  }
  return sum;
}

// Once the page has drawn what it holds now.
const painted = (tab) =>
  tab.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));

// The centre of the first element the selector finds, in the viewport.
const centreOf = (tab, selector) => tab.evaluate((s) => {
  const r = document.querySelector(s).getBoundingClientRect();
  return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
}, selector);

/**
 * The tests for one engine. `start` launches it; `only` names the groups to run: 'paths',
 * 'crisp', 'gestures' (one click or tap, one press), 'touch' (taps with touch events) and
 * 'support' (the support panel reading aloud into a recording stand-in for the device's speech,
 * and showing a translation).
 */
export function engineTests(start, { only = ['paths', 'crisp', 'gestures'], deviceScales = [1] } = {}) {
  let engine;
  before(async () => {
    engine = await start();
  }, { timeout: ENGINE_TEST_LIMIT_MS });
  after(async () => {
    await engine?.close();
  }, { timeout: ENGINE_TEST_LIMIT_MS });

  // A tab on the page, closed whatever the test's outcome, with no page error by its end.
  const withTab = (options, body) => async () => {
    const tab = await engine.open({ viewport: VIEWPORT, ...options });
    try {
      await body(tab);
      assert.deepEqual(await tab.errors(), [], 'page errors');
    } finally {
      await tab.close();
    }
  };
  const timeout = ENGINE_TEST_LIMIT_MS;

  if (only.includes('paths')) {
    describe('main paths', { timeout }, () => {
      test('the menu shows samples and the full-screen button; its end button shows the ended page, which starts again', withTab({}, async (tab) => {
        const advance = (ms) => tab.evaluate((step) => {
          window.manualNow += step;
          window.toushiki.pump();
        }, ms);
        await advance(MENU_TIMER_MS);
        // The full-screen button shows where the browser can take the page full screen.
        const fullscreen = await tab.evaluate(() => ({
          api: typeof (document.documentElement.requestFullscreen ?? document.documentElement.webkitRequestFullscreen) === 'function' &&
            (document.fullscreenEnabled ?? document.webkitFullscreenEnabled) === true,
          hidden: document.getElementById('fullscreen').hidden,
        }));
        assert.equal(fullscreen.hidden, !fullscreen.api, 'the full-screen button');
        const sample = await boxText(tab, 'Picture1');
        assert.notEqual(sample.trim(), '', 'a sample equation');
        await assertPageMatchesCore(tab, 'sample');
        await press(tab, END_ON_MENU);
        const shown = await assertPageMatchesCore(tab, 'ended');
        assert.equal(shown.ended, true);
        const { x, y } = await restartCentre(tab);
        await tab.click(x, y);
        const again = await assertPageMatchesCore(tab, 'started again');
        assert.equal(again.forms.length, 1);
        assert.equal(again.caption, '等式の性質メニュー');
      }));

      test('balance: a start, one watermelon on each side, the read-out, back to the menu', withTab({}, async (tab) => {
        await press(tab, Lesson.Balance);
        await press(tab, 'Command2'); // たし算をスタートする
        await tab.evaluate((ms) => {
          window.manualNow += ms;
          window.toushiki.pump();
        }, SETTLING_MS);
        assert.equal(await boxPicture(tab, 'Picture1'), Picture.Level);
        await press(tab, left(3));
        assert.equal(await boxPicture(tab, 'Picture1'), Picture.RightUp);
        await press(tab, right(3));
        await tab.evaluate((ms) => {
          window.manualNow += ms;
          window.toushiki.pump();
        }, SETTLING_MS);
        await press(tab, 'Command21'); // 左図を式で表す
        assert.equal((await boxText(tab, 'Picture15')).trim(), 'a +  3 =  b +  3');
        await assertPageMatchesCore(tab, 'read-out');
        await press(tab, BACK_TO_MENU);
        assert.equal((await assertPageMatchesCore(tab, 'menu')).forms.length, 1);
      }));

      test('blackboard: problem 1 answered by subtracting ２ is praised', withTab({}, async (tab) => {
        await press(tab, Lesson.Blackboard);
        await press(tab, 'Command2'); // 問題１
        await press(tab, 'Command8'); // ２
        await press(tab, 'Command12'); // 両辺からひく
        const board = (await boxText(tab, 'Picture1')).split('\n');
        assert.equal(board[0], PROBLEM_ONE);
        assert.equal(board[board.length - 1], '　　よくできました！');
        await assertPageMatchesCore(tab, 'praise');
      }));

      test('transposition: example 1, and Esc presses the definition button', withTab({}, async (tab) => {
        await press(tab, Lesson.Transposition);
        for (const step of ['Command2', 'Command5', 'Command6', 'Command7']) {
          await press(tab, step);
        }
        assert.equal(await boxText(tab, 'Picture5'), '');
        await tab.escape();
        assert.notEqual(await boxText(tab, 'Picture5'), '', 'the definition');
        await assertPageMatchesCore(tab, 'definition');
      }));
    });
  }

  if (only.includes('crisp')) {
    // The balance tilted, with fruit and text, pressed from the page so that no pointer hovers.
    const showBalance = async (tab) => {
      await tab.evaluate((names) => {
        for (const name of names) {
          document.querySelector(`#stage > .form:last-child button[data-name="${name}"]`).click();
        }
      }, [Lesson.Balance, right(2), left(1)]);
      await tab.evaluate('window.toushiki.picturesReady');
      await tab.moveMouse(0, 0);
      await painted(tab);
    };

    describe('crisp', { timeout }, () => {
      for (const deviceScaleFactor of deviceScales) {
        for (const [from, to] of [
          [{ width: 800, height: 600 }, { width: 1920, height: 1080 }],
          [{ width: 1024, height: 768 }, { width: 768, height: 1024 }],
        ]) {
          const size = ({ width, height }) => `${width} x ${height}`;
          test(`resized from ${size(from)} to ${size(to)} at device scale ${deviceScaleFactor}, the page is as if loaded at that size`,
            async () => {
              const shots = [];
              for (const resized of [true, false]) {
                await withTab({ viewport: resized ? from : to, deviceScaleFactor }, async (tab) => {
                  await showBalance(tab);
                  if (resized) {
                    await tab.resize(to.width, to.height);
                    await painted(tab);
                  }
                  shots.push(decodePng(await tab.screenshot()));
                })();
              }
              const [after, fresh] = shots;
              assert.deepEqual([after.width, after.height], [fresh.width, fresh.height]);
              let differ = 0;
              for (let y = 0; y < fresh.height; y += 1) {
                for (let x = 0; x < fresh.width; x += 1) {
                  differ += after.rgb(x, y) === fresh.rgb(x, y) ? 0 : 1;
                }
              }
              if (engine.exactPixels) {
                assert.equal(differ, 0, 'pixels that differ from a fresh load');
              } else {
                assert.ok(differ <= fresh.width * fresh.height * UNEXACT_SHARE,
                  `${differ} pixels differ from a fresh load`);
                assert.ok(sharpness(after) >= sharpness(fresh) * (1 - UNEXACT_SHARE),
                  `as sharp as a fresh load: ${sharpness(after)} against ${sharpness(fresh)}`);
              }
            });
        }

        // Scaled by a fraction, each screen pixel of the balance takes one of the drawing's own
        // colours: no smoothing mixes them, and no layer drawn at another scale blurs them.
        test(`the balance keeps its own colours at a fractional scale, device scale ${deviceScaleFactor}`,
          withTab({ viewport: { width: 1000, height: 700 }, deviceScaleFactor }, async (tab) => {
            await showBalance(tab);
            const balance = await tab.evaluate(() => {
              const own = document.querySelector('#stage > .form:last-child .box[data-name="Picture1"]');
              const image = own.querySelector(':scope > .inner > img:not([hidden])');
              const canvas = document.createElement('canvas');
              canvas.width = image.naturalWidth;
              canvas.height = image.naturalHeight;
              const context = canvas.getContext('2d');
              context.drawImage(image, 0, 0);
              const { data } = context.getImageData(0, 0, canvas.width, canvas.height);
              const colours = new Set();
              for (let i = 0; i < data.length; i += 4) {
                colours.add((data[i] << 16) | (data[i + 1] << 8) | data[i + 2]);
              }
              const place = (element) => {
                const r = element.getBoundingClientRect();
                return { left: r.left, top: r.top, right: r.right, bottom: r.bottom };
              };
              // What may lie over the drawing: other boxes, shapes, buttons and labels, and its text.
              const form = own.closest('.form');
              const others = [
                ...form.querySelectorAll('.shape, button, .label'),
                ...[...form.querySelectorAll('.box')].filter((box) => box !== own),
                ...[...own.querySelectorAll('.runs > span')].filter((span) => span.textContent.trim() !== ''),
              ].map(place);
              return { colours: [...colours], rect: place(image), others, scale: devicePixelRatio };
            });
            const shot = decodePng(await tab.screenshot());
            const { colours, rect, others, scale } = balance;
            const own = new Set(colours);
            const foreign = new Set();
            const covered = (x, y) => others.some((r) =>
              x >= r.left * scale - 1 && x < r.right * scale + 1 && y >= r.top * scale - 1 && y < r.bottom * scale + 1);
            // Inside the drawing, clear of its edges and of whatever lies over it.
            for (let y = Math.ceil(rect.top * scale) + 1; y < Math.floor(rect.bottom * scale) - 1; y += 1) {
              for (let x = Math.ceil(rect.left * scale) + 1; x < Math.floor(rect.right * scale) - 1; x += 1) {
                const colour = shot.rgb(x, y);
                if (!own.has(colour) && !covered(x, y)) {
                  foreign.add(colour.toString(16));
                }
              }
            }
            assert.deepEqual([...foreign].slice(0, 8), [], 'colours the drawing does not have');
          }));
      }
    });
  }

  // A gesture that changes the screen on top, and what the screens hold once it is done: the
  // rest of the gesture reaches nothing on the new screen.
  const gestureCases = [
    ...Object.entries(Lesson).map(([lesson, button]) => ({ what: `opens the ${lesson.toLowerCase()}`, before: [], button })),
    { what: 'on "メニューに戻る" returns to the menu', before: [Lesson.Balance], button: BACK_TO_MENU },
    { what: 'on the menu\'s end button shows the ended page', before: [], button: END_ON_MENU },
    { what: 'on "もう一度始める" starts again', before: [END_ON_MENU], button: null },
  ];
  // Each case in a page of its own, which a click made by no pointer (as assistive technology
  // makes it) first takes through the same change and back: that gives the screens the gesture
  // must leave, and the screen's first build, slow in some engines, is done before the gesture.
  // The driver sends the gesture's second half only once the page has handled the first.
  const gestureTests = (name, clicks, gesture) => {
    describe(name, { timeout }, () => {
      for (const { what, before: steps, button } of gestureCases) {
        test(what, withTab({}, async (tab) => {
          const pressOnPage = (n) => tab.evaluate((buttonName) => (buttonName === null
            ? document.getElementById('restart')
            : document.querySelector(`#stage > .form:last-child button[data-name="${buttonName}"]`)).click(), n);
          const initial = await snapshot(tab);
          for (const step of steps) {
            await pressOnPage(step);
          }
          await pressOnPage(button);
          const expected = await snapshot(tab);
          if (expected.ended) {
            await pressOnPage(null);
          } else if (expected.forms.length > 1) {
            await pressOnPage(BACK_TO_MENU);
          }
          assert.deepEqual(await snapshot(tab), initial, 'back to the start');
          for (const step of steps) {
            await pressOnPage(step);
          }
          const { x, y } = button === null ? await restartCentre(tab) : await buttonCentre(tab, button);
          await tab.evaluate(() => {
            window.clicksSeen = 0;
            document.addEventListener('click', () => { window.clicksSeen += 1; }, true);
          });
          await gesture(tab, x, y);
          // The clicks that close the gesture come last, some while after a touch is lifted.
          await tab.evaluate(({ count, waitMs, pollMs }) => new Promise((done) => {
            const since = performance.now();
            const look = () => (window.clicksSeen >= count || performance.now() - since > waitMs
              ? done(null) : setTimeout(look, pollMs));
            look();
          }), { count: clicks, waitMs: CLICKS_WAIT_MS, pollMs: CLICK_POLL_MS });
          await painted(tab);
          assert.deepEqual(await snapshot(tab), expected);
        }));
      }
    });
  };

  if (only.includes('gestures')) {
    gestureTests('a double-click that changes the screen presses nothing on the next one', 2,
      (tab, x, y) => tab.click(x, y, { count: 2 }));
  }
  if (only.includes('touch')) {
    gestureTests('a tap that changes the screen presses nothing on the next one', 1, (tab, x, y) => tab.tap(x, y));
  }

  if (only.includes('support')) {
    // The stage's own pixels in a screenshot: the rows and columns it shares with its neighbours
    // at a fractional scale are left out.
    const stagePixels = async (tab) => {
      const { rect, scale } = await tab.evaluate(() => {
        const r = document.getElementById('stage').getBoundingClientRect();
        return { rect: { left: r.left, top: r.top, right: r.right, bottom: r.bottom }, scale: devicePixelRatio };
      });
      const shot = decodePng(await tab.screenshot());
      const pixels = [];
      for (let y = Math.ceil(rect.top * scale); y < Math.floor(rect.bottom * scale); y += 1) {
        for (let x = Math.ceil(rect.left * scale); x < Math.floor(rect.right * scale); x += 1) {
          pixels.push(shot.rgb(x, y));
        }
      }
      return pixels;
    };
    const differing = (a, b) => a.reduce((count, pixel, i) => count + (pixel === b[i] ? 0 : 1), 0);

    describe('the support panel', { timeout }, () => {
      // At a size whose fit scale is a fraction, on the balance with its pictures, where a stage
      // drawn again for the inversion came back with edges a pixel off.
      test('画面も反転 inverts the stage, and turned off leaves it exactly as it was',
        withTab({ beforeLoad: recordingSpeech(), viewport: { width: 1280, height: 800 } }, async (tab) => {
          try {
            const invert = () => tab.evaluate(() => {
              const box = [...document.querySelectorAll('#support label')]
                .find((label) => label.textContent === '画面も反転').querySelector('input');
              box.click();
            });
            await tab.evaluate(() => document.getElementById('support-toggle').click());
            for (const name of [Lesson.Balance, right(2), left(1)]) {
              await press(tab, name);
            }
            await tab.evaluate('window.toushiki.picturesReady');
            await tab.moveMouse(0, 0);
            await painted(tab);
            const plain = await stagePixels(tab);
            await invert();
            await painted(tab);
            const inverted = await stagePixels(tab);
            assert.ok(differing(plain, inverted) > plain.length / 2, 'inverted');
            await invert();
            await painted(tab);
            assert.equal(differing(plain, await stagePixels(tab)), 0, 'pixels that differ once it is off');
          } finally {
            await tab.evaluate(() => localStorage.clear());
          }
        }));

      test('opens from the caption bar, and its block\'s button reads the problem aloud in Japanese',
        withTab({ beforeLoad: recordingSpeech() }, async (tab) => {
          try {
            const panelShown = () => tab.evaluate(() => {
              const panel = document.getElementById('support');
              return !panel.hidden && panel.getBoundingClientRect().width > 0;
            });
            assert.equal(await panelShown(), false, 'the panel closed at first');
            const toggle = await centreOf(tab, '#support-toggle');
            await tab.click(toggle.x, toggle.y);
            assert.equal(await panelShown(), true, 'the panel open');
            await press(tab, Lesson.Blackboard);
            await press(tab, PROBLEM_1);
            const board = '#support .support-message[data-name="Picture1"]';
            assert.equal(await tab.evaluate((s) => document.querySelector(s).textContent, `${board} .support-text`), PROBLEM_ONE);
            const read = await centreOf(tab, `${board} .support-read`);
            await tab.evaluate(() => window.speechLog.splice(0));
            await tab.click(read.x, read.y);
            const heard = await tab.evaluate(() => window.speechLog.splice(0));
            const problem = await tab.evaluate((t) => window.toushiki.spokenForm(t), PROBLEM_ONE);
            assert.match(problem, /エックス/, 'the core reads χ as エックス');
            assert.deepEqual(heard, [
              { cancel: true },
              { speak: problem, lang: 'ja-JP', voice: 'Japanese', rate: 1 },
            ]);
          } finally {
            // The panel keeps its settings on the device, which for WebKit outlives the tab.
            await tab.evaluate(() => localStorage.clear());
          }
        }));

      test('ことば offers the languages, and English shows the problem\'s translation under it, read after the Japanese in an English voice',
        withTab({ beforeLoad: recordingSpeech() }, async (tab) => {
          try {
            const toggle = await centreOf(tab, '#support-toggle');
            await tab.click(toggle.x, toggle.y);
            await press(tab, Lesson.Blackboard);
            await press(tab, PROBLEM_1);
            // The choice a pupil makes in the list, as the list reports it.
            const shown = await tab.evaluate(() => {
              const select = [...document.querySelectorAll('#support label')]
                .find((label) => label.textContent.startsWith('ことば')).querySelector('select');
              const names = [...select.options].map((option) => option.textContent);
              select.value = 'en';
              select.dispatchEvent(new Event('change'));
              const translation = document.querySelector('#support .support-message[data-name="Picture1"] .support-translation');
              return { names, lang: translation?.lang, text: translation?.textContent };
            });
            assert.deepEqual(shown, {
              names: CHOICES.map(({ name }) => name),
              lang: 'en',
              text: PROBLEM_ONE_IN_ENGLISH,
            });
            const read = await centreOf(tab, '#support .support-message[data-name="Picture1"] .support-read');
            await tab.evaluate(() => window.speechLog.splice(0));
            await tab.click(read.x, read.y);
            const heard = await tab.evaluate(() => window.speechLog.splice(0));
            const problem = await tab.evaluate((t) => window.toushiki.spokenForm(t), PROBLEM_ONE);
            assert.deepEqual(heard, [
              { cancel: true },
              { speak: problem, lang: 'ja-JP', voice: 'Japanese', rate: 1 },
              { speak: PROBLEM_ONE_IN_ENGLISH_SPOKEN, lang: 'en-US', voice: 'English', rate: 1 },
            ]);
          } finally {
            await tab.evaluate(() => localStorage.clear());
          }
        }));
    });
  }
}
