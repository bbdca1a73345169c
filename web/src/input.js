// Pointer, touch, pen and keyboard input on the stage and the ended page, handed to the program as
// presses and keys, and what a key does to the screen on top once its turn comes.
//
// Each pointer (the mouse, every finger, a pen) is followed on its own: a press is a pointer
// lifted over the button it went down on, so two fingers on two buttons make two presses, in the
// order they are lifted, and a finger resting anywhere holds up no other.
//
// One gesture makes one press. A tap or click that changes the screen on top takes the rest of
// its gesture with it, so that none of it reaches the screen that took its place:
//  - the click that a browser sends after a pointer is lifted is that pointer's own, never a
//    press of its own (a touch tap's click comes once the new screen is there, aimed at it);
//  - a pointer that goes down near the press, soon after it, once the screen on top has changed
//    since, is the second half of a double click or double tap, and presses nothing.
// A tap after that, or elsewhere, is a press as usual, and so is every press after a screen was
// changed from the keyboard.

import { keypadStep, reachable } from './tab-order.js';

// The arrow keys move the focus within a keypad (tab-order.js): back or on by one key.
const ARROW_STEPS = Object.freeze({ ArrowLeft: -1, ArrowUp: -1, ArrowRight: 1, ArrowDown: 1 });

// A click this soon after a pointer was lifted is that pointer's click.
const CLICK_AFTER_POINTER_MS = 1000;
// The second press of a double click or double tap: as soon and as near as this after the first.
const DOUBLE_PRESS_MS = 500;
// About a fingertip, so that a finger's second tap, never quite on the first, counts as well.
const DOUBLE_PRESS_DISTANCE_PX = 32;

/** @typedef {{at: number, x: number, y: number, top: Element | null}} PointerPress */
/** @typedef {import('./view.js').FormView} FormView */

function inside(element, event) {
  const r = element.getBoundingClientRect();
  return (
    event.clientX >= r.left && event.clientX < r.right && event.clientY >= r.top && event.clientY < r.bottom
  );
}

/**
 * @param {HTMLElement} stage
 * @param {HTMLButtonElement} restart  the ended page's button that starts the program again
 * @param {{press(button: HTMLButtonElement): void, restart(): void,
 *          key(key: string, shift: boolean): void, running(): boolean}} app
 */
