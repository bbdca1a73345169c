// Text and pictures stay crisp in Chromium: after a resize the page is as if loaded at the new
// size, and pictures scaled by a fraction keep their own colours, at device scales 1 and 2.
import { engineTests } from './support/engine-checks.mjs';
import { startChromium } from './support/engines.mjs';

engineTests(startChromium, { only: ['crisp'], deviceScales: [1, 2] });
