// The support panel's ことば: each line's translation directly under its Japanese line in the
// language chosen, in an element of that language, the equations in their place untranslated,
// read aloud line by line, the Japanese and then its translation in a voice of its language,
// where the recording stand-in for the device's speech offers a Japanese and an English voice;
// and the screen's name and buttons with their translations, for the language chosen only.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { launch, openProgram } from './support/browser.mjs';
import {
  control,
  openPanel,
  panelButtons,
  panelMessages,
  panelPairs,
  panelTranslations,
  recordingSpeech,
  spoken,
  stageShot,
  takeSpeech,
} from './support/panel.mjs';
import { CHOICES } from './support/languages.mjs';
import { balanceRight, Blackboard, boxText, Lesson, press } from './support/program.mjs';

// Problem 5, ２χ＋４＝６, two steps in: ４ subtracted from both sides, then both sides divided by ２.
const PROBLEM_5_TWO_STEPS = ['Command6', 'Command9', Blackboard.Subtract, Blackboard.Two, 'Command14'];
const HINT = '簡単になりません！他の方法で考えましょう！';
const HINT_BOARD = {
  en: ['Problem １: χ＋２＝６', 'Multiply both sides by ２.', 'The equation doesn\'t get any simpler! Let\'s think of another way!'],
  'pt-BR': ['Problema １: χ＋２＝６', 'Multiplique os dois lados por ２.', 'A equação não ficou mais simples! Vamos pensar em outro jeito!'],
};
const REFUSAL = '右ののかごに５個のｽｲｶは入りません';
const REFUSAL_TRANSLATED = {
  en: '５ more watermelons won\'t fit in the right basket.',
  'pt-BR': 'Não cabem mais ５ melancias no cesto da direita.',
};

let browser;
before(async () => {
  browser = await launch();
});
after(async () => {
  await browser.close();
});

const program = (options = {}) => openProgram(browser, { beforeLoad: recordingSpeech(), ...options });

const choose = (page, tag) => control(page, 'ことば').selectOption(tag);
const lines = (text) => text.split('\n').map((l) => l.trim()).filter((l) => l !== '');

// Problem 1 multiplied by ２: the board hints that the equation got no simpler.
async function hintOnBoard(page) {
  await press(page, Lesson.Blackboard);
  await press(page, Blackboard.Problem1);
  await press(page, Blackboard.Two);
  await press(page, Blackboard.Multiply);
  assert.equal(lines(await boxText(page, 'Picture1')).at(-1), HINT);
}

// The right "５" pressed twice on the balance: the second is refused.
async function refusalOnBalance(page) {
  await press(page, Lesson.Balance);
  await press(page, balanceRight(5));
  await press(page, balanceRight(5));
  assert.equal(await boxText(page, 'Picture14'), REFUSAL);
}

const voiced = (heard) => heard.map((u) => (u.cancel ? 'cancel' : [u.speak, u.lang, u.voice]));

