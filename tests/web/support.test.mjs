// The support panel: the top screen's messages as large text, read aloud into a recording
// stand-in for the device's speech, furigana, colour schemes, the settings kept per device, its
// place beside, below or over the stage, and the stage left as it was while the panel is closed.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { launch, openProgram } from './support/browser.mjs';
import {
  control,
  NO_JAPANESE_VOICE,
  openPanel,
  panelMessages,
  recordingSpeech,
  spoken,
  stageShot,
  takeSpeech,
} from './support/panel.mjs';
import { CHOICES } from './support/languages.mjs';
import { balanceLeft, balanceRight, Blackboard, boxText, Lesson, press } from './support/program.mjs';

const RIGHT_FIVE_REFUSED = '右ののかごに５個のｽｲｶは入りません';
const PROBLEM_ONE = '＜問１＞　χ＋２＝６';
const PROBLEM_TWO = '＜問２＞　χ－２＝６';
const RIGHT_FIVE = balanceRight(5);
const RIGHT_TWO = balanceRight(2);
const LEFT_ONE = balanceLeft(1);
const { Problem1: PROBLEM_1, Problem2: PROBLEM_2, Two: OPERAND_TWO, Add: ADD_BOTH, Subtract: SUBTRACT_BOTH } = Blackboard;
const KANJI = /[\u3400-\u9fff々]/;
// A finger's square, which the caption bar's buttons answer over.
const CAPTION_BAR_HIT_PX = 44;

let browser;
before(async () => {
  browser = await launch();
});
after(async () => {
  await browser.close();
});

const program = ({ voices, more = '', ...options } = {}) =>
  openProgram(browser, { beforeLoad: recordingSpeech(voices, more), ...options });

const lines = (text) => text.split('\n').map((l) => l.trim()).filter((l) => l !== '');

async function autoRead(page) {
  await openPanel(page);
  await control(page, '自動で読む').check();
}

describe('reading aloud', () => {
  test('自動で読む reads a blackboard route and a balance refusal, in Japanese', async () => {
    const { page, done } = await program();
    await autoRead(page);
    await press(page, Lesson.Blackboard);
    await press(page, PROBLEM_1);
    await press(page, OPERAND_TWO);
    await press(page, SUBTRACT_BOTH);
    const board = await boxText(page, 'Picture1');
    const [problem, ...answer] = lines(board);
    assert.equal(problem, PROBLEM_ONE);
    const heard = await takeSpeech(page);
    // Each message as it appears: the problem, then only the answer block written under it.
    const expected = [{ cancel: true }, problem, { cancel: true }, ...answer];
    assert.deepEqual(
      heard.map((u) => (u.cancel ? u : u.speak)),
      await Promise.all(expected.map((e) => (typeof e === 'string' ? spoken(page, e) : e))),
    );
    for (const utterance of heard.filter((u) => !u.cancel)) {
      assert.equal(utterance.lang, 'ja-JP');
      assert.equal(utterance.voice, 'Japanese', 'the device\'s own Japanese voice');
      assert.doesNotMatch(utterance.speak, /[χ＋－＝+=-]/, 'math is read as words');
    }
    assert.match(heard[1].speak, /エックス/);

    await press(page, 'Command1');
    await press(page, Lesson.Balance);
    await press(page, RIGHT_FIVE);
    await takeSpeech(page);
    await press(page, RIGHT_FIVE);
    assert.equal(await boxText(page, 'Picture14'), RIGHT_FIVE_REFUSED);
    const refusal = (await takeSpeech(page)).filter((u) => !u.cancel);
    assert.deepEqual(refusal.map((u) => [u.speak, u.lang]), [[await spoken(page, RIGHT_FIVE_REFUSED), 'ja-JP']]);
    assert.match(refusal[0].speak, /スイカ/, 'half-width katakana read as katakana');
    await done();
  });

  test('a newer message cancels the one being read; a block\'s button reads it at the chosen rate', async () => {
    const { page, done } = await program();
    await autoRead(page);
    await press(page, Lesson.Blackboard);
    await press(page, PROBLEM_1);
    await press(page, PROBLEM_2);
    assert.deepEqual((await takeSpeech(page)).slice(-2), [
      { cancel: true },
      { speak: await spoken(page, PROBLEM_TWO), lang: 'ja-JP', voice: 'Japanese', rate: 1 },
    ]);
    await control(page, '読む速さ').selectOption({ label: 'ゆっくり' });
    await page.locator('#support .support-read').first().click();
    const again = await takeSpeech(page);
    assert.deepEqual(again.map((u) => u.cancel ?? u.speak), [true, await spoken(page, PROBLEM_TWO)]);
    assert.ok(again[1].rate < 1, 'ゆっくり reads slower');
    await control(page, '読む速さ').selectOption({ label: 'はやい' });
    await page.locator('#support .support-read').first().click();
    assert.ok((await takeSpeech(page))[1].rate > 1, 'はやい reads faster');
    await done();
  });

  test('without a Japanese voice the reading controls say so and stay off', async () => {
    const { page, done } = await program({
      voices: NO_JAPANESE_VOICE,
      more: 'localStorage.setItem("toushiki.support", JSON.stringify({open: true, autoRead: true}));',
    });
    const note = page.locator('#support .support-no-voice');
    assert.equal(await note.isVisible(), true);
    assert.match(await note.textContent(), /日本語の音声/);
    assert.equal(await control(page, '自動で読む').isDisabled(), true);
    assert.equal(await control(page, '自動で読む').isChecked(), false);
    await press(page, Lesson.Blackboard);
    await press(page, PROBLEM_1);
    assert.equal(await page.locator('#support .support-read').first().isDisabled(), true);
    assert.deepEqual(await takeSpeech(page), []);
    await done();
  });
});

