// Takes the README's pictures of the support panel: open beside the blackboard with furigana
// on, the same in 黄×黒, and with Português under the Japanese (ことば), in headless Chromium
// after problem 1 answered by adding ２; then in English and in नेपाली, each line's translation
// under it, two steps into problem 5.
//
// node tests/web/support-screenshots.mjs [OUTPUT_DIR]   (the web preset's build first)
import { join, resolve } from 'node:path';

import { launch, openProgram, repo } from './support/browser.mjs';
import { control, JAPANESE_VOICES, openPanel, recordingSpeech } from './support/panel.mjs';
import { press } from './support/program.mjs';

const folder = resolve(process.argv[2] ?? join(repo, 'docs', 'screenshots'));
const browser = await launch();
// A Japanese and a Portuguese voice as a device has them, which headless Chromium has not.
const { page, context } = await openProgram(browser, {
  viewport: { width: 1280, height: 720 },
  beforeLoad: recordingSpeech([...JAPANESE_VOICES, { name: 'Portuguese', lang: 'pt-BR', localService: true }]),
});
await press(page, 'Command2'); // 等式の性質を使って
await press(page, 'Command2'); // 問題１
await press(page, 'Command8'); // ２
await press(page, 'Command11'); // 両辺にたす
await openPanel(page);
await control(page, 'ふりがな').check();
await page.mouse.move(0, 0);
const shots = [
  ['support-panel-furigana.png', '通常', '日本語のみ'],
  ['support-panel-yellow-on-black.png', '黄×黒', '日本語のみ'],
  ['support-panel-portuguese.png', '通常', 'Português'],
];
for (const [name, scheme, language] of shots) {
  await control(page, '色').selectOption({ label: scheme });
  await control(page, 'ことば').selectOption({ label: language });
  await page.evaluate(() => document.activeElement.blur());
  await page.screenshot({ path: join(folder, name) });
  console.log(join(folder, name));
}
// Problem 5 from a clean board: ４ subtracted from both sides, then both sides divided by ２.
await control(page, 'ふりがな').uncheck();
await control(page, '色').selectOption({ label: '通常' });
for (const button of ['Command15', 'Command6', 'Command9', 'Command12', 'Command8', 'Command14']) {
  await press(page, button);
}
for (const [name, language] of [['support-panel-english-board.png', 'English'], ['support-panel-nepali.png', 'नेपाली']]) {
  await control(page, 'ことば').selectOption({ label: language });
  await page.evaluate(() => document.activeElement.blur());
  await page.screenshot({ path: join(folder, name) });
  console.log(join(folder, name));
}
await context.close();
await browser.close();
