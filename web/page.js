// The page around the game: loading bar, full screen, the back key, one tab
// at a time, and the service worker that keeps the files and isolates the page.
'use strict';
(function () {
  const canvas = document.getElementById('canvas');
  const cover = document.getElementById('cover');
  const message = document.getElementById('message');
  const fill = document.getElementById('fill');
  const notice = document.getElementById('notice');
  const fullButton = document.getElementById('full');

  function say(text, withBar) {
    message.textContent = text;
    document.getElementById('bar').classList.toggle('hidden', !withBar);
    cover.classList.remove('hidden');
  }
  function warn(text) {
    notice.textContent = text;
    notice.style.display = 'block';
  }

  // The game's usual data folder under HOME: the one web/storage.js keeps.
  const DATA_FOLDER = '/home/web_user/.local/share/Tessera/Tessera';

  // The game's flags from the address (?args=--mode%20Normal%20--board%200), for
  // links and tests. The game checks them itself. There is one data folder, the
  // browser's storage: --data-dir names it whatever it says, since a folder
  // elsewhere would look saved and be lost.
  function addressArgs() {
    const raw = new URLSearchParams(location.search).get('args') || '';
    const words = raw.split(/\s+/).filter(Boolean).slice(0, 64);
    const args = [];
    for (let i = 0; i < words.length; i++) {
      if (words[i] === '--data-dir' || words[i].startsWith('--data-dir=')) {
        if (words[i] === '--data-dir') i++;
        args.push('--data-dir', DATA_FOLDER);
        continue;
      }
      args.push(words[i].slice(0, 256));
    }
    return args;
  }

  function toggleFullScreen() {
    if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
    else if (document.documentElement.requestFullscreen) document.documentElement.requestFullscreen().catch(() => {});
  }
  fullButton.addEventListener('click', () => { toggleFullScreen(); canvas.focus(); });
  if (!document.documentElement.requestFullscreen) fullButton.classList.add('hidden');
  // F11 is the page's, before the game sees it: only the page may ask for full screen.
  addEventListener('keydown', (e) => {
    if (e.key !== 'F11') return;
    e.preventDefault();
    e.stopImmediatePropagation();
    toggleFullScreen();
  }, true);

  // The browser's or the tablet's back goes to the game as its back key (Escape).
  function sendEscape() {
    for (const type of ['keydown', 'keyup'])
      window.dispatchEvent(new KeyboardEvent(type, { key: 'Escape', code: 'Escape', keyCode: 27, which: 27, bubbles: true }));
  }
  // Browsers skip an entry a page added before anyone touched it, so the entry
  // that catches the back press is added at the first touch, click or key.
  function trapBack() {
    const arm = () => {
      for (const type of ['pointerdown', 'touchstart', 'keydown']) removeEventListener(type, arm, true);
      history.pushState({ tessera: true }, '');
    };
    for (const type of ['pointerdown', 'touchstart', 'keydown']) addEventListener(type, arm, true);
    addEventListener('popstate', () => {
      sendEscape();
      history.pushState({ tessera: true }, '');
    });
  }

  // The game's threads share memory, which a browser gives only to a page that
  // is cross-origin isolated. Plain static hosts cannot send the headers for it,
  // so the service worker adds them; a page it did not serve yet loads once more.
  async function isolate() {
    const worker = 'serviceWorker' in navigator
      ? navigator.serviceWorker.register('sw.js').catch((e) => { console.warn('service worker:', e); return null; })
      : Promise.resolve(null);
    if (window.crossOriginIsolated) {
      sessionStorage.removeItem('tessera-isolating');
      return true;
    }
    if (!(await worker)) return false;
    // A worker that cannot keep the files (one missing, storage refused) never gets ready.
    const ready = await Promise.race([navigator.serviceWorker.ready.then(() => true),
                                      new Promise((r) => setTimeout(() => r(false), 60000))]);
    if (!ready) return false;
    if (sessionStorage.getItem('tessera-isolating')) return false;  // it did not help: no loop
    sessionStorage.setItem('tessera-isolating', '1');
    location.reload();
    return new Promise(() => {});
  }

  // One tab plays; another says so and starts by itself once the first is closed.
  function oneTab(start) {
    if (!navigator.locks) return start();
    const NAME = 'tessera-player';
    const hold = () => new Promise(() => start());  // the lock is held while the page lives
    navigator.locks.request(NAME, { ifAvailable: true }, (lock) => {
      if (lock) return hold();
      window.tesseraState = 'waiting';
      say('Tessera is already open in another tab or window. Play there, or close it and the game starts here.', false);
      navigator.locks.request(NAME, hold);
      return undefined;
    });
  }

  function startGame() {
    window.tesseraState = 'loading';
    say('Loading Tessera…', true);
    const errors = [];
    window.Module = {
      canvas,
      arguments: addressArgs(),
      print: (text) => console.log(text),
      printErr: (text) => { console.error(text); errors.push(text); if (errors.length > 200) errors.shift(); },
      setStatus: (text) => {
        const m = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || '');
        if (m && Number(m[2]) > 0) fill.style.width = (100 * Number(m[1]) / Number(m[2])) + '%';
      },
      onRuntimeInitialized: () => { cover.classList.add('hidden'); canvas.focus(); window.tesseraState = 'running'; },
      // window.tesseraState and tesseraExit tell a test driver (or a curious parent) where the game is.
      onExit: (code) => {
        window.tesseraExit = code;
        window.tesseraState = 'ended';
        // The game's own line says why (a bad flag, a missing file), not the usage below it.
        const why = errors.find((line) => line.startsWith('tessera:')) || errors.slice(-1)[0] || 'code ' + code;
        say(code === 0 ? 'Tessera has ended.' : 'Tessera stopped: ' + why, false);
      },
      onAbort: (what) => { window.tesseraState = 'ended'; say('Tessera stopped: ' + what, false); },
      tesseraPage: {
        // Told by the storage layer; at the start the game says it on its home screen too.
        storageProblem: (problem) => warn('PROGRESS CANNOT BE SAVED: ' + problem),
      },
    };
    const script = document.createElement('script');
    script.src = 'tessera.js';
    script.onerror = () => say('The game could not be loaded. Check the connection and open the page again.', false);
    document.body.appendChild(script);
  }

  (async () => {
    const isolated = await isolate();
    if (!isolated || typeof SharedArrayBuffer === 'undefined') {
      window.tesseraState = 'unable';
      say('This browser cannot run Tessera on this page: it needs shared memory, which the browser refused. ' +
          'Open the page again, or use a recent Chrome, Edge, Firefox or Safari.', false);
      return;
    }
    trapBack();
    oneTab(startGame);
  })();
})();
