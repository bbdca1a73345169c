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

// Each record is written as a list of its properties, one a line, as the program gives them:
// tests/web/wire.test.mjs compares every record the built program returns with these lists,
// key by key. A property's type is a primitive, a record's name, `T[]`, `T | null`,
// `Record<string, T>` or a tuple.

/**
 * A place and size in twips.
 * @typedef {object} Place
 * @property {number} left
 * @property {number} top
 * @property {number} width
 * @property {number} height
 */

/**
 * A control's font: the face by its number in Face, and the size it is drawn at in pixels
 * besides its points.
 * @typedef {object} Font
 * @property {number} face
 * @property {number} points
 * @property {number} pixels
 * @property {boolean} bold
 */

/** A control of a screen: [kind, index among the controls of that kind]. @typedef {[number, number]} ControlRef */

/**
 * A button; `lines` is its caption as it is drawn, broken where it is too wide for the button.
 * @typedef {object} ButtonDescription
 * @property {string} name
 * @property {string} caption
 * @property {string[]} lines
 * @property {Place} place
 * @property {Font} font
 */

/**
 * A label; `lines` is its caption as it is drawn, wrapped inside the label's width.
 * @typedef {object} LabelDescription
 * @property {string} name
 * @property {string} caption
 * @property {string[]} lines
 * @property {Place} place
 * @property {Font} font
 * @property {number} back
 * @property {number} fore
 * @property {boolean} bordered a single one-pixel border, or none
 */

/**
 * A box.
 * @typedef {object} BoxDescription
 * @property {string} name
 * @property {Place} place
 * @property {Font} font
 * @property {number} back
 * @property {number} borderStyle its border by its number in Border
 * @property {number} innerWidth
 * @property {number} innerHeight
 * @property {boolean} announced screen readers announce its changes
 */

/**
 * A filled rectangle, its border always drawn.
 * @typedef {object} ShapeDescription
 * @property {string} name
 * @property {Place} place
 * @property {boolean} rounded
 * @property {number} fill
 * @property {number} borderColour
 * @property {number} borderWidth in pixels
 */

/**
 * @typedef {object} TimerDescription
 * @property {string} name
 * @property {number} intervalMs
 */

/**
 * Controls that screen readers meet as one group, named by the texts of the controls in
 * `namedBy`, in order: a label's caption, a box's text.
 * @typedef {object} GroupDescription
 * @property {ControlRef[]} members
 * @property {ControlRef[]} namedBy
 */

/**
 * One screen, as describe(id) gives it. `stacking` holds each container's controls topmost
 * first, by container: "-1" the window, a box's index for the controls inside that box.
 * `cancelButton` is -1 where the screen has none. `tabStops` is the tab order without the
 * controls no one can see (outside the visible stage, or wholly under another control): where
 * Tab may land. `keypads` are the sets of buttons, each in its order, within which the arrow keys
 * move the focus.
 * @typedef {object} Description
 * @property {string} caption
 * @property {number} back
 * @property {ButtonDescription[]} buttons
 * @property {LabelDescription[]} labels
 * @property {BoxDescription[]} boxes
 * @property {ShapeDescription[]} shapes
 * @property {Record<string, ControlRef[]>} stacking
 * @property {ControlRef[]} tabOrder
 * @property {ControlRef[]} tabStops
 * @property {ControlRef} focusAtOpen
 * @property {number} cancelButton
 * @property {TimerDescription[]} timers
 * @property {GroupDescription[]} groups
 * @property {ControlRef[][]} keypads
 */

/**
 * A run of text in a box, at (x, y) inside it, on line `row` of the box's text.
 * @typedef {object} TextRun
 * @property {string} text
 * @property {number} x
 * @property {number} y
 * @property {number} rgb
 * @property {number} pixels
 * @property {boolean} bold
 * @property {number} row
 */

/**
 * What a box shows, as boxState(id, box) gives it: its picture (0 for none), its text line by
 * line, the runs that draw that text, and its picture in words, its text alternative ("" for
 * none).
 * @typedef {object} BoxState
 * @property {number} picture
 * @property {string} text
 * @property {string} description
 * @property {TextRun[]} runs
 */

/**
 * A message whose lines an input changed, and the first of its lines that is new: those before
 * it were shown before, as they are now.
 * @typedef {object} MessageChange
 * @property {string} key
 * @property {number} firstNew
 */

/**
 * The boxes of one open screen whose contents changed, and the messages that changed with them.
 * @typedef {object} ScreenContents
 * @property {number} screen
 * @property {number[]} boxes
 * @property {MessageChange[]} messages
 */

/**
 * The timed phase shown, and when it was due.
 * @typedef {object} Phase
 * @property {number} shown
 * @property {number} due
 */

