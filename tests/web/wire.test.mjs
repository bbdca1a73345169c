// The wire contract, checked in Node against the very program the page embeds: every name the
// module binds is written down in web/src/wire.js and nothing else is, every record the program
// returns has exactly the properties wire.js lists for it, of the types it gives, and a screen's
// id works as the contract says, a screen that has closed included.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, join } from 'node:path';
import { before, test } from 'node:test';

import { pagePath, repo } from './support/browser.mjs';
import { LANGUAGES } from './support/languages.mjs';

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
 * The typedefs of web/src/wire.js: each property list by its name, as [property, type] pairs,
 * and each one-line typedef (a tuple, an alias) by its name, as its type.
 */
function wireTypes() {
  const wire = readFileSync(join(repo, 'web', 'src', 'wire.js'), 'utf8');
  /** @type {Map<string, Array<[string, string]>>} */
  const lists = new Map();
  /** @type {Map<string, string>} */
  const aliases = new Map();
  for (const [comment] of wire.matchAll(/\/\*\*[^]*?\*\//g)) {
    const typedef = /@typedef (\{.*?\}) (\w+)/.exec(comment);
    if (!typedef) {
      continue;
    }
    const [, braced, name] = typedef;
    if (braced !== '{object}') {
      aliases.set(name, braced.slice(1, -1));
      continue;
    }
    const properties = [];
    for (let at = comment.indexOf('@property {'); at >= 0; at = comment.indexOf('@property {', at)) {
      // The type may hold braces of its own: the name follows the brace that closes it.
      let depth = 0;
      const open = at + '@property '.length;
      let end = open;
      do {
        depth += comment[end] === '{' ? 1 : comment[end] === '}' ? -1 : 0;
        end += 1;
      } while (depth > 0);
      properties.push([/^\s*(\w+)/.exec(comment.slice(end))[1], comment.slice(open + 1, end - 1)]);
      at = end;
    }
    lists.set(name, properties);
  }
  return { lists, aliases };
}

/**
 * The names a property list of web/src/wire.js gives its properties.
 * @param {string} typedef its name, as in "@typedef {object} Program"
 */
function declaredProperties(typedef) {
  const list = wireTypes().lists.get(typedef);
  assert.ok(list, `wire.js declares ${typedef}`);
  return list.map(([name]) => name).sort();
}

/**
 * Holds values the program returned to the types wire.js gives them: a record has exactly the
 * properties of its list, each of its type, arrays and records within included. `met` gathers
 * the records checked, so that a test can tell that each was met at least once.
 */
class WireChecker {
  constructor() {
    Object.assign(this, wireTypes());
    /** @type {Set<string>} */
    this.met = new Set();
  }

  /**
   * @param {unknown} value
   * @param {string} type as wire.js writes it
   * @param {string} path where the value was found, for the failure's message
   */
  check(value, type, path) {
    type = type.trim();
    const union = type.split(' | ');
    const literals = union.map((t) => /^'(.*)'$/.exec(t));
    if (literals.every((literal) => literal !== null)) {
      assert.ok(literals.some((literal) => literal[1] === value), `${path}: one of ${type}`);
      return;
    }
    if (union.length > 1) {
      assert.ok(union.includes('null'), `${path}: a union other than with null: ${type}`);
      if (value !== null) {
        this.check(value, union.filter((t) => t !== 'null').join(' | '), path);
      }
      return;
    }
    if (['number', 'string', 'boolean'].includes(type)) {
      assert.equal(typeof value, type, path);
    } else if (type.endsWith('[]')) {
      assert.ok(Array.isArray(value), `${path} is an array`);
      value.forEach((item, i) => this.check(item, type.slice(0, -2), `${path}[${i}]`));
    } else if (type.startsWith('Record<string, ')) {
      assert.equal(Object.getPrototypeOf(value), Object.prototype, `${path} is a plain object`);
      for (const [key, item] of Object.entries(value)) {
        this.check(item, type.slice('Record<string, '.length, -1), `${path}.${key}`);
      }
    } else if (type.startsWith('[')) {
      const items = type.slice(1, -1).split(',');
      assert.ok(Array.isArray(value) && value.length === items.length, `${path} is a ${type}`);
      items.forEach((item, i) => this.check(value[i], item, `${path}[${i}]`));
    } else if (this.aliases.has(type)) {
      this.check(value, this.aliases.get(type), path);
    } else {
      const list = this.lists.get(type);
      assert.ok(list, `${path}: wire.js declares ${type}`);
      assert.equal(Object.getPrototypeOf(value), Object.prototype, `${path} is a plain object`);
      assert.deepEqual(Object.keys(value).sort(), list.map(([name]) => name).sort(),
        `${path}: the properties of ${type}`);
      for (const [name, propertyType] of list) {
        this.check(value[name], propertyType, `${path}.${name}`);
      }
      this.met.add(type);
    }
  }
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

test('every record the program returns has the properties wire.js lists for it, key by key', () => {
  const wire = new WireChecker();
  const program = new module.Program();
  try {
    const { opened: [menu] } = program.changes();
    const button = (id, name) => program.describe(id).buttons.findIndex((b) => b.name === name);
    const check = (value, type, path) => wire.check(value, type, path);
    const screen = (id, what) => {
      check(program.describe(id), 'Description', `describe(${what})`);
      program.describe(id).boxes.forEach((_, box) =>
        check(program.boxState(id, box), 'BoxState', `boxState(${what}, ${box})`));
      check(program.messages(id, 'en'), 'Message[]', `messages(${what}, 'en')`);
      check(program.buttonCaptions(id, 'en'), 'Caption[]', `buttonCaptions(${what}, 'en')`);
      check(program.screenName(id, 'en'), 'Caption', `screenName(${what}, 'en')`);
      check(program.snapshot(), 'SnapshotScreen[]', 'snapshot()');
    };
    screen(menu, 'the menu');
    // Each lesson, after a press that leaves messages and phases to read.
    for (const [menuButton, press] of [['Command1', 'Command22'], ['Command2', 'Command2'], ['Command4', 'Command2']]) {
      program.click(menu, button(menu, menuButton), 0);
      const changes = program.changes();
      check(changes, 'ChangeList', `changes() after the menu's ${menuButton}`);
      const [lesson] = changes.opened;
      program.click(lesson, button(lesson, press), 0);
      for (let now = 0, due = 0; due !== Infinity; now = due) {
        program.advance(now);
        const step = program.changes();
        check(step, 'ChangeList', `changes() of ${press} on the menu's ${menuButton} at ${now} ms`);
        due = step.nextDue;
      }
      screen(lesson, `the menu's ${menuButton}`);
      program.close(lesson);
      check(program.changes(), 'ChangeList', 'changes() after a close');
    }
    check(module.languages(), 'Language[]', 'languages()');
    check(module.pictureSize(module.iconPicture()), 'PictureSize', 'pictureSize()');
    check(module.iconArea(), 'Place', 'iconArea()');
  } finally {
    program.delete();
  }
  const records = [...wire.lists.keys()].filter((name) => !['Program', 'ProgramModule'].includes(name));
  assert.deepEqual([...wire.met].sort(), records.sort(), 'every record of wire.js met, each at least once');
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
    assert.deepEqual(program.messages(lesson, 'en')[0].lines.map((line) => line.kind), ['equation']);
    assert.ok(definition('en').every((line) => line.kind === 'text'));
    assert.ok(definition('ja')[0].translation.furigana.some((piece) => piece.reading !== ''), 'やさしい日本語 with furigana');
    assert.ok(definition('de').every((line) => line.translation === null), 'a tag of no language');
    assert.deepEqual(module.languages().map(({ tag, name }) => ({ tag, name })), LANGUAGES);
    // The buttons in tab order with their translations, and the screen's name.
    const captions = program.buttonCaptions(lesson, 'en');
    assert.deepEqual(captions.slice(0, 2).map((c) => [c.text, c.translation.text]),
      [['メニューに戻る', 'Back to the menu'], ['例題１を提示', 'Show example １']]);
    assert.ok(program.buttonCaptions(lesson, '').every((c) => c.translation === null), 'no language');
    assert.deepEqual([program.screenName(lesson, 'ko').text, program.screenName(lesson, 'ko').translation.text],
      ['移項の意味', '이항의 뜻']);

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
