// Faces and text measures. The screens ask for "ＭＳ Ｐゴシック" (and the round gothic for the menu's
// title); each platform then has its own Japanese faces: Meiryo on Windows, Hiragino on iPad and
// Mac, and on Linux the desktop edition's faces in its order. No font file ships with the page.

import { constants } from './constants.js';

const GOTHIC =
  '"ＭＳ Ｐゴシック", "MS PGothic", Meiryo, "Hiragino Kaku Gothic ProN", "IPAPGothic", ' +
  '"Noto Sans CJK JP", sans-serif';
const ROUND_GOTHIC = `"HG丸ｺﾞｼｯｸM-PRO", "HGMaruGothicMPRO", "MotoyaLMaru", ${GOTHIC}`;

// Measured widths are kept; the cache starts over when it grows past this many entries.
const MEASURE_CACHE_LIMIT = 4096;

/**
 * @param {number} face
 * @param {number} pixels
 * @param {boolean} bold
 * @returns {string} a CSS font
 */
export function cssFont(face, pixels, bold) {
  const families = face === constants().Face.RoundGothic ? ROUND_GOTHIC : GOTHIC;
  return `${bold ? 'bold ' : ''}${pixels}px ${families}`;
}

/** @type {CanvasRenderingContext2D | null} */
let measureContext = null;
const widths = new Map();

/**
 * The advance of text in whole pixels, as the desktop measures it. The program measures through
 * it: where its boxes print, and where it breaks the controls' captions into lines.
 * @param {string} text
 * @param {number} face
 * @param {number} pixels
 * @param {boolean} bold
 */
export function measureText(text, face, pixels, bold) {
  const font = cssFont(face, pixels, bold);
  const key = `${font}\n${text}`;
  let width = widths.get(key);
  if (width === undefined) {
    if (measureContext === null) {
      measureContext = document.createElement('canvas').getContext('2d');
    }
    measureContext.font = font;
    width = Math.round(measureContext.measureText(text).width);
    if (widths.size >= MEASURE_CACHE_LIMIT) {
      widths.clear();
    }
    widths.set(key, width);
  }
  return width;
}
