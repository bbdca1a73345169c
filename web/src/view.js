// One screen on the page, built from the core's description of its controls: buttons, labels,
// boxes and shapes at their twips places, in their stacking. A box paints what the program says
// it shows; which boxes to paint, and when, is the stage's to say. The core gives each caption's
// lines, and the values and enums the screens are laid out with (constants.js).
import { constants } from './constants.js';
import { cssFont } from './fonts.js';

/** @typedef {import('./wire.js').BoxDescription} BoxDescription */
/** @typedef {import('./wire.js').BoxState} BoxState */
/** @typedef {import('./wire.js').ControlRef} ControlRef */
/** @typedef {import('./wire.js').Description} Description */
/** @typedef {import('./wire.js').Place} Place */
/** @typedef {import('./pictures.js').PictureCache} PictureCache */

const NO_PICTURE = 0;

/** @param {number} twips */
export function px(twips) {
  return Math.trunc(twips / constants().twipsPerPixel);
}

/** @param {number} rgb 0xAARRGGBB */
/**
 * The stage's colours by their use, as palette.js maps them for 見やすい色: each colour drawn is
 * a custom property of the stage, its own value where the property is unset (as it is with the
 * setting off).
 * @type {{back: Set<number>, text: Set<number>}}
 */
export const stageColours = { back: new Set(), text: new Set() };

/**
 * @param {number} rgb
 * @param {'back' | 'text'} use
 */
function cssColour(rgb, use) {
  const hex = (rgb & 0xffffff).toString(16).padStart(6, '0');
  stageColours[use].add(rgb & 0xffffff);
  return `var(--${use}-${hex}, #${hex})`;
}

function overlaps(a, b) {
  return (
    a.left < b.left + b.width &&
    b.left < a.left + a.width &&
    a.top < b.top + b.height &&
    b.top < a.top + a.height
  );
}

/**
 * @param {HTMLElement} element
 * @param {Place} p
 */
function place(element, p) {
  element.style.left = `${px(p.left)}px`;
  element.style.top = `${px(p.top)}px`;
  element.style.width = `${px(p.width)}px`;
  element.style.height = `${px(p.height)}px`;
}

function setFont(element, font) {
  element.style.font = cssFont(font.face, font.pixels, font.bold);
}

/**
 * @typedef {{element: HTMLElement, inner: HTMLElement, runs: HTMLElement, spoken: HTMLElement}}
 *   BoxParts
 */

/**
 * @param {boolean} ownBackground false where the box lets its form's background show through
 * @returns {BoxParts}
 */
function boxParts(description, ownBackground) {
  const element = document.createElement('div');
  element.className = 'box';
  element.dataset.name = description.name;
  const { Border } = constants();
  if (description.borderStyle === Border.Sunken) {
    element.classList.add('sunken');
  } else if (description.borderStyle === Border.Single) {
    element.classList.add('single');
  }
  place(element, description.place);
  if (ownBackground) {
    element.style.background = cssColour(description.back, 'back');
  }
  const inner = document.createElement('div');
  inner.className = 'inner';
  inner.style.width = `${px(description.innerWidth)}px`;
  inner.style.height = `${px(description.innerHeight)}px`;
  const runs = document.createElement('div');
  runs.className = 'runs';
  runs.setAttribute('aria-hidden', 'true');
  inner.append(runs);
  // What a screen reader reads: the box's text, line by line. Its changes are announced once,
  // in reading order, by the page's one status region (announcer.js), not from here.
  const spoken = document.createElement('div');
  spoken.className = 'sr';
  element.append(inner, spoken);
  return { element, inner, runs, spoken };
}

/**
 * The parts of a box the page shows with nothing painted in it, or null.
 * @param {Element | null} element
 * @returns {BoxParts | null}
 */
