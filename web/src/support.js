// The support panel, opened from the caption bar: the top screen's messages as large text that
// reflows, with furigana on request, read aloud with the device's Japanese voice, and colour
// schemes for the panel and the stage. Which boxes hold messages comes from the core (each box's
// `message` flag); what a message sounds like and the readings of its kanji come from the core
// too (module.spokenForm, module.furigana).
//
// The settings are kept per device; where the browser refuses storage, the panel works all the
// same and forgets them. With the panel closed, the page is as it is without it.

const SUPPORT_STORAGE_KEY = 'toushiki.support';

// How fast each step of the rate reads, as the speech engine counts it.
const SPEECH_RATES = Object.freeze({ slow: 0.7, normal: 1, fast: 1.3 });
const SPEECH_LANGUAGE = 'ja-JP';

// Colour schemes of the panel, by the name the settings keep.
const SUPPORT_SCHEMES = Object.freeze({
  normal: '通常',
  inverted: '白黒反転',
  yellow: '黄×黒',
  green: '緑×黒',
});

const SUPPORT_DEFAULTS = Object.freeze({
  open: false,
  furigana: false,
  autoRead: false,
  rate: 'normal',
  scheme: 'normal',
  invertStage: false,
});

// The elements of a control array ("Picture3(2)") make one message together.
const ELEMENT_SUFFIX = /\(\d+\)$/;

/** A message's lines as the panel shows and reads them: without the spaces that place them. */
function messageLines(text) {
  return text
    .split('\n')
    .map((line) => line.trim())
    .filter((line) => line !== '');
}

/** Local storage, or null where the browser refuses it (private browsing). */
function deviceStorage() {
  try {
    const storage = window.localStorage;
    storage.getItem(SUPPORT_STORAGE_KEY);
    return storage;
  } catch {
    return null;
  }
}

function readSettings(storage) {
  const settings = { ...SUPPORT_DEFAULTS };
  if (storage === null) {
    return settings;
  }
  let kept = null;
  try {
    kept = JSON.parse(storage.getItem(SUPPORT_STORAGE_KEY) ?? 'null');
  } catch {
    return settings;
  }
  if (kept === null || typeof kept !== 'object') {
    return settings;
  }
  for (const [name, fallback] of Object.entries(SUPPORT_DEFAULTS)) {
    if (typeof kept[name] === typeof fallback) {
      settings[name] = kept[name];
    }
  }
  if (!(settings.rate in SPEECH_RATES)) {
    settings.rate = SUPPORT_DEFAULTS.rate;
  }
  if (!(settings.scheme in SUPPORT_SCHEMES)) {
    settings.scheme = SUPPORT_DEFAULTS.scheme;
  }
  return settings;
}

function writeSettings(storage, settings) {
  if (storage === null) {
    return;
  }
  try {
    storage.setItem(SUPPORT_STORAGE_KEY, JSON.stringify(settings));
  } catch {
    // Storage full or refused since: the settings hold for this visit only.
  }
}

/** The device's Japanese voices, read through the Web Speech API. */
class SpeechOutput {
  /** @param {() => void} onVoices called when the voices the device offers change */
  constructor(onVoices) {
    this.synth = window.speechSynthesis ?? null;
    this.Utterance = window.SpeechSynthesisUtterance ?? null;
    /** @type {SpeechSynthesisVoice | null} */
    this.voice = null;
    if (this.synth === null || this.Utterance === null) {
      return;
    }
    this.chooseVoice();
    this.synth.addEventListener?.('voiceschanged', () => {
      this.chooseVoice();
      onVoices();
    });
  }

  // Where there are several Japanese voices: one for Japan's Japanese, the device's own first.
  chooseVoice() {
    const voices = this.synth.getVoices().filter((v) => /^ja\b/i.test(v.lang.replace('_', '-')));
    const rank = (v) => (v.lang.replace('_', '-') === SPEECH_LANGUAGE ? 0 : 2) + (v.localService ? 0 : 1);
    voices.sort((a, b) => rank(a) - rank(b));
    this.voice = voices[0] ?? null;
  }

