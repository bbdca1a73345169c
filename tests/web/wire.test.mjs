// The wire contract, checked in Node against the very program the page embeds: every name the
// module binds is written down in web/src/wire.js and nothing else is, and a screen's id works as
// the contract says, a screen that has closed included.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, join } from 'node:path';
import { before, test } from 'node:test';

import { pagePath, repo } from './support/browser.mjs';

const programFolder = join(dirname(pagePath()), 'web');
// A width for any text: the screens' captions are measured only where they may not fit.
const EM_PER_CHARACTER = 1;
const MENU = 1;

/** The compiled program's module, as tools/assemble.mjs loads it. */
async function loadModule() {
  const createToushiki = createRequire(import.meta.url)(join(programFolder, 'toushiki_web.js'));
  const bytes = readFileSync(join(programFolder, 'toushiki_web.wasm'));
  return createToushiki({
    instantiateWasm(imports, receive) {
      WebAssembly.instantiate(bytes, imports).then((r) => receive(r.instance, r.module));
      return {};
    },
    measureText: (text, face, pixels) => [...text].length * pixels * EM_PER_CHARACTER,
  });
}

/**
 * The names a JSDoc typedef of web/src/wire.js gives its properties.
 * @param {string} typedef its name, as in "@typedef {object} Program"
 */
function declaredProperties(typedef) {
  const wire = readFileSync(join(repo, 'web', 'src', 'wire.js'), 'utf8');
  const start = wire.indexOf(`@typedef {object} ${typedef}\n`);
  assert.ok(start >= 0, `wire.js declares ${typedef}`);
  const block = wire.slice(start, wire.indexOf('*/', start));
  const names = [];
  for (let at = block.indexOf('@property {'); at >= 0; at = block.indexOf('@property {', at)) {
    // The type may hold braces of its own: the name follows the brace that closes it.
    let depth = 0;
    let end = at + '@property '.length;
    do {
      depth += block[end] === '{' ? 1 : block[end] === '}' ? -1 : 0;
      end += 1;
    } while (depth > 0);
    names.push(/^\s*(\w+)/.exec(block.slice(end))[1]);
    at = end;
  }
  return names.sort();
}

/** What embind put on the module: functions, classes, enums and constants, by name. */
function boundNames(module) {
  const bound = (value) =>
    typeof value === 'number' ||
    (typeof value === 'function' &&
      (value.argCount !== undefined || value.values !== undefined || 'delete' in (value.prototype ?? {})));
  return Object.keys(module).filter((name) => bound(module[name])).sort();
}

let module;
before(async () => {
  module = await loadModule();
});

test('wire.js declares every name the module binds, and only those', () => {
  assert.deepEqual(declaredProperties('ProgramModule'), boundNames(module));
  const methods = Object.getOwnPropertyNames(module.Program.prototype).filter((name) => name !== 'constructor');
  // delete comes with every embind class, from the class it is built on.
  assert.deepEqual(declaredProperties('Program'), [...methods, 'delete'].sort());
});

test('a screen is named by its id; one that has closed is described as null and takes no input', () => {
  const errors = [];
  const console = globalThis.console;
  const record = (...args) => errors.push(args.join(' '));
  const saved = { error: console.error, warn: console.warn };
  Object.assign(console, { error: record, warn: record });
  const program = new module.Program();
  try {
    assert.deepEqual(program.changes().opened, [MENU], 'the first change list opens the menu');
    const button = (id, name) => program.describe(id).buttons.findIndex((b) => b.name === name);
    program.click(MENU, button(MENU, 'Command4'), 0); // the transposition screen
    const [lesson] = program.changes().opened;
    assert.equal(program.describe(lesson).caption, '移項の意味');

    // Example 1: its row is one message, new from its first line.
    program.click(lesson, button(lesson, 'Command2'), 0);
    const shown = program.changes();
    assert.deepEqual(shown.contents.map((c) => [c.screen, c.messages]), [[lesson, [{ key: 'Picture1', firstNew: 0 }]]]);
    const [row] = program.messages(lesson, '');
    assert.deepEqual(row.lines.map((line) => [line.text, line.spoken, line.translation]),
      [['４χ －１５ ＝ ９', 'よんエックス マイナスじゅうご イコール きゅう', null]]);
    // Esc reaches the program and presses the screen's cancel button: the definition.
    program.key(lesson, module.Key.Escape, 0);
    assert.ok(program.changes().contents[0].messages.some((m) => m.key === 'Picture5'));
    // Each line with its translation into the language a tag names, an equation with none.
    const definition = (tag) => program.messages(lesson, tag).find((m) => m.key === 'Picture5').lines;
    assert.deepEqual(definition('en')[1].translation,
      { text: 'In other words:', spoken: 'In other words:', furigana: [{ base: 'In other words:', reading: '' }] });
    assert.equal(program.messages(lesson, 'en')[0].lines[0].translation, null, 'an equation');
    assert.ok(definition('ja')[0].translation.furigana.some((piece) => piece.reading !== ''), 'やさしい日本語 with furigana');
    assert.ok(definition('de').every((line) => line.translation === null), 'a tag of no language');
    assert.deepEqual(module.languages().map((language) => language.tag), ['ja', 'en', 'pt-BR', 'zh-Hans', 'fil', 'vi', 'es']);

    // Closed: the id names no screen any more.
    program.close(lesson);
    assert.deepEqual(program.changes().closed, [lesson]);
    const nothing = {
      opened: [], closed: [], contents: [], nextDue: Infinity, phase: null, ended: false, news: [],
    };
    for (const [what, input] of [
      ['click', () => program.click(lesson, 0, 0)],
      ['key', () => program.key(lesson, module.Key.Escape, 0)],
      ['tick', () => program.tick(lesson, 0, 0)],
      ['close', () => program.close(lesson)],
      ['an id never given', () => program.click(lesson + 7, 0, 0)],
    ]) {
      input();
      assert.deepEqual(program.changes(), nothing, what);
    }
    assert.equal(program.describe(lesson), null);
    assert.equal(program.boxState(lesson, 0), null);
    assert.equal(program.messages(lesson, ''), null);
    assert.equal(program.boxState(MENU, program.describe(MENU).boxes.length), null, 'a box the screen does not have');
    assert.deepEqual(program.messages(MENU, ''), [], 'the menu has no messages');

    // The menu closed: the program ends.
    program.close(MENU);
    assert.equal(program.changes().ended, true);
    assert.equal(program.describe(MENU), null);
  } finally {
    program.delete();
    Object.assign(console, saved);
  }
  assert.deepEqual(errors, [], 'nothing written to the console');
});
