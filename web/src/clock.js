// The page's one clock: the screens' timers, the wake-ups for whatever is due next (a timer, the
// next phase), and the log of the phases shown. Tests replace it with a manual clock, which
// moves only when they say so.
/** @typedef {import('./wire.js').TimerDescription} TimerDescription */
/** @typedef {import('./wire.js').ChangeList} ChangeList */

const PHASE_LOG_LENGTH = 64;
const EARLY_WAKE_MS = 4;

export class Clock {
  constructor() {
    /** Called when a timer or a phase is due. @type {() => void} */
    this.onWake = () => {};
    /**
     * Whether the page is to keep still: the screens' timers, which move things on their own
     * (the menu's sample equations), then do not run; the phases a press starts still play.
     * @type {() => boolean}
     */
    this.still = () => false;
    /** @type {() => number} */
    this.now = () => performance.now();
    this.manual = false;
    /**
     * Each open screen's timers and when each fires next, by screen id.
     * @type {Map<number, {timers: TimerDescription[], dues: number[]}>}
     */
    this.timers = new Map();
    /** [phase, due ms, shown ms] of the phases shown lately. @type {Array<[number, number, number]>} */
    this.phaseLog = [];
    this.wakeUp = 0;
    this.wakeGeneration = 0;
    /** @type {MessageChannel | null} */
    this.turns = null;
    /** @type {Array<() => void>} */
    this.waiting = [];
  }

  /**
   * Calls back on the next turn of the event loop, with no timer clamping: a message to
   * ourselves, on a channel opened when first needed.
   * @param {() => void} callback
   */
  nextTurn(callback) {
    if (this.turns === null) {
      this.turns = new MessageChannel();
      this.turns.port1.onmessage = () => this.waiting.shift()?.();
    }
    this.waiting.push(callback);
    this.turns.port2.postMessage(null);
  }

  /**
   * Replaces the clock with one that moves only when the page is pumped; the timers keep their
   * distance from now on the new clock.
   * @param {() => number} now
   */
  setManual(now) {
    const shift = now() - this.now();
    for (const { dues } of this.timers.values()) {
      dues.forEach((due, i) => {
        dues[i] = due + shift;
      });
    }
    this.now = now;
    this.manual = true;
    this.cancel();
  }

  /**
   * Starts a screen's timers, from now.
   * @param {number} screen
   * @param {TimerDescription[]} timers
   */
  startTimers(screen, timers) {
    const now = this.now();
    this.timers.set(screen, { timers, dues: timers.map((t) => now + t.intervalMs) });
  }

  /** @param {number} screen */
  stopTimers(screen) {
    this.timers.delete(screen);
  }

  /**
   * The timers due by now, each once: a timer that fell behind fires once, as a desktop timer
   * does.
   * @param {number} now
   * @returns {Array<{screen: number, timer: number}>}
   */
  dueTimers(now) {
    /** @type {Array<{screen: number, timer: number}>} */
    const due = [];
    const still = this.still();
    for (const [screen, { timers, dues }] of this.timers) {
      timers.forEach((timer, i) => {
        if (now < dues[i]) {
          return;
        }
        while (dues[i] <= now) {
          dues[i] += timer.intervalMs;
        }
        if (!still) {
          due.push({ screen, timer: i });
        }
      });
    }
    return due;
  }

  /**
   * Notes the phase shown, once per phase.
   * @param {ChangeList['phase']} phase
   */
  logPhase(phase) {
    if (phase === null) {
      return;
    }
    const last = this.phaseLog[this.phaseLog.length - 1];
    if (last === undefined || last[0] !== phase.shown || last[1] !== phase.due) {
      this.phaseLog.push([phase.shown, phase.due, this.now()]);
      if (this.phaseLog.length > PHASE_LOG_LENGTH) {
        this.phaseLog.shift();
      }
    }
  }

  /**
   * Wakes up when the next phase (phaseDue, Infinity for none) or timer is due; null while
   * nothing runs.
   * @param {number | null} phaseDue
   */
  schedule(phaseDue) {
    this.cancel();
    if (phaseDue === null || this.manual) {
      return;
    }
    let next = phaseDue;
    const timers = this.still() ? [] : this.timers.values();
    for (const { dues } of timers) {
      for (const due of dues) {
        next = Math.min(next, due);
      }
    }
    if (next !== Infinity) {
      this.wakeAt(next, this.wakeGeneration);
    }
  }

  cancel() {
    clearTimeout(this.wakeUp);
    this.wakeGeneration += 1;
  }

  // A timer may fire late by a few milliseconds, more on a busy machine: it wakes up a little
  // early, and the last moments are waited for in short turns of the event loop, which leave
  // input and painting free to run.
  /**
   * @param {number} due
   * @param {number} generation
   */
  wakeAt(due, generation) {
    if (generation !== this.wakeGeneration) {
      return;
    }
    const wait = due - this.now();
    if (wait <= 0) {
      this.onWake();
    } else if (wait > EARLY_WAKE_MS) {
      this.wakeUp = setTimeout(() => this.wakeAt(due, generation), wait - EARLY_WAKE_MS);
    } else {
      this.nextTurn(() => this.wakeAt(due, generation));
    }
  }
}
