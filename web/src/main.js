// The page around the program: the screens on the stage, input, the screens' timers and the
// timed phases, all run by one clock, and the page shown once the program has ended. The menu
// is on the stage before the program has loaded: written into the page when it was built
// (tools/static_view.mjs), and taken over here as the menu's view while the program loads.
//
// window.toushiki is a small hook for tests and benchmarks:
//   ready          a promise that settles once the menu is on the stage
//   picturesReady  a promise that settles once every picture can be shown at once
//   setClock(now)  replaces the clock (a function returning milliseconds); timers and phases then
//                  move only when pump() is called
//   pump()         handles whatever the clock says is due, at once
//   snapshot()     the open screens as the core holds them: caption and each box's text and picture
//   memoryBytes()  the program's WebAssembly memory
//   spokenForm(t)  the core's spoken form of a text, as the support panel reads it
//   phaseLog       [phase, due ms, shown ms] of the phases shown lately
import { attachInput } from './input.js';
import { loadProgram } from './loader.js';
import { SupportPanel } from './support.js';
import { FormView, PictureCache } from './view.js';

const PHASE_LOG_LENGTH = 64;
const EARLY_WAKE_MS = 4;

const $ = (id) => /** @type {HTMLElement} */ (document.getElementById(id));

class App {
  /**
   * Shows the menu at once from its description, made with the program when the page was built;
   * the program itself joins with attach() once it is compiled. Input meanwhile waits.
   * @param {{id: number, description: any} | null} menu
   */
  constructor(menu) {
    this.module = null;
    this.pictures = null;
    /** @type {Promise<void> | null} */
    this.picturesReady = null;
    this.loading = true;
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
    this.wakeGeneration = 0;
    // A turn of the event loop with no timer clamping: a message to ourselves.
    const turns = new MessageChannel();
    /** @type {Array<() => void>} */
    const waiting = [];
    turns.port1.onmessage = () => waiting.shift()?.();
    this.nextTurn = (callback) => {
      waiting.push(callback);
      turns.port2.postMessage(null);
    };
    this.phaseLog = [];
    this.program = null;
    if (menu !== null) {
      // The menu written into the page becomes the menu's view as it stands; where the page's
      // menu is not whole, it is built afresh in its place.
      const written = /** @type {HTMLElement | null} */ (this.stage.querySelector(':scope > .form'));
      const view = this.open(0, menu.description, menu.id, written);
      if (written !== null && view.element !== written) {
        written.remove();
      }
      this.show();
    }
    this.support = new SupportPanel(/** @type {HTMLButtonElement} */ ($('support-toggle')), this.stage);
    this.support.update(this.views[this.views.length - 1] ?? null);
    attachInput(this.stage, /** @type {HTMLButtonElement} */ ($('restart')), this);
    document.addEventListener('visibilitychange', () => this.pump());
  }

