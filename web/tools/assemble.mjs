// Writes the browser edition: toushiki.html, one file with the compiled program, the page's
// modules and its style inlined, and site/ for hosting, with a manifest, icons drawn from the
// level balance drawing and a service worker, the whole site stamped with its version. The site
// keeps its script and style in files of their own and states its Content-Security-Policy, which
// allows no script or style written into the page.
//
// node assemble.mjs --source WEB_DIR --module toushiki_web.js --wasm toushiki_web.wasm --out DIR
import { createRequire } from 'node:module';
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { constants, deflateSync } from 'node:zlib';

import { constantsOf } from '../src/constants.js';
import { compact } from './compact.mjs';
import { stampSite } from './site_version.mjs';
import { escapeText, staticScreen } from './static_view.mjs';

// The page's modules, each before the modules that import it. (src/wire.js holds only types,
// for the modules' JSDoc and the type check.)
const MODULES = [
  'constants.js',
  'fit.js',
  'fonts.js',
  'inflate.js',
  'tasks.js',
  'loader.js',
  'pictures.js',
  'view.js',
  'prepare.js',
  'palette.js',
  'tab-order.js',
  'input.js',
  'settings.js',
  'speech.js',
  'support.js',
  'support-presenter.js',
  'clock.js',
  'stage.js',
  'site.js',
  'driver.js',
  'announcer.js',
  'main.js',
];
const ICON_SIZES = [32, 180, 192, 512];
const FAVICON_SIZE = 32;
// iOS rounds the home screen's icon itself, and shows black where an icon is transparent.
const APPLE_TOUCH_ICON_SIZE = 180;
const SHORT_NAME = '等式の性質';
// The site's policy: its own files only, WebAssembly compiled from the page's bytes, and the
// pictures the page makes from the program's pixels (README, "Hosting").
const CONTENT_SECURITY_POLICY = [
  "default-src 'self'",
  "script-src 'self' 'wasm-unsafe-eval'",
  "style-src 'self'",
  "img-src 'self' data: blob:",
  "worker-src 'self'",
  "manifest-src 'self'",
].join('; ');
// The site's files that hold the page's style and script.
const SITE_STYLE = 'toushiki.css';
const SITE_FIT = 'fit.js';
const SITE_SCRIPT = 'toushiki.js';
// The manifest's id: the installed app's identity on its server, whatever start_url becomes.
// Browsers read it as a path from the origin.
const APP_ID = 'toushiki';
const THEME_COLOUR = '#1f4e8c';
const BACKGROUND_COLOUR = '#c0c0ff';

function options() {
  const out = {};
  const args = process.argv.slice(2);
  for (let i = 0; i + 1 < args.length; i += 2) {
    out[args[i].replace(/^--/, '')] = args[i + 1];
  }
  for (const name of ['source', 'module', 'wasm', 'out']) {
    if (out[name] === undefined) {
      throw new Error(`assemble.mjs: --${name} is missing`);
    }
  }
  return out;
}

// The modules as one script: imports dropped, since every name now lies in one scope, and that
// scope kept apart from the compiler's loader, which shares the page's module script.
function bundle(sourceDir) {
  const names = new Set();
  const parts = [];
  for (const file of MODULES) {
    const text = readFileSync(join(sourceDir, 'src', file), 'utf8')
      .replace(/^import .*;\n/gm, '')
      .replace(/^export /gm, '');
    for (const [, name] of text.matchAll(/^(?:async )?(?:const|let|class|function) ([A-Za-z_$][\w$]*)/gm)) {
      if (names.has(name)) {
        throw new Error(`assemble.mjs: ${name} is declared by two modules`);
      }
      names.add(name);
    }
    parts.push(`// ${file}\n${text}`);
  }
  return `(() => {\n'use strict';\n${parts.join('\n')}\n})();`;
}

// The fit as a script of its own, run as soon as the stage is read and whenever the window
// changes; the modules run it again when the support panel opens or closes.
function fitScript(sourceDir) {
  const text = readFileSync(join(sourceDir, 'src', 'fit.js'), 'utf8').replace(/^export /gm, '');
  return `(() => {\n${text}\nfitStage();\nwindow.addEventListener('resize', fitStage);\n})();\n`;
}

function inlineScript(text) {
  return text.replace(/<\/script/gi, '<\\/script');
}

function fill(template, slots) {
  let out = template;
  for (const [slot, value] of Object.entries(slots)) {
    out = out.split(slot).join(value);
  }
  return out;
}

// --- Icons: the balance from the level drawing on a rounded white tile. ---

