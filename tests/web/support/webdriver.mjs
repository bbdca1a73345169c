// WebKitGTK under test: its own Xvfb, WebKitWebDriver, and MiniBrowser in automation mode as the
// browser, spoken to over WebDriver's HTTP protocol. Every process started here is ended by close().
import { spawn } from 'node:child_process';
import { createServer } from 'node:net';

const MINIBROWSER = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
// Room for a 1920 x 1080 page with the window's tool bar above it, the window at the top left.
// The screen's pointer rests in its middle, beyond the window's right edge, where no window that
// grows comes under it and hovers over what lies there.
const SCREEN = '4096x1600x24';
const START_POLL_MS = 50;
const START_LIMIT_MS = 20000;
// Escape as WebDriver's key actions name it.
const KEY_ESCAPE = '\uE00C';

export function freePort() {
  return new Promise((resolve, reject) => {
    const server = createServer();
    server.on('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

const wait = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

/** Starts Xvfb on a free display, which it names through a pipe once it is ready. */
async function startXvfb() {
  const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', SCREEN, '-nolisten', 'tcp'], {
    stdio: ['ignore', 'ignore', 'ignore', 'pipe'],
  });
  const display = await new Promise((resolve, reject) => {
    let text = '';
    xvfb.on('error', reject);
    xvfb.on('exit', (code) => reject(new Error(`Xvfb ended (${code})`)));
    xvfb.stdio[3].on('data', (chunk) => {
      text += chunk;
      if (text.includes('\n')) {
        resolve(`:${text.trim()}`);
      }
    });
  });
  return { xvfb, display };
}

class WebDriverError extends Error {}

/**
 * A WebKit session: `call` sends one WebDriver command. `env` adds to the browser's environment
 * (GDK_SCALE=2 gives a device scale of 2).
 */
export async function startWebKit({ env = {} } = {}) {
  const processes = [];
  const stop = () => {
    for (const child of processes.reverse()) {
      child.kill();
    }
  };
  try {
    const { xvfb, display } = await startXvfb();
    processes.push(xvfb);
    const port = await freePort();
    const driver = spawn('WebKitWebDriver', [`--port=${port}`, '--host=127.0.0.1'], {
      env: { ...process.env, ...env, DISPLAY: display },
      stdio: 'ignore',
    });
    processes.push(driver);
    const base = `http://127.0.0.1:${port}`;
    const send = async (method, path, body) => {
      const response = await fetch(base + path, {
        method,
        headers: { 'content-type': 'application/json; charset=utf-8' },
        body: body === undefined ? undefined : JSON.stringify(body),
      });
      const { value } = await response.json();
      if (!response.ok) {
        throw new WebDriverError(`${method} ${path}: ${value?.error} ${value?.message}`);
      }
      return value;
    };
    for (let waited = 0; ; waited += START_POLL_MS) {
      try {
        await send('GET', '/status');
        break;
      } catch (error) {
        if (waited > START_LIMIT_MS) {
          throw error;
        }
        await wait(START_POLL_MS);
      }
    }
    const { sessionId } = await send('POST', '/session', {
      capabilities: {
        alwaysMatch: {
          browserName: 'MiniBrowser',
          'webkitgtk:browserOptions': { binary: MINIBROWSER, args: ['--automation'] },
        },
      },
    });
    const session = `/session/${sessionId}`;
    return {
      call: (method, path, body) => send(method, session + path, body),
      async close() {
        try {
          await send('DELETE', session);
        } finally {
          stop();
        }
      },
    };
  } catch (error) {
    stop();
    throw error;
  }
}

/** Runs a function (with one argument) or an expression in the page, awaiting a promise. */
export async function evaluate(session, what, arg) {
  const source = typeof what === 'function' ? `(${what})` : `(() => (${what}))`;
  const result = await session.call('POST', '/execute/async', {
    script: `const [source, arg, done] = arguments;
      Promise.resolve().then(() => (0, eval)(source)(arg)).then(
        (value) => done({ value: value === undefined ? null : value }),
        (error) => done({ error: String(error && error.stack || error) }));`,
    args: [source, arg === undefined ? null : arg],
  });
  if (result.error !== undefined) {
    throw new Error(`in the page: ${result.error}`);
  }
  return result.value;
}

const pointer = (pointerType, actions) => ({
  actions: [{ type: 'pointer', id: pointerType, parameters: { pointerType }, actions }],
});

/** Presses at a point in the viewport, `count` times in quick succession, as one gesture. */
export async function click(session, x, y, { count = 1, pointerType = 'mouse' } = {}) {
  const steps = [{ type: 'pointerMove', x: Math.round(x), y: Math.round(y), origin: 'viewport', duration: 0 }];
  for (let i = 0; i < count; i += 1) {
    steps.push({ type: 'pointerDown', button: 0 }, { type: 'pointerUp', button: 0 });
  }
  await session.call('POST', '/actions', pointer(pointerType, steps));
  await session.call('DELETE', '/actions');
}

export async function moveMouse(session, x, y) {
  await session.call('POST', '/actions', pointer('mouse', [
    { type: 'pointerMove', x: Math.round(x), y: Math.round(y), origin: 'viewport', duration: 0 },
  ]));
  await session.call('DELETE', '/actions');
}

export async function pressEscape(session) {
  await session.call('POST', '/actions', {
    actions: [{ type: 'key', id: 'keyboard', actions: [
      { type: 'keyDown', value: KEY_ESCAPE }, { type: 'keyUp', value: KEY_ESCAPE },
    ] }],
  });
  await session.call('DELETE', '/actions');
}

// The X server may take a moment to give the window its new size, more on a busy machine: the
// page's size is read until two readings a little apart agree.
const RESIZE_ATTEMPTS = 5;
const RESIZE_SETTLE_MS = 100;
const RESIZE_SETTLE_READINGS = 20;

async function settledInnerSize(session) {
  let last = await evaluate(session, '[window.innerWidth, window.innerHeight]');
  for (let reading = 0; reading < RESIZE_SETTLE_READINGS; reading += 1) {
    await new Promise((resolve) => setTimeout(resolve, RESIZE_SETTLE_MS));
    const now = await evaluate(session, '[window.innerWidth, window.innerHeight]');
    if (now[0] === last[0] && now[1] === last[1]) {
      return now;
    }
    last = now;
  }
  return last;
}

/** The window sized so that the page inside measures width x height. */
export async function setViewport(session, width, height) {
  let outer = { width, height };
  let inner = [0, 0];
  for (let attempt = 0; attempt < RESIZE_ATTEMPTS; attempt += 1) {
    await session.call('POST', '/window/rect', { x: 0, y: 0, ...outer });
    inner = await settledInnerSize(session);
    if (inner[0] === width && inner[1] === height) {
      return;
    }
    outer = { width: outer.width + width - inner[0], height: outer.height + height - inner[1] };
  }
  throw new Error(`the page cannot be made ${width} x ${height}: it stays ${inner[0]} x ${inner[1]}`);
}

export async function screenshot(session) {
  return Buffer.from(await session.call('GET', '/screenshot'), 'base64');
}