describe('ことば', () => {
  test('offers 日本語のみ, やさしい日本語 and the other languages, each named in itself; 日本語のみ at first, with no translation', async () => {
    const { page, done } = await program();
    await openPanel(page);
    const options = await page.evaluate(() =>
      [...document.querySelectorAll('#support option')]
        .filter((option) => option.closest('label').textContent.startsWith('ことば'))
        .map((option) => [option.value, option.textContent, option.lang]));
    assert.deepEqual(options, CHOICES.map(({ tag, name }) => [tag, name, tag]));
    assert.equal(await control(page, 'ことば').inputValue(), '');
    await hintOnBoard(page);
    assert.deepEqual(await panelTranslations(page), [null]);
    assert.equal(await page.locator('#support .support-messages [lang]').count(), 0);
    await done();
  });

  test('a blackboard hint and a balance refusal, in English and in Português, under their Japanese', async () => {
    const { page, done } = await program();
    await openPanel(page);
    for (const tag of ['en', 'pt-BR']) {
      await choose(page, tag);
      await hintOnBoard(page);
      const board = lines(await boxText(page, 'Picture1'));
      assert.deepEqual(await panelMessages(page), [board], `${tag}: the Japanese kept`);
      // The problem, the operation and the hint; the equations are not translated.
      assert.deepEqual(await panelTranslations(page), [{ lang: tag, lines: HINT_BOARD[tag] }]);
      await press(page, Blackboard.BackToMenu);
      await refusalOnBalance(page);
      const [caption, balanceInWords, readOut] = await panelTranslations(page);
      assert.deepEqual(caption, { lang: tag, lines: [REFUSAL_TRANSLATED[tag]] }, `${tag}: the number as shown`);
      assert.deepEqual([balanceInWords.lang, balanceInWords.lines.length], [tag, 3], 'the pans and how the balance hangs');
      assert.equal(readOut, undefined, 'the empty read-out shows no block');
      await press(page, Blackboard.BackToMenu);
    }
    // A choice made with a screen shown translates it at once.
    await refusalOnBalance(page);
    await choose(page, 'en');
    assert.deepEqual((await panelTranslations(page))[0].lines, [REFUSAL_TRANSLATED.en]);
    await done();
  });

  test('やさしい日本語 has furigana on its kanji and is read in kana by the Japanese voice, without a pause at each phrase', async () => {
    const { page, done } = await program();
    await openPanel(page);
    await choose(page, 'ja');
    await control(page, '自動で読む').check();
    await hintOnBoard(page);
    const hint = page.locator('#support .support-message .support-translation').last();
    assert.equal(await hint.getAttribute('lang'), 'ja');
    const bases = await hint.evaluate((p) =>
      [...p.childNodes].map((n) => (n.nodeName === 'RUBY' ? n.firstChild.textContent : n.textContent)).join(''));
    assert.equal(bases, '式が かんたんに なりません！ ほかの やりかたを 考えましょう！');
    assert.deepEqual(await hint.locator('rt').allTextContents(), ['しき', 'かんが'], 'furigana without the ふりがな setting');
    const heard = (await takeSpeech(page)).filter((u) => !u.cancel);
    assert.deepEqual(heard.at(-1), {
      speak: 'しきがかんたんになりません！ほかのやりかたをかんがえましょう！',
      lang: 'ja-JP',
      voice: 'Japanese',
      rate: 1,
    });
    await done();
  });
});

describe('line by line', () => {
  test('two steps into problem 5: each heading with its translation under it, the working in its place', async () => {
    const { page, done } = await program();
    await openPanel(page);
    await choose(page, 'en');
    await press(page, Lesson.Blackboard);
    for (const button of PROBLEM_5_TWO_STEPS) {
      await press(page, button);
    }
    const board = lines(await boxText(page, 'Picture1'));
    const [pairs] = await panelPairs(page);
    assert.deepEqual(pairs.map(([japanese]) => japanese), board, 'every Japanese line, in order');
    const translated = pairs.filter(([, translation]) => translation !== 'equation');
    assert.deepEqual(translated, [
      [board[0], 'Problem ５: ２χ＋４＝６'],
      ['両辺から ４　をひく。', 'Subtract ４ from both sides.'],
      ['両辺に ２　をわる。', 'Divide both sides by ２.'],
      ['よくできました！', 'Well done!'],
    ]);
    assert.ok(pairs.length > translated.length + 1, 'the working kept between the headings');
    await done();
  });

  test('the screen\'s name and its buttons with their translations, for the language chosen only', async () => {
    const { page, done } = await program();
    await openPanel(page);
    await press(page, Lesson.Blackboard);
    assert.equal(await panelButtons(page), null, '日本語のみ');
    await choose(page, 'en');
    const { name, buttons } = await panelButtons(page);
    assert.deepEqual(name, ['等式の性質を使って', 'Using the properties of equality', 'en']);
    assert.deepEqual(buttons.slice(0, 3), [
      ['メニューに戻る', 'Back to the menu', 'en'],
      ['問題１', 'Problem １', 'en'],
      ['問題２', 'Problem ２', 'en'],
    ]);
    assert.ok(buttons.some(([japanese, translation]) => japanese === '両辺からひく' && translation === 'Subtract from both sides'));
    assert.ok(!buttons.some(([japanese]) => japanese === '２'), 'a number is the same in every language');
    await choose(page, 'ne');
    assert.deepEqual((await panelButtons(page)).buttons[1], ['問題１', 'प्रश्न １', 'ne']);
    await press(page, Blackboard.BackToMenu);
    await press(page, Lesson.Balance);
    await press(page, 'Command2'); // たし算をスタートする
    await choose(page, 'en');
    assert.ok((await panelButtons(page)).buttons.some(([japanese, translation]) =>
      japanese === '左に ３ 個のｽｲｶ をのせる' && translation === 'Put ３ watermelons in the left basket'), 'a keypad key');
    await choose(page, '');
    assert.equal(await panelButtons(page), null);
    await done();
  });
});

