// Each screen's main path in the page, by real clicks and keys, with the page checked against
// the core after every step and no console error or network request anywhere.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { launch, openProgram } from './support/browser.mjs';
import {
  assertPageMatchesCore,
  boxPicture,
  boxText,
  Lesson,
  MENU_TIMER_MS,
  PHASE_MS,
  Picture,
  press,
  SETTLING_MS,
} from './support/program.mjs';

// Texts as the screens print them.
const SAMPLE_EQUATIONS = [
  '２χ＝４', '２χ＋２=χ+４', '２χ-４=１', 'χ-５=２', 'χ÷３=６', 'χ+９=-３',
  '５χ-２１=８χ', '７χ-３=５χ-９', '-３χ+１０=５χ-１４', '３χ-５=５χ-５',
];
const ADD_START = '何ものせてない状態を　ａ＝ｂとする。';
const RIGHT_FIVE_REFUSED = '右ののかごに５個のｽｲｶは入りません';
const READ_OUT_THREE_AND_THREE = 'a +  3 =  b +  3';
const PRAISE_ONE_STEP = '　　よくできました！';

// Buttons of the balance screen: the left "d" is Command(d + 2), the right "d" Command(d + 11).
const left = (d) => `Command${d + 2}`;
const right = (d) => `Command${d + 11}`;
const START_ADD = 'Command2';
const READ_OUT = 'Command21';
const BALANCE_BOX = 'Picture1';

let browser;
before(async () => {
  browser = await launch();
});
after(async () => {
  await browser?.close();
});

const program = (options) => openProgram(browser, options);

describe('menu', () => {
  test('shows a sample equation every two seconds', async () => {
    const { page, clock, done } = await program();
    assert.equal(await boxText(page, 'Picture1'), '');
    // The first event comes within two seconds of the menu's opening.
    const step = 100;
    let waited = 0;
    while ((await boxText(page, 'Picture1')) === '') {
      assert.ok(waited < MENU_TIMER_MS, 'a sample within two seconds');
      await clock.advance(step);
      waited += step;
    }
    const seen = [(await boxText(page, 'Picture1')).trim()];
    for (let i = 0; i < 3; i += 1) {
      await clock.advance(MENU_TIMER_MS);
      const text = (await boxText(page, 'Picture1')).trim();
      assert.ok(SAMPLE_EQUATIONS.includes(text), `a sample equation, not ${text}`);
      seen.push(text);
      await assertPageMatchesCore(page, `sample ${i}`);
    }
    await clock.advance(MENU_TIMER_MS - 1);
    assert.equal((await boxText(page, 'Picture1')).trim(), seen[3], 'no sample before its time');
    await done();
  });
});

describe('balance', () => {
  test('a start press wobbles the balance every 500 ms for ten phases, then leaves it level', async () => {
    const { page, clock, done } = await program();
    await press(page, Lesson.Balance);
    assert.equal(await boxPicture(page, BALANCE_BOX), Picture.None);
    await press(page, START_ADD);
    for (let phase = 0; phase < 10; phase += 1) {
      const expected = phase % 2 === 0 ? Picture.SlightlyTilted : Picture.Level;
      assert.equal(await boxPicture(page, BALANCE_BOX), expected, `phase ${phase}`);
      await assertPageMatchesCore(page, `phase ${phase}`);
      await clock.advance(PHASE_MS - 1);
      assert.equal(await boxPicture(page, BALANCE_BOX), expected, `phase ${phase} holds its time`);
      await clock.advance(1);
    }
    assert.equal(await boxPicture(page, BALANCE_BOX), Picture.Level);
    assert.equal(await boxText(page, 'Picture14'), ADD_START);
    await assertPageMatchesCore(page, 'settled');
    await done();
  });

  // The presses wait in the program; the focus, which is the page's, moves at once.
  test('presses during the animation wait, and run afterwards in order', async () => {
    const { page, clock, done } = await program();
    await press(page, Lesson.Balance);
    await press(page, START_ADD);
    await clock.advance(PHASE_MS);
    const during = await page.evaluate(() => window.toushiki.snapshot());
    await press(page, left(3));
    await press(page, right(3));
    await press(page, READ_OUT);
    await page.keyboard.press('Tab');
    assert.deepEqual(await page.evaluate(() => window.toushiki.snapshot()), during, 'nothing ran');
    assert.equal(await page.evaluate(() => document.activeElement.dataset.name), 'Picture15',
      'a pressed button takes the focus, and Tab moves it on from there');
    // After the first animation: left 3 tilts, right 3 levels the balance and starts another
    // animation, behind which the read-out and Tab wait again.
    await clock.advance(SETTLING_MS - PHASE_MS);
    assert.equal(await boxPicture(page, BALANCE_BOX), Picture.SlightlyTilted);
    assert.equal(await boxText(page, 'Picture15'), '');
    await assertPageMatchesCore(page, 'second animation');
    await clock.advance(SETTLING_MS);
    assert.equal((await boxText(page, 'Picture15')).trim(), READ_OUT_THREE_AND_THREE);
    for (let slot = 0; slot < 3; slot += 1) {
      assert.equal(await boxPicture(page, `Picture4(${slot})`), Picture.Watermelon);
      assert.equal(await boxPicture(page, `Picture5(${slot})`), Picture.Watermelon);
    }
    assert.equal(await page.evaluate(() => document.activeElement.dataset.name), 'Picture15',
      'the presses left the focus where Tab put it');
    await assertPageMatchesCore(page, 'after both');
    await done();
  });

  test('a refusal, a tilt and the read-out', async () => {
    const { page, clock, done } = await program();
    await press(page, Lesson.Balance);
    await press(page, right(5));
    assert.equal(await boxPicture(page, BALANCE_BOX), Picture.LeftUp, 'the right pan is lower');
    await press(page, right(5));
    assert.equal(await boxText(page, 'Picture14'), RIGHT_FIVE_REFUSED);
    await assertPageMatchesCore(page, 'refusal');
    await press(page, left(5));
    await clock.advance(SETTLING_MS);
    await press(page, READ_OUT);
    assert.match((await boxText(page, 'Picture15')).trim(), /^a \+ {2}5 = {2}b \+ {2}5$/);
    await assertPageMatchesCore(page, 'read-out');
    await done();
  });

  test('the pictures a press brings are complete as the press returns', async () => {
    const { page, done } = await program();
    await page.evaluate(() => window.toushiki.picturesReady);
    // Each press as assistive technology makes it, read back in the same task: a picture that
    // was still loading would not be complete yet. The lesson's opening shows every picture
    // for the first time.
    const seen = await page.evaluate((names) => names.map((name) => {
      document.querySelector(`#stage > .form:last-child button[data-name="${name}"]`).click();
      const form = document.querySelector('#stage > .form:last-child');
      return [...form.querySelectorAll('.inner > img:not([hidden])')].map((image) => ({
        box: image.closest('.box').dataset.name,
        drawn: image.complete && image.naturalWidth === image.width,
      }));
    }), [Lesson.Balance, right(2), left(3)]);
    assert.ok(seen[0].length > 0, 'the lesson opens with pictures');
    assert.ok(seen.slice(1).every((images) => images.some(({ box }) => box === BALANCE_BOX)),
      'the balance is shown');
    assert.ok(seen[2].length > seen[1].length, 'the left pan\'s fruit came with the last press');
    assert.deepEqual(seen.flat().filter(({ drawn }) => !drawn), [], 'every picture drawn at once');
    assert.equal(await boxPicture(page, BALANCE_BOX), Picture.RightUp, 'the left pan is lower');
    await assertPageMatchesCore(page, 'both pans');
    await done();
  });

  test('"メニューに戻る" brings the menu back, and the next visit starts afresh', async () => {
    const { page, done } = await program();
    await press(page, Lesson.Balance);
    await press(page, right(2));
    await press(page, 'Command1');
    await assertPageMatchesCore(page, 'menu again');
    assert.equal(await page.evaluate(() => document.activeElement.dataset.name), Lesson.Balance);
    await press(page, Lesson.Balance);
    assert.equal(await boxPicture(page, BALANCE_BOX), Picture.None);
    await assertPageMatchesCore(page, 'new visit');
    await done();
  });
});

