// The support panel, opened from the caption bar: the top screen's messages as large text that
// reflows, with furigana on request and each line's translation directly under it where a
// language is chosen (ことば), its 読む buttons, the screen's name and buttons with their
// translations, and the controls of its settings: the panel's colours, the stage inverted, and
// the settings for the keyboard (ボタンだけ Tab で移動), stillness (動きを止める) and the stage's
// colours (見やすい色), which hold with the panel closed too. It shows what it is given and tells
// of what the pupil does with it; what to show, read and fetch again is the presenter's to say
// (support-presenter.js). With the panel closed and those three settings off, the page is as it
// is without it. PANEL_KEY opens and closes it from anywhere.
/** @typedef {import('./wire.js').Message} Message */
/** @typedef {import('./wire.js').Caption} Caption */
/** @typedef {import('./wire.js').Language} Language */
/** @typedef {import('./wire.js').SpokenJapanese} SpokenJapanese */
/** @typedef {import('./settings.js').SupportValues} SupportValues */

// Colour schemes of the panel, by the name the settings keep.
export const SUPPORT_SCHEMES = Object.freeze({
  normal: '通常',
  inverted: '白黒反転',
  yellow: '黄×黒',
  green: '緑×黒',
});

// Alt+Shift+S (サポート): a key no browser on Windows, macOS, Linux or ChromeOS takes, nor a
// screen reader's own keys.
export const PANEL_KEY = Object.freeze({ code: 'KeyS', altKey: true, shiftKey: true, caption: 'Alt+Shift+S' });

export const SUPPORT_RATES = Object.freeze({ slow: 'ゆっくり', normal: 'ふつう', fast: 'はやい' });

// The ことば choice that shows the Japanese alone, as the settings keep it.
export const JAPANESE_ONLY = '';
const JAPANESE_ONLY_CAPTION = '日本語のみ';

/**
 * One message's place in the panel: a section with its 読む button and its lines.
 * @typedef {{element: HTMLElement, text: HTMLElement, read: HTMLButtonElement}} MessageBlock
 */

/**
 * How the panel shows the messages' lines: with furigana or not, and the translations' language,
 * null for none.
 * @typedef {{furigana: boolean, language: Language | null}} LineStyle
 */

/**
 * What the panel says of reading aloud: whether the device reads the Japanese, whether 自動で読む
 * is on, and the language whose translations it cannot read, null for none.
 * @typedef {{available: boolean, autoRead: boolean, unreadLanguage: Language | null}} SpeechState
 */

/** @param {Array<[string, string, string?]>} entries value, caption and the caption's language */
function optionList(select, entries) {
  for (const [value, caption, lang] of entries) {
    const option = document.createElement('option');
    option.value = value;
    option.textContent = caption;
    if (lang !== undefined) {
      option.lang = lang;
    }
    select.append(option);
  }
}

function labelled(caption, control) {
  const label = document.createElement('label');
  if (control.type === 'checkbox') {
    label.append(control, caption);
  } else {
    // A list's own name, which would otherwise take in the option chosen.
    control.setAttribute('aria-label', caption);
    label.append(caption, ' ', control);
  }
  return label;
}

/**
 * A line as the panel shows it: its text, or its pieces with their kanji's readings above them.
 * @param {import('./wire.js').Words} line
 * @param {boolean} furigana
 */
function lineElement(line, furigana) {
  const p = document.createElement('p');
  if (!furigana) {
    p.textContent = line.text;
    return p;
  }
  for (const { base, reading } of line.furigana) {
    if (reading === '') {
      p.append(base);
      continue;
    }
    const ruby = document.createElement('ruby');
    const rt = document.createElement('rt');
    rt.textContent = reading;
    ruby.append(base, rt);
    p.append(ruby);
  }
  return p;
}

/**
 * A translation as the panel shows it, in an element of its language.
 * @param {import('./wire.js').Words} words
 * @param {Language} language
 */
function translationElement(words, language) {
  const p = lineElement(words, true);
  p.className = 'support-translation';
  p.lang = language.tag;
  return p;
}

/**
 * A caption in Japanese, then its translation where it has one.
 * @param {Caption} caption
 * @param {Language} language
 */
function captionElements(caption, language) {
  const japanese = document.createElement('span');
  japanese.className = 'support-caption';
  japanese.textContent = caption.text;
  return caption.translation === null ? [japanese] : [japanese, translationElement(caption.translation, language)];
}