function inRoundedTile(x, y, size, cornerShare) {
  const r = size * cornerShare;
  const cx = Math.min(Math.max(x + 0.5, r), size - r);
  const cy = Math.min(Math.max(y + 0.5, r), size - r);
  return (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= r * r;
}

// picture: the drawing's pixels with the part of it that an icon shows and its tile's corner share,
// as the program gives them (iconSource).
function icon(picture, size, { rounded = true } = {}) {
  const { area } = picture;
  const scale = Math.min(size / area.width, size / area.height);
  const w = Math.round(area.width * scale);
  const h = Math.round(area.height * scale);
  const left = Math.floor((size - w) / 2);
  const top = Math.floor((size - h) / 2);
  const rgba = Buffer.alloc(size * size * 4);
  for (let y = 0; y < size; y += 1) {
    for (let x = 0; x < size; x += 1) {
      const o = (y * size + x) * 4;
      if (rounded && !inRoundedTile(x, y, size, picture.cornerShare)) {
        continue;
      }
      let rgb = [255, 255, 255];
      if (x >= left && x < left + w && y >= top && y < top + h) {
        // Each icon pixel averages the drawing's pixels it covers, or takes the nearest one
        // when it is larger than a drawing pixel.
        const x0 = area.left + ((x - left) * area.width) / w;
        const x1 = area.left + ((x - left + 1) * area.width) / w;
        const y0 = area.top + ((y - top) * area.height) / h;
        const y1 = area.top + ((y - top + 1) * area.height) / h;
        const sum = [0, 0, 0];
        let count = 0;
        for (let sy = Math.floor(y0); sy < Math.max(Math.ceil(y1), Math.floor(y0) + 1); sy += 1) {
          for (let sx = Math.floor(x0); sx < Math.max(Math.ceil(x1), Math.floor(x0) + 1); sx += 1) {
            const p = picture.argb[sy * picture.width + sx];
            sum[0] += (p >>> 16) & 0xff;
            sum[1] += (p >>> 8) & 0xff;
            sum[2] += p & 0xff;
            count += 1;
          }
        }
        rgb = sum.map((v) => Math.round(v / count));
      }
      rgba[o] = rgb[0];
      rgba[o + 1] = rgb[1];
      rgba[o + 2] = rgb[2];
      rgba[o + 3] = 255;
    }
  }
  return png(size, size, rgba);
}

const CRC_TABLE = (() => {
  const table = new Uint32Array(256);
  for (let n = 0; n < 256; n += 1) {
    let c = n;
    for (let k = 0; k < 8; k += 1) {
      c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    }
    table[n] = c >>> 0;
  }
  return table;
})();

function crc32(bytes) {
  let c = 0xffffffff;
  for (const b of bytes) {
    c = CRC_TABLE[(c ^ b) & 0xff] ^ (c >>> 8);
  }
  return (c ^ 0xffffffff) >>> 0;
}

function chunk(type, data) {
  const length = Buffer.alloc(4);
  length.writeUInt32BE(data.length);
  const body = Buffer.concat([Buffer.from(type, 'ascii'), data]);
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(body));
  return Buffer.concat([length, body, crc]);
}

function png(width, height, rgba) {
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header[8] = 8; // bits per channel
  header[9] = 6; // RGBA
  const rows = Buffer.alloc((width * 4 + 1) * height);
  for (let y = 0; y < height; y += 1) {
    rgba.copy(rows, y * (width * 4 + 1) + 1, y * width * 4, (y + 1) * width * 4);
  }
  const signature = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
  return Buffer.concat([
    signature,
    chunk('IHDR', header),
    chunk('IDAT', deflateSync(rows, { level: 9 })),
    chunk('IEND', Buffer.alloc(0)),
  ]);
}

// The drawing the icons are cut from, copied out of the program's memory, with the part of it an
// icon shows and the share of an icon's side that its tile's corners are rounded by.
function iconSource(module) {
  const picture = module.iconPicture();
  const { width, height } = module.pictureSize(picture);
  return {
    width,
    height,
    argb: Uint32Array.from(module.picturePixels(picture)),
    area: module.iconArea(),
    cornerShare: module.iconCornerShare,
  };
}

// The menu as the program describes it when it starts, and the values and enums the page lays
// it out with, for the page to show before the program runs, and the icons' drawing. All are
// asked of the very program the page embeds.
async function fromProgram(modulePath, wasmPath) {
  const createToushiki = createRequire(import.meta.url)(modulePath);
  const bytes = readFileSync(wasmPath);
  const module = await createToushiki({
    instantiateWasm(imports, receive) {
      WebAssembly.instantiate(bytes, imports).then((r) => receive(r.instance, r.module));
      return {};
    },
    measureText() {
      throw new Error('assemble.mjs: the menu is described without measuring any text');
    },
  });
  const program = new module.Program();
  const [id] = program.changes().opened;
  const menu = { id, description: program.describe(id) };
  program.delete();
  return { menu, constants: constantsOf(module), picture: iconSource(module) };
}

// The stage's size for the style, which has no script to read it (src/page.css).
function clientSizeStyle(core) {
  return `:root { --client-width: ${core.clientWidthPixels}px; --client-height: ${core.clientHeightPixels}px; }\n`;
}

