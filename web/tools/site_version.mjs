// Gives the site its version: a hash of every file it serves, written into index.html (the
// html element's data-site attribute, which the page reads) and into the service worker, with
// the list of files the worker keeps. Any change to any file gives a new worker, and browsers
// replace a worker only when its script changes.
import { createHash } from 'node:crypto';
import { readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join, relative, sep } from 'node:path';

const INDEX = 'index.html';
const WORKER = 'sw.js';
const VERSION_LENGTH = 16;
const SITE_ATTRIBUTE = /(<html\b[^>]*?) data-site(?:="[^"]*")?/;

function filesUnder(folder, top = folder) {
  return readdirSync(folder, { withFileTypes: true }).flatMap((entry) => {
    const path = join(folder, entry.name);
    return entry.isDirectory() ? filesUnder(path, top) : [relative(top, path).split(sep).join('/')];
  });
}

/** The page with its version in place; the page's own version leaves no trace in the hash. */
export function withVersion(index, version) {
  if (!SITE_ATTRIBUTE.test(index)) {
    throw new Error('site_version.mjs: index.html has no data-site attribute');
  }
  return index.replace(SITE_ATTRIBUTE, `$1 data-site="${version}"`);
}

/**
 * Writes the version into index.html and sw.js (made from workerTemplate, web/src/sw.js) in the
 * site folder, and returns it.
 */
export function stampSite(site, workerTemplate) {
  const files = filesUnder(site)
    .filter((file) => file !== WORKER)
    .sort();
  const index = readFileSync(join(site, INDEX), 'utf8');
  const hash = createHash('sha256');
  hash.update(workerTemplate);
  for (const file of files) {
    const bytes = file === INDEX ? Buffer.from(withVersion(index, '')) : readFileSync(join(site, file));
    hash.update(`\0${file}\0${bytes.length}\0`);
    hash.update(bytes);
  }
  const version = hash.digest('hex').slice(0, VERSION_LENGTH);
  writeFileSync(join(site, INDEX), withVersion(index, version));
  const kept = ['./', ...files].map((file) => `'${file}'`).join(', ');
  writeFileSync(join(site, WORKER), workerTemplate.split('@VERSION@').join(version).split('@FILES@').join(kept));
  return version;
}
