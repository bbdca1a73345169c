// Reading the page back, and checking it against the core's own records.
import assert from 'node:assert/strict';

/**
 * What the page shows, read from its elements (runs in `page.evaluate`): per open screen its
 * caption, each box's text as its runs show it line by line and as screen readers read it, and
 * each box's picture; the caption bar, the title, the focus (on the screen on top, or on the
 * caption bar's buttons and the support panel's controls, which Tab reaches after it).
 */
export function readPage() {
  const forms = [...document.querySelectorAll('#stage > .form')].map((form) => ({
    caption: form.dataset.caption,
    inert: form.inert,
    boxes: [...form.querySelectorAll('.box')].map((box) => {
      const rows = new Map();
      for (const span of box.querySelector(':scope > .inner > .runs').children) {
        const row = Number(span.dataset.row);
        if (!rows.has(row)) {
          rows.set(row, []);
        }
        rows.get(row).push({ left: parseFloat(span.style.left), text: span.textContent });
      }
      const lines = [];
      const last = rows.size === 0 ? -1 : Math.max(...rows.keys());
      for (let row = 0; row <= last; row += 1) {
        const runs = (rows.get(row) ?? []).sort((a, b) => a.left - b.left);
        lines.push(runs.map((r) => r.text).join(''));
      }
      const image = box.querySelector(':scope > .inner > img');
      return {
        name: box.dataset.name,
        shown: lines.join('\n'),
        spoken: [...box.querySelector(':scope > .sr').children].map((d) => d.textContent).join('\n'),
        picture: image === null || image.hidden ? 0 : Number(box.dataset.picture),
      };
    }),
  }));
  const focused = document.activeElement;
  const top = forms.length > 0 ? document.querySelector('#stage > .form:last-child') : null;
  return {
    forms,
    caption: document.getElementById('caption').textContent,
    title: document.title,
    ended: !document.getElementById('ended').hidden,
    focusInTop: top !== null && top.contains(focused),
    focusAfterTop: ['titlebar', 'support'].some((id) => document.getElementById(id)?.contains(focused)),
    focused: focused?.dataset?.name ?? null,
  };
}

export async function state(page) {
  return page.evaluate(`({ page: (${readPage})(), core: window.toushiki.snapshot() })`);
}

/** The page shows exactly what the core holds: screens, captions, every box's text and picture. */
export async function assertPageMatchesCore(page, context = '') {
  const { page: shown, core } = await state(page);
  if (shown.ended) {
    assert.deepEqual(core, [], `${context}: the ended page shows while screens are open`);
    assert.equal(shown.forms.length, 0, context);
    return shown;
  }
  assert.equal(shown.forms.length, core.length, `${context}: open screens`);
  core.forEach((form, level) => {
    const view = shown.forms[level];
    assert.equal(view.caption, form.caption, `${context}: screen ${level}`);
    assert.equal(view.inert, level < core.length - 1, `${context}: only the top screen takes input`);
    assert.equal(view.boxes.length, form.boxes.length, `${context}: boxes of ${form.caption}`);
    const byName = new Map(view.boxes.map((box) => [box.name, box]));
    for (const box of form.boxes) {
      const where = `${context}: ${form.caption} ${box.name}`;
      const shown = byName.get(box.name);
      assert.ok(shown, `${where} is on the page`);
      assert.equal(shown.shown, box.text, `${where} shows`);
      assert.equal(shown.spoken, box.text, `${where} reads`);
      assert.equal(shown.picture, box.picture, `${where} picture`);
    }
  });
  const top = core[core.length - 1];
  assert.equal(shown.caption, top.caption, `${context}: caption bar`);
  assert.equal(shown.title, top.caption, `${context}: title`);
  return shown;
}

/** The middle of a button of the screen on top, by its name. */
export async function buttonCentre(page, name) {
  const centre = await page.evaluate((n) => {
    const button = document.querySelector(`#stage > .form:last-child button[data-name="${n}"]`);
    if (button === null) {
      return null;
    }
    const r = button.getBoundingClientRect();
    return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
  }, name);
  assert.ok(centre, `no button ${name} on the screen on top`);
  return centre;
}

/** A real mouse click on a button of the screen on top. */
export async function press(page, name) {
  const { x, y } = await buttonCentre(page, name);
  await page.mouse.click(x, y);
}

export async function boxText(page, name) {
  const core = await page.evaluate(() => window.toushiki.snapshot());
  const box = core[core.length - 1].boxes.find((b) => b.name === name);
  assert.ok(box, `no box ${name}`);
  return box.text;
}

export async function boxPicture(page, name) {
  const core = await page.evaluate(() => window.toushiki.snapshot());
  return core[core.length - 1].boxes.find((b) => b.name === name).picture;
}

export const Picture = Object.freeze({
  None: 0,
  Level: 1,
  SlightlyTilted: 2,
  RightUp: 3,
  LeftUp: 4,
  Watermelon: 5,
  GreyWatermelon: 6,
  Melon: 7,
  GreyMelon: 8,
});

/** The lesson buttons of the menu. */
export const Lesson = Object.freeze({
  Balance: 'Command1',
  Blackboard: 'Command2',
  Transposition: 'Command4',
});

/** The blackboard's buttons, by what they do; メニューに戻る is Command1 on every lesson. */
export const Blackboard = Object.freeze({
  Problem1: 'Command2',
  Problem2: 'Command3',
  Two: 'Command8',
  Add: 'Command11',
  Subtract: 'Command12',
  Multiply: 'Command13',
  BackToMenu: 'Command1',
});

/** The balance's number buttons, by the pan and the number they put on it. */
export const balanceLeft = (n) => `Command${n + 2}`;
export const balanceRight = (n) => `Command${n + 11}`;

export const SETTLING_MS = 5000;
export const PHASE_MS = 500;
export const MENU_TIMER_MS = 2000;