// JSON inside a script element: no "</script" and no "<!--".
const scriptJson = (value) => JSON.stringify(value).replace(/</g, '\\u003c');

async function main() {
  const o = options();
  const template = readFileSync(join(o.source, 'page.html'), 'utf8');
  const program = readFileSync(o.module, 'utf8');
  // The program is carried compressed: the page is read faster, and the file is smaller.
  const wasm = deflateSync(readFileSync(o.wasm), { level: constants.Z_BEST_COMPRESSION }).toString('base64');
  // Every byte of the page is read before its first paint, comments included.
  const script = compact(bundle(o.source));
  const { menu, constants: core, picture } = await fromProgram(o.module, o.wasm);
  const menuView = await staticScreen(menu.description, menu.id, core);
  const style =
    clientSizeStyle(core) + readFileSync(join(o.source, 'src', 'page.css'), 'utf8') + menuView.css;
  const fit = compact(fitScript(o.source));
  // The compiler's loader and the page's modules share one module script.
  const moduleScript = `${program}\n${script}`;
  const icons = new Map(
    ICON_SIZES.map((size) => [size, icon(picture, size, { rounded: size !== APPLE_TOUCH_ICON_SIZE })]),
  );

  const favicon = `data:image/png;base64,${icons.get(FAVICON_SIZE).toString('base64')}`;
  // parts: the page's style, the fit and its module script, each as an element of the page.
  const page = (head, htmlAttributes, parts) =>
    fill(template, {
      '<html lang="ja">': `<html lang="ja"${htmlAttributes}>`,
      '<!--HEAD-->': head,
      '<!--POLICY-->': parts.policy,
      '<!--STYLE-->': parts.style,
      '<!--FIT-->': parts.fit,
      '<!--SCRIPT-->': parts.script,
      '/*WASM*/': wasm,
      '/*MENU*/': scriptJson(menu),
      '/*CONSTANTS*/': scriptJson(core),
      '/*CAPTION*/': escapeText(menu.description.caption),
      '/*MENU_VIEW*/': menuView.html,
    });

  mkdirSync(o.out, { recursive: true });
  writeFileSync(
    join(o.out, 'toushiki.html'),
    page(`<link rel="icon" href="${favicon}">`, '', {
      policy: '',
      style: `<style>\n${style}</style>`,
      fit: `<script>\n${inlineScript(fit)}\n</script>`,
      script: `<script type="module">\n${inlineScript(moduleScript)}\n</script>`,
    }),
  );

  const site = join(o.out, 'site');
  mkdirSync(join(site, 'icons'), { recursive: true });
  const iconFiles = [];
  for (const [size, bytes] of icons) {
    const name = `icons/icon-${size}.png`;
    writeFileSync(join(site, name), bytes);
    iconFiles.push({ name, size });
  }
  const head = [
    '<link rel="manifest" href="manifest.webmanifest">',
    `<link rel="icon" href="icons/icon-${FAVICON_SIZE}.png">`,
    `<link rel="apple-touch-icon" href="icons/icon-${APPLE_TOUCH_ICON_SIZE}.png">`,
    `<meta name="theme-color" content="${THEME_COLOUR}">`,
    '<meta name="mobile-web-app-capable" content="yes">',
    '<meta name="apple-mobile-web-app-capable" content="yes">',
    `<meta name="apple-mobile-web-app-title" content="${SHORT_NAME}">`,
  ].join('\n');
  writeFileSync(join(site, SITE_STYLE), style);
  writeFileSync(join(site, SITE_FIT), fit);
  writeFileSync(join(site, SITE_SCRIPT), moduleScript);
  const index = page(head, ' data-site', {
    policy: `<meta http-equiv="Content-Security-Policy" content="${CONTENT_SECURITY_POLICY}">`,
    style: `<link rel="stylesheet" href="${SITE_STYLE}">`,
    fit: `<script src="${SITE_FIT}"></script>`,
    script: `<script type="module" src="${SITE_SCRIPT}"></script>`,
  });
  writeFileSync(join(site, 'index.html'), index);
  const manifest = {
    id: APP_ID,
    name: '等式の性質',
    short_name: SHORT_NAME,
    description: '等式の性質を使って一次方程式の解き方を学ぶ / Lessons on linear equations',
    lang: 'ja',
    start_url: './',
    scope: './',
    display: 'standalone',
    orientation: 'landscape',
    background_color: BACKGROUND_COLOUR,
    theme_color: THEME_COLOUR,
    icons: iconFiles
      .filter(({ size }) => size !== FAVICON_SIZE && size !== APPLE_TOUCH_ICON_SIZE)
      .map(({ name, size }) => ({ src: name, sizes: `${size}x${size}`, type: 'image/png' })),
  };
  writeFileSync(join(site, 'manifest.webmanifest'), `${JSON.stringify(manifest, null, 2)}\n`);
  stampSite(site, readFileSync(join(o.source, 'src', 'sw.js'), 'utf8'));
}

await main();
