// The page's clock on its own, under Node with a manual time: the screens' timers, the log of the
// phases shown.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { Clock } from '../../web/src/clock.js';

const MENU_TIMER = { name: 'Timer1', intervalMs: 2000 };
const FAST_TIMER = { name: 'Timer2', intervalMs: 300 };

/** A clock on a time the test sets, with the screens' timers started at 0. */
function manualClock(screens) {
  const time = { now: 0 };
  const clock = new Clock();
  clock.setManual(() => time.now);
  for (const [screen, timers] of screens) {
    clock.startTimers(screen, timers);
  }
  return { clock, time };
}

test('timers fire when due, once each however far behind, and stop with their screen', () => {
  const screens = [
    [1, [MENU_TIMER]],
    [2, [MENU_TIMER, FAST_TIMER]],
  ];
  const rows = [
    { name: 'not yet', at: FAST_TIMER.intervalMs - 1, stopped: [], due: [] },
    { name: 'due', at: 2000, stopped: [2], due: [{ screen: 1, timer: 0 }] },
    {
      name: 'far behind, each fires once',
      at: 7000,
      stopped: [],
      due: [
        { screen: 1, timer: 0 },
        { screen: 2, timer: 0 },
        { screen: 2, timer: 1 },
      ],
    },
    { name: 'a screen closed', at: 7000, stopped: [1, 2], due: [] },
  ];
  for (const row of rows) {
    const { clock } = manualClock(screens);
    row.stopped.forEach((screen) => clock.stopTimers(screen));
    assert.deepEqual(clock.dueTimers(row.at), row.due, row.name);
    assert.deepEqual(clock.dueTimers(row.at), [], `${row.name}, asked again`);
  }
  const { clock } = manualClock([[1, [MENU_TIMER]]]);
  clock.dueTimers(7000);
  assert.deepEqual(clock.dueTimers(7999), []);
  assert.deepEqual(clock.dueTimers(8000), [{ screen: 1, timer: 0 }], 'the next firing keeps the beat');
});

test('a manual clock keeps the timers at their distance from now', () => {
  const clock = new Clock();
  const real = clock.now();
  clock.startTimers(1, [MENU_TIMER]);
  clock.setManual(() => 0);
  assert.equal(clock.manual, true);
  const due = clock.timers.get(1).dues[0];
  assert.ok(due > MENU_TIMER.intervalMs - 1000 && due <= MENU_TIMER.intervalMs, `${due} after ${real}`);
});

test('the phase log keeps each phase shown once, with the due time the program gave', () => {
  const { clock, time } = manualClock([]);
  const shown = [
    [0, { shown: 0, due: 0 }],
    [10, { shown: 0, due: 0 }],
    [503, { shown: 1, due: 500 }],
    [503, null],
    [1700, { shown: 3, due: 1500 }],
    // Phases that waiting input starts count from their own start.
    [2100, { shown: 0, due: 2100 }],
  ];
  for (const [at, phase] of shown) {
    time.now = at;
    clock.logPhase(phase);
  }
  assert.deepEqual(clock.phaseLog, [
    [0, 0, 0],
    [1, 500, 503],
    [3, 1500, 1700],
    [0, 2100, 2100],
  ]);
});

test('the phase log keeps the latest phases only', () => {
  const { clock } = manualClock([]);
  const phases = 100;
  for (let phase = 0; phase < phases; phase += 1) {
    clock.logPhase({ shown: phase, due: phase });
  }
  assert.ok(clock.phaseLog.length < phases);
  assert.deepEqual(clock.phaseLog.at(-1), [phases - 1, phases - 1, 0]);
  assert.equal(clock.phaseLog[0][0], phases - clock.phaseLog.length);
});