export class SupportView {
  /**
   * @param {HTMLButtonElement} toggle the caption bar's button that opens and closes the panel
   * @param {Language[]} languages those a message can be translated into, as the core lists them
   * @param {SpokenJapanese} japanese as the core reads it
   */
  constructor(toggle, languages, japanese) {
    this.toggle = toggle;
    this.languages = languages;
    this.japanese = japanese;
    /**
     * Called when the pupil changes a setting with the panel's controls or the caption bar's
     * button.
     * @type {(name: string, value: boolean | string) => void}
     */
    this.onChange = () => {};
    /** Called when the pupil presses a message's 読む. @type {(key: string) => void} */
    this.onRead = () => {};
    /** @type {Message[]} the messages shown, in reading order */
    this.messages = [];
    /** @type {Map<string, MessageBlock>} */
    this.blocks = new Map();
    /** @type {LineStyle} */
    this.style = { furigana: false, language: null };
    this.readable = false;
    this.build();
    // The button leaves the focus where it was on the stage.
    toggle.addEventListener('mousedown', (event) => event.preventDefault());
    toggle.addEventListener('click', () => this.onChange('open', this.panel.hidden));
    // Before any control, the panel's own included, takes the key.
    window.addEventListener('keydown', (event) => {
      if (event.code === PANEL_KEY.code && event.altKey === PANEL_KEY.altKey &&
          event.shiftKey === PANEL_KEY.shiftKey && !event.ctrlKey && !event.metaKey) {
        event.preventDefault();
        event.stopPropagation();
        const opening = this.panel.hidden;
        this.onChange('open', opening);
        if (opening) {
          this.close.focus({ preventScroll: true });
        }
      }
    }, true);
  }

  build() {
    const panel = document.createElement('aside');
    panel.id = 'support';
    panel.setAttribute('role', 'region');
    panel.setAttribute('aria-label', 'サポート');
    panel.hidden = true;
    this.panel = panel;

    const controls = document.createElement('div');
    controls.className = 'support-controls';
    const close = document.createElement('button');
    close.type = 'button';
    close.textContent = '閉じる';
    close.addEventListener('click', () => this.onChange('open', false));
    this.close = close;

    const checkbox = (name) => {
      const box = document.createElement('input');
      box.type = 'checkbox';
      box.addEventListener('change', () => this.onChange(name, box.checked));
      return box;
    };
    const choice = (name, entries) => {
      const select = document.createElement('select');
      optionList(select, entries);
      select.addEventListener('change', () => this.onChange(name, select.value));
      return select;
    };
    this.inputs = {
      furigana: checkbox('furigana'),
      language: choice('language', [
        [JAPANESE_ONLY, JAPANESE_ONLY_CAPTION],
        ...this.languages.map(({ tag, name }) => /** @type {[string, string, string]} */ ([tag, name, tag])),
      ]),
      autoRead: checkbox('autoRead'),
      rate: choice('rate', Object.entries(SUPPORT_RATES)),
      scheme: choice('scheme', Object.entries(SUPPORT_SCHEMES)),
      invertStage: checkbox('invertStage'),
      buttonsOnly: checkbox('buttonsOnly'),
      still: checkbox('still'),
      readable: checkbox('readable'),
    };
    const keyHint = document.createElement('p');
    keyHint.className = 'support-key';
    keyHint.textContent = `${PANEL_KEY.caption} で、どこからでもサポートを開く・閉じる`;
    this.noVoice = document.createElement('p');
    this.noVoice.className = 'support-no-voice';
    this.noVoice.textContent = this.japanese.noVoice;
    // Where the device has no voice for the language chosen: said in Japanese and in that language.
    this.noTranslationVoice = document.createElement('p');
    this.noTranslationVoice.className = 'support-no-translation-voice';
    controls.append(
      close,
      labelled('ふりがな', this.inputs.furigana),
      labelled('ことば', this.inputs.language),
      labelled('自動で読む', this.inputs.autoRead),
      labelled('読む速さ', this.inputs.rate),
      labelled('色', this.inputs.scheme),
      labelled('画面も反転', this.inputs.invertStage),
      labelled('見やすい色', this.inputs.readable),
      labelled('動きを止める', this.inputs.still),
      labelled('ボタンだけ Tab で移動', this.inputs.buttonsOnly),
      keyHint,
      this.noVoice,
      this.noTranslationVoice,
    );
    this.list = document.createElement('div');
    this.list.className = 'support-messages';
    // The screen's name and its buttons with their translations, under the messages.
    this.buttons = document.createElement('section');
    this.buttons.className = 'support-buttons';
    this.buttons.hidden = true;
    this.buttonsName = document.createElement('h2');
    this.buttonsList = document.createElement('ul');
    this.buttons.append(this.buttonsName, this.buttonsList);
    panel.append(controls, this.list, this.buttons);

    // Keys pressed in the panel work its own controls; Tab goes on through the page's order.
    const keepKey = (event) => {
      if (event.key !== 'Tab') {
        event.stopPropagation();
      }
    };
    panel.addEventListener('keydown', keepKey);
    panel.addEventListener('keyup', keepKey);
    document.body.append(panel);
  }

  /** Whether the panel shows. */
  get open() {
    return !this.panel.hidden;
  }

