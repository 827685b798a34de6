// The page's figures in headless chromium with software WebGL, served from
// localhost: load to first frame, beside a blank WebGL page's loaded in the
// same run; the CPU the still title costs across the browser's processes;
// ticks per second over 10 s of play, the frame's work time, and the page's
// weight gzipped. Prints one line per figure with its target, then the
// figures as JSON.
//
// usage: node page_bench.js PAGE_FOLDER
'use strict';

const { execSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const { servePage, launchChromium, openPage } = require('../../tests/web/page_harness');

const LOADS = 5;
const PLAY_MS = 10000;
const STILL_MS = 10000;

// A canvas cleared once on WebGL, reporting its first frame as the page does.
const BLANK_PAGE = `<!doctype html><html><body><canvas id="canvas" width="800" height="600"></canvas><script>
  const gl = document.getElementById('canvas').getContext('webgl');
  gl.clearColor(0, 0, 0, 1);
  gl.clear(gl.COLOR_BUFFER_BIT);
  requestAnimationFrame(() => { window.tumbix = { frames: 1, firstFrameMs: performance.now() }; });
</script></body></html>`;

function serveBlankPage() {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'tumbix-blank-'));
  fs.writeFileSync(path.join(folder, 'index.html'), BLANK_PAGE);
  return servePage(folder);
}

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

async function firstFrameMs(url) {
  const browser = await launchChromium();
  const page = await openPage(browser, url);
  const ms = await page.evaluate(() => window.tumbix.firstFrameMs);
  await browser.close();
  return ms;
}

// Each load in a fresh browser, so nothing comes from a cache; the page and
// the blank page take turns, so that both see the same load on the machine.
async function loadTimes(url, blankUrl) {
  const times = { page: [], blank: [] };
  for (let i = 0; i < LOADS; i++) {
    times.blank.push(await firstFrameMs(blankUrl));
    times.page.push(await firstFrameMs(url));
  }
  return times;
}

// The CPU seconds a process and all its descendants have used so far.
function treeCpuSeconds(rootPid) {
  const parents = new Map();
  const used = new Map();
  for (const name of fs.readdirSync('/proc').filter((n) => /^\d+$/.test(n))) {
    let stat;
    try {
      stat = fs.readFileSync(`/proc/${name}/stat`, 'utf8');
    } catch (error) {
      continue;
    }
    // The fields after the command's closing parenthesis: state is the first.
    const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
    parents.set(Number(name), Number(fields[1]));
    used.set(Number(name), Number(fields[11]) + Number(fields[12]));
  }
  const inTree = (pid) => pid === rootPid || (parents.has(pid) && pid > 1 && inTree(parents.get(pid)));
  let ticks = 0;
  for (const [pid, cpu] of used) {
    ticks += inTree(pid) ? cpu : 0;
  }
  return ticks / Number(execSync('getconf CLK_TCK'));
}

// The share of one core the browser uses while the title stands still,
// after a few seconds for the load to settle.
async function stillTitleCpu(url) {
  const browser = await launchChromium();
  await openPage(browser, url);
  await new Promise((resolve) => setTimeout(resolve, 3000));
  const pid = browser.process().pid;
  const start = { cpu: treeCpuSeconds(pid), at: Date.now() };
  await new Promise((resolve) => setTimeout(resolve, STILL_MS));
  const share = (treeCpuSeconds(pid) - start.cpu) / ((Date.now() - start.at) / 1000);
  await browser.close();
  return share;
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
  const blank = await serveBlankPage();
  const loads = await loadTimes(server.url, blank.url);
  blank.close();
  const stillCpu = await stillTitleCpu(server.url);
  const played = await play(server.url);
  server.close();
  const figures = {
    loadToFirstFrameMs: median(loads.page),
    loadToFirstFrameRunsMs: loads.page,
    blankToFirstFrameMs: median(loads.blank),
    blankToFirstFrameRunsMs: loads.blank,
    firstFrameToBlank: median(loads.page) / median(loads.blank),
    stillTitleCoreShare: stillCpu,
    ticksPerSecond: played.ticksPerSecond,
    framesPerSecond: played.framesPerSecond,
    frameWorkMeanMs: played.frameWorkMs.reduce((a, b) => a + b, 0) / played.frameWorkMs.length,
    frameWorkP95Ms: percentile(played.frameWorkMs, 0.95),
    pageGzippedBytes: pageWeight(folder),
  };
  console.log(`load to first frame   ${figures.loadToFirstFrameMs.toFixed(0)} ms (median of ${LOADS}), `
    + `${figures.firstFrameToBlank.toFixed(2)}x a blank WebGL page's ${figures.blankToFirstFrameMs.toFixed(0)} ms (target at most 1.3x)`);
  console.log(`still title           ${(figures.stillTitleCoreShare * 100).toFixed(1)} % of a core over ${STILL_MS / 1000} s, all the browser's processes (target at most 10 %)`);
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