  get available() {
    return this.voice !== null;
  }

  /** Stops what is being read and reads these texts in turn. */
  say(texts, rate) {
    if (!this.available) {
      return;
    }
    this.synth.cancel();
    for (const text of texts) {
      const utterance = new this.Utterance(text);
      utterance.lang = SPEECH_LANGUAGE;
      utterance.voice = this.voice;
      utterance.rate = rate;
      this.synth.speak(utterance);
    }
  }

  stop() {
    if (this.available) {
      this.synth.cancel();
    }
  }
}

function optionList(select, entries) {
  for (const [value, caption] of entries) {
    const option = document.createElement('option');
    option.value = value;
    option.textContent = caption;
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
 * One message of the screen: a box, or the boxes of one control array read as one row.
 * @typedef {{key: string, boxes: number[], text: string, element: HTMLElement,
 *   textElement: HTMLElement, read: HTMLButtonElement}} MessageBlock
 */

export class SupportPanel {
  /**
   * @param {HTMLButtonElement} toggle the caption bar's button that opens and closes the panel
   * @param {HTMLElement} stage
   */
  constructor(toggle, stage) {
    this.toggle = toggle;
    this.stage = stage;
    this.storage = deviceStorage();
    this.settings = readSettings(this.storage);
    this.readings = null;
    this.speech = new SpeechOutput(() => this.showSpeech());
    /** @type {any} the FormView shown in the panel */
    this.view = null;
    /** @type {any} the FormView whose messages the blocks show */
    this.blocksView = undefined;
    /** @type {MessageBlock[]} */
    this.blocks = [];
    this.build();
    // The button leaves the focus where it was on the stage.
    toggle.addEventListener('mousedown', (event) => event.preventDefault());
    toggle.addEventListener('click', () => this.setOpen(!this.settings.open));
    this.apply();
  }

  /** @param {any} module the program, whose core gives the texts' readings */
  attach(module) {
    this.readings = module;
    this.blocks.forEach((block) => this.paintBlock(block));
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
      autoRead: checkbox('autoRead'),
      rate: choice('rate', [['slow', 'ゆっくり'], ['normal', 'ふつう'], ['fast', 'はやい']]),
      scheme: choice('scheme', Object.entries(SUPPORT_SCHEMES)),
      invertStage: checkbox('invertStage'),
    };
    this.noVoice = document.createElement('p');
    this.noVoice.className = 'support-no-voice';
    this.noVoice.textContent = 'この端末には日本語の音声がないため、読み上げは使えません。';
    controls.append(
      close,
      labelled('ふりがな', this.inputs.furigana),
      labelled('自動で読む', this.inputs.autoRead),
      labelled('読む速さ', this.inputs.rate),
      labelled('色', this.inputs.scheme),
      labelled('画面も反転', this.inputs.invertStage),
      this.noVoice,
    );
    this.messages = document.createElement('div');
    this.messages.className = 'support-messages';
    panel.append(controls, this.messages);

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
    this.settings[name] = value;
    writeSettings(this.storage, this.settings);
    if (name === 'furigana') {
      this.blocks.forEach((block) => this.paintBlock(block));
    }
    if (name === 'autoRead' && !value) {
      this.speech.stop();
    }
    this.apply();
  }

  // Shows the settings: the panel open or closed, its scheme, the stage inverted, the controls.
  apply() {
    const { open } = this.settings;
    const wasOpen = !this.panel.hidden;
    this.panel.hidden = !open;
    this.toggle.setAttribute('aria-expanded', String(open));
    this.panel.dataset.scheme = this.settings.scheme;
    this.stage.classList.toggle('inverted', open && this.settings.invertStage);
    this.inputs.furigana.checked = this.settings.furigana;
    this.inputs.rate.value = this.settings.rate;
    this.inputs.scheme.value = this.settings.scheme;
    this.inputs.invertStage.checked = this.settings.invertStage;
    this.showSpeech();
    if (open !== wasOpen) {
      if (open) {
        // What the screen shows now is there to read, not news to read out.
        this.show(this.view, false);
      }
      document.dispatchEvent(new Event('toushiki:support'));
    }
  }

  showSpeech() {
    const available = this.speech.available;
    this.noVoice.hidden = available;
    this.inputs.autoRead.disabled = !available;
    this.inputs.autoRead.checked = available && this.settings.autoRead;
    this.inputs.rate.disabled = !available;
    for (const block of this.blocks) {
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
   * Follows the screen on top, after each change to the stage; null once the program has ended.
   * @param {any} view
   */
  update(view) {
    this.show(view, true);
  }

  show(view, readNews) {
    this.view = view;
    if (this.panel.hidden) {
      return;
    }
    if (this.blocksView !== view) {
      this.blocksView = view;
      this.blocks = view === null ? [] : this.blocksOf(view);
      this.messages.replaceChildren(...this.blocks.map((b) => b.element));
      this.showSpeech();
    }
    const news = [];
    for (const block of this.blocks) {
      const text = this.textOf(block);
      if (text === block.text) {
        continue;
      }
      const before = block.text;
      block.text = text;
      this.paintBlock(block);
      const added = text.startsWith(`${before}\n`) && before !== '' ? text.slice(before.length + 1) : text;
      if (messageLines(added).length > 0) {
        news.push(added);
      }
    }
    if (readNews && this.settings.autoRead && news.length > 0) {
      this.say(news);
    }
  }

  /** @returns {MessageBlock[]} the screen's messages in reading order, top to bottom */
  blocksOf(view) {
    /** @type {Map<string, number[]>} */
    const byName = new Map();
    view.description.boxes.forEach((box, i) => {
      if (!box.message) {
        return;
      }
      const key = box.name.replace(ELEMENT_SUFFIX, '');
      byName.set(key, [...(byName.get(key) ?? []), i]);
    });
    const placeOf = (i) => view.description.boxes[i].place;
    const blocks = [...byName].map(([key, boxes]) => {
      boxes.sort((a, b) => placeOf(a).left - placeOf(b).left);
      const element = document.createElement('section');
      element.className = 'support-message';
      element.dataset.name = key;
      const read = document.createElement('button');
      read.type = 'button';
      read.className = 'support-read';
      read.textContent = '読む';
      const textElement = document.createElement('div');
      textElement.className = 'support-text';
      element.append(read, textElement);
      const block = { key, boxes, text: '', element, textElement, read };
      read.addEventListener('click', () => this.say([block.text]));
      return block;
    });
    const top = (block) => Math.min(...block.boxes.map((i) => placeOf(i).top));
    return blocks.sort((a, b) => top(a) - top(b));
  }

  textOf(block) {
    const parts = block.boxes.map((i) => this.view.boxes[i].text ?? '').filter((t) => t !== '');
    return parts.join(' ');
  }

  // The message as lines of text, each kanji word with its reading above it where asked.
  paintBlock(block) {
    const lines = messageLines(block.text);
    const furigana = this.settings.furigana && this.readings !== null;
    block.textElement.replaceChildren(
      ...lines.map((line) => {
        const p = document.createElement('p');
        if (!furigana) {
          p.textContent = line;
          return p;
        }
        for (const { base, reading } of this.readings.furigana(line)) {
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
      }),
    );
    block.element.hidden = lines.length === 0;
  }

  say(texts) {
    const spoken = texts
      .flatMap(messageLines)
      .map((line) => (this.readings === null ? line : this.readings.spokenForm(line)));
    this.speech.say(spoken, SPEECH_RATES[this.settings.rate]);
  }
}
