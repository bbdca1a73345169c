// The page's one status region: after each change list it says the core's news once, in the
// order the core gives it (screen names, board lines, caption or refusal, the balance in words,
// read-out, steps). One region written once keeps the order that several live boxes changing in
// one task would lose.
//
// It writes each line's spoken form: kana with "χ" as エックス and the signs as words, which every
// Japanese voice reads right where the shown text's full-width signs and kanji may be misread;
// Japanese braille is written in kana, so a braille display shows what the pupil would hear.

/** @typedef {import('./wire.js').ChangeList} ChangeList */

export class Announcer {
  /** @param {HTMLElement} region a polite status region */
  constructor(region) {
    this.region = region;
  }

  /** @param {ChangeList['news']} news */
  say(news) {
    if (news.length === 0) {
      return;
    }
    // New nodes each time: a line said again (the same refusal twice) is news again.
    this.region.replaceChildren(
      ...news.map(({ spoken }) => {
        const line = document.createElement('p');
        line.textContent = spoken;
        return line;
      }),
    );
  }

  // The program has ended or starts again: nothing from before is left to be read.
  clear() {
    this.region.replaceChildren();
  }
}
