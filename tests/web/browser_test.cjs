// The browser version played in headless Chromium (Debian's, driven by
// puppeteer-core), served by a plain static server that sends no special
// headers: the page must isolate itself through its service worker.
//   node tests/web/browser_test.cjs build/web/site
// TESSERA_WEB_SHOTS=DIR keeps screenshots of what the browser showed;
// TESSERA_WEB_ONLY=REGEX runs only the checks it matches (and the first visit).
'use strict';
const { spawn, execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');

const site = path.resolve(process.argv[2] || 'build/web/site');
const shots = process.env.TESSERA_WEB_SHOTS;
const results = [];

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try { return execFileSync('sh', ['-c', 'command -v ' + name]).toString().trim(); } catch (e) { /* next */ }
  }
  throw new Error('no chromium on PATH (set CHROMIUM)');
}

function serve() {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', ['-u', '-m', 'http.server', '--bind', '127.0.0.1', '0', '--directory', site],
                         { stdio: ['ignore', 'pipe', 'pipe'] });
    let out = '';
    server.stdout.on('data', (d) => {
      out += d;
      const m = /port (\d+)/.exec(out);
      if (m) resolve({ server, base: `http://127.0.0.1:${m[1]}/` });
    });
    server.on('exit', (code) => reject(new Error('the static server ended: ' + code)));
    setTimeout(() => reject(new Error('the static server did not start')), 10000);
  });
}

// TESSERA_WEB_PROFILE='args|args': print the game's --profile table of each run instead of testing.
const profileArgs = process.env.TESSERA_WEB_PROFILE && process.env.TESSERA_WEB_PROFILE.split('|');
const only = process.env.TESSERA_WEB_ONLY && new RegExp(process.env.TESSERA_WEB_ONLY);
async function check(name, body) {
  if (only && results.length && !only.test(name)) return;
  const start = Date.now();
  try {
    await body();
    results.push([name, true]);
    console.log(`ok   ${name} (${((Date.now() - start) / 1000).toFixed(1)} s)`);
  } catch (e) {
    results.push([name, false]);
    console.log(`FAIL ${name}: ${e && e.stack || e}`);
  }
}

function expect(condition, what) { if (!condition) throw new Error(what); }

// Waits for a state the page reports, across the reload the first visit makes.
async function waitState(page, states, seconds) {
  const until = Date.now() + seconds * 1000;
  for (;;) {
    try {
      const state = await page.evaluate(() => window.tesseraState || '');
      if (states.includes(state)) return state;
    } catch (e) { /* the page is between documents */ }
    if (Date.now() > until) throw new Error(`the page never reached ${states.join(' or ')}`);
    await new Promise((r) => setTimeout(r, 250));
  }
}

// How many different colours the game drew (in the canvas's lowest part
// from the fraction `from` of its height down): a blank or a cover has a few.
async function drawnColours(page, from = 0) {
  return page.evaluate((from) => {
    const c = document.getElementById('canvas');
    const g = c.getContext('2d');
    if (!g || !c.width || !c.height) return 0;
    const top = Math.floor(c.height * from);
    const d = g.getImageData(0, top, c.width, c.height - top).data;
    const seen = new Set();
    for (let i = 0; i < d.length; i += 4 * 97) seen.add((d[i] << 16) | (d[i + 1] << 8) | d[i + 2]);
    return seen.size;
  }, from);
}

async function waitDrawn(page, seconds) {
  const until = Date.now() + seconds * 1000;
  let colours = 0;
  while ((colours = await drawnColours(page)) < 40) {
    if (Date.now() > until) throw new Error(`the canvas shows only ${colours} colours`);
    await new Promise((r) => setTimeout(r, 250));
  }
}

async function shot(page, name) {
  if (!shots) return;
  fs.mkdirSync(shots, { recursive: true });
  await page.screenshot({ path: path.join(shots, name) });
}