/**
 * A piece of a text, with the reading of its kanji in hiragana ("" for a piece without kanji).
 * @typedef {object} FuriganaPiece
 * @property {string} base
 * @property {string} reading
 */

/**
 * A text as the support panel shows and reads it: as shown, its spoken form (in kana for
 * Japanese, for a voice of its language otherwise), and its pieces with the readings of their
 * kanji (the bases joined give the text).
 * @typedef {object} Words
 * @property {string} text
 * @property {string} spoken
 * @property {FuriganaPiece[]} furigana
 */

/**
 * A line of a message, whether it is a text or only an equation, terms or a read-out (which a
 * class reads the same in every language), and its translation into the language asked for: null
 * where none was asked for and for an equation; for a text, null only where the core's PO files
 * lack it, which its tests name.
 * @typedef {object} MessageLine
 * @property {string} text
 * @property {string} spoken
 * @property {FuriganaPiece[]} furigana
 * @property {'text' | 'equation'} kind
 * @property {Words | null} translation
 */

/**
 * A button's caption (a keypad key as the sentence its keypad reads around it) or a screen's
 * name, with its translation into the language asked for, null where none was asked for.
 * @typedef {object} Caption
 * @property {string} text
 * @property {string} spoken
 * @property {FuriganaPiece[]} furigana
 * @property {Words | null} translation
 */

/**
 * A language the core translates messages into, as languages() lists them: its BCP 47 tag, its
 * name in itself, the tags of the voices that read it, best first (a voice whose tag is one of
 * them, or begins with one and "-"), and what the panel says where the device has none of them,
 * in Japanese and in the language ("" for やさしい日本語, which the Japanese voice reads).
 * @typedef {object} Language
 * @property {string} tag
 * @property {string} name
 * @property {string[]} voices
 * @property {string} noVoiceJapanese
 * @property {string} noVoice
 */

/**
 * Japanese as the panel reads it, as japanese() gives it: the tags of the voices that read it,
 * best first (as a Language's), and what the panel says where the device has none of them.
 * @typedef {{voices: string[], noVoice: string}} SpokenJapanese
 */

/**
 * One of a screen's messages, as messages(id, language) gives them in reading order: its key (the
 * name of its box, or of its boxes' control array) and its lines, each with its translation into
 * the language a tag names ("" for none).
 * @typedef {object} Message
 * @property {string} key
 * @property {MessageLine[]} lines
 */

/**
 * What the input since the last call changed, as changes() gives it. `opened` is bottom first,
 * `closed` top first; a screen that opened and closed in between is in neither. `contents` names
 * screens that were open before. `nextDue` is when advance() is due, Infinity while no phases
 * play; `phase` is null while none plays. `ended`: every screen has closed. `news`: what a screen
 * reader announces of it, in reading order (the name of each screen opened, then each changed
 * message's new lines).
 * @typedef {object} ChangeList
 * @property {number[]} opened
 * @property {number[]} closed
 * @property {ScreenContents[]} contents
 * @property {number} nextDue
 * @property {Phase | null} phase
 * @property {boolean} ended
 * @property {NewsLine[]} news
 */

/**
 * A line a screen reader announces, as shown and as spoken.
 * @typedef {object} NewsLine
 * @property {string} text
 * @property {string} spoken
 */

/**
 * A box of an open screen as snapshot() gives it.
 * @typedef {object} SnapshotBox
 * @property {string} name
 * @property {string} text
 * @property {number} picture
 */

/**
 * An open screen as snapshot() gives it, bottom first.
 * @typedef {object} SnapshotScreen
 * @property {number} id
 * @property {string} caption
 * @property {SnapshotBox[]} boxes
 */

/**
 * A picture's size in pixels.
 * @typedef {object} PictureSize
 * @property {number} width
 * @property {number} height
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
 * @property {(id: number, language: string) => Caption[] | null} buttonCaptions
 * @property {(id: number, language: string) => Caption | null} screenName
 * @property {(id: number, button: number, nowMs: number) => void} click
 * @property {(id: number, key: EnumMember, nowMs: number) => void} key
 * @property {(id: number, timer: number, nowMs: number) => void} tick
 * @property {(id: number) => void} close
 * @property {(nowMs: number) => void} advance
 * @property {() => ChangeList} changes
 * @property {() => SnapshotScreen[]} snapshot
 * @property {() => void} delete
 */

/**
 * The compiled program's module: the Program class, the functions, values and enums beside it.
 * @typedef {object} ProgramModule
 * @property {new () => Program} Program
 * @property {(picture: number) => PictureSize} pictureSize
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
 * @property {() => SpokenJapanese} japanese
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
