// 見やすい色: the stage drawn in the core's readable colours (core/shared/readable_colours.h), in
// which every text meets 4.5:1 on its background and the board's praise, hints and equations
// stay apart by lightness. Each colour the views draw is a custom property of the stage with its
// own value as the fallback (view.js); this sets those properties while the setting is on and
// removes them when it is off, so that the stage is then exactly as drawn without it.
import { stageColours } from './view.js';

/** @typedef {import('./wire.js').ProgramModule} ProgramModule */

/** @param {number} rgb */
const hex = (rgb) => (rgb & 0xffffff).toString(16).padStart(6, '0');

export class ReadablePalette {
  /** @param {HTMLElement} stage */
  constructor(stage) {
    this.stage = stage;
    /** The program, once it has loaded: it maps the colours. @type {ProgramModule | null} */
    this.module = null;
    /** The properties set, by name. @type {Set<string>} */
    this.set = new Set();
  }

  /** @param {boolean} on */
  apply(on) {
    const module = this.module;
    if (!on || module === null) {
      for (const name of this.set) {
        this.stage.style.removeProperty(name);
      }
      this.set.clear();
      return;
    }
    for (const use of /** @type {const} */ (['back', 'text'])) {
      for (const rgb of stageColours[use]) {
        const name = `--${use}-${hex(rgb)}`;
        if (!this.set.has(name)) {
          this.stage.style.setProperty(name, `#${hex(module.readableColour(rgb, use === 'text'))}`);
          this.set.add(name);
        }
      }
    }
  }
}