describe('blackboard', () => {
  test('problem 1 answered by subtracting ２ from both sides is praised', async () => {
    const { page, done } = await program();
    await press(page, Lesson.Blackboard);
    await press(page, 'Command2'); // 問題１
    await press(page, 'Command8'); // ２
    await press(page, 'Command12'); // 両辺からひく
    const board = (await boxText(page, 'Picture1')).split('\n');
    assert.equal(board[0], '＜問１＞　χ＋２＝６');
    assert.equal(board[board.length - 1], PRAISE_ONE_STEP);
    await assertPageMatchesCore(page, 'praise');
    const news = await page.evaluate(() => document.getElementById('news').textContent.split('\n').at(-1));
    assert.equal(news, await page.evaluate(() => window.toushiki.spokenForm('よくできました！')),
      'the page announces the praise, the board\'s last new line, last');
    await done();
  });
});

describe('transposition', () => {
  test('example 1 through the definition, with Esc pressing the definition button', async () => {
    const { page, done } = await program();
    await press(page, Lesson.Transposition);
    await press(page, 'Command2');
    assert.deepEqual(
      await Promise.all([0, 1, 2, 3].map((i) => boxText(page, `Picture1(${i})`))),
      ['４χ', '－１５', '＝', '９'],
    );
    await press(page, 'Command5');
    assert.equal(await boxText(page, 'Picture2'), ' 両辺に１５をたす');
    await press(page, 'Command6');
    await press(page, 'Command7');
    await assertPageMatchesCore(page, 'collected');
    assert.equal(await boxText(page, 'Picture5'), '');
    await page.keyboard.press('Escape');
    const definition = await boxText(page, 'Picture5');
    assert.notEqual(definition, '');
    assert.equal(await page.evaluate(() => document.activeElement.dataset.name), 'Command8');
    await assertPageMatchesCore(page, 'definition by Esc');
    await press(page, 'Command5');
    await press(page, 'Command8');
    assert.equal(await boxText(page, 'Picture5'), definition, 'the button writes the same');
    await done();
  });

  test('"移項とは何かを表示する" shows on two lines, broken at its spaces', async () => {
    const { page, done } = await program();
    await press(page, Lesson.Transposition);
    const button = await page.evaluate(() => {
      const b = document.querySelector('.form:last-child button[data-name="Command8"]');
      return { text: b.textContent, label: b.getAttribute('aria-label') };
    });
    assert.equal(button.text, '移項とは何かを\n表示する');
    assert.equal(button.label, '移項とは何かを              表示する');
    await press(page, 'Command2');
    await page.getByRole('button', { name: '移項とは何かを              表示する' }).click();
    assert.notEqual(await boxText(page, 'Picture5'), '');
    await done();
  });
});

describe('Esc', () => {
  for (const [screen, lesson] of [['menu', null], ['balance', Lesson.Balance], ['blackboard', Lesson.Blackboard]]) {
    test(`does nothing on the ${screen}`, async () => {
      const { page, done } = await program();
      if (lesson !== null) {
        await press(page, lesson);
      }
      const before = await page.evaluate(() => window.toushiki.snapshot());
      await page.keyboard.press('Escape');
      assert.deepEqual(await page.evaluate(() => window.toushiki.snapshot()), before);
      await done();
    });
  }
});