describe('reading aloud in two languages', () => {
  // The blackboard open, with English chosen and 自動で読む on, and nothing read yet.
  async function readingInEnglish() {
    const opened = await program();
    await openPanel(opened.page);
    await choose(opened.page, 'en');
    await control(opened.page, '自動で読む').check();
    await press(opened.page, Lesson.Blackboard);
    await takeSpeech(opened.page);
    return opened;
  }

  test('the Japanese with the Japanese voice, then the translation with the English voice; a newer message cancels both', async () => {
    const { page, done } = await readingInEnglish();
    await press(page, Blackboard.Problem1);
    await press(page, Blackboard.Problem2);
    const problem = (n, sign) => `＜問${n}＞　χ${sign}２＝６`;
    assert.deepEqual(voiced(await takeSpeech(page)), [
      'cancel',
      [await spoken(page, problem('１', '＋')), 'ja-JP', 'Japanese'],
      ['Problem 1: x plus 2 equals 6', 'en-US', 'English'],
      'cancel',
      [await spoken(page, problem('２', '－')), 'ja-JP', 'Japanese'],
      ['Problem 2: x minus 2 equals 6', 'en-US', 'English'],
    ]);
    // A block's 読む reads its lines in order, each text line's translation right after it and
    // each equation once, in Japanese, in its place.
    await press(page, Blackboard.Two);
    await press(page, Blackboard.Multiply);
    await takeSpeech(page);
    await page.locator('#support .support-read').first().click();
    const board = lines(await boxText(page, 'Picture1'));
    const english = new Map([
      [board[0], 'Problem 2: x minus 2 equals 6'],
      [board[1], 'Multiply both sides by 2.'],
      [HINT, 'The equation doesn\'t get any simpler! Let\'s think of another way!'],
    ]);
    const expected = [];
    for (const line of board) {
      expected.push([await spoken(page, line), 'ja-JP', 'Japanese']);
      if (english.has(line)) {
        expected.push([english.get(line), 'en-US', 'English']);
      }
    }
    assert.ok(board.length > english.size, 'equations between the texts');
    assert.deepEqual(voiced(await takeSpeech(page)), ['cancel', ...expected]);
    await done();
  });

  test('changing ことば while a message and its translation are being read cancels both, and reads nothing anew', async () => {
    const { page, done } = await readingInEnglish();
    await press(page, Blackboard.Problem1);
    assert.deepEqual(voiced(await takeSpeech(page)), [
      'cancel',
      [await spoken(page, '＜問１＞　χ＋２＝６'), 'ja-JP', 'Japanese'],
      ['Problem 1: x plus 2 equals 6', 'en-US', 'English'],
    ], 'being read');
    // The device's speech reads what it was given in turn until it is cancelled.
    await choose(page, 'es');
    assert.deepEqual(voiced(await takeSpeech(page)), ['cancel']);
    await done();
  });

  test('a language the device has no voice for: one line says so in Japanese and in that language, and only the Japanese is read', async () => {
    const { page, done } = await program();
    await openPanel(page);
    const note = page.locator('#support .support-no-translation-voice');
    assert.equal(await note.isVisible(), false, '日本語のみ');
    await choose(page, 'pt-BR');
    assert.equal(await note.isVisible(), true);
    assert.equal(await note.evaluate((p) => p.firstChild.textContent),
      'この端末にはポルトガル語の音声がないため、日本語だけを読みます。');
    assert.deepEqual(await note.locator('[lang]').evaluate((span) => [span.lang, span.textContent]),
      ['pt-BR', 'Este aparelho não tem voz em português, então só o japonês é lido em voz alta.']);
    await control(page, '自動で読む').check();
    await refusalOnBalance(page);
    assert.deepEqual((await panelTranslations(page))[0].lines, [REFUSAL_TRANSLATED['pt-BR']], 'shown all the same');
    const heard = (await takeSpeech(page)).filter((u) => !u.cancel);
    assert.ok(heard.every((u) => u.lang === 'ja-JP' && u.voice === 'Japanese'), 'the Japanese alone');
    assert.equal(heard.at(-1).speak, await spoken(page, REFUSAL));
    for (const [tag, shown] of [['en', false], ['ja', false], ['vi', true], ['', false]]) {
      await choose(page, tag);
      assert.equal(await note.isVisible(), shown, tag);
    }
    await done();
  });
});

