// The build's script compactor: what it leaves must run as the original does, in the places
// where dropping a space or a line break would change the meaning.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import vm from 'node:vm';

import { compact } from '../../web/tools/compact.mjs';

const cases = [
  ['a statement ended by a line break alone', 'let a = 1\nlet b = a\n-1\nresult = [a, b];', '[1,0]'],
  ['return followed by a line break returns nothing', 'result = (() => {\n  return\n  42;\n})();', undefined],
  ['two minus signs kept apart', 'const a = 5;\nresult = a - -a;', '10'],
  ['a regular expression after a comment', 'result = /* x */ /ab+c/.test("abbc");', 'true'],
  [
    'indentation inside a template literal',
    'const n = 2;\nresult = `a\n    ${n /* two */}\n  b`;',
    '"a\\n    2\\n  b"',
  ],
  ['slashes inside strings are not comments', "result = '// not a comment' + \"/* nor this */\";",
    '"// not a comment/* nor this */"'],
];

for (const [name, source, expected] of cases) {
  test(`compacting keeps ${name}`, () => {
    const run = (code) => {
      const context = { result: undefined };
      vm.runInNewContext(code, context);
      return JSON.stringify(context.result);
    };
    assert.equal(run(source), expected);
    assert.equal(run(compact(source)), expected);
  });
}

test('compacting drops comments and indentation', () => {
  const source = '// a comment\nfunction f() {\n  /** a block\n   * comment */\n  return 1;\n}\n';
  assert.equal(compact(source), 'function f() {\nreturn 1;\n}');
});