function boxPartsOnPage(element) {
  const inner = element?.querySelector(':scope > .inner');
  const runs = inner?.querySelector(':scope > .runs');
  const spoken = element?.querySelector(':scope > .sr');
  if (!inner || !runs || !spoken || runs.childElementCount > 0 ||
      inner.querySelector(':scope > img') !== null) {
    return null;
  }
  return /** @type {BoxParts} */ ({ element, inner, runs, spoken });
}

/** A box: its edge, its inner area (which also holds the controls inside it), picture and text. */
class BoxView {
  /**
   * @param {BoxDescription} description
   * @param {BoxParts} parts the box's elements, built or as the page already shows them
   */
  constructor(description, parts) {
    this.description = description;
    /** What the box's text reads, line by line, since it was last painted. */
    this.text = '';
    this.picture = NO_PICTURE;
    /** @type {HTMLImageElement | null} */
    this.image = null;
    const { element, inner, runs, spoken } = parts;
    this.element = element;
    this.inner = inner;
    this.runs = runs;
    this.spoken = spoken;
  }

  /**
   * @param {BoxState} state
   * @param {PictureCache} pictures
   */
  paint(state, pictures) {
    if (state.picture !== this.picture) {
      this.picture = state.picture;
      if (state.picture === NO_PICTURE) {
        if (this.image !== null) {
          this.image.hidden = true;
        }
      } else {
        const { held, width, height } = pictures.get(state.picture);
        if (this.image === null) {
          this.image = document.createElement('img');
          this.image.alt = '';
          this.image.draggable = false;
          this.inner.prepend(this.image);
        }
        this.image.hidden = false;
        this.image.width = width;
        this.image.height = height;
        this.image.src = held.src;
      }
      this.element.dataset.picture = String(state.picture);
    }
    if (this.image !== null && this.image.alt !== state.description) {
      this.image.alt = state.description;
    }
    const spans = [];
    for (const run of state.runs) {
      const span = document.createElement('span');
      span.textContent = run.text;
      span.style.left = `${px(run.x)}px`;
      span.style.top = `${px(run.y)}px`;
      span.style.font = cssFont(this.description.font.face, run.pixels, run.bold);
      span.style.lineHeight = `${run.pixels}px`;
      span.style.color = cssColour(run.rgb, 'text');
      span.dataset.row = String(run.row);
      spans.push(span);
    }
    this.runs.replaceChildren(...spans);
    this.text = state.text;
    this.speak(state.text === '' ? [] : state.text.split('\n'));
  }

  // Changes only the lines that changed; a screen reader reading the box keeps its place.
  speak(lines) {
    const shown = this.spoken.children;
    while (shown.length > lines.length) {
      shown[shown.length - 1].remove();
    }
    lines.forEach((line, i) => {
      if (i < shown.length) {
        if (shown[i].textContent !== line) {
          shown[i].textContent = line;
        }
      } else {
        const div = document.createElement('div');
        div.textContent = line;
        this.spoken.append(div);
      }
    });
  }
}

function buttonElement(description) {
  const button = document.createElement('button');
  button.type = 'button';
  button.dataset.name = description.name;
  place(button, description.place);
  setFont(button, description.font);
  button.textContent = description.lines.join('\n');
  button.setAttribute('aria-label', description.caption);
  return button;
}

function labelElement(description) {
  const label = document.createElement('div');
  label.className = 'label';
  label.dataset.name = description.name;
  place(label, description.place);
  setFont(label, description.font);
  label.style.background = cssColour(description.back, 'back');
  label.style.color = cssColour(description.fore, 'text');
  label.style.lineHeight = `${description.font.pixels}px`;
  if (description.bordered) {
    label.classList.add('single');
  }
  for (const line of description.lines) {
    const div = document.createElement('div');
    div.textContent = line;
    label.append(div);
  }
  return label;
}

