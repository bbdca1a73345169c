// The first press of each lesson made cheap. The first time a screen is described, built, painted
// and laid out, the browser compiles the code for it and fills its caches of style and of the
// texts' measures; on a lesson's first press that took a task of some 70–100 ms, and a pupil
// felt the tap as late. So once the program has loaded and its pictures are drawn, each of the
// menu's buttons is pressed in a program of its own that is thrown away at once, and the screen
// it opens is built, painted and laid out out of sight, each step a task of its own in a moment
// the page has nothing else to do. The program on the stage is not touched: a program thrown
// away holds its own random series, and lives within one task.
import { idleTask } from './tasks.js';
import { FormView } from './view.js';

/** @typedef {import('./wire.js').ProgramModule} ProgramModule */
/** @typedef {import('./wire.js').Description} Description */
/** @typedef {import('./wire.js').BoxState} BoxState */
/** @typedef {import('./pictures.js').PictureCache} PictureCache */

// The level a lesson's screen has on the stage, above the menu.
const LESSON_LEVEL = 1;
// An id no screen of the stage has: the program numbers its screens from 1.
const OUT_OF_SIGHT = 0;

/**
 * The screen a press of the menu's button opens, as a program of its own describes it with its
 * boxes' states; null where the press opens none.
 * @param {ProgramModule} module
 * @param {number} button its index on the menu
 * @returns {{description: Description, states: Array<BoxState | null>} | null}
 */
function openedBy(module, button) {
  const program = new module.Program();
  try {
    const [menu] = program.changes().opened;
    program.click(menu, button, 0);
    const changes = program.changes();
    const id = changes.opened.at(-1);
    const description = changes.ended || id === undefined ? null : program.describe(id);
    if (description === null) {
      return null;
    }
    return { description, states: description.boxes.map((_, box) => program.boxState(id, box)) };
  } finally {
    program.delete();
  }
}

/**
 * How many buttons the menu has, as a program of its own describes it.
 * @param {ProgramModule} module
 */
function menuButtons(module) {
  const program = new module.Program();
  try {
    const [menu] = program.changes().opened;
    return program.describe(menu)?.buttons.length ?? 0;
  } finally {
    program.delete();
  }
}

/**
 * Prepares what each lesson's first press needs, a task at a time; settles when all is ready.
 * @param {ProgramModule} module
 * @param {PictureCache} pictures
 */
export async function prepareLessons(module, pictures) {
  const room = document.createElement('div');
  room.setAttribute('aria-hidden', 'true');
  room.inert = true;
  Object.assign(room.style, { position: 'fixed', left: '0', top: '0', visibility: 'hidden', pointerEvents: 'none' });
  await idleTask();
  const count = menuButtons(module);
  for (let button = 0; button < count; button += 1) {
    await idleTask();
    const opened = openedBy(module, button);
    if (opened === null) {
      continue;
    }
    await idleTask();
    const view = new FormView(opened.description, OUT_OF_SIGHT, LESSON_LEVEL);
    opened.states.forEach((state, box) => {
      if (state !== null) {
        view.boxes[box].paint(state, pictures);
      }
    });
    await idleTask();
    // Its style and layout, as the press would ask for them, gone again before anything else runs.
    room.replaceChildren(view.element);
    document.body.append(room);
    void view.element.offsetWidth;
    room.remove();
  }
}
