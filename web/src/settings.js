// The support panel's settings, kept per device in the browser's local storage. Where storage
// throws, on reading or on writing (refused, full, private browsing), the page works all the same
// and the settings hold for the visit only.

const SUPPORT_STORAGE_KEY = 'toushiki.support';

export const SUPPORT_DEFAULTS = Object.freeze({
  open: false,
  furigana: false,
  autoRead: false,
  // ことば: the tag of the language a translation is shown in under each message, "" for none.
  language: '',
  rate: 'normal',
  scheme: 'normal',
  invertStage: false,
  // ボタンだけ Tab で移動: Tab leaves out the boxes that show no text.
  buttonsOnly: false,
  // 動きを止める: the menu keeps the sample equation it shows.
  still: false,
  // 見やすい色: the stage in colours every text can be read in.
  readable: false,
});

/**
 * @typedef {{open: boolean, furigana: boolean, autoRead: boolean, language: string, rate: string,
 *   scheme: string, invertStage: boolean, buttonsOnly: boolean, still: boolean,
 *   readable: boolean}} SupportValues
 */

/** Local storage, or null where even asking for it throws. @returns {Storage | null} */
function deviceStorage() {
  try {
    return window.localStorage ?? null;
  } catch {
    return null;
  }
}

export class SupportSettings {
  /**
   * @param {Record<string, string[]>} choices the values each setting that is a choice may take
   * @param {Storage | null} storage
   */
  constructor(choices, storage = deviceStorage()) {
    this.storage = storage;
    /** @type {SupportValues} */
    this.values = { ...SUPPORT_DEFAULTS };
    const kept = this.read();
    for (const [name, fallback] of Object.entries(SUPPORT_DEFAULTS)) {
      const value = kept[name];
      if (typeof value === typeof fallback && (choices[name]?.includes(value) ?? true)) {
        this.values[name] = value;
      }
    }
  }

  /** What the device kept, or nothing where it cannot be read. */
  read() {
    try {
      const kept = JSON.parse(this.storage?.getItem(SUPPORT_STORAGE_KEY) ?? 'null');
      return kept !== null && typeof kept === 'object' ? kept : {};
    } catch {
      return {};
    }
  }

  /**
   * Changes one setting, and keeps them all where the device lets it.
   * @param {string} name
   * @param {boolean | string} value
   */
  set(name, value) {
    this.values[name] = value;
    try {
      this.storage?.setItem(SUPPORT_STORAGE_KEY, JSON.stringify(this.values));
    } catch {
      // Storage full or refused: the settings hold for this visit only.
    }
  }
}