function shapeElement(description) {
  const shape = document.createElement('div');
  shape.className = 'shape';
  shape.dataset.name = description.name;
  place(shape, description.place);
  shape.style.background = cssColour(description.fill, 'back');
  shape.style.border = `${description.borderWidth}px solid ${cssColour(description.borderColour, 'back')}`;
  if (description.rounded) {
    // The corners' radius is a share of the shorter side, as the desktop draws them.
    const radius =
      Math.min(px(description.place.width), px(description.place.height)) *
      constants().cornerRadiusShare;
    shape.style.borderRadius = `${radius}px`;
  }
  return shape;
}

/**
 * The id of a control's element, unique among the screens open, by which a group names itself.
 * @param {number} screen the screen's id
 * @param {string} name the control's name
 */
function elementId(screen, name) {
  return `screen${screen}-${name}`;
}

/** One open screen, built from the core's description of it (program.describe(id)). */
export class FormView {
  /**
   * @param {Description} description what program.describe(id) returns
   * @param {number} id the screen's id, as the program's change lists name it
   * @param {number} level its place on the stage: 0 for the menu, 1 for a lesson
   * @param {HTMLElement | null} onPage the screen as the page already shows it (the menu written
   *   into the page when it was built), taken over as it stands; without it, or where it lacks a
   *   control, the screen is built
   */
  constructor(description, id, level, onPage = null) {
    this.level = level;
    this.id = id;
    const d = description;
    this.description = d;
    if (!this.takeOver(onPage)) {
      this.build();
    }
    // Tab lands only on the controls someone can see, in the screen's tab order.
    this.tabOrder = d.tabStops.map((ref) => this.elementOf(ref));
    this.setTabStops();
    this.focusAtOpen = this.elementOf(d.focusAtOpen);
    this.cancelButton = d.cancelButton;
    this.timers = d.timers;
  }

  build() {
    const d = this.description;
    this.element = document.createElement('div');
    this.element.className = 'form';
    this.element.dataset.caption = d.caption;
    this.element.style.background = cssColour(d.back, 'back');

    this.buttons = d.buttons.map(buttonElement);
    this.buttons.forEach((button, i) => {
      button.dataset.index = String(i);
    });
    this.labels = d.labels.map(labelElement);
    const seeThrough = this.boxesShowingForm();
    this.boxes = d.boxes.map((box, i) => new BoxView(box, boxParts(box, !seeThrough.has(i))));
    this.shapes = d.shapes.map(shapeElement);

    // Each container holds its controls bottom first, and their z-order says the same. A group's
    // members lie in its element, which lies where its first member would: it has no box of its
    // own, so its members stack and sit as they would without it.
    const groupOf = new Map();
    d.groups.forEach((group, i) => {
      for (const [kind, index] of group.members) {
        groupOf.set(`${kind},${index}`, i);
      }
    });
    /** @type {Array<HTMLElement | null>} */
    const groups = d.groups.map(() => null);
    for (const [key, topFirst] of Object.entries(d.stacking)) {
      const container = Number(key);
      const host = container === constants().onWindow ? this.element : this.boxes[container].inner;
      const count = topFirst.length;
      for (let i = count - 1; i >= 0; i -= 1) {
        const element = this.elementOf(topFirst[i]);
        element.style.zIndex = String(count - i);
        const group = groupOf.get(topFirst[i].join(','));
        if (group === undefined) {
          host.append(element);
          continue;
        }
        if (groups[group] === null) {
          groups[group] = this.groupElement(d.groups[group]);
          host.append(groups[group]);
        }
        /** @type {HTMLElement} */ (groups[group]).append(element);
      }
    }
  }

  /**
   * A group's element, named by the texts of the controls its description names: a label's
   * caption, a box's text as screen readers read it. The name follows those texts as they change.
   * @param {import('./wire.js').GroupDescription} group
   */
  groupElement(group) {
    const element = document.createElement('div');
    element.className = 'group';
    element.setAttribute('role', 'group');
    const { ControlKind } = constants();
    const ids = group.namedBy.map((ref) => {
      const [kind, index] = ref;
      const source = kind === ControlKind.Box ? this.boxes[index].spoken : this.elementOf(ref);
      const id = elementId(this.id, this.controlOf(ref).name);
      source.setAttribute('id', id);
      return id;
    });
    element.setAttribute('aria-labelledby', ids.join(' '));
    return element;
  }

