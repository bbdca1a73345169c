// What the support panel shows and reads, and when: the driver tells it of each change to the
// screen on top, the panel's view (support.js) of what the pupil does with the panel's controls,
// and it keeps the settings, fetches the messages again from the core where they changed, and
// has the news read aloud (自動で読む). Opening and closing the panel moves the stage and offers
// its inversion (画面も反転), which the page wires to the stage and its fit (main.js).
/** @typedef {import('./wire.js').Message} Message */
/** @typedef {import('./wire.js').MessageLine} MessageLine */
/** @typedef {import('./wire.js').Caption} Caption */
/** @typedef {import('./wire.js').Language} Language */
/** @typedef {import('./wire.js').MessageChange} MessageChange */
/** @typedef {import('./settings.js').SupportSettings} SupportSettings */
/** @typedef {import('./speech.js').SpeechOutput} SpeechOutput */
/** @typedef {import('./support.js').SupportView} SupportView */

/**
 * The screen on top as the panel follows it: its id, its messages, its buttons' captions and its
 * name as the core gives them when asked, with their translations into the language a tag names
 * ("" for none), and the messages the last input changed.
 * @typedef {{id: number, messages: (language: string) => Message[],
 *   buttons: (language: string) => Caption[], name: (language: string) => Caption | null,
 *   changed: MessageChange[]}} SupportScreen
 */

/**
 * What opening and closing the panel does beyond it: the stage inverted or not, with inverting
 * offered while the panel is open, and the stage fitted again beside it.
 * The settings that hold with the panel closed too (ボタンだけ, 動きを止める, 見やすい色) are the
 * page's to apply, told after every change of a setting.
 * @typedef {{invertStage: (offered: boolean, inverted: boolean) => void, moved: () => void,
 *   settingsChanged: () => void}} PanelEffects
 */

export class SupportPresenter {
  /**
   * @param {SupportView} view
   * @param {SupportSettings} settings
   * @param {SpeechOutput} speech
   * @param {Language[]} languages those a message can be translated into, as the core lists them
   * @param {PanelEffects} effects
   */
  constructor(view, settings, speech, languages, effects) {
    this.view = view;
    this.settings = settings;
    this.speech = speech;
    this.languages = languages;
    this.effects = effects;
    /** @type {Language | null} the language of the translations shown, null for none */
    this.language = null;
    /** @type {SupportScreen | null} the screen on top, as the driver last said */
    this.screen = null;
    /** @type {number | null} the screen whose messages the panel shows */
    this.shown = null;
    /** @type {Message[]} */
    this.messages = [];
    speech.onVoices = () => this.showSpeech();
    view.onChange = (name, value) => this.change(name, value);
    view.onRead = (key) => this.read(key);
    this.translateInto(settings.values.language);
    this.apply();
  }

  /**
   * The pupil changed a setting.
   * @param {string} name
   * @param {boolean | string} value
   */
  change(name, value) {
    this.settings.set(name, value);
    if (name === 'furigana') {
      this.view.showSome(this.messages, this.lineStyle());
    }
    if (name === 'language') {
      this.speech.stop();
      this.translateInto(String(value));
      if (this.screen !== null && this.shown === this.screen.id) {
        this.messages = this.screen.messages(String(value));
        this.view.showSome(this.messages, this.lineStyle());
        this.showButtons(this.screen);
      }
    }
    if ((name === 'autoRead' || name === 'open') && !value) {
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

  /** @returns {import('./support.js').LineStyle} */
  lineStyle() {
    return { furigana: this.settings.values.furigana, language: this.language };
  }

  // Shows the settings: the panel open or closed, the stage inverted, the controls.
  apply() {
    const { open, invertStage } = this.settings.values;
    const wasOpen = this.view.open;
    this.view.showSettings(this.settings.values);
    this.effects.invertStage(open, invertStage);
    this.showSpeech();
    if (open !== wasOpen) {
      if (open) {
        // What the screen shows now is there to read, not news to read out.
        this.shown = null;
        this.show(false);
      }
      this.effects.moved();
    }
    this.effects.settingsChanged();
  }

  showSpeech() {
    const { available, translationAvailable } = this.speech;
    this.view.showSpeech({
      available,
      autoRead: this.settings.values.autoRead,
      unreadLanguage: available && !translationAvailable ? this.language : null,
    });
  }

  /**
   * Follows the screen on top after each change the driver draws; null once the program has
   * ended.
   * @param {SupportScreen | null} screen
   */
  follow(screen) {
    this.screen = screen;
    if (this.settings.values.open) {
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
      this.view.showAll(this.messages, this.lineStyle());
      this.view.showButtons(null, []);
      return;
    }
    const { language } = this.settings.values;
    if (screen.id !== this.shown) {
      this.shown = screen.id;
      this.messages = screen.messages(language);
      this.view.showAll(this.messages, this.lineStyle());
      this.showButtons(screen);
      this.messages.forEach((message) => news.set(message.key, 0));
    } else if (screen.changed.length > 0) {
      this.messages = screen.messages(language);
      this.view.showSome(this.messages, this.lineStyle(), screen.changed.map(({ key }) => key));
      for (const { key, firstNew } of screen.changed) {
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

  /**
   * The screen's name and its buttons with their translations, for the language chosen only: a
   * pupil who reads Japanese alone has the buttons themselves.
   * @param {SupportScreen} screen
   */
  showButtons(screen) {
    const { language } = this.settings.values;
    if (this.language === null) {
      this.view.showButtons(null, []);
      return;
    }
    this.view.showButtons(screen.name(language), screen.buttons(language));
  }

  /**
   * Reads a message aloud, as its 読む button asks.
   * @param {string} key
   */
  read(key) {
    const message = this.messages.find((shown) => shown.key === key);
    this.speech.say(this.spoken(message?.lines ?? []), this.settings.values.rate);
  }

  /**
   * What reading these lines says: each line in Japanese, then at once its translation, as the
   * panel pairs them; an equation once, in Japanese, in its place. A pupil who hears a heading
   * and its meaning together, and the working between them in the order it is written, can
   * follow the board line by line, which a whole board in Japanese before any translation does
   * not let them.
   * @param {MessageLine[]} lines
   * @returns {import('./speech.js').SpokenText[]}
   */
  spoken(lines) {
    return lines.flatMap((line) => [
      { text: line.spoken, translated: false },
      ...(line.translation === null ? [] : [{ text: line.translation.spoken, translated: true }]),
    ]);
  }
}