describe('the messages shown', () => {
  test('each screen\'s messages follow its boxes, with furigana on all kanji when asked', async () => {
    const { page, done } = await program();
    await openPanel(page);
    await press(page, Lesson.Blackboard);
    await press(page, PROBLEM_1);
    await press(page, OPERAND_TWO);
    await press(page, ADD_BOTH);
    const board = lines(await boxText(page, 'Picture1'));
    assert.deepEqual(await panelMessages(page), [board]);
    assert.equal(await page.locator('#support ruby').count(), 0, 'no furigana until asked');

    await control(page, 'ふりがな').check();
    const bases = await page.evaluate(() =>
      [...document.querySelectorAll('#support .support-text p')].map((p) =>
        [...p.childNodes].map((n) => (n.nodeName === 'RUBY' ? n.firstChild.textContent : n.textContent)).join('')));
    assert.deepEqual(bases, board, 'the bases read as the text');
    const outside = await page.evaluate(() => {
      const text = document.querySelector('#support .support-text');
      const walker = document.createTreeWalker(text, NodeFilter.SHOW_TEXT);
      const loose = [];
      for (let node = walker.nextNode(); node !== null; node = walker.nextNode()) {
        if (node.parentElement.closest('ruby') === null) {
          loose.push(node.textContent);
        }
      }
      return loose.join('');
    });
    assert.doesNotMatch(outside, KANJI, 'every kanji is under a reading');
    const readings = await page.locator('#support rt').allTextContents();
    assert.ok(readings.length > 0 && readings.every((r) => /^[\u3041-\u309f\u30a0-\u30ffー]+$/.test(r)), readings.join());
    await control(page, 'ふりがな').uncheck();
    assert.equal(await page.locator('#support ruby').count(), 0);

    // The transposition screen's rows: one message per row, top to bottom.
    await press(page, 'Command1');
    await press(page, Lesson.Transposition);
    assert.deepEqual(await panelMessages(page), [], 'no block, and no 読む, for a message with nothing in it');
    await press(page, 'Command2'); // 例題１を提示
    await press(page, 'Command5'); // 解き方表示
    await press(page, 'Command8'); // 移項とは何かを表示する
    const messages = await panelMessages(page);
    assert.deepEqual(messages.slice(0, 1), [['４χ －１５ ＝ ９']]);
    assert.deepEqual(messages[messages.length - 1],
      ['左辺の項－１５が右辺にくると＋１５になる。', 'つまり、', '符号をかえて項を他辺に移すことを移項という。']);
    await done();
  });
});

