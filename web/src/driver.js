// Runs the program: hands it the page's input (presses, keys, the screens' timers, the phases as
// they fall due) and each change list to the stage and the support panel's presenter. Input that comes while
// the program loads waits here and is handled once it has loaded, in order; input that comes
// while phases play waits in the program.
import { buttonOfKey } from './input.js';
import { PictureCache } from './pictures.js';
import { prepareLessons } from './prepare.js';

/** @typedef {import('./wire.js').Program} Program */
/** @typedef {import('./wire.js').ProgramModule} ProgramModule */
/** @typedef {import('./wire.js').ChangeList} ChangeList */
/** @typedef {import('./stage.js').Stage} Stage */
/** @typedef {import('./clock.js').Clock} Clock */
/** @typedef {import('./support-presenter.js').SupportPresenter} SupportPresenter */

/**
 * @typedef {{type: 'press', id: number, button: number}
 *   | {type: 'key', key: string, shift: boolean}} PageInput
 */

export class ProgramDriver {
  /**
   * @param {Stage} stage
   * @param {Clock} clock
   * @param {SupportPresenter} support told of each change to the screen on top
   * @param {() => HTMLElement[]} panelStops the support panel's controls that Tab reaches after
   *   the caption bar's
   */
  constructor(stage, clock, support, panelStops) {
    this.stage = stage;
    this.clock = clock;
    this.support = support;
    this.panelStops = panelStops;
    /** @type {ProgramModule | null} */
    this.module = null;
    /** @type {Program | null} */
    this.program = null;
    /** @type {PictureCache | null} */
    this.pictures = null;
    /** @type {Promise<void> | null} */
    this.picturesReady = null;
    /** Settles once each lesson's first press is prepared. @type {Promise<void> | null} */
    this.prepared = null;
    this.loading = true;
    /** When the next phase is due, Infinity while none plays, as the last change list said. */
    this.nextDue = Infinity;
    /** Input that came while the program loaded. @type {PageInput[]} */
    this.waiting = [];
    /** Told of each change list once it is drawn. @type {(changes: ChangeList) => void} */
    this.onDrawn = () => {};
  }

  /**
   * The compiled program has come: it runs the screens from now on, starting with the input
   * that waited for it.
   * @param {ProgramModule} module
   */
  attach(module) {
    this.module = module;
    this.pictures = new PictureCache(module);
    this.picturesReady = this.pictures.drawAllWhenIdle();
    const pictures = this.pictures;
    this.prepared = this.picturesReady.then(() => prepareLessons(module, pictures));
    this.loading = false;
    this.start();
    for (const event of this.waiting.splice(0)) {
      this.dispatch(event);
    }
    this.pump();
  }

  /** The program could not be loaded: nothing is run, and input no longer waits for it. */
  fail() {
    this.loading = false;
    this.waiting = [];
    this.stage.closeAll();
  }

  start() {
    this.program = new (/** @type {ProgramModule} */ (this.module).Program)();
    this.nextDue = Infinity;
    this.stage.begin();
    this.draw();
    this.schedule();
  }

  // Starting again builds the program afresh, as a new run of it would.
  restart() {
    if (this.program !== null) {
      return;
    }
    this.start();
  }

  running() {
    return this.program !== null || this.loading;
  }

  playing() {
    return this.nextDue !== Infinity;
  }

  /** @param {PageInput} event */
  dispatch(event) {
    if (this.loading) {
      this.waiting.push(event);
      return;
    }
    if (this.program === null) {
      return;
    }
    if (this.handle(event)) {
      this.draw();
    }
    this.schedule();
  }

  /** @param {HTMLButtonElement} button */
  press(button) {
    const view = this.stage.viewHolding(button);
    if (view === undefined) {
      return;
    }
    this.dispatch({ type: 'press', id: view.id, button: view.buttonIndexOf(button) });
  }

  /**
   * @param {string} key
   * @param {boolean} shift
   */
  key(key, shift) {
    this.dispatch({ type: 'key', key, shift });
  }

  /**
   * Hands one input to the program; false where it reached no screen.
   * @param {PageInput} event
   */
  handle(event) {
    const program = /** @type {Program} */ (this.program);
    const top = this.stage.top();
    if (top === undefined) {
      return false;
    }
    const now = this.clock.now();
    if (event.type === 'press') {
      if (event.button < 0) {
        return false;
      }
      if (event.id === top.id) {
        top.buttons[event.button].focus({ preventScroll: true });
      }
      program.click(event.id, event.button, now);
      return true;
    }
    if (event.key === 'Escape') {
      // The button Esc presses, where the screen has one, takes the focus as a pressed one does.
      top.buttons[top.cancelButton]?.focus({ preventScroll: true });
      program.key(top.id, /** @type {ProgramModule} */ (this.module).Key.Escape, now);
      return true;
    }
    const button = buttonOfKey(event.key, event.shift, top, [
      ...this.stage.captionBarStops(),
      ...this.panelStops(),
    ]);
    if (button < 0) {
      return false;
    }
    program.click(top.id, button, now);
    return true;
  }

  // Takes what the program changed since the last input, and draws it.
  draw() {
    const program = /** @type {Program} */ (this.program);
    const changes = program.changes();
    this.nextDue = changes.nextDue;
    this.clock.logPhase(changes.phase);
    if (changes.ended) {
      this.end();
      return;
    }
    this.stage.apply(changes, program, /** @type {PictureCache} */ (this.pictures));
    this.followTop(changes);
    this.onDrawn(changes);
  }

  /**
   * Tells the support panel of the screen on top and what the change list changed in it.
   * @param {ChangeList} changes
   */
  followTop(changes) {
    const program = /** @type {Program} */ (this.program);
    const top = this.stage.top();
    if (top === undefined) {
      this.support.follow(null);
      return;
    }
    const { id } = top;
    this.support.follow({
      id,
      messages: (language) => program.messages(id, language) ?? [],
      buttons: (language) => program.buttonCaptions(id, language) ?? [],
      name: (language) => program.screenName(id, language),
      changed: changes.contents.find((contents) => contents.screen === id)?.messages ?? [],
    });
  }

  end() {
    this.waiting = [];
    /** @type {Program} */ (this.program).delete();
    this.program = null;
    this.nextDue = Infinity;
    this.clock.cancel();
    this.stage.end();
    this.support.follow(null);
  }

  // Handles whatever is due by the clock: the phase due now and the screens' timers, drawn
  // together.
  pump() {
    if (this.program === null) {
      return;
    }
    const now = this.clock.now();
    const due = this.clock.dueTimers(now);
    if (this.playing() || due.length > 0) {
      if (this.playing()) {
        this.program.advance(now);
      }
      for (const { screen, timer } of due) {
        this.program.tick(screen, timer, now);
      }
      this.draw();
    }
    this.schedule();
  }

  // Wakes up when the next phase or timer is due.
  schedule() {
    this.clock.schedule(this.program === null ? null : this.nextDue);
  }
}
