// The page's renderer against the desktop's: the frame benchmark writes the
// desktop's picture of each of its scenes (the title, the ending, stages),
// the scene page draws the same scene on WebGL, and the two may differ only
// along edges, where the two rasterisers round differently: at most 1 % of
// the pixels by more than 8 in a colour channel.
//
// usage: node --test pictures_test.js   with TUMBIX_FRAME_BENCH (the native
// frame benchmark) and TUMBIX_SCENES (the scene page's folder) set
'use strict';

const assert = require('assert');
const childProcess = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { after, before, describe, it } = require('node:test');
const { servePage, launchChromium, canvasPixels } = require('./page_harness');
const { readPpm, compare } = require('./pictures');

const CHANNEL_TOLERANCE = 8;
const MAX_SHARE_BEYOND = 0.01;

// The desktop's pictures, drawn by Mesa's software renderer on a virtual screen.
function desktopPictures(folder) {
  const environment = { ...process.env, LIBGL_ALWAYS_SOFTWARE: '1', GALLIUM_DRIVER: 'llvmpipe' };
  childProcess.execFileSync('xvfb-run', ['-a', '-s', '-screen 0 1280x1024x24', process.env.TUMBIX_FRAME_BENCH,
    '--screenshots', folder, '--benchmark_list_tests=true'], { env: environment, stdio: 'ignore' });
  return fs.readdirSync(folder).filter((f) => f.endsWith('.ppm')).sort();
}

const shots = fs.mkdtempSync(path.join(os.tmpdir(), 'tumbix-desktop-'));
const pictures = desktopPictures(shots);

describe('the page draws what the desktop draws', () => {
  let server;
  let browser;

  before(async () => {
    server = await servePage(process.env.TUMBIX_SCENES);
    browser = await launchChromium();
  });
  after(async () => {
    await browser.close();
    server.close();
    fs.rmSync(shots, { recursive: true, force: true });
  });

  it('has the desktop pictures to compare with', () => {
    assert.ok(pictures.includes('title.ppm') && pictures.includes('ending.ppm'), pictures.join(' '));
  });

  for (const file of pictures) {
    const scene = file.replace(/\.ppm$/, '');
    it(scene, async () => {
      const page = await browser.newPage();
      await page.goto(`${server.url}scenes.html#${encodeURIComponent(scene)}`);
      await page.waitForFunction('window.tumbix && (window.tumbix.frames > 0 || window.tumbix.messages.length > 0)');
      assert.deepStrictEqual(await page.evaluate(() => window.tumbix.messages), []);
      const drawn = await canvasPixels(page);
      const desktop = readPpm(path.join(shots, file));
      assert.deepStrictEqual([drawn.width, drawn.height], [desktop.width, desktop.height]);
      const difference = compare(drawn.rgba, desktop, CHANNEL_TOLERANCE);
      assert.ok(difference.farShare <= MAX_SHARE_BEYOND,
        `${(difference.farShare * 100).toFixed(2)} % of the pixels differ by more than ${CHANNEL_TOLERANCE}`);
      await page.close();
    });
  }
});
