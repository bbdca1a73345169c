// axe-core in the page: the screens and states a school's reviewers check, and what axe reports
// in each. The lesson screens' own colours are their design: contrast on the stage is left to
// the support panel's schemes, and every other rule holds on the stage too.
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';

import { control, openPanel } from './panel.mjs';
import { Lesson, press } from './program.mjs';

const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

// Rules whose nodes on the stage are the lessons' design, not a fault of the page.
const STAGE_DESIGN_RULES = new Set(['color-contrast']);

export const SETTLING_WAIT_MS = 5000;

/**
 * Runs axe over the whole page; returns each violation as its rule and the nodes it names,
 * without those the lessons' design explains.
 * @returns {Promise<Array<{rule: string, impact: string, nodes: string[]}>>}
 */
export async function axeViolations(page) {
  if (!(await page.evaluate(() => typeof window.axe === 'object'))) {
    await page.addScriptTag({ content: axeSource });
  }
  return page.evaluate(async (designRules) => {
    const results = await window.axe.run(document, { resultTypes: ['violations'] });
    const onStage = (target) => {
      const element = document.querySelector(String(target[target.length - 1]));
      return element !== null && element.closest('#stage') !== null;
    };
    return results.violations
      .map((v) => ({
        rule: v.id,
        impact: v.impact,
        nodes: v.nodes
          .filter((node) => !(designRules.includes(v.id) && onStage(node.target)))
          .map((node) => node.target.join(' ')),
      }))
      .filter((v) => v.nodes.length > 0);
  }, [...STAGE_DESIGN_RULES]);
}

// Problem 5 answered: subtract ４, then divide by ２.
const SOLVE_PROBLEM_5 = ['Command6', 'Command9', 'Command12', 'Command8', 'Command14'];
// The transposition screen's first example through to its definition.
const SHOW_DEFINITION = ['Command2', 'Command5', 'Command7', 'Command8'];
export const SCHEMES = ['通常', '白黒反転', '黄×黒', '緑×黒'];

/**
 * The states checked, each reached from a fresh page: a name and the steps that lead there from
 * the menu (page, clock).
 */
export const STATES = [
  { name: 'menu', steps: async () => {} },
  {
    name: 'balance tilted, with its read-out',
    steps: async (page, clock) => {
      await press(page, Lesson.Balance);
      await press(page, 'Command22'); // ひき算をスタートする
      await clock.advance(SETTLING_WAIT_MS);
      await press(page, 'Command15'); // right "４"
      await press(page, 'Command21'); // 左図を式で表す
    },
  },
  {
    name: 'blackboard, problem 5 solved',
    steps: async (page) => {
      await press(page, Lesson.Blackboard);
      for (const name of SOLVE_PROBLEM_5) {
        await press(page, name);
      }
    },
  },
  {
    name: 'transposition with its definition',
    steps: async (page) => {
      await press(page, Lesson.Transposition);
      for (const name of SHOW_DEFINITION) {
        await press(page, name);
      }
    },
  },
  {
    name: 'the ended page',
    steps: async (page) => {
      await press(page, 'Command3');
    },
  },
  ...SCHEMES.map((scheme) => ({
    name: `support panel with furigana, ${scheme}, beside the solved blackboard`,
    steps: async (page) => {
      await press(page, Lesson.Blackboard);
      for (const name of SOLVE_PROBLEM_5) {
        await press(page, name);
      }
      await openPanel(page);
      await control(page, 'ふりがな').check();
      await control(page, '色').selectOption({ label: scheme });
    },
  })),
  // Translations under the messages, each in an element of its language; Português with the line
  // that says the device has no voice for it, in Japanese and in Portuguese.
  ...[['English', '通常'], ['Português', '白黒反転'], ['やさしい日本語', '黄×黒']].map(([language, scheme]) => ({
    name: `support panel with ${language} under the messages, ${scheme}, beside the solved blackboard`,
    steps: async (page) => {
      await press(page, Lesson.Blackboard);
      for (const name of SOLVE_PROBLEM_5) {
        await press(page, name);
      }
      await openPanel(page);
      await control(page, 'ことば').selectOption({ label: language });
      await control(page, '色').selectOption({ label: scheme });
    },
  })),
];
