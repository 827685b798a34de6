// Serves the built page on localhost and opens it in Debian's chromium,
// headless with software WebGL, for the browser test and the benchmark.
'use strict';

const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
};

// A static server over the page's folder, on a free port of 127.0.0.1. Only
// files directly in the folder are served.
function servePage(folder) {
  const server = http.createServer((request, response) => {
    const name = path.basename(new URL(request.url, 'http://localhost').pathname) || 'index.html';
    const file = path.join(folder, name);
    fs.readFile(file, (error, bytes) => {
      if (error) {
        response.writeHead(404);
        response.end();
        return;
      }
      response.writeHead(200, { 'Content-Type': TYPES[path.extname(name)] || 'application/octet-stream' });
      response.end(bytes);
    });
  });
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => {
      // Closed, it answers nothing more, on connections kept open too.
      const close = () => {
        server.close();
        server.closeAllConnections();
      };
      resolve({ url: `http://127.0.0.1:${server.address().port}/`, close });
    });
  });
}

// A fresh profile each time, so nothing stored survives from another run.
async function launchChromium() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'tumbix-chromium-'));
  const args = [
    '--headless=new',
    '--use-angle=swiftshader',
    '--enable-unsafe-swiftshader',
    '--no-first-run',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    `--user-data-dir=${profile}`,
  ];
  if (process.getuid && process.getuid() === 0) {
    args.push('--no-sandbox');
  }
  const browser = await puppeteer.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium', headless: true, args });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    fs.rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}

// Opens the page in a window of the size given and waits for its first frame.
async function openPage(browser, url, viewport = { width: 1000, height: 800 }) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(url);
  await page.waitForFunction('window.tumbix && window.tumbix.frames > 0', { timeout: 30000 });
  page.tumbixErrors = errors;
  return page;
}

// The canvas as it shows: width, height and RGBA bytes, top row first.
async function canvasPixels(page) {
  const picture = await page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    const copy = document.createElement('canvas');
    copy.width = canvas.width;
    copy.height = canvas.height;
    const context = copy.getContext('2d');
    context.drawImage(canvas, 0, 0);
    const rgba = context.getImageData(0, 0, copy.width, copy.height).data;
    let text = '';
    for (let i = 0; i < rgba.length; i += 0x8000) {
      text += String.fromCharCode.apply(null, rgba.subarray(i, i + 0x8000));
    }
    return { width: copy.width, height: copy.height, rgba: btoa(text) };
  });
  return { width: picture.width, height: picture.height, rgba: Buffer.from(picture.rgba, 'base64') };
}

// The page served and open in a fresh browser for the tests of one describe
// block: the answer's page is there from the block's first test on, and
// everything is closed after its last.
function pageForTests(folder, viewport) {
  const { after, before } = require('node:test');
  const opened = {};
  before(async () => {
    opened.server = await servePage(folder);
    opened.browser = await launchChromium();
    opened.page = await openPage(opened.browser, opened.server.url, viewport);
  });
  after(async () => {
    await opened.browser.close();
    opened.server.close();
  });
  return opened;
}

module.exports = { servePage, launchChromium, openPage, pageForTests, canvasPixels };
