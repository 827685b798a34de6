// The page in headless chromium: it draws the title with its text over the
// canvas, once for each look of the title, every tick in play and nothing
// under the menu, F1 shows and hides the help card, Enter starts stage 1 under its
// caption, the recorded solution of stage 1 reaches stage 2, the settings
// survive a reload, a bad file gets the game's message, the menu goes back
// to the title, a game controller walks the ball, a key held while the page
// loses the keys (a blur, a hidden tab, a cancelled pointer, the menu) is
// let go, junk in the stored settings is kept until a setting changes, with
// the defaults in the sound menu, and the canvas fits small and large
// windows with a drawing buffer to match the screen's pixels, the audio is
// made on the first key, and h shows the hint its worker finds, stopped by a
// move made while it searches.
//
// usage: node --test browser_test.js   with TUMBIX_PAGE (the built page's
// folder) and TUMBIX_DATA (the repository's data folder) set
'use strict';

const assert = require('assert');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { before, describe, it } = require('node:test');
const { pageForTests, canvasPixels } = require('./page_harness');

const PAGE = process.env.TUMBIX_PAGE;
const DATA = process.env.TUMBIX_DATA;
const TITLE = 0;
const STAGE = 1;
const OPENED_STAGE = 2;
// Two cells of floor, the ball on the first and the goal on the second.
const TWO_CELL_STAGE = [2, 1, 1, 0, 0, 0, 1, 0, 0, 1, 1];
// The standard gamepad's Start and d-pad up.
const PAD_START = 9;
const PAD_UP = 12;
const CANNOT_OPEN_FILE = 'ファイルを開けませんでした。';
const TITLE_HINT = { backdrop: false, lines: ['Enter: start   Tab: stages   F1: help'] };
const MOVE_COUNTER = { backdrop: true, lines: ['moves 0'] };
const CAPTION_TICKS = 300;

function status(page) {
  return page.evaluate(() => ({ ...window.tumbix }));
}

function waitFor(page, condition, timeout = 30000) {
  return page.waitForFunction(condition, { timeout, polling: 50 });
}

// Every stage's recorded solution, in the order the game plays the stages.
function solutionFiles() {
  const stages = path.join(DATA, 'stages');
  return fs.readdirSync(stages).sort().flatMap((world) =>
    fs.readdirSync(path.join(stages, world)).filter((f) => f.endsWith('.sim')).sort().map((f) => path.join(stages, world, f)));
}

// The caption of stage 1: its number of all, and its name from its file's.
function firstCaption() {
  const files = solutionFiles();
  const words = path.basename(files[0], '.sim').replace(/^\d+-/, '').replace(/-/g, ' ');
  return `1 / ${files.length}  ${words[0].toUpperCase()}${words.slice(1)}`;
}

