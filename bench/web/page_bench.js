// The page's figures in headless chromium with software WebGL, served from
// localhost: load to first frame, ticks per second over 10 s of play, the
// frame's work time, and the page's weight gzipped. Prints one line per
// figure with its target, then the figures as JSON.
//
// usage: node page_bench.js PAGE_FOLDER
'use strict';

const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const { servePage, launchChromium, openPage } = require('../../tests/web/page_harness');

const LOADS = 5;
const PLAY_MS = 10000;

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

function percentile(values, share) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor(sorted.length * share))];
}

function pageWeight(folder) {
  let gzipped = 0;
  for (const name of fs.readdirSync(folder)) {
    gzipped += zlib.gzipSync(fs.readFileSync(path.join(folder, name)), { level: 9 }).length;
  }
  return gzipped;
}

// Each load in a fresh browser, so nothing comes from a cache.
async function loadTimes(url) {
  const times = [];
  for (let i = 0; i < LOADS; i++) {
    const browser = await launchChromium();
    const page = await openPage(browser, url);
    times.push(await page.evaluate(() => window.tumbix.firstFrameMs));
    await browser.close();
  }
  return times;
}

// Ticks counted by the page's own clock over the play time, on stage 1.
async function play(url) {
  const browser = await launchChromium();
  const page = await openPage(browser, url);
  await page.keyboard.press('Enter');
  await page.waitForFunction('window.tumbix.state === 1');
  await page.keyboard.down('w');
  const result = await page.evaluate((playMs) => new Promise((resolve) => {
    const t = window.tumbix;
    const start = { at: performance.now(), ticks: t.ticks, frames: t.frames };
    t.frameWorkMs.length = 0;
    setTimeout(() => {
      const seconds = (performance.now() - start.at) / 1000;
      resolve({ ticksPerSecond: (t.ticks - start.ticks) / seconds, framesPerSecond: (t.frames - start.frames) / seconds,
        frameWorkMs: t.frameWorkMs.slice() });
    }, playMs);
  }), PLAY_MS);
  await browser.close();
  return result;
}

async function main() {
  const folder = path.resolve(process.argv[2]);
  const server = await servePage(folder);
  const loads = await loadTimes(server.url);
  const played = await play(server.url);
  server.close();
  const figures = {
    loadToFirstFrameMs: median(loads),
    loadToFirstFrameRunsMs: loads,
    ticksPerSecond: played.ticksPerSecond,
    framesPerSecond: played.framesPerSecond,
    frameWorkMeanMs: played.frameWorkMs.reduce((a, b) => a + b, 0) / played.frameWorkMs.length,
    frameWorkP95Ms: percentile(played.frameWorkMs, 0.95),
    pageGzippedBytes: pageWeight(folder),
  };
  console.log(`load to first frame   ${figures.loadToFirstFrameMs.toFixed(0)} ms (median of ${LOADS}; target at most 1000 ms)`);
  console.log(`ticks per second      ${figures.ticksPerSecond.toFixed(2)} over ${PLAY_MS / 1000} s (target 100 +- 1)`);
  console.log(`frames per second     ${figures.framesPerSecond.toFixed(1)}`);
  console.log(`frame work            ${figures.frameWorkMeanMs.toFixed(2)} ms mean, ${figures.frameWorkP95Ms.toFixed(2)} ms 95th percentile`);
  console.log(`page weight           ${(figures.pageGzippedBytes / 1024).toFixed(0)} KB gzipped (target at most 600 KB)`);
  console.log(JSON.stringify(figures));
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
