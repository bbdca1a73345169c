// The program: WebAssembly embedded in the page, compressed (zlib) and in base64, and started by
// the loader the compiler writes (createToushiki, which the page puts in the same script).
import { constantsOf, useConstants } from './constants.js';
import { measureText } from './fonts.js';
import { inflate } from './inflate.js';
import { nextTask } from './tasks.js';

// The two bytes of a zlib header, before the raw DEFLATE data.
const ZLIB_HEADER_BYTES = 2;

function embeddedBytes() {
  const decoded = atob(document.getElementById('program')?.textContent ?? '');
  const bytes = new Uint8Array(decoded.length);
  for (let i = 0; i < decoded.length; i += 1) {
    bytes[i] = decoded.charCodeAt(i);
  }
  return bytes;
}

/** @returns {Promise<Uint8Array>} the program's WebAssembly */
async function programBytes() {
  await nextTask();
  const compressed = embeddedBytes();
  if (typeof DecompressionStream === 'function') {
    const stream = new Blob([compressed]).stream().pipeThrough(new DecompressionStream('deflate'));
    return new Uint8Array(await new Response(stream).arrayBuffer());
  }
  return inflate(compressed.subarray(ZLIB_HEADER_BYTES));
}

/** Compiled on the main thread, which takes a few milliseconds; in the background where a
 * browser refuses to compile that much there. Compiling and starting it are tasks of their own. */
async function instantiate(bytes, imports) {
  let compiled;
  await nextTask();
  try {
    compiled = new WebAssembly.Module(bytes);
  } catch {
    return WebAssembly.instantiate(bytes, imports);
  }
  await nextTask();
  return { instance: new WebAssembly.Instance(compiled, imports), module: compiled };
}

/**
 * The running program's module, or null where it cannot run.
 * @returns {Promise<import('./wire.js').ProgramModule | null>}
 */
export function loadProgram() {
  if (typeof WebAssembly !== 'object' || typeof createToushiki !== 'function') {
    return Promise.resolve(null);
  }
  return new Promise((settle) => {
    createToushiki({
      instantiateWasm(imports, receive) {
        programBytes()
          .then((bytes) => instantiate(bytes, imports))
          .then(
            (result) => receive(result.instance, result.module),
            () => settle(null),
          );
        return {};
      },
      measureText,
    })
      .then((module) => {
        // The same values as the page was written with; from now on they come from the program.
        useConstants(constantsOf(module));
        return module;
      })
      .then(settle, () => settle(null));
  });
}
