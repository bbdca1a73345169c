// Runs the program: hands it the page's input in order (presses, keys, the screens' timers, the
// phases as they fall due) and the stage what each input changed. Input waits while the program
// loads and while phases play, and is handled afterwards in order.
import { buttonOfKey } from './input.js';
import { PictureCache } from './view.js';

/** @typedef {import('./wire.js').Program} Program */
/** @typedef {import('./wire.js').ProgramModule} ProgramModule */
/** @typedef {import('./stage.js').Stage} Stage */
/** @typedef {import('./clock.js').Clock} Clock */
/** @typedef {import('./support.js').SupportPanel} SupportPanel */

/**
 * @typedef {{type: 'press', id: number, button: number}
 *   | {type: 'key', key: string, shift: boolean}
 *   | {type: 'tick', id: number, timer: number}} PageInput
 */

export class ProgramDriver {
  /**
   * @param {Stage} stage
   * @param {Clock} clock
   * @param {SupportPanel} support
   */
  constructor(stage, clock, support) {
    this.stage = stage;
    this.clock = clock;
    this.support = support;
    /** @type {ProgramModule | null} */
    this.module = null;
    /** @type {Program | null} */
    this.program = null;
    /** @type {PictureCache | null} */
    this.pictures = null;
    /** @type {Promise<void> | null} */
    this.picturesReady = null;
    this.loading = true;
    /** When the next phase is due, Infinity while none plays, as the last change list said. */
    this.nextDue = Infinity;
    /** @type {PageInput[]} */
    this.queue = [];
  }

  /**
   * The compiled program has come: it runs the screens from now on.
   * @param {ProgramModule} module
   */
  attach(module) {
    this.module = module;
    this.pictures = new PictureCache(module);
    this.support.attach(module);
    this.picturesReady = this.pictures.drawAllWhenIdle();
    this.loading = false;
    this.start();
    this.pump();
  }

  /** The program could not be loaded: nothing is run, and input no longer waits for it. */
  fail() {
    this.loading = false;
    this.queue = [];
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
    if (this.program === null && !this.loading) {
      return;
    }
    if (this.program === null || this.playing()) {
      this.queue.push(event);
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
    let button = -1;
    switch (event.type) {
      case 'press':
        if (event.id !== top.id || event.button < 0) {
          return false;
        }
        button = event.button;
        top.buttons[button].focus({ preventScroll: true });
        break;
      case 'key':
        button = buttonOfKey(event.key, event.shift, top, [
          ...this.stage.captionBarStops(),
          ...this.support.tabStops(),
        ]);
        break;
      case 'tick': {
        // Timers keep running on the screens beneath the top one.
        const view = this.stage.viewOf(event.id);
        if (view === undefined) {
          return false;
        }
        program.tick(view.level, event.timer, this.clock.now());
        return true;
      }
      default:
        return false;
    }
    if (button < 0) {
      return false;
    }
    program.click(top.level, button, this.clock.now());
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
  }

  end() {
    this.queue = [];
    /** @type {Program} */ (this.program).delete();
    this.program = null;
    this.nextDue = Infinity;
    this.clock.cancel();
    this.stage.end();
  }

  // Handles whatever is due by the clock: the screens' timers, the phase due now, the input
  // that waited for the phases.
  pump() {
    if (this.program === null) {
      return;
    }
    const now = this.clock.now();
    for (const { screen, timer } of this.clock.dueTimers(now)) {
      const waiting = this.queue.some((e) => e.type === 'tick' && e.id === screen && e.timer === timer);
      if (!waiting) {
        this.queue.push({ type: 'tick', id: screen, timer });
      }
    }
    if (this.playing()) {
      this.program.advance(now);
      this.draw();
    }
    while (this.program !== null && !this.playing() && this.queue.length > 0) {
      if (this.handle(/** @type {PageInput} */ (this.queue.shift()))) {
        this.draw();
      }
    }
    this.schedule();
  }

  // Wakes up when the next phase or timer is due.
  schedule() {
    this.clock.schedule(this.program === null ? null : this.nextDue);
  }
}
