// Counting the page's calls from JS into the program (WebAssembly): each call of a method of the
// program's Program or of one of the functions it exports. Nothing of the page is changed for
// this: the bindings are wrapped as they come.

/**
 * Runs in the page before its own script (openProgram's beforeLoad): whatever object gets a
 * Program first is the program's module, caught there so that its bindings can be wrapped once
 * they are all in place.
 */
export function catchModule() {
  const calls = { module: null, counting: false, counts: {}, log: [] };
  window.programCalls = calls;
  Object.defineProperty(Object.prototype, 'Program', {
    configurable: true,
    set(value) {
      Object.defineProperty(this, 'Program', { value, writable: true, configurable: true, enumerable: true });
      calls.module ??= this;
    },
  });
}

/** Wraps every method of Program and every function the program exports, once it has loaded. */
export async function countCalls(page) {
  await page.evaluate(() => {
    const calls = window.programCalls;
    const wrap = (owner, name) => {
      const original = owner[name];
      owner[name] = function counted(...args) {
        if (calls.counting) {
          calls.counts[name] = (calls.counts[name] ?? 0) + 1;
          calls.log.push([name, ...args.filter((a) => typeof a === 'number')]);
        }
        return original.apply(this, args);
      };
    };
    const methods = calls.module.Program.prototype;
    for (const name of Object.getOwnPropertyNames(methods)) {
      if (name !== 'constructor' && typeof methods[name] === 'function') {
        wrap(methods, name);
      }
    }
    // Embind's functions are the module's functions that know their count of arguments.
    for (const name of Object.keys(calls.module)) {
      const value = calls.module[name];
      if (typeof value === 'function' && value.argCount !== undefined && name !== 'Program') {
        wrap(calls.module, name);
      }
    }
  });
}

/**
 * The calls made by `action` and until the end of the first frame painted after it: how many,
 * how many of each name, and each call with its numbers (levels, indexes, times) in order.
 * @returns {Promise<{calls: number, byName: Record<string, number>,
 *   log: Array<[string, ...number[]]>}>}
 */
export async function callsOf(page, action) {
  await page.evaluate(() => {
    window.programCalls.counts = {};
    window.programCalls.log = [];
    window.programCalls.counting = true;
  });
  await action();
  await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => setTimeout(done))));
  return page.evaluate(() => {
    const calls = window.programCalls;
    calls.counting = false;
    const byName = calls.counts;
    return { calls: Object.values(byName).reduce((a, b) => a + b, 0), byName, log: calls.log };
  });
}
