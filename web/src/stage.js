// The screens on the stage, one view each, the top one last: they open and close as the program's
// change lists say, and only the boxes those name are painted again. The stage keeps the focus
// where a desktop would (on the control a new screen gives it, back where it was once a screen
// closes), the screens beneath the top one inert, the caption bar and the title on the top one,
// and the page shown once the program has ended. Where the support panel asks, the stage shows
// inverted.
import { FormView } from './view.js';

/** @typedef {import('./wire.js').ChangeList} ChangeList */
/** @typedef {import('./wire.js').Description} Description */
/** @typedef {import('./wire.js').Program} Program */
/** @typedef {import('./pictures.js').PictureCache} PictureCache */
/** @typedef {import('./clock.js').Clock} Clock */

/** @param {string} id */
export const $ = (id) => /** @type {HTMLElement} */ (document.getElementById(id));

/**
 * Paints a screen's boxes as the program now has them.
 * @param {FormView} view
 * @param {Iterable<number>} boxes their indices
 * @param {Program} program
 * @param {PictureCache} pictures
 */
function paintBoxes(view, boxes, program, pictures) {
  for (const box of boxes) {
    const state = program.boxState(view.id, box);
    if (state !== null) {
      view.boxes[box].paint(state, pictures);
    }
  }
}

export class Stage {
  /**
   * @param {HTMLElement} element
   * @param {Clock} clock runs the timers of the open screens
   */
  constructor(element, clock) {
    this.element = element;
    this.clock = clock;
    /** @type {FormView[]} */
    this.views = [];
    /** @type {Map<FormView, Element | null>} */
    this.focusBeneath = new Map();
    this.inverter = document.createElement('div');
    this.inverter.id = 'stage-inverter';
    this.inverter.setAttribute('aria-hidden', 'true');
    this.inverter.hidden = true;
    element.after(this.inverter);
    // Enter and Space press the caption bar's buttons as the browser does, without reaching the
    // keys the stage answers.
    const keepKey = (/** @type {KeyboardEvent} */ event) => {
      if (event.key === 'Enter' || event.key === ' ') {
        event.stopPropagation();
      }
    };
    $('titlebar').addEventListener('keydown', keepKey);
    $('titlebar').addEventListener('keyup', keepKey);
  }

  /**
   * Shows the stage inverted or as it is. While inverting is offered, a layer of its own stands
   * ready over the stage, so that turning it on or off draws nothing again; while it is not,
   * there is no such layer, and the stage is exactly as it is without it (page.css).
   * @param {boolean} offered
   * @param {boolean} inverted
   */
  invert(offered, inverted) {
    this.inverter.hidden = !offered;
    this.inverter.classList.toggle('on', offered && inverted);
    this.element.classList.toggle('inverted', offered && inverted);
  }

  /**
   * The caption bar's buttons that show, which Tab reaches after the screen's own stops.
   * @returns {HTMLButtonElement[]}
   */
  captionBarStops() {
    return [...$('titlebar').querySelectorAll('button')].filter((button) => !button.hidden);
  }

  /**
   * Shows the menu from its description, made with the program when the page was built, before
   * the program has loaded. The menu written into the page becomes the menu's view as it stands;
   * where the page's menu is not whole, it is built afresh in its place.
   * @param {{id: number, description: Description} | null} menu
   */
  showBuiltMenu(menu) {
    if (menu !== null) {
      const written = /** @type {HTMLElement | null} */ (this.element.querySelector(':scope > .form'));
      const view = this.open(menu.description, menu.id, written);
      if (written !== null && view.element !== written) {
        written.remove();
      }
      this.showTop().focusAtOpen.focus({ preventScroll: true });
    }
  }

  /** The program has started: its screens show, not the ended page. */
  begin() {
    $('ended').hidden = true;
    $('frame').hidden = false;
  }

  /** @returns {FormView | undefined} */
  top() {
    return this.views[this.views.length - 1];
  }

  /** @param {number} id */
  viewOf(id) {
    return this.views.find((view) => view.id === id);
  }

  /** @param {Element} element */
  viewHolding(element) {
    return this.views.find((view) => view.element.contains(element));
  }

  /**
   * Draws what the program says changed: screens closed and opened, and the boxes named.
   * @param {ChangeList} changes
   * @param {Program} program
   * @param {PictureCache} pictures
   */
  apply(changes, program, pictures) {
    /** @type {FormView | null} */
    let opened = null;
    for (const id of changes.closed) {
      this.close(id);
    }
    for (const id of changes.opened) {
      // The menu shown before the program loaded is that screen's view already, and keeps the
      // focus where it is.
      let view = this.viewOf(id);
      if (view === undefined) {
        const description = program.describe(id);
        if (description === null) {
          continue;
        }
        view = this.open(description, id);
        opened = view;
      }
      paintBoxes(view, view.boxes.keys(), program, pictures);
    }
    if (changes.opened.length > 0 || changes.closed.length > 0) {
      this.views.forEach((view, level) => {
        view.element.inert = level < this.views.length - 1;
      });
      this.showTop();
    }
    for (const { screen, boxes } of changes.contents) {
      const view = this.viewOf(screen);
      if (view !== undefined) {
        paintBoxes(view, boxes, program, pictures);
      }
    }
    const top = this.top() ?? null;
    if (opened !== null && opened === top) {
      top.focusAtOpen.focus({ preventScroll: true });
    }
  }

  /**
   * Puts a screen on the stage above those open, with its timers started.
   * @param {Description} description
   * @param {number} id
   * @param {HTMLElement | null} onPage the screen as the page already shows it
   */
  open(description, id, onPage = null) {
    const level = this.views.length;
    const view = new FormView(description, id, level, onPage);
    this.focusBeneath.set(view, level === 0 ? null : document.activeElement);
    this.views.push(view);
    if (view.element.parentNode !== this.element) {
      this.element.append(view.element);
    }
    this.clock.startTimers(id, view.timers);
    return view;
  }

  // The caption bar and the page title follow the screen on top; returns that screen.
  showTop() {
    const top = /** @type {FormView} */ (this.top());
    $('caption').textContent = top.description.caption;
    document.title = top.description.caption;
    $('frame').hidden = false;
    return top;
  }

  /**
   * Closes a screen; when it was on top, the focus goes back where it was beneath it.
   * @param {number} id
   */
  close(id) {
    const at = this.views.findIndex((view) => view.id === id);
    if (at < 0) {
      return;
    }
    const [view] = this.views.splice(at, 1);
    view.element.remove();
    this.clock.stopTimers(view.id);
    const back = this.focusBeneath.get(view);
    this.focusBeneath.delete(view);
    this.views.forEach((above, level) => {
      above.level = level;
    });
    const beneath = this.top();
    if (at === this.views.length && beneath !== undefined) {
      beneath.element.inert = false;
      if (back instanceof HTMLElement && beneath.element.contains(back)) {
        back.focus({ preventScroll: true });
      }
    }
  }

  closeAll() {
    while (this.views.length > 0) {
      this.close(/** @type {FormView} */ (this.top()).id);
    }
  }

  // The program has ended: a page cannot close itself, so it says so and offers a new start.
  end() {
    this.closeAll();
    $('frame').hidden = true;
    $('ended').hidden = false;
    document.title = 'プログラムは終了しました';
    $('restart').focus();
  }
}

/** The caption bar's button that puts the page in full screen and back, where browsers can. */
export function fullscreenButton() {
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
