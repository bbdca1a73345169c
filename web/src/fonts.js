// Faces and text measures. The screens ask for "ＭＳ Ｐゴシック" (and the round gothic for the menu's
// title); each platform then has its own Japanese faces: Meiryo on Windows, Hiragino on iPad and
// Mac, and on Linux the desktop edition's faces in its order. No font file ships with the page.

const GOTHIC =
  '"ＭＳ Ｐゴシック", "MS PGothic", Meiryo, "Hiragino Kaku Gothic ProN", "IPAPGothic", ' +
  '"Noto Sans CJK JP", sans-serif';
const ROUND_GOTHIC = `"HG丸ｺﾞｼｯｸM-PRO", "HGMaruGothicMPRO", "MotoyaLMaru", ${GOTHIC}`;

/** The core's faces, in the order of core::Face. */
export const Face = Object.freeze({ Gothic: 0, RoundGothic: 1, Default: 2 });

// Measured widths are kept; the cache starts over when it grows past this many entries.
const MEASURE_CACHE_LIMIT = 4096;

/**
 * @param {number} face
 * @param {number} pixels
 * @param {boolean} bold
 * @returns {string} a CSS font
 */
export function cssFont(face, pixels, bold) {
  return `${bold ? 'bold ' : ''}${pixels}px ${face === Face.RoundGothic ? ROUND_GOTHIC : GOTHIC}`;
}

/** @type {CanvasRenderingContext2D | null} */
let measureContext = null;
const widths = new Map();

/**
 * The advance of text in whole pixels, as the desktop measures it.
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

// No character of the listed faces is wider than its em: a text of n characters that fits in
// n em needs no measuring to know that it fits.
const fitsUnmeasured = (text, font, room) => [...text].length * font.pixels <= room;

// Room that a button's bevel and padding take from its caption's width.
const BUTTON_PADDING_PIXELS = 8;

/**
 * A button's caption in lines: a caption too wide for its button breaks at its runs of spaces,
 * which are dropped at the break.
 * @param {string} caption
 * @param {{face: number, pixels: number, bold: boolean}} font
 * @param {number} widthPixels the button's width
 * @returns {string[]}
 */
export function buttonLines(caption, font, widthPixels) {
  const room = widthPixels - BUTTON_PADDING_PIXELS;
  const measure = (text) => measureText(text, font.face, font.pixels, font.bold);
  if (!caption.includes(' ') || fitsUnmeasured(caption, font, room) || measure(caption) <= room) {
    return [caption];
  }
  const lines = [];
  let line = '';
  for (const [, spaces, word] of caption.matchAll(/( *)([^ ]+)/g)) {
    const candidate = line === '' ? word : line + spaces + word;
    if (line !== '' && measure(candidate) > room) {
      lines.push(line);
      line = word;
    } else {
      line = candidate;
    }
  }
  lines.push(line);
  return lines;
}

/**
 * A label's caption in lines: it wraps inside the label's width, after the last space of the
 * line where there is one, anywhere else where there is none.
 * @param {string} caption
 * @param {{face: number, pixels: number, bold: boolean}} font
 * @param {number} widthPixels the width inside the label's border
 * @returns {string[]}
 */
export function labelLines(caption, font, widthPixels) {
  if (fitsUnmeasured(caption, font, widthPixels)) {
    return caption === '' ? [] : [caption];
  }
  const measure = (text) => measureText(text, font.face, font.pixels, font.bold);
  const lines = [];
  let line = '';
  let lineWidth = 0;
  for (const c of caption) {
    const advance = measure(c);
    if (line !== '' && lineWidth + advance > widthPixels) {
      const space = line.lastIndexOf(' ');
      if (space > 0) {
        lines.push(line.slice(0, space));
        line = line.slice(space + 1);
      } else {
        lines.push(line);
        line = '';
      }
      lineWidth = measure(line);
    }
    line += c;
    lineWidth += advance;
  }
  if (line !== '') {
    lines.push(line);
  }
  return lines;
}
