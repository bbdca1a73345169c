// The page in Firefox (Debian's firefox-esr, driven over WebDriver BiDi), with touch events on:
// the main paths, crispness at device scales 1 and 2, clicks and taps that change the screen, and
// the support panel reading aloud.
import { engineTests } from '../support/engine-checks.mjs';
import { startFirefox } from '../support/engines.mjs';

engineTests(startFirefox, { only: ['paths', 'crisp', 'gestures', 'touch', 'support'], deviceScales: [1, 2] });
