// Scales the stage and its caption bar as a whole to the largest size the window holds. The page
// runs this as soon as the stage is read, so that its first paint already has its size, and
// again when the window changes: the build writes it into the page as a script of its own for
// that (tools/assemble.mjs). The page's modules run it when the support panel opens or closes.
//
// The support panel, while it is open, takes its room first: beside the stage in a landscape
// window, below it in a portrait one, and over the stage where the window is too small to share,
// leaving the caption bar's hit areas free.
//
// The stage is the core's client area, whose size the page was written with (src/constants.js).
//
// The caption bar's buttons answer a finger over a square of HIT_SIZE CSS px at any scale, where
// the window leaves room: over the margin above the bar first, then over the top of the stage,
// where no screen has a control (page.css reads the place as --hit-top, --hit-height and
// --hit-width, and the scale as --fit-scale).
const CAPTION_BAR_HEIGHT = 28;
const PANEL_SHARE_BESIDE = 0.34;
const PANEL_MIN_WIDTH = 300;
const PANEL_MIN_HEIGHT = 280;
const SMALL_WINDOW_SIDE = 540;
const HIT_SIZE = 44;
const STAGE_ROOM_UNDER_BAR = 16;

export function fitStage() {
  const core = JSON.parse(document.getElementById('constants')?.textContent ?? '{}');
  const stageWidth = core.clientWidthPixels;
  const stageHeight = core.clientHeightPixels;
  const frame = document.getElementById('frame');
  if (frame === null) {
    return;
  }
  const panel = document.getElementById('support');
  const open = panel !== null && !panel.hidden;
  const width = window.innerWidth;
  const height = window.innerHeight;
  let where = 'over';
  if (open && Math.min(width, height) >= SMALL_WINDOW_SIDE) {
    where = width >= height ? 'beside' : 'below';
  }
  let roomWidth = width;
  let roomHeight = height;
  if (where === 'beside') {
    roomWidth -= Math.max(PANEL_MIN_WIDTH, width * PANEL_SHARE_BESIDE);
  } else if (where === 'below') {
    roomHeight -= PANEL_MIN_HEIGHT;
  }
  const frameHeight = stageHeight + CAPTION_BAR_HEIGHT;
  // The height a hit area may take on the frame itself, in the bar's own pixels.
  const onFrame = CAPTION_BAR_HEIGHT + STAGE_ROOM_UNDER_BAR;
  let scale = Math.min(roomWidth / stageWidth, roomHeight / frameHeight);
  // With the panel open, a stage shown smaller than its own size leaves room above it for the
  // rest of a finger's square. (Closed, the page is as it is without the panel.)
  const roomy = (roomHeight - HIT_SIZE) / (frameHeight - onFrame);
  if (open && onFrame * scale < HIT_SIZE && roomy > 0) {
    scale = Math.min(scale, roomy);
  }
  const above = open ? Math.max(0, HIT_SIZE - onFrame * scale) : 0;
  const shownWidth = stageWidth * scale;
  const shownHeight = frameHeight * scale;
  const left = Math.max(0, (roomWidth - shownWidth) / 2);
  const top = Math.max(above, (roomHeight - shownHeight) / 2);
  frame.style.transform = `translate(${left}px, ${top}px) scale(${scale})`;
  const hit = HIT_SIZE / scale;
  const beyondBar = Math.max(0, hit - CAPTION_BAR_HEIGHT);
  const up = Math.min(beyondBar, top / scale);
  const down = Math.min(beyondBar - up, STAGE_ROOM_UNDER_BAR);
  // On the caption bar alone: a property set on the frame would restyle the whole stage, and
  // Chromium then draws a focused button's text a little differently from a fresh load.
  const bar = document.getElementById('titlebar');
  if (bar !== null) {
    bar.style.setProperty('--fit-scale', String(scale));
    bar.style.setProperty('--hit-top', `${-up}px`);
    bar.style.setProperty('--hit-height', `${CAPTION_BAR_HEIGHT + up + down}px`);
    bar.style.setProperty('--hit-width', `${hit}px`);
  }
  if (!open) {
    return;
  }
  let area;
  if (where === 'beside') {
    area = [left + shownWidth, 0, width - left - shownWidth, height];
  } else if (where === 'below') {
    area = [0, top + shownHeight, width, height - top - shownHeight];
  } else {
    // Over the stage, below the caption bar's hit areas, a whole pixel apart from them: Chromium
    // finds the panel at a point up to a pixel above its edge.
    const under = Math.ceil(top + (CAPTION_BAR_HEIGHT + down) * scale) + 1;
    area = [left, under, shownWidth, top + shownHeight - under];
  }
  panel.dataset.place = where;
  ['left', 'top', 'width', 'height'].forEach((side, i) => {
    panel.style[side] = `${area[i]}px`;
  });
}
