// The page around the program: the stage and its caption bar scaled to the window, the screens
// on it, input, the screens' timers and the timed phases, all run by one clock, and the page
// shown once the program has ended.
//
// window.toushiki is a small hook for tests and benchmarks:
//   ready          a promise that settles once the menu is on the stage
//   setClock(now)  replaces the clock (a function returning milliseconds); timers and phases then
//                  move only when pump() is called
//   pump()         handles whatever the clock says is due, at once
//   snapshot()     the open screens as the core holds them: caption and each box's text and picture
//   memoryBytes()  the program's WebAssembly memory
//   phaseLog       [phase, due ms, shown ms] of the phases shown lately
import { measureText } from './fonts.js';
import { attachInput } from './input.js';
import { FormView, PictureCache } from './view.js';

const STAGE_WIDTH = 792;
const STAGE_HEIGHT = 573;
const CAPTION_BAR_HEIGHT = 28;
const PHASE_LOG_LENGTH = 64;

const $ = (id) => /** @type {HTMLElement} */ (document.getElementById(id));

class App {
  constructor(module) {
    this.module = module;
    this.pictures = new PictureCache(module);
    this.now = () => performance.now();
    this.manualClock = false;
    this.stage = $('stage');
    /** @type {FormView[]} */
    this.views = [];
    /** @type {Array<object>} */
    this.queue = [];
    /** @type {Map<FormView, number[]>} */
    this.timerDue = new Map();
    /** @type {Map<FormView, Element | null>} */
    this.focusBeneath = new Map();
    this.wakeUp = 0;
    this.phaseLog = [];
    this.program = null;
    this.start();
    attachInput(this.stage, this);
    $('restart').addEventListener('click', () => this.restart());
    document.addEventListener('visibilitychange', () => this.pump());
  }

  start() {
    this.program = new this.module.Program();
    $('ended').hidden = true;
    $('frame').hidden = false;
    this.sync();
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
    return this.program !== null;
  }

  // Input waits while phases play, and is handled afterwards in order.
  dispatch(event) {
    if (this.program === null) {
      return;
    }
    if (this.program.playing()) {
      this.queue.push(event);
      return;
    }
    this.handle(event);
    this.afterInput();
  }

  /** @param {HTMLButtonElement} button */
  press(button) {
    const view = this.views.find((v) => v.element.contains(button));
    if (view === undefined) {
      return;
    }
    this.dispatch({ type: 'press', id: view.id, level: view.level, button: view.buttonIndexOf(button) });
  }

  key(key, shift) {
    this.dispatch({ type: 'key', key, shift });
  }

  handle(event) {
    const top = this.views[this.views.length - 1];
    if (top === undefined) {
      return;
    }
    switch (event.type) {
      case 'press':
        if (event.id === top.id && event.button >= 0) {
          top.buttons[event.button].focus({ preventScroll: true });
          this.program.click(top.level, event.button, this.now());
        }
        break;
      case 'tick': {
        const view = this.views[event.level];
        if (view !== undefined && view.id === event.id) {
          this.program.tick(event.level, event.timer, this.now());
        }
        break;
      }
      case 'key':
        this.handleKey(top, event);
        break;
      default:
        break;
    }
  }

  handleKey(top, event) {
    const focused = document.activeElement;
    if (event.key === 'Tab') {
      const order = top.tabOrder;
      if (order.length === 0) {
        return;
      }
      const at = order.indexOf(/** @type {HTMLElement} */ (focused));
      let next;
      if (at < 0) {
        next = event.shift ? order.length - 1 : 0;
      } else {
        next = (at + (event.shift ? order.length - 1 : 1)) % order.length;
      }
      order[next].focus({ preventScroll: true });
    } else if (event.key === 'Enter') {
      const button = top.buttonIndexOf(/** @type {Element} */ (focused));
      if (button >= 0) {
        this.program.click(top.level, button, this.now());
      }
    } else if (event.key === 'Escape' && top.cancelButton >= 0) {
      top.buttons[top.cancelButton].focus({ preventScroll: true });
      this.program.click(top.level, top.cancelButton, this.now());
    }
  }

  afterInput() {
    this.sync();
    this.logPhase();
    this.schedule();
  }

  // Brings the stage in line with the program: screens opened and closed, boxes changed.
  sync() {
    const program = this.program;
    if (program.ended()) {
      this.end();
      return;
    }
    const levels = program.levels();
    let opened = null;
    for (let level = 0; level < levels; level += 1) {
      const id = program.formId(level);
      if (this.views[level] === undefined || this.views[level].id !== id) {
        this.close(level);
        const view = new FormView(program, level, this.pictures);
        const beneath = this.views[level - 1];
        this.focusBeneath.set(view, beneath === undefined ? null : document.activeElement);
        this.views[level] = view;
        this.stage.append(view.element);
        const due = this.now();
        this.timerDue.set(
          view,
          view.timers.map((t) => due + t.intervalMs),
        );
        opened = view;
      }
    }
    this.close(levels);
    this.views.forEach((view, level) => {
      view.repaint();
      view.element.inert = level < levels - 1;
    });
    const top = this.views[levels - 1];
    $('caption').textContent = top.description.caption;
    document.title = top.description.caption;
    if (opened === top) {
      top.focusAtOpen.focus({ preventScroll: true });
    }
  }

  // Closes the views from this level up; the focus goes back where it was beneath them.
  close(fromLevel) {
    while (this.views.length > fromLevel) {
      const view = this.views.pop();
      view.element.remove();
      this.timerDue.delete(view);
      const back = this.focusBeneath.get(view);
      this.focusBeneath.delete(view);
      const beneath = this.views[this.views.length - 1];
      if (beneath !== undefined) {
        beneath.element.inert = false;
        if (back instanceof HTMLElement && beneath.element.contains(back)) {
          back.focus({ preventScroll: true });
        }
      }
    }
  }

