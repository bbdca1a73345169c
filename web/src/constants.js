// The core's values and enums that the page lays its screens out with, and the languages the
// support panel offers and reads, Japanese among them, as the program's bindings give them
// (web/bindings.cpp). The menu and the panel are on the page before the program is compiled, so
// the build asks the very program it embeds for them and writes them into the page beside the
// menu (tools/assemble.mjs); the page reads them there until the program has loaded, and from
// the program afterwards.

/**
 * @typedef {{
 *   twipsPerPixel: number, onWindow: number, clientWidthPixels: number,
 *   clientHeightPixels: number, cornerRadiusShare: number,
 *   ControlKind: {Button: number, Label: number, Box: number, Shape: number},
 *   Face: {Gothic: number, RoundGothic: number, Default: number},
 *   Border: {None: number, Sunken: number, Single: number},
 *   languages: import('./wire.js').Language[],
 *   japanese: import('./wire.js').SpokenJapanese,
 * }} CoreConstants
 */

const CONSTANT_NAMES = [
  'twipsPerPixel',
  'onWindow',
  'clientWidthPixels',
  'clientHeightPixels',
  'cornerRadiusShare',
];
const ENUM_NAMES = ['ControlKind', 'Face', 'Border'];

/** @type {CoreConstants | null} */
let inUse = null;

/**
 * The values and enums as plain data, each enum as its names' numbers, read from the program.
 * @param {import('./wire.js').ProgramModule} module the compiled program
 * @returns {CoreConstants}
 */
export function constantsOf(module) {
  /** @type {Record<string, any>} */
  const out = {};
  for (const name of CONSTANT_NAMES) {
    if (typeof module[name] !== 'number') {
      throw new Error(`constants.js: the program has no constant ${name}`);
    }
    out[name] = module[name];
  }
  for (const name of ENUM_NAMES) {
    const members = Object.entries(module[name] ?? {}).filter(([member]) => member !== 'values');
    if (members.length === 0) {
      throw new Error(`constants.js: the program has no enum ${name}`);
    }
    out[name] = Object.freeze(Object.fromEntries(members.map(([member, item]) => [member, item.value])));
  }
  out.languages = module.languages();
  out.japanese = module.japanese();
  return /** @type {CoreConstants} */ (Object.freeze(out));
}

/** @param {CoreConstants} constants what constantsOf gave, from this page's own program */
export function useConstants(constants) {
  inUse = constants;
}

/** @returns {CoreConstants} */
export function constants() {
  if (inUse === null) {
    inUse = JSON.parse(document.getElementById('constants')?.textContent ?? '');
  }
  return /** @type {CoreConstants} */ (inUse);
}
