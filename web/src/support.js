// The support panel, opened from the caption bar: the top screen's messages as large text that
// reflows, with furigana on request and a translation under each where a language is chosen
// (ことば), read aloud with the device's Japanese voice and then a voice of that language, and
// colour schemes for the panel and the stage, and the settings for the keyboard (ボタンだけ Tab
// で移動), stillness (動きを止める) and the stage's colours (見やすい色), which hold with the
// panel closed too. The panel renders what the core gives (each message's lines, their spoken
// forms, furigana and translations, and the languages) and binds its controls to the settings;
// the driver tells it of each change to the screen on top. With the panel closed and those three
// settings off, the page is as it is without it. PANEL_KEY opens and closes it from anywhere.
/** @typedef {import('./wire.js').Message} Message */
/** @typedef {import('./wire.js').MessageLine} MessageLine */
/** @typedef {import('./wire.js').Language} Language */
/** @typedef {import('./wire.js').MessageChange} MessageChange */
/** @typedef {import('./settings.js').SupportSettings} SupportSettings */
/** @typedef {import('./speech.js').SpeechOutput} SpeechOutput */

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
 * The screen on top as the panel follows it: its id, its messages as the core gives them when
 * asked, with their translations into the language a tag names ("" for none), and the messages
 * the last input changed.
 * @typedef {{id: number, messages: (language: string) => Message[], changed: MessageChange[]}}
 *   SupportScreen
 */

