// Reading aloud with the device's Japanese voice, through the Web Speech API.

const SPEECH_LANGUAGE = 'ja-JP';

// How fast each step of the rate reads, as the speech engine counts it.
export const SPEECH_RATES = Object.freeze({ slow: 0.7, normal: 1, fast: 1.3 });

const isJapanese = (voice) => /^ja\b/i.test(voice.lang.replace('_', '-'));

export class SpeechOutput {
  constructor() {
    /** Called when the voices the device offers change. @type {() => void} */
    this.onVoices = () => {};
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
      this.onVoices();
    });
  }

  // Where there are several Japanese voices: one for Japan's Japanese, the device's own first.
  chooseVoice() {
    const voices = this.synth.getVoices().filter(isJapanese);
    const rank = (v) => (v.lang.replace('_', '-') === SPEECH_LANGUAGE ? 0 : 2) + (v.localService ? 0 : 1);
    voices.sort((a, b) => rank(a) - rank(b));
    this.voice = voices[0] ?? null;
  }

  get available() {
    return this.voice !== null;
  }

  /**
   * Stops what is being read and reads these texts in turn, each as its spoken form in kana.
   * @param {string[]} texts
   * @param {string} rate one of SPEECH_RATES' names
   */
  say(texts, rate) {
    if (!this.available) {
      return;
    }
    this.synth.cancel();
    for (const text of texts) {
      const utterance = new this.Utterance(text);
      utterance.lang = SPEECH_LANGUAGE;
      utterance.voice = this.voice;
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