  /** The compiled program has come: it runs the screens from now on. */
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
    this.close(0);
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
    return this.program !== null || this.loading;
  }

  // Input waits while the program loads and while phases play, and is handled afterwards in
  // order.
  dispatch(event) {
    if (this.program === null && !this.loading) {
      return;
    }
    if (this.program === null || this.program.playing()) {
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
      // The support panel's controls, while it is open, come after the screen's.
      const order = [...top.tabOrder, ...this.support.tabStops()];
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
        opened = this.open(level, program.describe(level), id);
      }
    }
    this.close(levels);
    this.views.forEach((view, level) => {
      view.repaint(program, this.pictures);
      view.element.inert = level < levels - 1;
    });

    const top = this.show();
    this.support.update(top);
    if (opened !== top) {
      return;
    }
    top.focusAtOpen.focus({ preventScroll: true });
  }

  // Puts a screen on the stage above those open, with its timers started.
  open(level, description, id, onPage = null) {
    const view = new FormView(description, id, level, onPage);
    const beneath = this.views[level - 1];
    this.focusBeneath.set(view, beneath === undefined ? null : document.activeElement);
    this.views[level] = view;
    if (view.element.parentNode !== this.stage) {
      this.stage.append(view.element);
    }
    const due = this.now();
    this.timerDue.set(
      view,
      view.timers.map((t) => due + t.intervalMs),
    );
    return view;
  }

  // The caption bar and the page title follow the screen on top; returns that screen.
  show() {
    const top = this.views[this.views.length - 1];
    $('caption').textContent = top.description.caption;
    document.title = top.description.caption;
    $('frame').hidden = false;
    if (this.program === null) {
      top.focusAtOpen.focus({ preventScroll: true });
    }
    return top;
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
    this.support.update(null);
    this.queue = [];
    this.program.delete();
    this.program = null;
    clearTimeout(this.wakeUp);
    this.wakeGeneration += 1;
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
    this.wakeGeneration += 1;
    if (this.program === null || this.manualClock) {
      return;
    }
    let next = Infinity;
    if (this.program.playing()) {
      next = this.program.nextDue();
    }
    for (const dues of this.timerDue.values()) {
      for (const due of dues) {
        next = Math.min(next, due);
      }
    }
    if (next !== Infinity) {
      this.wakeAt(next, this.wakeGeneration);
    }
  }

  // A timer may fire late by a few milliseconds, more on a busy machine: it wakes up a little
  // early, and the last moments are waited for in short turns of the event loop, which leave
  // input and painting free to run.
  wakeAt(due, generation) {
    if (generation !== this.wakeGeneration) {
      return;
    }
    const wait = due - this.now();
    if (wait <= 0) {
      this.pump();
    } else if (wait > EARLY_WAKE_MS) {
      this.wakeUp = setTimeout(() => this.wakeAt(due, generation), wait - EARLY_WAKE_MS);
    } else {
      this.nextTurn(() => this.wakeAt(due, generation));
    }
  }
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

// The menu as the program describes it at start, written into the page when it was built.
function builtMenu() {
  const data = document.getElementById('menu');
  if (data === null) {
    return null;
  }
  try {
    return JSON.parse(data.textContent ?? '');
  } catch {
    return null;
  }
}

// The hosted site: a service worker keeps its files for use offline. When a new version has
// been installed while the page is open, a line in the caption bar says that a reload shows it;
// the screens stay as they are.
function hostedSite() {
  const version = document.documentElement.dataset.site;
  if (version === undefined || !('serviceWorker' in navigator) || !/^https?:$/.test(location.protocol)) {
    return null;
  }
  const note = $('update');
  note.addEventListener('click', () => location.reload());
  // Set before the page has loaded, so that no word from the worker is missed.
  navigator.serviceWorker.onmessage = (event) => {
    const news = event.data?.version;
    if (typeof news === 'string' && news !== version) {
      note.hidden = false;
    }
  };
  return {
    install() {
      navigator.serviceWorker
        .register('sw.js')
        .then((registration) => {
          // A page left open, such as one added to an iPad's home screen, looks for a new
          // version whenever it is shown again.
          document.addEventListener('visibilitychange', () => {
            if (document.visibilityState === 'visible') {
              registration.update().catch(() => {});
            }
          });
        })
        .catch(() => {});
    },
  };
}

async function boot() {
  const hook = {};
  const site = hostedSite();
  window.toushiki = hook;
  let settle;
  hook.ready = new Promise((resolve) => {
    settle = resolve;
  });
  fullscreenButton();
  if (typeof WebAssembly !== 'object') {
    noWebAssembly();
    settle(false);
    return;
  }
  const app = new App(builtMenu());
  const module = await loadProgram();
  if (module === null || module === undefined) {
    app.fail();
    noWebAssembly();
    settle(false);
    return;
  }
  app.attach(module);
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
  hook.picturesReady = app.picturesReady;
  hook.pump = () => app.pump();
  hook.snapshot = () => (app.program === null ? [] : app.program.snapshot());
  hook.memoryBytes = () => module.memoryBytes();
  hook.spokenForm = (text) => module.spokenForm(text);
  hook.phaseLog = app.phaseLog;
  settle(true);
  if (site !== null) {
    site.install();
  }
}

boot();