export function attachInput(stage, restart, app) {
  /** The button each pointer went down on, by pointer. @type {Map<number, HTMLButtonElement>} */
  const held = new Map();
  /** The last press made by a pointer, and the screen on top before it. @type {PointerPress | null} */
  let lastPress = null;
  let lastLiftAt = -Infinity;

  // The screen on top: the last on the stage; none while the ended page shows.
  const screenOnTop = () => stage.lastElementChild;

  const pressable = (target) => {
    const button = /** @type {Element} */ (target).closest?.('button') ?? null;
    return button !== null && (button === restart || stage.contains(button)) ? button : null;
  };

  const pressButton = (button) => {
    if (button === restart) {
      app.restart();
    } else {
      app.press(button);
    }
  };

  const isSecondHalf = (event) =>
    lastPress !== null &&
    screenOnTop() !== lastPress.top &&
    event.timeStamp - lastPress.at < DOUBLE_PRESS_MS &&
    Math.abs(event.clientX - lastPress.x) <= DOUBLE_PRESS_DISTANCE_PX &&
    Math.abs(event.clientY - lastPress.y) <= DOUBLE_PRESS_DISTANCE_PX;

  const letGo = (pointerId) => {
    const button = held.get(pointerId);
    if (button === undefined) {
      return null;
    }
    held.delete(pointerId);
    if (![...held.values()].includes(button)) {
      button.classList.remove('down');
    }
    return button;
  };

  // Cancelled, a pointer going down sends no mouse events after it: they would focus whatever
  // lies under it once its press has changed the screen.
  document.addEventListener('pointerdown', (event) => {
    const button = pressable(event.target);
    const secondHalf = isSecondHalf(event);
    if (secondHalf || button !== null || stage.contains(/** @type {Node} */ (event.target))) {
      event.preventDefault();
    }
    if (button === null || event.button !== 0 || secondHalf) {
      return;
    }
    held.set(event.pointerId, button);
    button.classList.add('down');
    button.setPointerCapture(event.pointerId);
  });
  document.addEventListener('pointerup', (event) => {
    lastLiftAt = event.timeStamp;
    const button = letGo(event.pointerId);
    if (button === null || !inside(button, event)) {
      return;
    }
    lastPress = { at: event.timeStamp, x: event.clientX, y: event.clientY, top: screenOnTop() };
    pressButton(button);
  });
  // The system took the pointer over (an edge swipe, a gesture of its own): nothing is pressed.
  document.addEventListener('pointercancel', (event) => letGo(event.pointerId));
  document.addEventListener('lostpointercapture', (event) => letGo(event.pointerId));

  // Clicks that no pointer made: assistive technology pressing a button, or the keyboard on the
  // ended page.
  document.addEventListener('click', (event) => {
    const button = pressable(event.target);
    if (button === null) {
      return;
    }
    event.preventDefault();
    if (event.timeStamp - lastLiftAt >= CLICK_AFTER_POINTER_MS) {
      pressButton(button);
    }
  });
  stage.addEventListener('contextmenu', (event) => event.preventDefault());
  stage.addEventListener('dblclick', (event) => event.preventDefault());

  const isActivation = (event) =>
    (event.key === 'Enter' || event.key === ' ') &&
    !event.ctrlKey &&
    !event.altKey &&
    !event.metaKey;

  document.addEventListener('keydown', (event) => {
    // A screen changed from the keyboard has no double click to follow it.
    lastPress = null;
    if (!app.running()) {
      return;
    }
    if (event.key === 'Tab') {
      event.preventDefault();
      app.key('Tab', event.shiftKey);
    } else if (ARROW_STEPS[event.key] !== undefined && !event.altKey && !event.ctrlKey && !event.metaKey) {
      app.key(event.key, false);
    } else if (isActivation(event)) {
      event.preventDefault();
      // A held key presses once.
      if (!event.repeat) {
        app.key('Enter', false);
      }
    } else if (event.key === 'Escape') {
      event.preventDefault();
      if (!event.repeat) {
        app.key('Escape', false);
      }
    }
  });
  document.addEventListener('keyup', (event) => {
    if (app.running() && isActivation(event)) {
      event.preventDefault();
    }
  });
}

/**
 * What a key does to the screen on top: Tab and Shift+Tab move the focus along its tab order, and
 * on through the support panel's controls while it is open; the arrow keys move it within a
 * keypad; Enter presses the focused button.
 * (Esc goes to the program, which presses the screen's cancel button.)
 * @param {string} key 'Tab', 'Enter' or an arrow key, as attachInput hands them on
 * @param {boolean} shift
 * @param {FormView} top
 * @param {HTMLElement[]} panelStops
 * @returns {number} the index of the button pressed, or -1 for none
 */
export function buttonOfKey(key, shift, top, panelStops) {
  const focused = document.activeElement;
  if (key === 'Tab') {
    const order = [...top.tabOrder.filter(reachable), ...panelStops];
    if (order.length === 0) {
      return -1;
    }
    const at = order.indexOf(/** @type {HTMLElement} */ (focused));
    let next;
    if (at < 0) {
      next = shift ? order.length - 1 : 0;
    } else {
      next = (at + (shift ? order.length - 1 : 1)) % order.length;
    }
    order[next].focus({ preventScroll: true });
    return -1;
  }
  if (key === 'Enter') {
    return focused === null ? -1 : top.buttonIndexOf(focused);
  }
  if (ARROW_STEPS[key] !== undefined && focused instanceof HTMLElement) {
    keypadStep(top, focused, ARROW_STEPS[key])?.focus({ preventScroll: true });
  }
  return -1;
}