// The game writes each touch its automatic player wants as a console line;
// they are played here as the browser's own touch events, in order.
const consoleLines = [];
function touchDriver(page) {
  let chain = Promise.resolve();
  page.on('console', (message) => {
    consoleLines.push(message.text());
    const key = /^tessera-key (down|up) (\S+)$/.exec(message.text());
    if (key) {
      const names = key[2] === 'Shift+Tab' ? ['Shift', 'Tab'] : [key[2]];
      chain = chain.then(async () => {
        for (const name of key[1] === 'down' ? names : names.slice().reverse())
          await (key[1] === 'down' ? page.keyboard.down(name) : page.keyboard.up(name));
      }).catch((e) => console.log('key:', e.message));
      return;
    }
    const m = /^tessera-touch (down|move|up|cancel) (-?\d+) (-?\d+)$/.exec(message.text());
    if (!m) return;
    const [x, y] = [Number(m[2]), Number(m[3])];
    chain = chain.then(() => {
      if (m[1] === 'down') return page.touchscreen.touchStart(x, y);
      if (m[1] === 'move') return page.touchscreen.touchMove(x, y);
      return page.touchscreen.touchEnd();
    }).catch((e) => console.log('touch:', e.message));
  });
}

async function runToExit(page, url, seconds) {
  await page.goto(url);
  await waitState(page, ['ended'], seconds);
  return page.evaluate(() => window.tesseraExit);
}

const play = (args) => 'index.html?args=' + encodeURIComponent(args.join(' '));

// The browser's copy of the data folder, read and written as the page's
// storage layer keeps it (one IndexedDB entry a file or folder), from a page
// of the site where no game runs, so nothing syncs over it meanwhile.
const STORE = '/home/web_user/.local/share/Tessera';
const DATA = STORE + '/Tessera';
async function storedFiles(page, writes) {
  return page.evaluate((store, writes) => new Promise((resolve, reject) => {
    const open = indexedDB.open(store, 21);
    open.onupgradeneeded = () => open.result.createObjectStore('FILE_DATA').createIndex('timestamp', 'timestamp', { unique: false });
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const tx = open.result.transaction(['FILE_DATA'], 'readwrite');
      const files = tx.objectStore('FILE_DATA');
      for (const [path, text] of writes) {
        files.put(text === null ? { timestamp: new Date(), mode: 16877 }
                                : { timestamp: new Date(), mode: 33188, contents: new TextEncoder().encode(text) }, path);
      }
      const all = {};
      const cursor = files.openCursor();
      cursor.onsuccess = () => {
        const c = cursor.result;
        if (!c) return;
        all[c.key] = c.value.contents ? new TextDecoder().decode(c.value.contents) : null;
        c.continue();
      };
      tx.oncomplete = () => { open.result.close(); resolve(all); };
      tx.onerror = () => reject(tx.error);
    };
  }), STORE, writes);
}