describe('colours', () => {
  test('each colour scheme colours the panel; 画面も反転 inverts the stage while the panel is open, and no longer', async () => {
    const { page, done } = await program();
    await openPanel(page);
    const colours = () => page.evaluate(() => {
      const style = getComputedStyle(document.getElementById('support'));
      return [style.backgroundColor, style.color];
    });
    const schemes = [
      ['白黒反転', 'rgb(0, 0, 0)', 'rgb(255, 255, 255)'],
      ['黄×黒', 'rgb(0, 0, 0)', 'rgb(255, 255, 0)'],
      ['緑×黒', 'rgb(0, 0, 0)', 'rgb(0, 255, 0)'],
      ['通常', 'rgb(255, 255, 255)', 'rgb(0, 0, 0)'],
    ];
    for (const [scheme, back, fore] of schemes) {
      await control(page, '色').selectOption({ label: scheme });
      assert.deepEqual(await colours(), [back, fore], scheme);
    }
    // On the balance with its pictures, at a fractional fit scale: turned off, the stage is
    // exactly as it was.
    await press(page, Lesson.Balance);
    await press(page, RIGHT_TWO);
    await press(page, LEFT_ONE);
    await page.evaluate(() => window.toushiki.picturesReady);
    await page.mouse.move(0, 0);
    // From the keyboard, so that the focus (and the stage's focused button) stays as it is.
    await control(page, '画面も反転').focus();
    const plain = await stageShot(page);
    await page.keyboard.press('Space');
    assert.notDeepEqual(await stageShot(page), plain, 'inverted');
    await page.keyboard.press('Space');
    assert.ok((await stageShot(page)).equals(plain), 'turned off, the stage as it was');
    await control(page, '画面も反転').check();
    await page.click('#support-toggle');
    assert.equal(await page.locator('#stage-inverter').isHidden(), true, 'closed, the stage is as it was');
    await done();
  });
});

describe('settings', () => {
  test('are kept across a reload, and only they are stored', async () => {
    const { page, done } = await program();
    await openPanel(page);
    await control(page, '色').selectOption({ label: '黄×黒' });
    await control(page, 'ふりがな').check();
    await control(page, '読む速さ').selectOption({ label: 'はやい' });
    await page.reload();
    await page.evaluate(() => window.toushiki.ready);
    assert.equal(await page.locator('#support').isVisible(), true, 'still open');
    assert.equal(await control(page, '色').inputValue(), 'yellow');
    assert.equal(await control(page, 'ふりがな').isChecked(), true);
    assert.equal(await control(page, '読む速さ').inputValue(), 'fast');
    assert.deepEqual(await page.evaluate(() => Object.keys(localStorage)), ['toushiki.support']);
    await done();
  });

  test('where storage is refused, the panel works and forgets', async () => {
    const { page, done } = await program({
      more: 'Object.defineProperty(window, "localStorage", { get() { throw new DOMException("refused", "SecurityError"); } });',
    });
    await openPanel(page);
    await control(page, '色').selectOption({ label: '緑×黒' });
    await control(page, '自動で読む').check();
    await press(page, Lesson.Blackboard);
    await press(page, PROBLEM_1);
    assert.equal((await takeSpeech(page)).filter((u) => !u.cancel).length, 1);
    await page.reload();
    await page.evaluate(() => window.toushiki.ready);
    assert.equal(await page.locator('#support').isVisible(), false);
    await done();
  });
});

describe('settings where storage refuses writes', () => {
  // Storage that is full, or read-only as in some private modes: reading works, writing throws.
  const READ_ONLY = 'Storage.prototype.setItem = function setItem() { throw new DOMException("full", "QuotaExceededError"); };';

  test('the panel opens and its settings hold for the visit, then are forgotten', async () => {
    const { page, done } = await program({
      more: `localStorage.setItem("toushiki.support", JSON.stringify({rate: "slow"}));${READ_ONLY}`,
    });
    assert.equal(await control(page, '読む速さ').inputValue(), 'slow', 'what was kept is read');
    await openPanel(page);
    assert.equal(await page.locator('#support').isVisible(), true, 'the panel opens');
    await control(page, '色').selectOption({ label: '緑×黒' });
    await control(page, 'ふりがな').check();
    await control(page, '自動で読む').check();
    assert.equal(await page.locator('#support').getAttribute('data-scheme'), 'green');
    await press(page, Lesson.Blackboard);
    await press(page, PROBLEM_1);
    assert.ok((await page.locator('#support ruby').count()) > 0, 'furigana shown');
    assert.deepEqual((await takeSpeech(page)).filter((u) => !u.cancel).map((u) => u.rate), [0.7]);
    await page.reload();
    await page.evaluate(() => window.toushiki.ready);
    assert.equal(await page.locator('#support').isVisible(), false, 'forgotten: closed again');
    assert.equal(await control(page, '色').inputValue(), 'normal');
    await done();
  });
});

