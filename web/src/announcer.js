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
    // One text, a line each, in a new node each time: a screen reader takes the lines of
    // several nodes written at once as several changes, and may say them in any order or drop
    // some (Orca did both); and a line said again (the same refusal twice) is news again.
    this.region.replaceChildren(document.createTextNode(news.map(({ spoken }) => spoken).join('\n')));
  }

  // The program has ended or starts again: nothing from before is left to be read.
  clear() {
    this.region.replaceChildren();
  }
}