(async () => {
  const { server, base } = await serve();
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'tessera-chromium-'));
  const args = ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync', '--autoplay-policy=no-user-gesture-required'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');  // Chromium will not start as root without it
  const browser = await puppeteer.launch({ executablePath: findChromium(), headless: false, args,
                                           userDataDir: profile, defaultViewport: { width: 960, height: 540, hasTouch: true } });
  try {
    const page = await browser.newPage();
    page.on('pageerror', (e) => console.log('page error:', e.message));
    touchDriver(page);

    if (profileArgs) {
      // Speed figures only: after the isolating first visit, one profiled run
      // per set of arguments; the game's table comes back from the console.
      await page.setViewport({ width: 1280, height: 720, hasTouch: true });
      await page.goto(base + 'index.html');
      await waitState(page, ['running'], 90);
      for (const args of profileArgs) {
        consoleLines.length = 0;
        const code = await runToExit(page, base + play(args.split(' ')), 180);
        console.log(`profile ${args} (ended ${code})`);
        const from = consoleLines.findIndex((line) => /^renderer: /.test(line));
        for (const line of from < 0 ? consoleLines.slice(-20) : consoleLines.slice(from)) console.log(line);
      }
      return;
    }
    await check('the first visit isolates the page and draws the home screen', async () => {
      await page.goto(base + 'index.html');
      await waitState(page, ['running'], 90);
      expect(await page.evaluate(() => window.crossOriginIsolated), 'the page is not cross-origin isolated');
      await waitDrawn(page, 60);
      await new Promise((r) => setTimeout(r, 4000));  // past the loading screen
      await shot(page, 'web-home.png');
      // The game's own account of the scenes it showed: the home screen was reached.
      consoleLines.length = 0;
      const code = await runToExit(page, base + play(['--frames', '300']), 60);
      expect(code === 0, 'the run ended with ' + code);
      expect(consoleLines.some((line) => /scenes: Loading MainMenu/.test(line)), 'no home screen in: ' + consoleLines.join(' | '));
    });

    // The page carries the Arabic and Chinese fonts too: the home screen in
    // those languages draws its words, and the game finds every letter.
    for (const [language, picture] of [['ar', 'web-ar.png'], ['zh_CN', 'web-zh.png']]) {
      await check(`the home screen draws in ${language}`, async () => {
        consoleLines.length = 0;
        await page.goto(base + play(['--language', language, '--check-text', '--frames', '900']));
        await waitState(page, ['running'], 60);
        await waitDrawn(page, 60);
        await new Promise((r) => setTimeout(r, 5000));  // past the loading screen
        await shot(page, picture);
        await waitState(page, ['ended'], 60);
        expect(await page.evaluate(() => window.tesseraExit) === 0, 'the run did not end well');
        const told = consoleLines.filter((line) => /no installed font|is missing \(install|no font has/.test(line));
        expect(told.length === 0, 'the game says: ' + told.join(' | '));
        expect(consoleLines.some((line) => /scenes: Loading MainMenu/.test(line)), 'no home screen in: ' + consoleLines.join(' | '));
      });
    }

    await check('the canvas follows the window to 320 x 480 portrait', async () => {
      await page.goto(base + 'index.html');
      await waitState(page, ['running'], 60);
      await waitDrawn(page, 60);
      await new Promise((r) => setTimeout(r, 3000));
      await page.setViewport({ width: 320, height: 480, deviceScaleFactor: 2, hasTouch: true });
      try {
        const until = Date.now() + 20000;
        let size;
        do {
          await new Promise((r) => setTimeout(r, 250));
          size = await page.evaluate(() => [document.getElementById('canvas').width, document.getElementById('canvas').height]);
        } while ((size[0] !== 640 || size[1] !== 960) && Date.now() < until);
        expect(size[0] === 640 && size[1] === 960, `the canvas is ${size} pixels, not 640,960`);
        await waitDrawn(page, 20);
        await new Promise((r) => setTimeout(r, 4000));  // the home screen, laid out anew
        await shot(page, 'web-portrait.png');
        // Laid out over the whole canvas, not a corner of it: its buttons reach the bottom.
        const low = await drawnColours(page, 0.8);
        expect(low >= 10, `the bottom of the canvas shows only ${low} colours`);
      } finally {
        await page.setViewport({ width: 960, height: 540, deviceScaleFactor: 1, hasTouch: true });
      }
    });

    await check('the back key (Escape, and the browser\'s back) leaves the boards for home, and at home asks nothing', async () => {
      consoleLines.length = 0;
      await page.goto(base + play(['--frames', '1500']));
      await waitState(page, ['running'], 60);
      await waitDrawn(page, 60);
      await new Promise((r) => setTimeout(r, 5000));  // past the loading screen
      // A tap on the first mode's card opens its boards; the page adds the
      // entry that catches the browser's back at that first touch.
      await page.touchscreen.tap(300, 270);
      expect(await page.evaluate(() => history.state && history.state.tessera), 'no back entry after a touch');
      await new Promise((r) => setTimeout(r, 3000));
      // The browser's back raises popstate on that entry; the game gets Escape
      // (at home it does nothing: a page cannot quit, so the run goes on).
      let state;
      while ((state = await page.evaluate(() => window.tesseraState)) === 'running') {
        await page.evaluate(() => dispatchEvent(new PopStateEvent('popstate', { state: null })));
        await new Promise((r) => setTimeout(r, 1000));
      }
      expect(state === 'ended' && await page.evaluate(() => window.tesseraExit) === 0, 'the run ended as ' + state + ' ' + await page.evaluate(() => window.tesseraExit) + ': ' + consoleLines.slice(-4).join(' | '));
      expect(await page.evaluate(() => history.state && history.state.tessera), 'the back entry was not put back');
      expect(consoleLines.some((line) => /scenes: Loading MainMenu SelectBoard MainMenu$/.test(line)),
             'not back home from the boards: ' + consoleLines.filter((line) => /scenes:/.test(line)).join(' | '));
    });

    await check('a second tab waits and says the game is open elsewhere', async () => {
      const second = await browser.newPage();
      await second.goto(base + 'index.html');
      await waitState(second, ['waiting'], 30);
      const text = await second.evaluate(() => document.getElementById('message').textContent);
      expect(/already open/.test(text), 'it says: ' + text);
      await second.close();
    });

    await check('board 0 is completed by touch events on the canvas', async () => {
      const code = await runToExit(page, base + play(['--mode', 'Normal', '--board', '0', '--demo', '--real-mouse', '--data-dir', 'kept']), 180);
      expect(code === 0, 'the level ended with ' + code);
    });

    await check('after a reload the progress is there: board 1 is open and played through the menus', async () => {
      const code = await runToExit(page, base + play(['--tour', '--mode', 'Normal', '--board', '1', '--real-mouse']), 240);
      expect(code === 0, 'the tour ended with ' + code);
    });

    await check('a picture kept in the browser plays after a reload, and its stars are saved there', async () => {
      const picture = fs.readFileSync(path.join(__dirname, '..', 'e2e', 'pictures', 'CAT.json'), 'utf8');
      await page.goto(base + 'manifest.webmanifest');
      await storedFiles(page, [[STORE, null], [DATA, null], [DATA + '/pictures', null], [DATA + '/pictures/CAT.json', picture]]);
      consoleLines.length = 0;
      const code = await runToExit(page, base + play(['--picture', 'CAT', '--mode', 'Normal', '--demo', '--real-mouse', '--data-dir', 'kept']), 180);
      expect(code === 0, 'the picture ended with ' + code + ': ' + consoleLines.slice(-3).join(' | '));
      expect(consoleLines.some((line) => /picture CAT \(Normal\) completed/.test(line)), 'no completion announced');
      await page.goto(base + 'manifest.webmanifest');
      const stored = await storedFiles(page, []);
      expect(stored[DATA + '/pictures/CAT.json'] === picture, 'the picture itself was not kept');
      expect(/"CAT"/.test(stored[DATA + '/pictures_progress.json'] || ''), 'its stars were not stored: ' + Object.keys(stored).join(', '));
    });

    await check('a picture painted by touch and saved is listed after a reload and plays', async () => {
      await page.goto(base + play(['--pictures', '--data-dir', 'kept']));
      await waitState(page, ['running'], 60);
      await waitDrawn(page, 60);
      await new Promise((r) => setTimeout(r, 4000));
      const pause = (ms) => new Promise((r) => setTimeout(r, ms));
      await page.touchscreen.tap(120, 170);  // My pictures' new picture
      await pause(3000);
      // The painter's 15 x 12 cells fill the frame from (165, 60) to (678, 470)
      // at this window size: two rows of four, a picture two pieces cover.
      const cell = (x, y) => [165 + 34.2 * (x + 0.5), 60 + 34.2 * (y + 0.5)];
      for (const row of [2, 3]) {
        await page.touchscreen.touchStart(...cell(2, row));
        for (let x = 3; x <= 5; x++) { await pause(100); await page.touchscreen.touchMove(...cell(x, row)); }
        await pause(100);
        await page.touchscreen.touchEnd();
        await pause(300);
      }
      await shot(page, 'web-painter.png');
      await page.touchscreen.tap(840, 480);  // save
      await pause(3000);
      await page.goto(base + 'manifest.webmanifest');
      const stored = await storedFiles(page, []);
      const painted = stored[DATA + '/pictures/PICTURE 1.json'];
      expect(painted, 'no painted picture stored: ' + Object.keys(stored).join(', '));
      consoleLines.length = 0;
      const code = await runToExit(page, base + play(['--picture', '"PICTURE 1"', '--mode', 'Normal', '--demo', '--real-mouse', '--data-dir', 'kept']), 180);
      expect(code === 0, 'the picture ended with ' + code + ': ' + consoleLines.slice(-3).join(' | '));
      expect(consoleLines.some((line) => /picture PICTURE 1 \(Normal\) completed/.test(line)), 'no completion announced');
    });

    await check('unknown or hostile flags in the address stop the game with its message', async () => {
      const code = await runToExit(page, base + play(['--bogus', '<img src=x onerror=alert(1)>', '--data-dir', '/']), 60);
      expect(code === 2, 'the game ended with ' + code);
      const text = await page.evaluate(() => document.getElementById('message').textContent);
      expect(/bogus/.test(text), 'the page says: ' + text);
      expect(await page.evaluate(() => !document.querySelector('#message img')), 'the address put markup on the page');
    });

    await check('the manifest names icons that load at their sizes, PNG ones among them', async () => {
      await page.goto(base + 'index.html');
      const icons = await page.evaluate(async () => {
        const manifest = await (await fetch(document.querySelector('link[rel=manifest]').href)).json();
        return Promise.all(manifest.icons.map((icon) => new Promise((resolve) => {
          const image = new Image();
          image.onload = () => resolve({ ...icon, drawn: `${image.naturalWidth}x${image.naturalHeight}` });
          image.onerror = () => resolve({ ...icon, drawn: 'nothing' });
          image.src = icon.src;
        })));
      });
      for (const icon of icons)
        expect(icon.drawn !== 'nothing' && (icon.sizes === 'any' || icon.sizes === icon.drawn), `${icon.src} (${icon.sizes}) draws ${icon.drawn}`);
      for (const size of ['192x192', '512x512'])
        expect(icons.some((icon) => icon.type === 'image/png' && icon.sizes === size), 'no PNG icon of ' + size);
    });

    await check('offline after the first visit the game starts and plays', async () => {
      await page.setOfflineMode(true);
      try {
        await page.goto(base + 'index.html');
        await waitState(page, ['running'], 60);
        await waitDrawn(page, 60);
        const code = await runToExit(page, base + play(['--mode', 'Normal', '--board', '0', '--demo', '--real-mouse', '--data-dir', 'kept']), 180);
        expect(code === 0, 'the level ended with ' + code);
      } finally {
        await page.setOfflineMode(false);
      }
    });

    await page.close();
    await check('a browser that refuses storage is told as PROGRESS CANNOT BE SAVED', async () => {
      const refused = await browser.newPage();
      await refused.evaluateOnNewDocument(() => {
        Object.defineProperty(window, 'indexedDB', { get() { return undefined; } });
      });
      await refused.goto(base + 'index.html');
      await waitState(refused, ['running'], 60);
      await waitDrawn(refused, 60);
      const notice = await refused.evaluate(() => document.getElementById('notice').textContent);
      expect(/PROGRESS CANNOT BE SAVED/.test(notice), 'the page says: ' + notice);
      await new Promise((r) => setTimeout(r, 3000));
      await shot(refused, 'web-storage-refused.png');
      await refused.close();
    });
  } finally {
    await browser.close();
    server.kill();
    fs.rmSync(profile, { recursive: true, force: true });
  }
  const failed = results.filter(([, ok]) => !ok).length;
  console.log(`web: ${results.length - failed} passed, ${failed} failed`);
  process.exit(failed ? 1 : 0);
})().catch((e) => { console.log('web: ' + (e && e.stack || e)); console.log('web: 0 passed, 1 failed'); process.exit(1); });
