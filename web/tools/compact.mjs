// Makes the page's own script smaller without changing what it does: comments and indentation go,
// and every other gap between two tokens becomes one line break where it held one, one space where
// it held anything else, and stays empty where it was empty. Keeping each line break keeps the
// places where a statement ends without a semicolon; keeping a space keeps `a - -b` apart.
// The result is parsed again and must give the same syntax tree, or the build fails.
import { createRequire } from 'node:module';

// Debian's emscripten package depends on node-acorn, so the parser is there wherever the page is
// built.
const ACORN = '/usr/share/nodejs/acorn';
const acorn = createRequire(import.meta.url)(ACORN);

const OPTIONS = { ecmaVersion: 2022, sourceType: 'script' };

function tokensOf(source) {
  const tokens = [];
  acorn.parse(source, { ...OPTIONS, onToken: tokens });
  return tokens.filter((token) => token.type !== acorn.tokTypes.eof);
}

// The tree without source positions, which change when the text does.
function shape(source) {
  return JSON.stringify(acorn.parse(source, OPTIONS), (key, value) =>
    key === 'start' || key === 'end' ? undefined : value,
  );
}

/** @param {string} source a classic script @returns {string} the same script, compacted */
export function compact(source) {
  const tokens = tokensOf(source);
  let out = '';
  tokens.forEach((token, i) => {
    if (i > 0) {
      const gap = source.slice(tokens[i - 1].end, token.start);
      if (gap.includes('\n')) {
        out += '\n';
      } else if (gap !== '') {
        out += ' ';
      }
    }
    out += source.slice(token.start, token.end);
  });
  if (shape(out) !== shape(source)) {
    throw new Error('compact.mjs: the compacted script parses differently');
  }
  return out;
}