describe('place and keyboard', () => {
  const rect = (page, selector) => page.evaluate((s) => {
    const r = document.querySelector(s).getBoundingClientRect();
    return { left: r.left, top: r.top, right: r.right, bottom: r.bottom };
  }, selector);

  test('beside the stage in landscape, below it in portrait, over it on a small screen', async () => {
    const cases = [
      ['landscape', { width: 1280, height: 800 }, 'beside'],
      ['portrait', { width: 768, height: 1024 }, 'below'],
      ['small', { width: 667, height: 375 }, 'over'],
    ];
    for (const [name, viewport, where] of cases) {
      const { page, done } = await program({ viewport });
      await openPanel(page);
      const stage = await rect(page, '#stage');
      const panel = await rect(page, '#support');
      const fits = (r) => r.left >= -0.5 && r.top >= -0.5 && r.right <= viewport.width + 0.5 &&
        r.bottom <= viewport.height + 0.5;
      assert.ok(fits(stage) && fits(panel), `${name}: both in the window`);
      if (where === 'beside') {
        assert.ok(panel.left >= stage.right - 0.5, `${name}: the panel to the right`);
        assert.ok(panel.right - panel.left >= 300, `${name}: a usable width`);
      } else if (where === 'below') {
        assert.ok(panel.top >= stage.bottom - 0.5, `${name}: the panel below`);
        assert.ok(panel.bottom - panel.top >= 280, `${name}: a usable height`);
      } else {
        for (const side of ['left', 'right', 'bottom']) {
          assert.ok(Math.abs(panel[side] - stage[side]) < 0.5, `${name}: the panel over the stage, ${side}`);
        }
        // Its top leaves the caption bar's hit areas free, which reach a little into the stage.
        const bar = await rect(page, '#titlebar');
        assert.ok(panel.top > stage.top && panel.top <= bar.top + CAPTION_BAR_HIT_PX + 1,
          `${name}: the panel's top at ${panel.top} px, the stage's at ${stage.top} px`);
      }
      await done();
    }
  });

  test('Tab goes on from the stage\'s controls to the panel\'s, and the panel is a labelled region', async () => {
    const { page, done } = await program();
    await press(page, Lesson.Blackboard);
    await press(page, PROBLEM_1);
    await openPanel(page);
    const region = page.getByRole('region', { name: 'サポート' });
    assert.equal(await region.count(), 1);
    const stageOrder = await page.evaluate(() =>
      [...document.querySelectorAll('#stage > .form:last-child [tabindex="0"]')].length);
    await page.evaluate(() => document.querySelector('#stage > .form:last-child button[data-name="Command1"]').focus());
    const walked = [];
    for (let i = 0; i < stageOrder + 14; i += 1) {
      await page.keyboard.press('Tab');
      walked.push(await page.evaluate(() => (document.activeElement.closest('#support') ? `panel:${document.activeElement.textContent || document.activeElement.type}` : document.activeElement.dataset.name ?? document.activeElement.id)));
    }
    const firstPanel = walked.findIndex((w) => w.startsWith('panel:'));
    assert.deepEqual(walked.slice(firstPanel - 2, firstPanel), ['support-toggle', 'fullscreen'], 'the caption bar first');
    // 画面も反転, 見やすい色, 動きを止める, ボタンだけ Tab で移動: four checkboxes after the schemes.
    assert.deepEqual(walked.slice(firstPanel, firstPanel + 12), [
      'panel:閉じる', 'panel:checkbox', `panel:${CHOICES.map(({ name }) => name).join('')}`,
      'panel:checkbox', 'panel:ゆっくりふつうはやい',
      'panel:通常白黒反転黄×黒緑×黒', 'panel:checkbox', 'panel:checkbox', 'panel:checkbox', 'panel:checkbox',
      'panel:読む', 'Command1',
    ]);
    // Keys in the panel work its own controls, not the stage's.
    await control(page, '画面も反転').focus();
    await page.keyboard.press('Space');
    assert.equal(await control(page, '画面も反転').isChecked(), true);
    await done();
  });
});

describe('closed', () => {
  test('the stage is as it was before the panel, to the pixel', async () => {
    const { page, done } = await program({
      more: 'localStorage.setItem("toushiki.support", JSON.stringify({invertStage: true, furigana: true}));',
    });
    await press(page, Lesson.Blackboard);
    await press(page, PROBLEM_1);
    const frame = () => page.evaluate(() => document.getElementById('frame').style.transform);
    await page.mouse.move(0, 0);
    const never = { shot: await stageShot(page), frame: await frame() };
    await openPanel(page);
    assert.equal(await page.locator('#support ruby').count() > 0, true);
    assert.notEqual(await frame(), never.frame, 'open, the stage makes room');
    assert.equal(await page.locator('#stage-inverter.on').isVisible(), true, 'the stage inverted');
    await page.click('#support-toggle');
    await page.mouse.move(0, 0);
    assert.equal(await frame(), never.frame);
    assert.ok((await stageShot(page)).equals(never.shot));
    await done();
  });
});
