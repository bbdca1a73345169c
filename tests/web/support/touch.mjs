// Fingers and the mouse as the Chrome DevTools Protocol sends them, several fingers at once if
// need be. Every event carries a time that the test moves on with pause(), so that a double tap,
// or a tap well after it, needs no real waiting.

// How long a finger or a mouse button stays down in a tap or a click.
const TAP_MS = 60;
const TAPPING_FINGER = 0;

/** @param {import('playwright-core').Page} page  opened with hasTouch */
export async function fingersAndMouse(page) {
  const cdp = await page.context().newCDPSession(page);
  await page.evaluate(() => {
    window.clicksSeen = 0;
    window.addEventListener('click', () => {
      window.clicksSeen += 1;
    }, true);
  });
  // Seconds, as the protocol counts them.
  let now = Date.now() / 1000;
  /** @type {Map<number, {x: number, y: number}>} */
  const fingers = new Map();

  const send = (type, points) =>
    cdp.send('Input.dispatchTouchEvent', {
      type,
      timestamp: now,
      touchPoints: points.map(([id, { x, y }]) => ({ id, x, y })),
    });
  const mouse = (type, { x, y }, clickCount) =>
    cdp.send('Input.dispatchMouseEvent', {
      type,
      x,
      y,
      button: type === 'mouseMoved' ? 'none' : 'left',
      buttons: type === 'mousePressed' ? 1 : 0,
      clickCount,
      timestamp: now,
    });
  const clicksSeen = () => page.evaluate(() => window.clicksSeen);
  // The browser sends a tap's click once the tap is over: wait until it has come.
  const clickAfter = async (before, action) => {
    await action();
    await page.waitForFunction((n) => window.clicksSeen > n, before, { polling: 10 });
  };

  const input = {
    pause(ms) {
      now += ms / 1000;
    },
    async down(finger, at) {
      fingers.set(finger, at);
      await send('touchStart', [[finger, at]]);
    },
    async move(finger, at) {
      fingers.set(finger, at);
      await send('touchMove', [[finger, at]]);
    },
    async up(finger) {
      const at = fingers.get(finger);
      fingers.delete(finger);
      await send('touchEnd', [[finger, at]]);
    },
    /** The system takes every finger over: a swipe from the screen's edge. */
    async cancel() {
      fingers.clear();
      await send('touchCancel', []);
    },
    /** One finger down and up, with the click that the browser sends after it. */
    async tap(at) {
      await clickAfter(await clicksSeen(), async () => {
        await input.down(TAPPING_FINGER, at);
        input.pause(TAP_MS);
        await input.up(TAPPING_FINGER);
      });
    },
    // A mouse's click comes with its release.
    async click(at, clickCount = 1) {
      await mouse('mouseMoved', at, 0);
      await mouse('mousePressed', at, clickCount);
      input.pause(TAP_MS);
      await mouse('mouseReleased', at, clickCount);
    },
    async mouseDown(at) {
      await mouse('mouseMoved', at, 0);
      await mouse('mousePressed', at, 1);
    },
    async mouseUp(at) {
      await mouse('mouseReleased', at, 1);
    },
  };
  return input;
}