describe('the choice kept', () => {
  test('over a reload; 日本語のみ again shows and reads the Japanese alone, as before any choice', async () => {
    const { page, done } = await program();
    await openPanel(page);
    await control(page, '自動で読む').check();
    await hintOnBoard(page);
    const before = await page.locator('#support .support-messages').innerHTML();
    await choose(page, 'zh-Hans');
    await page.reload();
    await page.evaluate(() => window.toushiki.ready);
    assert.equal(await control(page, 'ことば').inputValue(), 'zh-Hans');
    await hintOnBoard(page);
    assert.deepEqual(await panelTranslations(page), [{
      lang: 'zh-Hans',
      lines: ['第１题：χ＋２＝６', '两边同时乘以２。', '方程没有变简单！想想别的方法吧！'],
    }]);
    await choose(page, '');
    assert.equal(await page.locator('#support .support-messages').innerHTML(), before);
    await takeSpeech(page);
    await page.locator('#support .support-read').first().click();
    const heard = (await takeSpeech(page)).filter((u) => !u.cancel);
    assert.ok(heard.length > 0 && heard.every((u) => u.lang === 'ja-JP'), 'the Japanese alone');
    await page.reload();
    await page.evaluate(() => window.toushiki.ready);
    assert.equal(await control(page, 'ことば').inputValue(), '');
    await done();
  });

  test('a kept tag that names no language is 日本語のみ', async () => {
    const { page, done } = await program({
      beforeLoad: recordingSpeech(undefined, 'localStorage.setItem("toushiki.support", JSON.stringify({open: true, language: "de"}));'),
    });
    assert.equal(await control(page, 'ことば').inputValue(), '');
    await hintOnBoard(page);
    assert.deepEqual(await panelTranslations(page), [null]);
    await done();
  });
});

describe('the stage', () => {
  test('does not change by a pixel with a translation beside it', async () => {
    const { page, done } = await program();
    await openPanel(page);
    await hintOnBoard(page);
    // The focus on the choice, where choosing leaves it, and no pointer over the stage.
    await control(page, 'ことば').focus();
    await page.mouse.move(0, 0);
    const frame = () => page.evaluate(() => document.getElementById('frame').style.transform);
    const japanese = { shot: await stageShot(page), frame: await frame() };
    for (const tag of ['en', 'zh-Hans', 'ja']) {
      await choose(page, tag);
      await page.mouse.move(0, 0);
      assert.equal(await frame(), japanese.frame, tag);
      assert.ok((await stageShot(page)).equals(japanese.shot), `${tag}: the stage's pixels`);
    }
    await done();
  });
});
