// The page around the program, put together: the stage with the menu on it at once, the
// support panel beside it (its view and its presenter, which inverts the stage and fits it again
// as the panel opens and closes), the clock, input, and the driver that runs the program once it
// has loaded. The menu is on the stage before the program has loaded: written into the page when it
// was built (tools/static_view.mjs), and taken over as the menu's view while the program loads.
//
// window.toushiki is a small hook for tests and benchmarks:
//   ready          a promise that settles once the menu is on the stage
//   picturesReady  a promise that settles once every picture can be shown at once
//   prepared       a promise that settles once each lesson's first press is prepared (prepare.js)
//   setClock(now)  replaces the clock (a function returning milliseconds); timers and phases then
//                  move only when pump() is called
//   pump()         handles whatever the clock says is due, at once
//   snapshot()     the open screens as the core holds them: caption and each box's text and picture
//   memoryBytes()  the program's WebAssembly memory
//   spokenForm(t)  the core's spoken form of a text, as the support panel reads it
//   phaseLog       [phase, due ms, shown ms] of the phases shown lately, the due time as the core
//                  gives it
import { Announcer } from './announcer.js';
import { Clock } from './clock.js';
import { constants } from './constants.js';
import { ProgramDriver } from './driver.js';
import { fitStage } from './fit.js';
import { ReadablePalette } from './palette.js';
import { attachInput } from './input.js';
import { loadProgram } from './loader.js';
import { hostedSite } from './site.js';
import { SupportSettings } from './settings.js';
import { SPEECH_RATES, SpeechOutput } from './speech.js';
import { $, fullscreenButton, Stage } from './stage.js';
import { nextTask } from './tasks.js';
import { JAPANESE_ONLY, SUPPORT_SCHEMES, SupportView } from './support.js';
import { SupportPresenter } from './support-presenter.js';
import { TabPolicy } from './tab-order.js';

/** @typedef {import('./wire.js').Description} Description */

function noWebAssembly() {
  $('frame').hidden = true;
  $('nowasm').hidden = false;
}

/**
 * The menu as the program describes it at start, written into the page when it was built.
 * @returns {{id: number, description: Description} | null}
 */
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

async function boot() {
  const hook = {};
  const site = hostedSite();
  window.toushiki = hook;
  let settle = /** @type {(loaded: boolean) => void} */ (() => {});
  hook.ready = new Promise((resolve) => {
    settle = resolve;
  });
  fullscreenButton();
  if (typeof WebAssembly !== 'object') {
    noWebAssembly();
    settle(false);
    return;
  }
  const clock = new Clock();
  const stageElement = $('stage');
  const { languages, japanese } = constants();
  const settings = new SupportSettings({
    rate: Object.keys(SPEECH_RATES),
    scheme: Object.keys(SUPPORT_SCHEMES),
    language: [JAPANESE_ONLY, ...languages.map((language) => language.tag)],
  });
  const stage = new Stage(stageElement, clock);
  const tabs = new TabPolicy(
    () => stage.top(),
    () => document.getElementById('support'),
    () => settings.values.buttonsOnly,
  );
  const palette = new ReadablePalette(stageElement);
  /** @type {import('./support-presenter.js').PanelEffects} */
  const panelEffects = {
    invertStage: (offered, inverted) => stage.invert(offered, inverted),
    moved: () => {
      fitStage();
      tabs.update();
    },
    // Until the program's driver is there, the settings apply at its first change list.
    settingsChanged: () => {},
  };
  const panel = new SupportView(/** @type {HTMLButtonElement} */ ($('support-toggle')), languages, japanese);
  const support = new SupportPresenter(panel, settings, new SpeechOutput(japanese), languages, panelEffects);
  // The menu the page shows takes the focus in a task of its own: its style and layout come then.
  await nextTask();
  stage.showBuiltMenu(builtMenu());
  const run = new ProgramDriver(stage, clock, support, () => panel.tabStops());
  const announcer = new Announcer($('news'));
  run.onDrawn = (changes) => {
    announcer.say(changes.news);
    tabs.update();
    palette.apply(settings.values.readable);
  };
  // 動きを止める, or the system's own wish for less motion.
  const lessMotion = window.matchMedia?.('(prefers-reduced-motion: reduce)') ?? null;
  clock.still = () => settings.values.still || (lessMotion?.matches ?? false);
  lessMotion?.addEventListener?.('change', () => run.schedule());
  panelEffects.settingsChanged = () => {
    tabs.update();
    palette.apply(settings.values.readable);
    run.schedule();
  };
  window.addEventListener('resize', () => tabs.update());
  tabs.update();
  clock.onWake = () => run.pump();
  attachInput(stageElement, /** @type {HTMLButtonElement} */ ($('restart')), run);
  document.addEventListener('visibilitychange', () => run.pump());
  // The menu is shown and answers before the program loads, each step of that a task of its own.
  await nextTask();
  const module = await loadProgram();
  if (module === null || module === undefined) {
    run.fail();
    noWebAssembly();
    settle(false);
    return;
  }
  await nextTask();
  palette.module = module;
  run.attach(module);
  hook.setClock = (now) => clock.setManual(now);
  hook.picturesReady = run.picturesReady;
  hook.prepared = run.prepared;
  hook.pump = () => run.pump();
  hook.snapshot = () => (run.program === null ? [] : run.program.snapshot());
  hook.memoryBytes = () => module.memoryBytes();
  hook.spokenForm = (text) => module.spokenForm(text);
  hook.phaseLog = clock.phaseLog;
  settle(true);
  if (site !== null) {
    site.install();
  }
}

boot();
