// Reading aloud through the Web Speech API: the Japanese with the device's Japanese voice, and a
// translation with a voice of its language where the device has one.
/** @typedef {import('./wire.js').Language} Language */
/** @typedef {import('./wire.js').SpokenJapanese} SpokenJapanese */

// How fast each step of the rate reads, as the speech engine counts it.
export const SPEECH_RATES = Object.freeze({ slow: 0.7, normal: 1, fast: 1.3 });

const tagOf = (voice) => voice.lang.replace('_', '-');

/**
 * The voice that reads a language whose voices are these tags, best first: one whose tag is the
 * earliest of them, or begins with it, the device's own before one online; null where none does.
 * @param {SpeechSynthesisVoice[]} voices
 * @param {string[]} tags
 * @returns {SpeechSynthesisVoice | null}
 */
function voiceFor(voices, tags) {
  const wanted = tags.map((tag) => tag.toLowerCase());
  const place = (voice) => {
    const tag = tagOf(voice).toLowerCase();
    return wanted.findIndex((w) => tag === w || tag.startsWith(`${w}-`));
  };
  const rank = (voice) => 2 * place(voice) + (voice.localService ? 0 : 1);
  const readers = voices.filter((voice) => place(voice) >= 0).sort((a, b) => rank(a) - rank(b));
  return readers[0] ?? null;
}

/**
 * A text to read: its spoken form, and whether it is the translation rather than the Japanese.
 * @typedef {{text: string, translated: boolean}} SpokenText
 */

export class SpeechOutput {
  /** @param {SpokenJapanese} japanese the voices that read the Japanese, as the core names them */
  constructor(japanese) {
    this.japanese = japanese;
    /** Called when the voices the device offers change. @type {() => void} */
    this.onVoices = () => {};
    this.synth = window.speechSynthesis ?? null;
    this.Utterance = window.SpeechSynthesisUtterance ?? null;
    /** @type {SpeechSynthesisVoice | null} */
    this.voice = null;
    /** The language translations are read in; null for none. @type {Language | null} */
    this.language = null;
    /** @type {SpeechSynthesisVoice | null} */
    this.translationVoice = null;
    if (this.synth === null || this.Utterance === null) {
      return;
    }
    this.chooseVoices();
    this.synth.addEventListener?.('voiceschanged', () => {
      this.chooseVoices();
      this.onVoices();
    });
  }

  chooseVoices() {
    if (this.synth === null) {
      return;
    }
    const voices = this.synth.getVoices();
    this.voice = voiceFor(voices, this.japanese.voices);
    this.translationVoice = this.language === null ? null : voiceFor(voices, this.language.voices);
  }

  /**
   * The language translations are read in from now on; null for none.
   * @param {Language | null} language
   */
  translateInto(language) {
    this.language = language;
    this.chooseVoices();
  }

  get available() {
    return this.voice !== null;
  }

  /** Whether the translations can be read: true where none is asked for. */
  get translationAvailable() {
    return this.language === null || this.translationVoice !== null;
  }

  /**
   * Stops what is being read and reads these texts in turn: the Japanese with the Japanese voice,
   * a translation with its language's voice, or not at all where the device has none.
   * @param {SpokenText[]} texts
   * @param {string} rate one of SPEECH_RATES' names
   */
  say(texts, rate) {
    if (!this.available) {
      return;
    }
    this.synth.cancel();
    for (const { text, translated } of texts) {
      const voice = translated ? this.translationVoice : this.voice;
      if (voice === null) {
        continue;
      }
      const utterance = new this.Utterance(text);
      // The Japanese in the language its best voice names, whichever voice reads it.
      utterance.lang = translated ? tagOf(voice) : this.japanese.voices[0];
      utterance.voice = voice;
      utterance.rate = SPEECH_RATES[rate];
      this.synth.speak(utterance);
    }
  }

  stop() {
    if (this.available) {
      this.synth.cancel();
    }
  }
}