  /**
   * The boxes on the window in the form's own colour with no control beneath them: they paint no
   * background, and the form's shows through in the same colour, so that the browser can draw
   * the plain parts of the stage as a single colour rather than rasterize them.
   * @returns {Set<number>} their indexes
   */
  boxesShowingForm() {
    const d = this.description;
    const { onWindow, ControlKind } = constants();
    const topFirst = d.stacking[onWindow];
    const shown = new Set();
    topFirst.forEach(([kind, index], i) => {
      if (kind !== ControlKind.Box || d.boxes[index].back !== d.back) {
        return;
      }
      const place = d.boxes[index].place;
      if (!topFirst.slice(i + 1).some((beneath) => overlaps(place, this.placeOf(beneath)))) {
        shown.add(index);
      }
    });
    return shown;
  }

  placeOf(ref) {
    return this.controlOf(ref).place;
  }

  /** @param {ControlRef} ref @returns {{name: string, place: Place}} the control's description */
  controlOf([kind, index]) {
    const d = this.description;
    const { ControlKind } = constants();
    const byKind = {
      [ControlKind.Button]: d.buttons,
      [ControlKind.Label]: d.labels,
      [ControlKind.Box]: d.boxes,
      [ControlKind.Shape]: d.shapes,
    };
    return byKind[kind][index];
  }

  // Tab reaches the controls in the tab order and no other button.
  setTabStops() {
    for (const element of this.tabOrder) {
      element.tabIndex = 0;
    }
    for (const button of this.buttons) {
      if (!this.tabOrder.includes(button)) {
        button.tabIndex = -1;
      }
    }
  }

  /** @param {HTMLElement | null} root @returns {boolean} whether the page's screen was taken */
  takeOver(root) {
    const d = this.description;
    if (root === null || root.dataset.caption !== d.caption) {
      return false;
    }
    /** @param {{name: string}} control */
    const named = (control) =>
      /** @type {HTMLElement | null} */ (root.querySelector(`[data-name="${control.name}"]`));
    const buttons = /** @type {HTMLButtonElement[]} */ (d.buttons.map(named));
    const labels = d.labels.map(named);
    const shapes = d.shapes.map(named);
    const boxes = d.boxes.map((box) => boxPartsOnPage(named(box)));
    if ([...buttons, ...labels, ...shapes, ...boxes].includes(null) ||
        root.querySelectorAll('.group').length !== d.groups.length) {
      return false;
    }
    // The page's own menu was drawn when the page was built: its colours are noted here.
    cssColour(d.back, 'back');
    d.boxes.forEach((box) => cssColour(box.back, 'back'));
    d.labels.forEach((label) => [cssColour(label.back, 'back'), cssColour(label.fore, 'text')]);
    d.shapes.forEach((shape) => [cssColour(shape.fill, 'back'), cssColour(shape.borderColour, 'back')]);
    this.element = root;
    this.buttons = buttons;
    this.labels = labels;
    this.shapes = shapes;
    this.boxes = boxes.map((parts, i) => new BoxView(d.boxes[i], parts));
    return true;
  }

  /**
   * @param {ControlRef} ref
   * @returns {HTMLElement}
   */
  elementOf(ref) {
    const [kind, index] = ref;
    const { ControlKind } = constants();
    switch (kind) {
      case ControlKind.Button:
        return this.buttons[index];
      case ControlKind.Label:
        return this.labels[index];
      case ControlKind.Box:
        return this.boxes[index].element;
      default:
        return this.shapes[index];
    }
  }

  /** @param {Element} element */
  buttonIndexOf(element) {
    const i = this.buttons.indexOf(/** @type {HTMLButtonElement} */ (element));
    return i;
  }
}
