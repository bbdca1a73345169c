// What the page and the program (web/bindings.cpp) hand each other, written down once for the
// modules to name and for tsc --checkJs to hold them to. Places and sizes are in twips, colours
// 0xAARRGGBB, times in the page's milliseconds. Types only: nothing here runs, and the page's
// script is assembled without it.
//
// The page draws what the program says changed: after each input (click, tick, advance) it
// takes changes(), gives each screen opened a view built from describe(level) with every box
// painted, removes the screens closed, and repaints only the boxes listed, each from
// boxState(level, box). A screen's level is its place in the stack of open screens, the menu at
// 0; screens open on top, in the order listed.

/** @typedef {{left: number, top: number, width: number, height: number}} Place */

/** @typedef {{face: number, points: number, pixels: number, bold: boolean}} Font */

/** A control of a screen: [kind, index among the controls of that kind]. @typedef {[number, number]} ControlRef */

/**
 * A button; `lines` is its caption as it is drawn, broken where it is too wide for the button.
 * @typedef {{name: string, caption: string, lines: string[], place: Place, font: Font}}
 *   ButtonDescription
 */

/**
 * A label; `lines` is its caption as it is drawn, wrapped inside the label's width.
 * @typedef {{name: string, caption: string, lines: string[], place: Place, font: Font, back: number,
 *   fore: number, border: boolean}} LabelDescription
 */

/**
 * A box: `message` if the support panel shows its text, `announced` if screen readers announce
 * its changes.
 * @typedef {{name: string, place: Place, font: Font, back: number, border: number,
 *   innerWidth: number, innerHeight: number, message: boolean, announced: boolean}} BoxDescription
 */

/**
 * @typedef {{name: string, place: Place, rounded: boolean, fill: number, border: number,
 *   borderWidth: number}} ShapeDescription
 */

/** @typedef {{name: string, intervalMs: number}} TimerDescription */

/**
 * Controls that screen readers meet as one group, named by the texts of the controls in
 * `namedBy`, in order: a label's caption, a box's text.
 * @typedef {{members: ControlRef[], namedBy: ControlRef[]}} GroupDescription
 */

/**
 * One screen, as describe(level) gives it. `stacking` holds each container's controls topmost
 * first, by container: "-1" the window, a box's index for the controls inside that box.
 * `cancelButton` is -1 where the screen has none.
 * @typedef {{caption: string, back: number, buttons: ButtonDescription[],
 *   labels: LabelDescription[], boxes: BoxDescription[], shapes: ShapeDescription[],
 *   stacking: Record<string, ControlRef[]>, tabOrder: ControlRef[], focusAtOpen: ControlRef,
 *   cancelButton: number, timers: TimerDescription[], groups: GroupDescription[]}} Description
 */

/**
 * A run of text in a box, at (x, y) inside it, on line `row` of the box's text.
 * @typedef {{text: string, x: number, y: number, rgb: number, pixels: number, bold: boolean,
 *   row: number}} TextRun
 */

/**
 * What a box shows, as boxState(level, box) gives it: its picture (0 for none), its text line by
 * line, and the runs that draw that text.
 * @typedef {{picture: number, text: string, runs: TextRun[]}} BoxState
 */

/** The boxes of one open screen whose contents changed. @typedef {{screen: number, boxes: number[]}} ScreenContents */

/**
 * What the input since the last call changed, as changes() gives it. `opened` is bottom first,
 * `closed` top first; a screen that opened and closed in between is in neither. `contents` names
 * screens that were open before. `nextDue` is when advance() is due, Infinity while no phases
 * play; `phase` is the phase shown and when it was due, null while none plays. `ended`: every
 * screen has closed.
 * @typedef {{opened: number[], closed: number[], contents: ScreenContents[], nextDue: number,
 *   phase: {shown: number, due: number} | null, ended: boolean}} ChangeList
 */

/**
 * One run of the program (embind class Program).
 * @typedef {object} Program
 * @property {(level: number) => Description} describe
 * @property {(level: number, box: number) => BoxState} boxState
 * @property {(level: number, button: number, nowMs: number) => void} click
 * @property {(level: number, timer: number, nowMs: number) => void} tick
 * @property {(nowMs: number) => void} advance
 * @property {() => ChangeList} changes
 * @property {() => Array<{id: number, caption: string,
 *   boxes: Array<{name: string, text: string, picture: number}>}>} snapshot
 * @property {() => void} delete
 */

/**
 * The compiled program's module: the Program class and the functions beside it.
 * @typedef {object} ProgramModule
 * @property {new () => Program} Program
 * @property {(picture: number) => {width: number, height: number}} pictureSize
 * @property {(picture: number) => Uint32Array} picturePixels
 * @property {() => number} pictureCount
 * @property {() => number} memoryBytes
 * @property {(text: string) => string} spokenForm
 * @property {(text: string) => Array<{base: string, reading: string}>} furigana
 */

export {};
