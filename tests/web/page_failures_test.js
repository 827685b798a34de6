// What the page says when it cannot play, and what keeps it playing: a wasm
// that does not load, no WebGL and a crashed module are said on the page in
// Japanese and English; its icons and manifest are served; after one visit
// it loads and plays with the server stopped.
//
// usage: node --test page_failures_test.js   with TUMBIX_PAGE (the built page's folder)
'use strict';

const assert = require('assert');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { describe, it } = require('node:test');
const { servePage, launchChromium } = require('./page_harness');

const PAGE = process.env.TUMBIX_PAGE;
const PNG_SIGNATURE = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);

// The page's files but those left out, in a fresh folder.
function pageWithout(...left) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'tumbix-page-'));
  for (const name of fs.readdirSync(PAGE).filter((n) => !left.includes(n))) {
    fs.copyFileSync(path.join(PAGE, name), path.join(folder, name));
  }
  return folder;
}

// The text the page shows in place of the game, once it shows one.
async function failureShown(page) {
  await page.waitForFunction('!document.getElementById("failure").hidden', { timeout: 30000, polling: 50 });
  return page.$eval('#failure', (failure) => ({ kind: failure.dataset.kind, lines: failure.textContent.split('\n') }));
}

// Opens a page of a fresh browser at a fresh server over the folder, with
// what the script given does ahead of the page's own.
async function withPage(folder, ahead, use) {
  const server = await servePage(folder);
  const browser = await launchChromium();
  try {
    const page = await browser.newPage();
    if (ahead) {
      await page.evaluateOnNewDocument(ahead);
    }
    await page.goto(server.url);
    await use(page, server);
  } finally {
    await browser.close();
    server.close();
  }
}

function isJapaneseThenEnglish(lines) {
  return lines.length === 2 && /[\u3040-\u30ff]/.test(lines[0]) && /^[\x20-\x7e]+$/.test(lines[1]);
}

describe('the page in trouble', () => {
  it('says in both languages that the game could not be loaded when its wasm is missing', async () => {
    const folder = pageWithout('index.wasm');
    await withPage(folder, null, async (page) => {
      const failure = await failureShown(page);
      assert.strictEqual(failure.kind, 'load');
      assert.ok(isJapaneseThenEnglish(failure.lines), failure.lines.join('\n'));
    });
    fs.rmSync(folder, { recursive: true });
  });

  it('says in both languages that the browser has no WebGL', async () => {
    const noWebGl = () => {
      const getContext = HTMLCanvasElement.prototype.getContext;
      HTMLCanvasElement.prototype.getContext = function (type, ...rest) {
        return /webgl/.test(type) ? null : getContext.call(this, type, ...rest);
      };
    };
    await withPage(PAGE, noWebGl, async (page) => {
      const failure = await failureShown(page);
      assert.strictEqual(failure.kind, 'webgl');
      assert.ok(isJapaneseThenEnglish(failure.lines), failure.lines.join('\n'));
    });
  });

  it('says in both languages that the game stopped when the module crashes', async () => {
    await withPage(PAGE, null, async (page) => {
      await page.waitForFunction('window.tumbix && window.tumbix.frames > 0', { timeout: 30000 });
      // A swipe far outside the game's four reads far outside its memory,
      // which traps.
      await page.evaluate(() => setTimeout(() => Module._tumbixSwipe(1e9)));
      const failure = await failureShown(page);
      assert.strictEqual(failure.kind, 'crash');
      assert.ok(isJapaneseThenEnglish(failure.lines), failure.lines.join('\n'));
    });
  });

  it('serves its favicon and a manifest whose icons are the game\'s', async () => {
    await withPage(PAGE, null, async (page, server) => {
      const links = await page.evaluate(() => ({
        icon: document.querySelector('link[rel="icon"]').href,
        manifest: document.querySelector('link[rel="manifest"]').href,
      }));
      const fetched = async (url) => Buffer.from(await (await fetch(url)).arrayBuffer());
      assert.ok((await fetched(links.icon)).subarray(0, 8).equals(PNG_SIGNATURE), links.icon);
      const manifest = JSON.parse((await fetched(links.manifest)).toString());
      assert.strictEqual(manifest.name, 'Tumbix');
      assert.ok(manifest.icons.some((icon) => icon.sizes === '256x256'));
      for (const icon of manifest.icons) {
        const bytes = await fetched(new URL(icon.src, server.url));
        assert.ok(bytes.subarray(0, 8).equals(PNG_SIGNATURE), icon.src);
        // A PNG's width and height follow its signature and header's name.
        assert.strictEqual(`${bytes.readUInt32BE(16)}x${bytes.readUInt32BE(20)}`, icon.sizes, icon.src);
      }
    });
  });

  it('loads and plays with the server stopped after one visit', async () => {
    await withPage(PAGE, null, async (page, server) => {
      await page.waitForFunction('window.tumbix && window.tumbix.frames > 0', { timeout: 30000 });
      await page.evaluate(() => navigator.serviceWorker.ready);
      await page.waitForFunction(async () => {
        const cache = await caches.open('tumbix-page');
        const kept = await Promise.all(['./', 'index.js', 'index.wasm', 'index.data'].map((name) => cache.match(name)));
        return kept.every((response) => response);
      }, { timeout: 30000, polling: 100 });
      server.close();
      await page.reload();
      await page.waitForFunction('window.tumbix && window.tumbix.frames > 0', { timeout: 30000 });
      await page.keyboard.press('Enter');
      await page.waitForFunction('window.tumbix.state === 1', { timeout: 30000 });
      assert.strictEqual(await page.$eval('#failure', (failure) => failure.hidden), true);
    });
  });
});
