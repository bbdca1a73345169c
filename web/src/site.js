// The hosted site: a service worker keeps its files for use offline. When a new version has
// been installed while the page is open, a line in the caption bar says that a reload shows it;
// the screens stay as they are.
import { $ } from './stage.js';

export function hostedSite() {
  const version = document.documentElement.dataset.site;
  if (version === undefined || !('serviceWorker' in navigator) || !/^https?:$/.test(location.protocol)) {
    return null;
  }
  const note = $('update');
  note.addEventListener('click', () => location.reload());
  // Set before the page has loaded, so that no word from the worker is missed.
  navigator.serviceWorker.onmessage = (event) => {
    const news = event.data?.version;
    if (typeof news === 'string' && news !== version) {
      note.hidden = false;
    }
  };
  return {
    install() {
      navigator.serviceWorker
        .register('sw.js')
        .then((registration) => {
          // A page left open, such as one added to an iPad's home screen, looks for a new
          // version whenever it is shown again.
          document.addEventListener('visibilitychange', () => {
            if (document.visibilityState === 'visible') {
              registration.update().catch(() => {});
            }
          });
        })
        .catch(() => {});
    },
  };
}