// The first stage's recorded keys: "T down|up KEY" lines, ticks from the
// Enter on the title.
function firstSolution() {
  return fs.readFileSync(solutionFiles()[0], 'utf8').split('\n').map((l) => l.replace(/#.*/, '').trim()).filter((l) => l)
    .map((l) => {
      const [tick, action, key] = l.split(/\s+/);
      return { tick: Number(tick), pressed: action === 'down', key: { enter: 'Enter', space: ' ' }[key] || key };
    });
}

// Keys for ticks counted from now, delivered by the page tick for tick.
async function scheduleKeys(page, keys) {
  await page.evaluate((keys) => {
    const now = Module._tumbixTicks();
    for (const k of keys) {
      Module.ccall('tumbixScheduleKey', null, ['number', 'number', 'string'], [now + k.tick, k.pressed ? 1 : 0, k.key]);
    }
  }, keys);
}

// The text over the canvas: each panel's lines, and whether it has a backdrop.
function screenText(page) {
  return page.$$eval('#screen-text .panel', (panels) => panels.map((panel) => ({
    backdrop: panel.classList.contains('backdrop'),
    lines: [...panel.querySelectorAll('.line')].map((line) => line.textContent),
  })));
}

function waitForPanels(page, count) {
  return page.waitForFunction((count) => document.querySelectorAll('#screen-text .panel').length === count,
    { timeout: 30000, polling: 50 }, count);
}

function waitForLine(page, text, shown) {
  return page.waitForFunction((text, shown) =>
    [...document.querySelectorAll('#screen-text .line')].some((line) => line.textContent === text) === shown,
  { timeout: 30000, polling: 50 }, text, shown);
}

// How many changes the text layer sees over the next ticks.
function textChangesOver(page, ticks) {
  return page.evaluate(async (ticks) => {
    let changes = 0;
    const observer = new MutationObserver((records) => { changes += records.length; });
    observer.observe(document.getElementById('screen-text'), { subtree: true, childList: true, attributes: true, characterData: true });
    const end = Module._tumbixTicks() + ticks;
    await new Promise((resolve) => {
      const wait = () => (Module._tumbixTicks() >= end ? resolve() : requestAnimationFrame(wait));
      wait();
    });
    changes += observer.takeRecords().length;
    observer.disconnect();
    return changes;
  }, ticks);
}

// The first stage's width: a step away from the camera is that many cells on.
function firstStageWidth() {
  const source = fs.readFileSync(solutionFiles()[0].replace(/\.sim$/, '.txt'), 'utf8');
  return Number(/^size (\d+)/m.exec(source)[1]);
}

// Writes bytes into a fresh folder as a stage file for the file picker.
function stageFile(name, bytes) {
  const file = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'tumbix-stage-')), name);
  fs.writeFileSync(file, Buffer.from(bytes));
  return file;
}

async function openStageFile(page, file) {
  await page.click('#canvas', { button: 'right' });
  await page.hover('#menu > li:nth-child(1)');
  const [chooser] = await Promise.all([page.waitForFileChooser(), page.click('#menu-open')]);
  await chooser.accept([file]);
}

// A standard gamepad in slot 0 that the page finds when it next looks,
// nothing held. window.fakePad.pullWhen, when set, is asked at each look
// and pulls the pad out once it answers true.
function plugFakePad(page) {
  return page.evaluate(() => {
    const pad = {
      id: 'fake pad', index: 0, connected: true, mapping: 'standard', timestamp: 0, axes: [0, 0, 0, 0],
      buttons: Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 })),
    };
    window.fakePad = { pad, plugged: true, pullWhen: null };
    navigator.getGamepads = () => {
      const fake = window.fakePad;
      if (fake.plugged && fake.pullWhen && fake.pullWhen()) {
        fake.plugged = false;
      }
      return [fake.plugged ? fake.pad : null];
    };
  });
}

function setPadButton(page, index, pressed) {
  return page.evaluate((index, pressed) => {
    Object.assign(window.fakePad.pad.buttons[index], { pressed, touched: pressed, value: pressed ? 1 : 0 });
  }, index, pressed);
}

function ticksFromNow(page, count) {
  return page.evaluate((count) => Module._tumbixTicks() + count, count);
}

async function chooseMenu(page, submenu, entry) {
  await page.click('#canvas', { button: 'right' });
  if (submenu) {
    await page.hover(submenu);
  }
  await page.click(entry);
}

// The sound menu as it opens: the mark on なし, and the inactive volume line.
async function soundMenu(page) {
  await page.click('#canvas', { button: 'right' });
  await page.hover('#menu > li:nth-child(2)');
  return page.evaluate(() => ({
    soundOffMarked: document.getElementById('menu-sound-off').classList.contains('checked'),
    volumeLine: document.getElementById('menu-volume').textContent,
  }));
}

