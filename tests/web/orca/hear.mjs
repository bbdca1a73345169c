// Drives the page in a headful Chromium while Orca listens (hear.sh), and prints, after each step,
// the lines Orca's debug log says it spoke.
import { readFileSync } from 'node:fs';
import { chromium } from 'playwright-core';

import { pageUrl } from '../support/browser.mjs';
import { balanceLeft, buttonCentre, Lesson } from '../support/program.mjs';

const LOG = process.env.TOUSHIKI_ORCA_LOG;
const SETTLE_MS = 4000;
// Orca reads the whole page once it has loaded; the steps start after that.
const LOADED_READING_MS = 15000;
const BALANCE_SETTLING_MS = 6000;
// Each SPEECH OUTPUT entry of the log, its lines joined with " / ": an entry runs on until the
// next line that starts with a time.
const spoken = () => {
  const entries = [];
  let speech = false;
  for (const line of readFileSync(LOG, 'utf8').split('\n')) {
    if (/^\d\d:\d\d:\d\d\.\d+ - /.test(line)) {
      speech = line.includes('SPEECH OUTPUT');
      if (speech) {
        entries.push(line);
      }
    } else if (speech) {
      entries[entries.length - 1] += ` / ${line}`;
    }
  }
  return entries;
};
const wait = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

const browser = await chromium.launch({
  headless: false,
  executablePath: process.env.TOUSHIKI_CHROMIUM ?? '/usr/bin/chromium',
  args: ['--no-sandbox', '--force-renderer-accessibility', '--disable-features=Translate'],
});
const page = await browser.newPage({ viewport: { width: 1280, height: 760 } });
await page.goto(pageUrl());
await page.evaluate(() => window.toushiki.ready);
await wait(LOADED_READING_MS);

let heard = spoken().length;
async function step(name, buttons, after = SETTLE_MS) {
  for (const button of buttons) {
    const { x, y } = await buttonCentre(page, button);
    await page.mouse.click(x, y);
  }
  await wait(after);
  const lines = spoken();
  console.log(`== ${name}`);
  for (const line of lines.slice(heard)) {
    console.log(line.trim());
  }
  heard = lines.length;
}

await step('opening the balance', [Lesson.Balance], LOADED_READING_MS);
await step('たし算をスタートする', ['Command2'], BALANCE_SETTLING_MS);
await step('「３」 on the left', [balanceLeft(3)]);
await step('左図を式で表す', ['Command21']);
await step('back to the menu, the blackboard', ['Command1', Lesson.Blackboard]);
await step('problem 5: ４, 両辺からひく, ２', ['Command6', 'Command9', 'Command12', 'Command8']);
await step('両辺をわる on problem 5', ['Command14']);
await step('back to the menu, the transposition', ['Command1', Lesson.Transposition]);
await step('例題１ and its steps', ['Command2', 'Command5', 'Command6', 'Command7']);
await step('移項とは何かを表示する', ['Command8'], SETTLE_MS * 2);
await browser.close();
