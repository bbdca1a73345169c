// Pointer, touch, pen and keyboard input on the stage, handed to the program as presses and keys.

// A click that follows a press already made by the pointer is not a second press.
const CLICK_AFTER_POINTER_MS = 1000;

function inside(element, event) {
  const r = element.getBoundingClientRect();
  return (
    event.clientX >= r.left && event.clientX < r.right && event.clientY >= r.top && event.clientY < r.bottom
  );
}

/**
 * @param {HTMLElement} stage
 * @param {{press(button: HTMLButtonElement): void, key(key: string, shift: boolean): void,
 *          running(): boolean}} app
 */
export function attachInput(stage, app) {
  /** @type {{button: HTMLButtonElement, pointerId: number} | null} */
  let held = null;
  /** @type {{button: Element, at: number} | null} */
  let pressedByPointer = null;

  const release = () => {
    if (held !== null) {
      held.button.classList.remove('down');
      held = null;
    }
  };

  // A press is a pointer going down and up on the same button, with mouse, finger or pen alike.
  stage.addEventListener('pointerdown', (event) => {
    event.preventDefault();
    release();
    if (!event.isPrimary || event.button !== 0) {
      return;
    }
    const button = /** @type {Element} */ (event.target).closest('button');
    if (button === null) {
      return;
    }
    held = { button, pointerId: event.pointerId };
    button.classList.add('down');
    button.setPointerCapture(event.pointerId);
  });
  stage.addEventListener('pointerup', (event) => {
    if (held === null || event.pointerId !== held.pointerId) {
      return;
    }
    const { button } = held;
    release();
    if (inside(button, event)) {
      pressedByPointer = { button, at: event.timeStamp };
      app.press(button);
    }
  });
  stage.addEventListener('pointercancel', release);
  stage.addEventListener('lostpointercapture', release);

  // Clicks that no pointer made: assistive technology pressing a button.
  stage.addEventListener('click', (event) => {
    event.preventDefault();
    const button = /** @type {Element} */ (event.target).closest('button');
    const afterPointer =
      pressedByPointer !== null &&
      pressedByPointer.button === button &&
      event.timeStamp - pressedByPointer.at < CLICK_AFTER_POINTER_MS;
    pressedByPointer = null;
    if (button !== null && !afterPointer) {
      app.press(button);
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
    if (!app.running()) {
      return;
    }
    if (event.key === 'Tab') {
      event.preventDefault();
      app.key('Tab', event.shiftKey);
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
