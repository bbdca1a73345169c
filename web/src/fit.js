// Scales the stage and its caption bar as a whole to the largest size the window holds. The page
// runs this as soon as the stage is read, so that its first paint already has its size.
(() => {
  const STAGE_WIDTH = 792;
  const STAGE_HEIGHT = 573;
  const CAPTION_BAR_HEIGHT = 28;

  function fit() {
    const frame = document.getElementById('frame');
    if (frame === null) {
      return;
    }
    const height = STAGE_HEIGHT + CAPTION_BAR_HEIGHT;
    const scale = Math.min(window.innerWidth / STAGE_WIDTH, window.innerHeight / height);
    const left = Math.max(0, (window.innerWidth - STAGE_WIDTH * scale) / 2);
    const top = Math.max(0, (window.innerHeight - height * scale) / 2);
    frame.style.transform = `translate(${left}px, ${top}px) scale(${scale})`;
  }

  fit();
  window.addEventListener('resize', fit);
})();
