// The page in WebKitGTK (MiniBrowser under WebKitWebDriver, on an Xvfb of its own): the main
// paths, crispness, clicks that change the screen, and the support panel reading aloud.
import { engineTests } from '../support/engine-checks.mjs';
import { startWebKit } from '../support/engines.mjs';

engineTests(startWebKit, { only: ['paths', 'crisp', 'gestures', 'support'] });