describe('the page', () => {
  const opened = pageForTests(PAGE);
  let page;
  before(() => {
    page = opened.page;
  });

  it('loads and draws the title', async () => {
    await waitFor(page, 'Module._tumbixTicks() > 30');
    assert.strictEqual((await status(page)).state, TITLE);
    const picture = await canvasPixels(page);
    let lit = 0;
    for (let i = 0; i < picture.rgba.length; i += 4) {
      lit += picture.rgba[i] + picture.rgba[i + 1] + picture.rgba[i + 2] > 0 ? 1 : 0;
    }
    assert.ok(lit > picture.width * picture.height / 10, `only ${lit} pixels drawn`);
    assert.deepStrictEqual(page.tumbixErrors, []);
  });

  it('shows the title\'s hint line over the canvas and leaves it alone while nothing changes', async () => {
    assert.deepStrictEqual(await screenText(page), [TITLE_HINT]);
    assert.strictEqual(await textChangesOver(page, 50), 0);
  });

  it('draws the still title once for each look, every tick in play, and nothing under the menu', async () => {
    const framesOver = async (ticks) => {
      const before = (await status(page)).frames;
      await waitFor(page, `Module._tumbixTicks() >= ${await ticksFromNow(page, ticks)}`);
      return (await status(page)).frames - before;
    };
    assert.strictEqual(await framesOver(50), 0);
    await page.keyboard.press('F1');
    await waitForPanels(page, 2);
    assert.strictEqual(await framesOver(50), 0);
    await page.keyboard.press('F1');
    await waitForPanels(page, 1);

    await page.keyboard.press('Enter');
    await waitFor(page, `window.tumbix.state === ${STAGE}`);
    assert.ok(await framesOver(50) >= 10);
    // The game waits under the menu, so its ticks stand still too.
    await page.click('#canvas', { button: 'right' });
    const underMenu = (await status(page)).frames;
    await new Promise((resolve) => setTimeout(resolve, 500));
    assert.strictEqual((await status(page)).frames, underMenu);
    await page.keyboard.press('Escape');
    await chooseMenu(page, null, '#menu > li:nth-child(4)');
    await waitFor(page, `window.tumbix.state === ${TITLE}`);
  });

  it('shows the help card on F1, with hints, and hides it on F1 again', async () => {
    await page.keyboard.press('F1');
    await waitForPanels(page, 2);
    const [hint, card] = await screenText(page);
    assert.deepStrictEqual(hint, TITLE_HINT);
    assert.ok(card.backdrop);
    assert.strictEqual(card.lines[0], 'KEYS');
    assert.ok(card.lines.includes('  h              hint: the next move'), card.lines.join('\n'));
    await page.keyboard.press('F1');
    await waitForPanels(page, 1);
    assert.deepStrictEqual(await screenText(page), [TITLE_HINT]);
  });

  it('starts stage 1 on Enter under its move counter and caption, the caption for three seconds', async () => {
    const caption = firstCaption();
    const before = (await status(page)).ticks;
    await page.keyboard.press('Enter');
    await waitFor(page, `window.tumbix.state === ${STAGE} && window.tumbix.stage === 1`);
    await waitForLine(page, caption, true);
    assert.deepStrictEqual(await screenText(page), [MOVE_COUNTER, { backdrop: true, lines: [caption] }]);
    await waitForLine(page, caption, false);
    assert.ok((await status(page)).ticks - before >= CAPTION_TICKS);
    assert.deepStrictEqual(await screenText(page), [MOVE_COUNTER]);
  });

  it('shows on h the hint the desktop would, searched in its worker, until a move', async () => {
    await page.reload();
    await waitFor(page, 'window.tumbix && window.tumbix.frames > 0');
    await page.keyboard.press('Enter');
    await waitFor(page, `window.tumbix.state === ${STAGE} && window.tumbix.stage === 1`);
    await waitFor(page, `Module._tumbixTicks() >= ${await ticksFromNow(page, 100)}`);
    // Stage 1 is a straight walk away from the camera.
    await page.keyboard.press('h');
    await waitForLine(page, 'hint: w', true);
    await page.keyboard.press('w');
    await waitForLine(page, 'hint: w', false);
    assert.deepStrictEqual(page.tumbixErrors, []);
  });

  it('stops a hint\'s search on a move, shows nothing of it, and answers the next h', async () => {
    const slow = await opened.browser.newPage();
    // Each request reaches the worker a second late, so that the move comes
    // while it searches; a worker ended meanwhile never gets it.
    await slow.evaluateOnNewDocument(() => {
      const Real = window.Worker;
      window.hintWorkers = { started: 0, ended: 0 };
      window.Worker = class extends Real {
        constructor(...options) {
          super(...options);
          window.hintWorkers.started++;
        }
        postMessage(...message) {
          setTimeout(() => super.postMessage(...message), 1000);
        }
        terminate() {
          window.hintWorkers.ended++;
          super.terminate();
        }
      };
    });
    await slow.goto(opened.server.url);
    await waitFor(slow, 'window.tumbix && window.tumbix.frames > 0');
    await slow.keyboard.press('Enter');
    await waitFor(slow, `window.tumbix.state === ${STAGE}`);
    await waitFor(slow, `Module._tumbixTicks() >= ${await ticksFromNow(slow, 100)}`);
    await slow.keyboard.press('h');
    await waitForLine(slow, 'hint: searching...', true);
    await slow.keyboard.press('w');
    await waitForLine(slow, 'hint: searching...', false);
    await new Promise((resolve) => setTimeout(resolve, 2000));
    const lines = await slow.$$eval('#screen-text .line', (all) => all.map((line) => line.textContent));
    assert.ok(!lines.some((line) => line.startsWith('hint')), lines.join('\n'));
    assert.deepStrictEqual(await slow.evaluate(() => window.hintWorkers), { started: 1, ended: 1 });
    await slow.keyboard.press('h');
    await waitForLine(slow, 'hint: w', true);
    assert.deepStrictEqual(await slow.evaluate(() => window.hintWorkers), { started: 2, ended: 1 });
    await slow.close();
    await page.bringToFront();
  });

  it('reaches stage 2 with the recorded solution of stage 1', async () => {
    await page.reload();
    await waitFor(page, 'window.tumbix && window.tumbix.frames > 0');
    const solution = firstSolution();
    await scheduleKeys(page, [{ tick: 1, pressed: true, key: 'Enter' }, { tick: 1, pressed: false, key: 'Enter' }, ...solution]);
    await waitFor(page, `window.tumbix.state === ${STAGE} && window.tumbix.stage === 2`, 60000);
  });

  it('keeps the settings across a reload', async () => {
    await chooseMenu(page, '#menu > li:nth-child(2)', 'li[data-menu="2"][data-value="3"]');
    await page.reload();
    await waitFor(page, 'window.tumbix && window.tumbix.frames > 0');
    assert.strictEqual(await page.evaluate(() => localStorage.getItem('tumbix-settings')), '8,1,2');
    // The title's continue entry goes on from the stage reached before.
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('Enter');
    await waitFor(page, `window.tumbix.state === ${STAGE} && window.tumbix.stage === 2`);
  });

  it('shows the message for a file that is not a stage', async () => {
    const bad = stageFile('bad.dat', [1]);
    await openStageFile(page, bad);
    await waitFor(page, 'document.getElementById("message").open');
    assert.strictEqual(await page.$eval('#message-text', (e) => e.textContent), CANNOT_OPEN_FILE);
    assert.strictEqual((await status(page)).stage, 2);
    await page.click('#message button');
    await waitFor(page, '!document.getElementById("message").open');
    fs.rmSync(path.dirname(bad), { recursive: true });
  });

  it('goes back to the title from an opened stage with the menu\'s タイトル entry', async () => {
    const file = stageFile('two-cells.dat', TWO_CELL_STAGE);
    await openStageFile(page, file);
    await waitFor(page, `window.tumbix.state === ${OPENED_STAGE}`);
    assert.strictEqual(await page.$eval('#menu > li:nth-child(4)', (e) => e.textContent), 'タイトル  Title');
    await chooseMenu(page, null, '#menu > li:nth-child(4)');
    await waitFor(page, `window.tumbix.state === ${TITLE}`);
    await waitForPanels(page, 1);
    assert.deepStrictEqual(await screenText(page), [TITLE_HINT]);
    fs.rmSync(path.dirname(file), { recursive: true });
  });

  it('starts on a gamepad\'s Start, walks one cell on its d-pad and lets go when it is pulled out', async () => {
    await page.reload();
    await waitFor(page, 'window.tumbix && window.tumbix.frames > 0');
    await plugFakePad(page);
    await setPadButton(page, PAD_START, true);
    await waitFor(page, `window.tumbix.state === ${STAGE} && window.tumbix.stage === 1`);
    await setPadButton(page, PAD_START, false);
    await waitFor(page, `Module._tumbixTicks() >= ${await ticksFromNow(page, 30)}`);
    const start = await page.evaluate(() => Module._tumbixBallCell());

    await page.evaluate((start) => { window.fakePad.pullWhen = () => Module._tumbixBallCell() !== start; }, start);
    await setPadButton(page, PAD_UP, true);
    await waitFor(page, '!window.fakePad.plugged');
    // Held on, the walk would go several cells further in this time.
    await waitFor(page, `Module._tumbixTicks() >= ${await ticksFromNow(page, 100)}`);
    assert.strictEqual(await page.evaluate(() => Module._tumbixBallCell()), start + firstStageWidth());
    assert.deepStrictEqual(page.tumbixErrors, []);
  });

  it('lets go of a held key whenever the page loses the keys, and ignores their late release', async () => {
    await page.reload();
    await waitFor(page, 'window.tumbix && window.tumbix.frames > 0');
    await page.keyboard.press('Enter');
    await waitFor(page, `window.tumbix.state === ${STAGE} && window.tumbix.stage === 1`);
    for (const loss of ['blur', 'hidden', 'pointercancel', 'menu']) {
      await page.keyboard.press('r');
      await waitFor(page, `Module._tumbixTicks() >= ${await ticksFromNow(page, 30)}`);
      const start = await page.evaluate(() => Module._tumbixBallCell());
      // The page loses the keys as soon as the first step has gone on a
      // cell: w is let go where the page cannot see it.
      await page.evaluate((start, loss) => {
        const canvas = document.getElementById('canvas');
        const losses = {
          blur: () => window.dispatchEvent(new Event('blur')),
          hidden: () => {
            Object.defineProperty(document, 'hidden', { value: true, configurable: true });
            document.dispatchEvent(new Event('visibilitychange'));
            delete document.hidden;
          },
          pointercancel: () => canvas.dispatchEvent(new Event('pointercancel')),
          menu: () => canvas.dispatchEvent(new MouseEvent('contextmenu', { clientX: 10, clientY: 10, bubbles: true })),
        };
        window.keysLost = false;
        const watch = () => {
          if (Module._tumbixBallCell() === start) {
            requestAnimationFrame(watch);
          } else {
            losses[loss]();
            window.keysLost = true;
          }
        };
        watch();
      }, start, loss);
      await page.keyboard.down('w');
      await waitFor(page, 'window.keysLost');
      await page.keyboard.up('w');
      await page.keyboard.press('Escape');
      // Held on, the walk would go several cells further in this time.
      await waitFor(page, `Module._tumbixTicks() >= ${await ticksFromNow(page, 100)}`);
      assert.strictEqual(await page.evaluate(() => Module._tumbixBallCell()), start + firstStageWidth(), loss);
    }
    const walked = await page.evaluate(() => Module._tumbixBallCell());
    await page.keyboard.down('w');
    await waitFor(page, `Module._tumbixBallCell() !== ${walked}`);
    await page.keyboard.up('w');
    assert.deepStrictEqual(page.tumbixErrors, []);
  });

  it('plays on the defaults over junk in the stored settings and keeps it until a setting changes', async () => {
    await page.evaluate(() => localStorage.setItem('tumbix-settings', 'abc'));
    await page.reload();
    await waitFor(page, 'window.tumbix && window.tumbix.frames > 0');
    await waitFor(page, `Module._tumbixTicks() >= ${await ticksFromNow(page, 10)}`);
    assert.strictEqual(await page.evaluate(() => localStorage.getItem('tumbix-settings')), 'abc');
    assert.deepStrictEqual(await soundMenu(page), { soundOffMarked: false, volumeLine: '音量 8 / 128' });
    await page.click('li[data-menu="2"][data-value="3"]');
    assert.strictEqual(await page.evaluate(() => localStorage.getItem('tumbix-settings')), '8,1,1');
    assert.deepStrictEqual(await soundMenu(page), { soundOffMarked: true, volumeLine: '音量 8 / 128' });
    await page.keyboard.press('Escape');
  });

  it('makes its audio on the first key, and plays that key\'s sound', async () => {
    const fresh = await opened.browser.newPage();
    await fresh.evaluateOnNewDocument(() => {
      // With the sound on, as the tests before may have left it off.
      localStorage.removeItem('tumbix-settings');
      const Real = window.AudioContext;
      window.audioCounts = { contexts: 0, started: 0 };
      window.AudioContext = class extends Real {
        constructor(...options) {
          super(...options);
          window.audioCounts.contexts++;
        }
      };
      const start = AudioBufferSourceNode.prototype.start;
      AudioBufferSourceNode.prototype.start = function (...times) {
        window.audioCounts.started++;
        return start.apply(this, times);
      };
    });
    await fresh.goto(opened.server.url);
    await waitFor(fresh, 'window.tumbix && window.tumbix.frames > 0');
    assert.deepStrictEqual(await fresh.evaluate(() => window.audioCounts), { contexts: 0, started: 0 });
    await fresh.keyboard.press('Enter');
    await waitFor(fresh, 'window.audioCounts.started > 0');
    assert.strictEqual(await fresh.evaluate(() => window.audioCounts.contexts), 1);
    await fresh.close();
    await page.bringToFront();
  });

  it('scales the canvas and its text to the largest 4:3 box that fits the window', async () => {
    const windows = [
      { width: 640, height: 480, isMobile: false },
      { width: 375, height: 667, isMobile: true, hasTouch: true },
      { width: 1600, height: 1000, isMobile: false },
      { width: 1000, height: 800, isMobile: false, deviceScaleFactor: 3 },
    ];
    for (const size of windows) {
      await page.setViewport(size);
      await waitFor(page, `window.innerWidth === ${size.width}`);
      // A resize is handled in the frame's steps ahead of its animation callbacks.
      await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
      const box = await page.evaluate(() => {
        const rect = (id) => document.getElementById(id).getBoundingClientRect().toJSON();
        const footer = document.getElementById('footer').getBoundingClientRect();
        const canvas = document.getElementById('canvas');
        return { canvas: rect('canvas'), text: rect('screen-text'), footerBottom: footer.bottom,
          buffer: { width: canvas.width, height: canvas.height } };
      });
      const label = JSON.stringify({ size, box });
      assert.deepStrictEqual(box.text, box.canvas, label);
      assert.ok(Math.abs(box.canvas.width * 3 - box.canvas.height * 4) < 1, label);
      assert.ok(box.canvas.left >= 0 && box.canvas.right <= size.width + 0.5, label);
      assert.ok(box.footerBottom <= size.height + 0.5, label);
      // A buffer pixel for each of the screen's, at most twice 800x600 each way.
      const ratio = Math.min(box.canvas.width / 800 * (size.deviceScaleFactor || 1), 2);
      assert.deepStrictEqual(box.buffer, { width: Math.round(800 * ratio), height: Math.round(600 * ratio) }, label);
      // The box touches the window's sides or its top and the footer's bottom.
      assert.ok(box.canvas.width > size.width - 1 || box.footerBottom > size.height - 1, label);
    }
    await page.setViewport({ width: 1000, height: 800 });
  });
});