  // The program has ended: a page cannot close itself, so it says so and offers a new start.
  end() {
    this.close(0);
    this.queue = [];
    this.program.delete();
    this.program = null;
    clearTimeout(this.wakeUp);
    $('frame').hidden = true;
    $('ended').hidden = false;
    document.title = 'プログラムは終了しました';
    $('restart').focus();
  }

  // Handles whatever is due by the clock: the phase due now, the input that waited for the
  // phases, the screens' timers.
  pump() {
    if (this.program === null) {
      return;
    }
    const now = this.now();
    for (const [view, dues] of this.timerDue) {
      view.timers.forEach((timer, i) => {
        if (now < dues[i]) {
          return;
        }
        // A timer that fell behind fires once, as a desktop timer does.
        while (dues[i] <= now) {
          dues[i] += timer.intervalMs;
        }
        const tick = { type: 'tick', id: view.id, level: view.level, timer: i };
        const waiting = this.queue.some(
          (e) => e.type === 'tick' && e.id === tick.id && e.timer === tick.timer,
        );
        if (!waiting) {
          this.queue.push(tick);
        }
      });
    }
    if (this.program.playing()) {
      this.program.advance(now);
      this.logPhase();
    }
    while (this.program !== null && !this.program.playing() && this.queue.length > 0) {
      this.handle(this.queue.shift());
      if (this.program.ended()) {
        break;
      }
      this.sync();
      this.logPhase();
    }
    if (this.program !== null) {
      this.sync();
    }
    this.schedule();
  }

  logPhase() {
    if (this.program === null || !this.program.playing()) {
      return;
    }
    const phase = this.program.shownPhase();
    const last = this.phaseLog[this.phaseLog.length - 1];
    const due = this.program.phaseStartMs() + phase * this.program.phaseLengthMs();
    if (last === undefined || last[0] !== phase || last[1] !== due) {
      this.phaseLog.push([phase, due, this.now()]);
      if (this.phaseLog.length > PHASE_LOG_LENGTH) {
        this.phaseLog.shift();
      }
    }
  }

  // Wakes up when the next phase or timer event is due.
  schedule() {
    clearTimeout(this.wakeUp);
    if (this.program === null) {
      return;
    }
    const now = this.now();
    let next = Infinity;
    if (this.program.playing()) {
      const length = this.program.phaseLengthMs();
      next = this.program.phaseStartMs() + (this.program.shownPhase() + 1) * length;
    }
    for (const dues of this.timerDue.values()) {
      for (const due of dues) {
        next = Math.min(next, due);
      }
    }
    if (next !== Infinity && !this.manualClock) {
      this.wakeUp = setTimeout(() => this.pump(), Math.max(0, next - now));
    }
  }
}

// Scales the stage and its caption bar as a whole to the largest size the window holds.
function fit() {
  const frame = $('frame');
  const height = STAGE_HEIGHT + CAPTION_BAR_HEIGHT;
  const scale = Math.min(window.innerWidth / STAGE_WIDTH, window.innerHeight / height);
  const left = Math.max(0, (window.innerWidth - STAGE_WIDTH * scale) / 2);
  const top = Math.max(0, (window.innerHeight - height * scale) / 2);
  frame.style.transform = `translate(${left}px, ${top}px) scale(${scale})`;
}

function fullscreenButton() {
  const button = $('fullscreen');
  const root = /** @type {any} */ (document.documentElement);
  const doc = /** @type {any} */ (document);
  const enter = root.requestFullscreen ?? root.webkitRequestFullscreen;
  const exit = doc.exitFullscreen ?? doc.webkitExitFullscreen;
  const enabled = doc.fullscreenEnabled ?? doc.webkitFullscreenEnabled ?? false;
  if (!enabled || enter === undefined || exit === undefined) {
    return;
  }
  button.hidden = false;
  button.addEventListener('click', () => {
    const current = doc.fullscreenElement ?? doc.webkitFullscreenElement ?? null;
    const done = current === null ? enter.call(root) : exit.call(doc);
    Promise.resolve(done).catch(() => {});
  });
}

function noWebAssembly() {
  $('frame').hidden = true;
  $('nowasm').hidden = false;
}

async function boot() {
  const hook = {};
  window.toushiki = hook;
  let settle;
  hook.ready = new Promise((resolve) => {
    settle = resolve;
  });
  fit();
  window.addEventListener('resize', fit);
  fullscreenButton();
  window.toushikiMeasure = measureText;
  const module = await window.toushikiLoading;
  if (module === null || module === undefined) {
    noWebAssembly();
    settle(false);
    return;
  }
  const app = new App(module);
  hook.setClock = (now) => {
    // Timers keep their distance from now on the new clock.
    const shift = now() - app.now();
    for (const dues of app.timerDue.values()) {
      dues.forEach((due, i) => {
        dues[i] = due + shift;
      });
    }
    app.now = now;
    app.manualClock = true;
    app.schedule();
  };
  hook.pump = () => app.pump();
  hook.snapshot = () => (app.program === null ? [] : app.program.snapshot());
  hook.memoryBytes = () => module.memoryBytes();
  hook.phaseLog = app.phaseLog;
  settle(true);
  if (document.documentElement.dataset.site !== undefined && 'serviceWorker' in navigator &&
      /^https?:$/.test(location.protocol)) {
    navigator.serviceWorker.register('sw.js').catch(() => {});
  }
}

boot();
