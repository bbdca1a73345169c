// The program's pictures as the page shows them: each drawn once from the core's pixels into an
// image the boxes show, ahead of the screens that show them.

import { idleTask } from './tasks.js';

/** @typedef {import('./wire.js').ProgramModule} ProgramModule */

const FIRST_PICTURE = 1;

// A bitmap file (BMP): a file header, then an information header, then the rows of pixels.
const BMP_HEADER_BYTES = 14;
const BMP_INFO_BYTES = 40;
const BMP_BITS_PER_PIXEL = 32;
const BYTES_PER_WORD = 4;

/**
 * A picture as a bitmap file: 32 bits a pixel, uncompressed, the bottom row first. Its pixels
 * are the program's words as they lie in memory, blue, green, red and alpha on a little-endian
 * machine (every machine the page runs on), so each row is copied whole: no pixel is looked at
 * on the main thread, where encoding a PNG took tens of milliseconds. The browser decodes it
 * away from the main thread, each pixel exactly as it is (every colour of the program is opaque).
 * @param {Uint32Array} words the pixels as 0xAARRGGBB words, row by row, top row first
 * @param {number} width
 * @param {number} height
 */
function bitmapFile(words, width, height) {
  const rowBytes = width * BYTES_PER_WORD;
  const pixelsAt = BMP_HEADER_BYTES + BMP_INFO_BYTES;
  const bytes = new Uint8Array(pixelsAt + rowBytes * height);
  const header = new DataView(bytes.buffer);
  bytes.set([0x42, 0x4d]); // "BM"
  header.setUint32(2, bytes.length, true);
  header.setUint32(10, pixelsAt, true);
  header.setUint32(BMP_HEADER_BYTES, BMP_INFO_BYTES, true);
  header.setInt32(BMP_HEADER_BYTES + 4, width, true);
  header.setInt32(BMP_HEADER_BYTES + 8, height, true);
  header.setUint16(BMP_HEADER_BYTES + 12, 1, true); // one plane
  header.setUint16(BMP_HEADER_BYTES + 14, BMP_BITS_PER_PIXEL, true);
  header.setUint32(BMP_HEADER_BYTES + 20, rowBytes * height, true);
  const source = new Uint8Array(words.buffer, words.byteOffset, words.byteLength);
  for (let y = 0; y < height; y += 1) {
    bytes.set(source.subarray(y * rowBytes, (y + 1) * rowBytes), pixelsAt + (height - 1 - y) * rowBytes);
  }
  return bytes;
}

/**
 * Pictures drawn from the core's pixel buffers, each once, as images the boxes show. An image is
 * painted with the rest of the screen, where a canvas on the stage would be a layer of its own
 * and so would every text run over it, rebuilt at each press. Each image is a bitmap file the
 * page writes (bitmapFile), at an address of the page's own (a blob: URL).
 */
export class PictureCache {
  /** @param {ProgramModule} module */
  constructor(module) {
    this.module = module;
    /**
     * Each picture as an image kept loaded, so that a box given its address shows it at once.
     * @type {Map<number, {held: HTMLImageElement, width: number, height: number,
     *   loaded: Promise<void>}>}
     */
    this.images = new Map();
  }

  /**
   * Draws every picture while the page has nothing else to do, one per idle moment, so that no
   * screen has to draw one at the moment it shows it: when a lesson opens, or during an
   * animation. Settles once all of them can be shown at once.
   * @returns {Promise<void>}
   */
  async drawAllWhenIdle() {
    for (let picture = FIRST_PICTURE; picture <= this.module.pictureCount(); picture += 1) {
      await idleTask();
      this.get(picture);
    }
    await Promise.all([...this.images.values()].map((image) => image.loaded));
  }

  /** @param {number} picture */
  get(picture) {
    let image = this.images.get(picture);
    if (image === undefined) {
      const { width, height } = this.module.pictureSize(picture);
      const file = bitmapFile(this.module.picturePixels(picture), width, height);
      const held = new Image();
      held.src = URL.createObjectURL(new Blob([file], { type: 'image/bmp' }));
      image = { held, width, height, loaded: held.decode().catch(() => {}) };
      this.images.set(picture, image);
    }
    return image;
  }
}