  /**
   * Shows the settings: the panel open or closed, its scheme, and its controls' values.
   * @param {SupportValues} values
   */
  showSettings({ open, scheme, furigana, rate, language, invertStage, buttonsOnly, still, readable }) {
    // The focus leaves a panel that closes for the button that opens it again.
    if (!open && this.open && this.panel.contains(document.activeElement)) {
      this.toggle.focus({ preventScroll: true });
    }
    this.panel.hidden = !open;
    this.toggle.setAttribute('aria-expanded', String(open));
    this.panel.dataset.scheme = scheme;
    this.inputs.furigana.checked = furigana;
    this.inputs.language.value = language;
    this.inputs.rate.value = rate;
    this.inputs.scheme.value = scheme;
    this.inputs.invertStage.checked = invertStage;
    this.inputs.buttonsOnly.checked = buttonsOnly;
    this.inputs.still.checked = still;
    this.inputs.readable.checked = readable;
  }

  /**
   * Shows what the device can read aloud: the controls that read are off where it reads nothing,
   * and a sentence says why, or which translations it leaves unread.
   * @param {SpeechState} speech
   */
  showSpeech({ available, autoRead, unreadLanguage }) {
    this.readable = available;
    this.noVoice.hidden = available;
    this.noTranslationVoice.hidden = unreadLanguage === null;
    if (unreadLanguage !== null) {
      const own = document.createElement('span');
      own.lang = unreadLanguage.tag;
      own.textContent = unreadLanguage.noVoice;
      this.noTranslationVoice.replaceChildren(unreadLanguage.noVoiceJapanese, ' ', own);
    }
    this.inputs.autoRead.disabled = !available;
    this.inputs.autoRead.checked = available && autoRead;
    this.inputs.rate.disabled = !available;
    for (const block of this.blocks.values()) {
      block.read.disabled = !available;
    }
  }

  /**
   * The panel's controls that Tab reaches after the stage's, while it is open.
   * @returns {Array<HTMLButtonElement | HTMLInputElement | HTMLSelectElement>}
   */
  tabStops() {
    if (this.panel.hidden) {
      return [];
    }
    /** @type {NodeListOf<HTMLButtonElement | HTMLInputElement | HTMLSelectElement>} */
    const controls = this.panel.querySelectorAll('button, input, select');
    return [...controls].filter((e) => !e.disabled && !e.closest('[hidden]'));
  }

  /**
   * Shows these messages, one block each in reading order.
   * @param {Message[]} messages
   * @param {LineStyle} style
   */
  showAll(messages, style) {
    this.messages = messages;
    this.style = style;
    this.blocks = new Map(messages.map((message) => [message.key, this.block(message.key)]));
    this.list.replaceChildren(...[...this.blocks.values()].map((block) => block.element));
    for (const key of this.blocks.keys()) {
      this.render(key);
    }
  }

  /**
   * Shows the messages as they are now in the blocks already there: those the keys name, or all.
   * @param {Message[]} messages
   * @param {LineStyle} style
   * @param {Iterable<string>} keys
   */
  showSome(messages, style, keys = this.blocks.keys()) {
    this.messages = messages;
    this.style = style;
    for (const key of [...keys]) {
      this.render(key);
    }
  }

  /** @param {string} key @returns {MessageBlock} */
  block(key) {
    const element = document.createElement('section');
    element.className = 'support-message';
    element.dataset.name = key;
    const read = document.createElement('button');
    read.type = 'button';
    read.className = 'support-read';
    read.textContent = '読む';
    read.disabled = !this.readable;
    read.addEventListener('click', () => this.onRead(key));
    const text = document.createElement('div');
    text.className = 'support-text';
    element.append(read, text);
    return { element, text, read };
  }

  /**
   * A message's lines, each text line's translation directly under it, in an element of the
   * translation's language; an equation line stays in its place, untranslated, so the working
   * can be followed in either language. やさしい日本語 always has its furigana: it writes kanji
   * only where they can be read so.
   * @param {string} key
   */
  render(key) {
    const block = this.blocks.get(key);
    const lines = this.messages.find((message) => message.key === key)?.lines ?? [];
    if (block === undefined) {
      return;
    }
    const { furigana, language } = this.style;
    const shown = lines.flatMap((line) => {
      const japanese = lineElement(line, furigana);
      japanese.dataset.kind = line.kind;
      if (language === null || line.translation === null) {
        return [japanese];
      }
      return [japanese, translationElement(line.translation, language)];
    });
    block.text.replaceChildren(...shown);
    block.element.hidden = lines.length === 0;
  }

  /**
   * Shows the screen's name and its buttons, each with its translation; none for a null name.
   * @param {Caption | null} name
   * @param {Caption[]} captions
   */
  showButtons(name, captions) {
    const { language } = this.style;
    this.buttons.hidden = name === null || language === null;
    if (name === null || language === null) {
      this.buttonsName.replaceChildren();
      this.buttonsList.replaceChildren();
      return;
    }
    this.buttonsName.replaceChildren(...captionElements(name, language));
    this.buttonsList.replaceChildren(...captions.map((caption) => {
      const item = document.createElement('li');
      item.append(...captionElements(caption, language));
      return item;
    }));
  }
}
