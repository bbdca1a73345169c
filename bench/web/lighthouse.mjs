// Lighthouse's performance score and Total Blocking Time for the page, as a school's IT staff
// would run it (Lighthouse 12.2.3, pinned in this folder's package.json): its mobile profile
// (a slow phone's CPU and network, simulated) and its desktop one, each the median of a few runs
// against the hosted site served from this machine. Prints them as JSON.
//
// node bench/web/lighthouse.mjs [WEB_BUILD_DIR]   (npm ci in bench/web first)
import { readFileSync } from 'node:fs';
import { extname, join, normalize, resolve } from 'node:path';

import * as chromeLauncher from 'chrome-launcher';
import lighthouse from 'lighthouse';
import desktopConfig from 'lighthouse/core/config/desktop-config.js';

import { repo } from '../../tests/web/support/browser.mjs';
import { localServer } from '../../tests/web/support/server.mjs';

const build = resolve(process.argv[2] ?? join(repo, 'build', 'web'));
const site = join(build, 'site');
const RUNS = 3;
const SCORE_PERCENT = 100;
const CHROMIUM = process.env.CHROMIUM ?? '/usr/bin/chromium';
const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
};

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// The site's files as a host serves them; a folder is its index.html.
function serveSite(request, response) {
  const path = normalize(decodeURIComponent(new URL(request.url, 'http://here').pathname));
  const file = join(site, path.endsWith('/') ? `${path}index.html` : path);
  try {
    const body = readFileSync(file);
    response.writeHead(200, { 'Content-Type': TYPES[extname(file)] ?? 'application/octet-stream' });
    response.end(body);
  } catch {
    response.writeHead(404);
    response.end();
  }
}

async function profile(url, port, config) {
  const scores = [];
  const blocking = [];
  for (let i = 0; i < RUNS; i += 1) {
    const result = await lighthouse(url, { port, output: 'json', logLevel: 'error', onlyCategories: ['performance'] }, config);
    const { categories, audits } = result.lhr;
    scores.push(Math.round(categories.performance.score * SCORE_PERCENT));
    blocking.push(audits['total-blocking-time'].numericValue);
  }
  return { score: median(scores), scores, tbt_ms: median(blocking), tbt_runs_ms: blocking };
}

async function main() {
  const server = localServer(serveSite);
  const origin = await server.start();
  const chrome = await chromeLauncher.launch({
    chromePath: CHROMIUM,
    chromeFlags: ['--headless=new', '--no-sandbox', '--disable-gpu'],
  });
  try {
    const url = `${origin}/`;
    const result = {
      mobile: await profile(url, chrome.port, undefined),
      desktop: await profile(url, chrome.port, desktopConfig),
    };
    process.stdout.write(`${JSON.stringify(result, null, 1)}\n`);
  } finally {
    await chrome.kill();
    await server.close();
  }
}

await main();