/**
 * One message's place in the panel: a section with its 読む button and its lines.
 * @typedef {{element: HTMLElement, text: HTMLElement, read: HTMLButtonElement}} MessageBlock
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

export class SupportPanel {
  /**
   * @param {HTMLButtonElement} toggle the caption bar's button that opens and closes the panel
   * @param {HTMLElement} stage
   * @param {SupportSettings} settings
   * @param {SpeechOutput} speech
   * @param {Language[]} languages those a message can be translated into, as the core lists them
   */
  constructor(toggle, stage, settings, speech, languages) {
    this.toggle = toggle;
    this.stage = stage;
    this.settings = settings;
    this.speech = speech;
    this.languages = languages;
    /** @type {Language | null} the language of the translations shown, null for none */
    this.language = null;
    speech.onVoices = () => this.showSpeech();
    /** @type {SupportScreen | null} the screen on top, as the driver last said */
    this.screen = null;
    /** @type {number | null} the screen whose messages the panel shows */
    this.shown = null;
    /** @type {Message[]} */
    this.messages = [];
    /** @type {Map<string, MessageBlock>} */
    this.blocks = new Map();
    this.build();
    this.inverter = document.createElement('div');
    this.inverter.id = 'stage-inverter';
    this.inverter.setAttribute('aria-hidden', 'true');
    stage.after(this.inverter);
    // The button leaves the focus where it was on the stage.
    toggle.addEventListener('mousedown', (event) => event.preventDefault());
    toggle.addEventListener('click', () => this.setOpen(!this.settings.values.open));
    // Before any control, the panel's own included, takes the key.
    window.addEventListener('keydown', (event) => {
      if (event.code === PANEL_KEY.code && event.altKey === PANEL_KEY.altKey &&
          event.shiftKey === PANEL_KEY.shiftKey && !event.ctrlKey && !event.metaKey) {
        event.preventDefault();
        event.stopPropagation();
        this.setOpen(!this.settings.values.open);
        if (this.settings.values.open) {
          this.close.focus({ preventScroll: true });
        }
      }
    }, true);
    this.translateInto(settings.values.language);
    this.apply();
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
    close.addEventListener('click', () => this.setOpen(false));
    this.close = close;

    const checkbox = (name) => {
      const box = document.createElement('input');
      box.type = 'checkbox';
      box.addEventListener('change', () => this.change(name, box.checked));
      return box;
    };
    const choice = (name, entries) => {
      const select = document.createElement('select');
      optionList(select, entries);
      select.addEventListener('change', () => this.change(name, select.value));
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
    this.noVoice.textContent = 'この端末には日本語の音声がないため、読み上げは使えません。';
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
    panel.append(controls, this.list);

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

  setOpen(open) {
    // The focus leaves a panel that closes for the button that opens it again.
    if (!open && this.panel.contains(document.activeElement)) {
      this.toggle.focus({ preventScroll: true });
    }
    this.change('open', open);
    if (!open) {
      this.speech.stop();
    }
  }

  change(name, value) {
    this.settings.set(name, value);
    if (name === 'furigana') {
      this.blocks.forEach((_, key) => this.render(key));
    }
    if (name === 'language') {
      this.speech.stop();
      this.translateInto(value);
      if (this.screen !== null && this.shown === this.screen.id) {
        this.messages = this.screen.messages(value);
        this.blocks.forEach((_, key) => this.render(key));
      }
    }
    if (name === 'autoRead' && !value) {
      this.speech.stop();
    }
    this.apply();
  }

  /**
   * Translations in the language the tag names from now on, read with its voice; "" for none.
   * @param {string} tag
   */
  translateInto(tag) {
    this.language = this.languages.find((language) => language.tag === tag) ?? null;
    this.speech.translateInto(this.language);
  }

  // Shows the settings: the panel open or closed, its scheme, the stage inverted, the controls.
  apply() {
    const { open, scheme, invertStage, furigana, rate, language } = this.settings.values;
    const wasOpen = !this.panel.hidden;
    this.panel.hidden = !open;
    this.toggle.setAttribute('aria-expanded', String(open));
    this.panel.dataset.scheme = scheme;
    this.inverter.hidden = !open;
    this.inverter.classList.toggle('on', open && invertStage);
    this.stage.classList.toggle('inverted', open && invertStage);
    this.inputs.furigana.checked = furigana;
    this.inputs.language.value = language;
    this.inputs.rate.value = rate;
    this.inputs.scheme.value = scheme;
    this.inputs.invertStage.checked = invertStage;
    this.inputs.buttonsOnly.checked = this.settings.values.buttonsOnly;
    this.inputs.still.checked = this.settings.values.still;
    this.inputs.readable.checked = this.settings.values.readable;
    this.showSpeech();
    if (open !== wasOpen) {
      if (open) {
        // What the screen shows now is there to read, not news to read out.
        this.shown = null;
        this.show(false);
      }
      document.dispatchEvent(new Event('toushiki:support'));
    }
    document.dispatchEvent(new Event('toushiki:settings'));
  }

  showSpeech() {
    const available = this.speech.available;
    this.noVoice.hidden = available;
    const { language } = this;
    this.noTranslationVoice.hidden = !available || this.speech.translationAvailable;
    if (language !== null && !this.noTranslationVoice.hidden) {
      const own = document.createElement('span');
      own.lang = language.tag;
      own.textContent = language.noVoice;
      this.noTranslationVoice.replaceChildren(language.noVoiceJapanese, ' ', own);
    }
    this.inputs.autoRead.disabled = !available;
    this.inputs.autoRead.checked = available && this.settings.values.autoRead;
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
   * Follows the screen on top after each change the driver draws; null once the program has
   * ended.
   * @param {SupportScreen | null} screen
   */
  follow(screen) {
    this.screen = screen;
    if (!this.panel.hidden) {
      this.show(true);
    }
  }

  /**
   * Shows the messages of the screen on top: all of them for a screen not shown before, else
   * those the last input changed. With `readNews`, 自動で読む reads the lines that are new, in
   * reading order: every line of a screen just shown, the new lines of a changed message.
   * @param {boolean} readNews
   */
  show(readNews) {
    const { screen } = this;
    /** @type {Map<string, number>} the first new line of each message with news */
    const news = new Map();
    if (screen === null) {
      this.shown = null;
      this.messages = [];
      this.renderAll();
      return;
    }
    const { language } = this.settings.values;
    if (screen.id !== this.shown) {
      this.shown = screen.id;
      this.messages = screen.messages(language);
      this.renderAll();
      this.messages.forEach((message) => news.set(message.key, 0));
    } else if (screen.changed.length > 0) {
      this.messages = screen.messages(language);
      for (const { key, firstNew } of screen.changed) {
        this.render(key);
        news.set(key, firstNew);
      }
    }
    if (readNews && this.settings.values.autoRead) {
      const texts = this.messages.flatMap((message) =>
        news.has(message.key) ? this.spoken(message.lines.slice(news.get(message.key))) : []);
      if (texts.length > 0) {
        this.speech.say(texts, this.settings.values.rate);
      }
    }
  }

  // One block for each of the screen's messages, in reading order.
  renderAll() {
    this.blocks = new Map(this.messages.map((message) => [message.key, this.block(message.key)]));
    this.list.replaceChildren(...[...this.blocks.values()].map((block) => block.element));
    for (const key of this.blocks.keys()) {
      this.render(key);
    }
    this.showSpeech();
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
    read.addEventListener('click', () =>
      this.speech.say(this.spoken(this.message(key)?.lines ?? []), this.settings.values.rate));
    const text = document.createElement('div');
    text.className = 'support-text';
    element.append(read, text);
    return { element, text, read };
  }

  /** @param {string} key */
  message(key) {
    return this.messages.find((message) => message.key === key);
  }

  /**
   * A message's lines, then under them the translations of those that have one, in an element
   * of the translation's language. やさしい日本語 always has its furigana: it writes kanji only
   * where they can be read so.
   * @param {string} key
   */
  render(key) {
    const block = this.blocks.get(key);
    const lines = this.message(key)?.lines ?? [];
    if (block === undefined) {
      return;
    }
    const shown = lines.map((line) => lineElement(line, this.settings.values.furigana));
    const translations = lines.flatMap((line) => (line.translation === null ? [] : [line.translation]));
    if (this.language !== null && translations.length > 0) {
      const translation = document.createElement('div');
      translation.className = 'support-translation';
      translation.lang = this.language.tag;
      translation.append(...translations.map((words) => lineElement(words, true)));
      shown.push(translation);
    }
    block.text.replaceChildren(...shown);
    block.element.hidden = lines.length === 0;
  }

  /**
   * What reading these lines says: the Japanese, then the translations.
   * @param {MessageLine[]} lines
   * @returns {import('./speech.js').SpokenText[]}
   */
  spoken(lines) {
    return [
      ...lines.map((line) => ({ text: line.spoken, translated: false })),
      ...lines.flatMap((line) => (line.translation === null ? [] : [{ text: line.translation.spoken, translated: true }])),
    ];
  }
}
