// Long work split into tasks of their own: between them, a press that has come and a frame that
// is due are handled, so that no single task holds the main thread long.

// How long work that waits for an idle moment waits at most.
const IDLE_WAIT_LIMIT_MS = 1000;

/** Settles in a task of its own, as soon as the browser has handled what waits before it. */
export function nextTask() {
  const scheduler = /** @type {any} */ (globalThis).scheduler;
  if (typeof scheduler?.yield === 'function') {
    return scheduler.yield();
  }
  return new Promise((resolve) => {
    setTimeout(resolve, 0);
  });
}

/**
 * Settles in a moment when the page has nothing else to do, or after IDLE_WAIT_LIMIT_MS at most:
 * for work that may wait, which should not delay a timer or a frame that is due.
 * @returns {Promise<void>}
 */
export function idleTask() {
  return new Promise((resolve) => {
    if (typeof requestIdleCallback === 'function') {
      requestIdleCallback(() => resolve(), { timeout: IDLE_WAIT_LIMIT_MS });
    } else {
      setTimeout(resolve, IDLE_WAIT_LIMIT_MS);
    }
  });
}
