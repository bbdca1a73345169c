// Takes the README's picture of the browser edition: the balance in headless Chromium, after
// a start, two presses and the read-out.
//
// node tests/web/screenshot.mjs [OUTPUT_PNG]   (the web preset's build first)
import { resolve } from 'node:path';

import { launch, openProgram, repo } from './support/browser.mjs';
import { press } from './support/program.mjs';

const output = resolve(process.argv[2] ?? `${repo}/web/docs/browser.png`);
const browser = await launch();
const { page, clock, context } = await openProgram(browser, { viewport: { width: 960, height: 700 } });
await press(page, 'Command1'); // 等式の性質を考える
await press(page, 'Command22'); // ひき算をスタートする
await clock.advance(5000);
await press(page, 'Command7'); // left "５": five watermelons taken away
await press(page, 'Command21'); // 左図を式で表す
await page.screenshot({ path: output });
await context.close();
await browser.close();
console.log(output);
