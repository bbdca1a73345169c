// What the page and the program (web/bindings.cpp) hand each other, written down once for the
// modules to name and for tsc --checkJs to hold them to. Places and sizes are in twips, colours
// 0xAARRGGBB, times in the page's milliseconds. Types only: nothing here runs, and the page's
// script is assembled without it.
//
// The page draws what the program says changed: after each input (click, key, tick, advance) it
// takes changes(), gives each screen opened a view built from describe(id) with every box
// painted, removes the screens closed, and repaints only the boxes listed, each from
// boxState(id, box); the support panel shows the messages(id, language) of the screen on top, in
// the languages() the core translates them into. Screens are
// named by their id, a number no other screen of the run has; screens open on top, in the order
// listed. A screen that is no longer open is described as null and takes no input.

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
 * A box: `announced` if screen readers announce its changes.
 * @typedef {{name: string, place: Place, font: Font, back: number, border: number,
 *   innerWidth: number, innerHeight: number, announced: boolean}} BoxDescription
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
 * One screen, as describe(id) gives it. `stacking` holds each container's controls topmost
 * first, by container: "-1" the window, a box's index for the controls inside that box.
 * `cancelButton` is -1 where the screen has none. `tabStops` is the tab order without the
 * controls no one can see (outside the visible stage, or wholly under another control): where
 * Tab may land.
 * @typedef {{caption: string, back: number, buttons: ButtonDescription[],
 *   labels: LabelDescription[], boxes: BoxDescription[], shapes: ShapeDescription[],
 *   stacking: Record<string, ControlRef[]>, tabOrder: ControlRef[], tabStops: ControlRef[],
 *   focusAtOpen: ControlRef,
 *   cancelButton: number, timers: TimerDescription[], groups: GroupDescription[]}} Description
 */

/**
 * A run of text in a box, at (x, y) inside it, on line `row` of the box's text.
 * @typedef {{text: string, x: number, y: number, rgb: number, pixels: number, bold: boolean,
 *   row: number}} TextRun
 */

/**
 * What a box shows, as boxState(id, box) gives it: its picture (0 for none), its text line by
 * line, the runs that draw that text, and its picture in words, its text alternative ("" for
 * none).
 * @typedef {{picture: number, text: string, runs: TextRun[], description: string}} BoxState
 */

/**
 * A message whose lines an input changed, and the first of its lines that is new: those before
 * it were shown before, as they are now.
 * @typedef {{key: string, firstNew: number}} MessageChange
 */

/**
 * The boxes of one open screen whose contents changed, and the messages that changed with them.
 * @typedef {{screen: number, boxes: number[], messages: MessageChange[]}} ScreenContents
 */

/**
 * A text as the support panel shows and reads it: as shown, its spoken form (in kana for
 * Japanese, for a voice of its language otherwise), and its pieces with the readings of their
 * kanji ("" for a piece without kanji; the bases joined give the text).
 * @typedef {{text: string, spoken: string, furigana: Array<{base: string, reading: string}>}} Words
 */

/**
 * A line of a message, and its translation into the language asked for: null where none was
 * asked for, for a line that is only an equation or a read-out, and for a line the core lacks.
 * @typedef {Words & {translation: Words | null}} MessageLine
 */

/**
 * A language the core translates messages into, as languages() lists them: its BCP 47 tag, its
 * name in itself, the tags of the voices that read it, best first (a voice whose tag is one of
 * them, or begins with one and "-"), and what the panel says where the device has none of them,
 * in Japanese and in the language ("" for やさしい日本語, which the Japanese voice reads).
 * @typedef {{tag: string, name: string, voices: string[], noVoiceJapanese: string,
 *   noVoice: string}} Language
 */

/**
 * One of a screen's messages, as messages(id, language) gives them in reading order: its key (the
 * name of its box, or of its boxes' control array) and its lines, each with its translation into
 * the language a tag names ("" for none).
 * @typedef {{key: string, lines: MessageLine[]}} Message
 */

/**
 * What the input since the last call changed, as changes() gives it. `opened` is bottom first,
 * `closed` top first; a screen that opened and closed in between is in neither. `contents` names
 * screens that were open before. `nextDue` is when advance() is due, Infinity while no phases
 * play; `phase` is the phase shown and when it was due, null while none plays. `ended`: every
 * screen has closed. `news`: what a screen reader announces of it, in reading order, each line
 * as shown and as spoken (the name of each screen opened, then each changed message's new lines).
 * @typedef {{opened: number[], closed: number[], contents: ScreenContents[], nextDue: number,
 *   phase: {shown: number, due: number} | null, ended: boolean,
 *   news: Array<{text: string, spoken: string}>}} ChangeList
 */

/** An embind enum's member: its number is `value`. @typedef {{value: number}} EnumMember */

/**
 * An embind enum: each member by its name, and `values` by their numbers.
 * @template {string} Names
 * @typedef {{[K in Names]: EnumMember} & {values: Record<number, EnumMember>}} Enum
 */

/**
 * One run of the program (embind class Program).
 * @typedef {object} Program
 * @property {(id: number) => Description | null} describe
 * @property {(id: number, box: number) => BoxState | null} boxState
 * @property {(id: number, language: string) => Message[] | null} messages
 * @property {(id: number, button: number, nowMs: number) => void} click
 * @property {(id: number, key: EnumMember, nowMs: number) => void} key
 * @property {(id: number, timer: number, nowMs: number) => void} tick
 * @property {(id: number) => void} close
 * @property {(nowMs: number) => void} advance
 * @property {() => ChangeList} changes
 * @property {() => Array<{id: number, caption: string,
 *   boxes: Array<{name: string, text: string, picture: number}>}>} snapshot
 * @property {() => void} delete
 */

/**
 * The compiled program's module: the Program class, the functions, values and enums beside it.
 * @typedef {object} ProgramModule
 * @property {new () => Program} Program
 * @property {(picture: number) => {width: number, height: number}} pictureSize
 * @property {(picture: number) => Uint32Array} picturePixels
 * @property {() => number} pictureCount
 * @property {() => number} iconPicture
 * @property {() => Place} iconArea
 * @property {number} iconCornerShare
 * @property {() => number} memoryBytes
 * @property {(text: string) => string} spokenForm
 * @property {(rgb: number, text: boolean) => number} readableColour 見やすい色: a stage colour
 *   (0xRRGGBB) as the readable palette draws it as a text (true) or a background
 * @property {() => Language[]} languages
 * @property {number} twipsPerPixel
 * @property {number} onWindow
 * @property {number} clientWidthPixels
 * @property {number} clientHeightPixels
 * @property {number} cornerRadiusShare
 * @property {Enum<'Button' | 'Label' | 'Box' | 'Shape'>} ControlKind
 * @property {Enum<'Gothic' | 'RoundGothic' | 'Default'>} Face
 * @property {Enum<'None' | 'Sunken' | 'Single'>} Border
 * @property {Enum<'Escape'>} Key
 */

export {};
