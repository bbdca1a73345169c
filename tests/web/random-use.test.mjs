// Random use: seeded clicks, keys and passing time over every screen, the ended page included,
// with the page checked against the core after each event.
import assert from 'node:assert/strict';
import { after, test } from 'node:test';

import { launch, openProgram } from './support/browser.mjs';
import { assertPageMatchesCore, buttonCentre } from './support/program.mjs';

const SEED = Number(process.env.TOUSHIKI_RANDOM_SEED ?? 20261213);
const EVENTS = 2000;
// Buttons that end the program are pressed only now and then, so that the lessons get used.
const ENDING_BUTTONS = new Set(['等式の性質メニュー/Command3', '両辺加減乗除する/Command25']);
const ENDING_SHARE = 0.05;
const KEYS = ['Tab', 'Shift+Tab', 'Enter', ' ', 'Escape'];

// A small seeded generator, so that a failing run can be repeated.
function generator(seed) {
  let a = seed >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

// Closed however the test ends, so that a failure leaves no browser running.
let browser;
after(async () => {
  await browser?.close();
});

test(`random use: ${EVENTS} seeded events (seed ${SEED})`, async () => {
  browser = await launch();
  const { page, errors, refused, clock, context } = await openProgram(browser);
  const random = generator(SEED);
  const pick = (items) => items[Math.floor(random() * items.length)];
  const counts = { press: 0, key: 0, time: 0, restart: 0, ended: 0, lessons: new Set() };
  const log = [];

  for (let n = 0; n < EVENTS; n += 1) {
    const top = await page.evaluate(() => {
      const form = document.querySelector('#stage > .form:last-child');
      if (form === null) {
        return null;
      }
      return {
        caption: form.dataset.caption,
        buttons: [...form.querySelectorAll('button')].map((b) => b.dataset.name),
      };
    });
    const roll = random();
    let event;
    if (top === null) {
      event = 'restart';
      counts.restart += 1;
      await page.getByRole('button', { name: 'もう一度始める / Start again' }).click();
    } else if (roll < 0.6) {
      let name = pick(top.buttons);
      while (ENDING_BUTTONS.has(`${top.caption}/${name}`) && random() > ENDING_SHARE) {
        name = pick(top.buttons);
      }
      event = `press ${top.caption}/${name}`;
      counts.press += 1;
      counts.lessons.add(top.caption);
      const { x, y } = await buttonCentre(page, name);
      await page.mouse.click(x, y);
    } else if (roll < 0.8) {
      const key = pick(KEYS);
      event = `key ${key}`;
      counts.key += 1;
      await page.keyboard.press(key);
    } else {
      const ms = random() < 0.7 ? Math.floor(random() * 700) : Math.floor(2000 + random() * 4000);
      event = `time +${ms}`;
      counts.time += 1;
      await clock.advance(ms);
    }
    log.push(event);
    const context_ = `event ${n} (${log.slice(-4).join(', ')})`;
    const shown = await assertPageMatchesCore(page, context_);
    if (shown.ended) {
      counts.ended += 1;
    } else {
      assert.ok(shown.focusInTop || shown.focusAfterTop,
        `${context_}: the focus is on the screen on top, or on the page's controls after it`);
    }
  }
  assert.deepEqual(errors, [], 'console errors');
  assert.deepEqual(refused, [], 'network requests');
  // Every screen was used, and the program was ended and started again.
  assert.equal(counts.lessons.size, 4, [...counts.lessons].join(', '));
  assert.ok(counts.restart > 0 && counts.key > 0 && counts.time > 0);
  await context.close();
});
