// The support panel in tests: a recording stand-in for the device's speech (headless Chromium
// has no voices), and the panel's controls by their captions.

/**
 * Runs in the page before its own script: speechSynthesis offers `voices` and records what it is
 * asked to do in window.speechLog.
 */
function installSpeech(voices) {
  const log = [];
  window.speechLog = log;
  const synth = {
    getVoices: () => voices,
    speak(utterance) {
      log.push({
        speak: utterance.text,
        lang: utterance.lang,
        voice: utterance.voice?.name ?? null,
        rate: utterance.rate,
      });
    },
    cancel() {
      log.push({ cancel: true });
    },
    addEventListener() {},
    removeEventListener() {},
  };
  Object.defineProperty(window, 'speechSynthesis', { configurable: true, get: () => synth });
  window.SpeechSynthesisUtterance = class {
    constructor(text) {
      this.text = text;
      this.lang = '';
      this.voice = null;
      this.rate = 1;
    }
  };
}

export const JAPANESE_VOICES = [
  { name: 'English', lang: 'en-US', localService: true },
  { name: 'Japanese online', lang: 'ja-JP', localService: false },
  { name: 'Japanese', lang: 'ja-JP', localService: true },
];
export const NO_JAPANESE_VOICE = [{ name: 'English', lang: 'en-US', localService: true }];

/** The script that installs the recording speech, for openProgram's beforeLoad. */
export function recordingSpeech(voices = JAPANESE_VOICES, more = '') {
  return `(${installSpeech})(${JSON.stringify(voices)});${more}`;
}

/** What the page asked of the speech so far, and the log emptied. */
export async function takeSpeech(page) {
  return page.evaluate(() => window.speechLog.splice(0));
}

export async function openPanel(page) {
  await page.click('#support-toggle');
}

/** A checkbox or list of the panel by its caption. */
export function control(page, caption) {
  return page.locator('#support').getByLabel(caption, { exact: true });
}

/** The messages the panel shows, each as its Japanese lines. */
export async function panelMessages(page) {
  return page.evaluate(() =>
    [...document.querySelectorAll('#support .support-message:not([hidden]) .support-text')].map(
      (text) => [...text.querySelectorAll(':scope > p:not(.support-translation)')].map((line) => line.textContent),
    ),
  );
}

/** The translations in each message the panel shows: their language and lines, or null. */
export async function panelTranslations(page) {
  return page.evaluate(() =>
    [...document.querySelectorAll('#support .support-message:not([hidden]) .support-text')].map((text) => {
      const translations = [...text.querySelectorAll(':scope > .support-translation')];
      return translations.length === 0
        ? null
        : { lang: translations[0].lang, lines: translations.map((line) => line.textContent) };
    }),
  );
}

/**
 * Each message's lines as the panel shows them, in order: [Japanese, its translation or null]
 * for a text line, [Japanese, 'equation'] for an equation line.
 */
export async function panelPairs(page) {
  return page.evaluate(() =>
    [...document.querySelectorAll('#support .support-message:not([hidden]) .support-text')].map((text) =>
      [...text.children].flatMap((line) => {
        if (line.classList.contains('support-translation')) {
          return [];
        }
        if (line.dataset.kind === 'equation') {
          return [[line.textContent, 'equation']];
        }
        const next = line.nextElementSibling;
        return [[line.textContent, next?.classList.contains('support-translation') ? next.textContent : null]];
      })),
  );
}

/** The screen's name and buttons as the panel lists them, each [Japanese, translation, lang]. */
export async function panelButtons(page) {
  return page.evaluate(() => {
    const section = document.querySelector('#support .support-buttons');
    if (section === null || section.hidden) {
      return null;
    }
    const pair = (element) => {
      const translation = element.querySelector('.support-translation');
      return [element.querySelector('.support-caption').textContent, translation?.textContent ?? null,
        translation?.lang ?? null];
    };
    return { name: pair(section.querySelector('h2')), buttons: [...section.querySelectorAll('li')].map(pair) };
  });
}

/**
 * A screenshot of the stage's whole pixels: the row it shares with the caption bar at a fractional
 * scale is the caption bar's too.
 */
export async function stageShot(page) {
  const clip = await page.evaluate(() => {
    const r = document.getElementById('stage').getBoundingClientRect();
    const x = Math.ceil(r.left);
    const y = Math.ceil(r.top);
    return { x, y, width: Math.floor(r.right) - x, height: Math.floor(r.bottom) - y };
  });
  return page.screenshot({ clip });
}

/** The core's spoken form of a line, as the page has it. */
export async function spoken(page, text) {
  return page.evaluate((t) => window.toushiki.spokenForm(t), text);
}
