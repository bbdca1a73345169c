// Where Tab may land on the screen on top. The core leaves out the controls no one can see on the
// stage (describe(id).tabStops); this keeps out, besides, what the open support panel covers,
// which is made inert so that neither Tab, Enter, a click nor a screen reader's cursor reaches it,
// and, with ボタンだけ Tab で移動, the boxes that show no text. Within a keypad (as the core
// describes them: the nine number buttons of a pan, the operands, the operations) the arrow keys
// move the focus.

/** @typedef {import('./view.js').FormView} FormView */

/**
 * @param {DOMRect} a
 * @param {DOMRect} b
 */
function overlap(a, b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

export class TabPolicy {
  /**
   * @param {() => FormView | undefined} top the screen on top
   * @param {() => HTMLElement | null} panel the support panel, where the page has one
   * @param {() => boolean} buttonsOnly whether Tab leaves out the boxes that show no text
   */
  constructor(top, panel, buttonsOnly) {
    this.top = top;
    this.panel = panel;
    this.buttonsOnly = buttonsOnly;
    /** The controls made inert for lying under the panel. @type {Set<HTMLElement>} */
    this.covered = new Set();
  }

  /** Takes the stage and the panel as they are now laid out. */
  update() {
    for (const element of this.covered) {
      element.inert = false;
    }
    this.covered.clear();
    const view = this.top();
    if (view === undefined) {
      return;
    }
    const panel = this.panel();
    if (panel !== null && !panel.hidden) {
      const over = panel.getBoundingClientRect();
      const controls = [...view.buttons, ...view.boxes.map((box) => box.element)];
      for (const element of controls) {
        if (overlap(element.getBoundingClientRect(), over)) {
          element.inert = true;
          this.covered.add(element);
        }
      }
    }
    const textless = this.buttonsOnly();
    for (const box of view.boxes) {
      if (view.tabOrder.includes(box.element)) {
        box.element.tabIndex = textless && box.text === '' ? -1 : 0;
      }
    }
  }
}

/**
 * Whether Tab may land on a control of the stage now.
 * @param {HTMLElement} element
 */
export function reachable(element) {
  return element.tabIndex >= 0 && element.closest('[inert]') === null;
}

/**
 * The control an arrow key moves the focus to from `from`: the member of its keypad `step` keys
 * on, in the core's order, round from the last to the first; none outside a keypad.
 * @param {FormView} view
 * @param {HTMLElement} from
 * @param {number} step
 * @returns {HTMLElement | undefined}
 */
export function keypadStep(view, from, step) {
  for (const keypad of view.description.keypads) {
    const members = keypad.map((ref) => view.elementOf(ref)).filter(reachable);
    const at = members.indexOf(from);
    if (at >= 0) {
      return members[(at + step + members.length) % members.length];
    }
  }
  return undefined;
}
